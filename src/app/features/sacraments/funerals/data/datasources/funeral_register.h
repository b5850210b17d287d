#pragma once

// The funeral register as the register kit sees it: its description and the
// mapping of an entry to its local row.

#include "core/registers/register_local_store.h"
#include "data/local/tables/funerals_table.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"

namespace sarvel {

struct FuneralRegister {
  using Entity = Funeral;
  using Table = data::local::FuneralsTable;

  static const registers::RegisterDescription &description();
  static const Table &table(const data::local::AppDatabase &db) { return db.funerals(); }
  static platform::sql::ColumnMap columns(const Funeral &funeral);
  static Funeral fromRow(const Table::Row &row);
  static registers::RecordRow keys(const Funeral &funeral);
  // The 24 keys of an entry's outbox payload, "updated_at" the time of building.
  static Json outboxPayload(const Funeral &funeral);
  // {"funeralDate": ..., "deceased": first and last name}.
  static QString auditValues(const Funeral &funeral);
  static QString auditValues(const Table::Row &row);
  static Funeral withId(const Funeral &funeral, const QString &id) {
    Funeral copy = funeral;
    copy.id = id;
    return copy;
  }
};

using FuneralLocalStore = registers::RegisterLocalStore<FuneralRegister>;

}  // namespace sarvel
