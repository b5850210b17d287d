#pragma once

// The first communion register as the register kit sees it.

#include "core/registers/register_local_store.h"
#include "data/local/tables/first_communions_table.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"

namespace sarvel {

struct FirstCommunionRegister {
  using Entity = FirstCommunion;
  using Table = data::local::FirstCommunionsTable;

  static const registers::RegisterDescription &description();
  static const Table &table(const data::local::AppDatabase &db) { return db.firstCommunions(); }
  static platform::sql::ColumnMap columns(const FirstCommunion &entry);
  static FirstCommunion fromRow(const Table::Row &row);
  static registers::RecordRow keys(const FirstCommunion &entry);
  static Json outboxPayload(const FirstCommunion &entry);
  // An imported entry is queued with is_synced false and without a change time.
  static Json importPayload(const FirstCommunion &entry);
  static QString auditValues(const FirstCommunion &entry);
  static QString auditValues(const Table::Row &row);
  static FirstCommunion withId(const FirstCommunion &entry, const QString &id) {
    FirstCommunion copy(entry);
    copy.id = id;
    return copy;
  }
};

using FirstCommunionLocalStore = registers::RegisterLocalStore<FirstCommunionRegister>;

}  // namespace sarvel
