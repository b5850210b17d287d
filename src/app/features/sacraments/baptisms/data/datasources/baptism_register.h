#pragma once

// The baptism register as the register kit sees it: its description and the
// mapping of a baptism to its local row.

#include "core/registers/register_local_store.h"
#include "data/local/tables/baptisms_table.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

struct BaptismRegister {
  using Entity = Baptism;
  using Table = data::local::BaptismsTable;

  static const registers::RegisterDescription &description();
  static const Table &table(const data::local::AppDatabase &db) { return db.baptisms(); }
  static platform::sql::ColumnMap columns(const Baptism &baptism);
  static Baptism fromRow(const Table::Row &row);
  static registers::RecordRow keys(const Baptism &baptism);
  static Json outboxPayload(const Baptism &baptism);
  static void outboxPayloadText(const Baptism &baptism, QString &out);
  static QString auditValues(const Baptism &baptism);
  static QString auditValues(const Table::Row &row);
  static Baptism withId(const Baptism &baptism, const QString &id) { return baptism.copyWith({.id = id}); }
};

using BaptismLocalStore = registers::RegisterLocalStore<BaptismRegister>;

}  // namespace sarvel
