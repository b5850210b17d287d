#pragma once

// The confirmation register as the register kit sees it.

#include "core/registers/register_local_store.h"
#include "data/local/tables/confirmations_table.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

struct ConfirmationRegister {
  using Entity = Confirmation;
  using Table = data::local::ConfirmationsTable;

  static const registers::RegisterDescription &description();
  static const Table &table(const data::local::AppDatabase &db) { return db.confirmations(); }
  static platform::sql::ColumnMap columns(const Confirmation &entry);
  static Confirmation fromRow(const Table::Row &row);
  static registers::RecordRow keys(const Confirmation &entry);
  static Json outboxPayload(const Confirmation &entry);
  static QString auditValues(const Confirmation &entry);
  static QString auditValues(const Table::Row &row);
  static Confirmation withId(const Confirmation &entry, const QString &id) { return entry.copyWith({.id = id}); }
};

using ConfirmationLocalStore = registers::RegisterLocalStore<ConfirmationRegister>;

}  // namespace sarvel
