#pragma once

// The marriage register as the register kit sees it.

#include "core/registers/register_local_store.h"
#include "data/local/tables/marriages_table.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

struct MarriageRegister {
  using Entity = Marriage;
  using Table = data::local::MarriagesTable;

  static const registers::RegisterDescription &description();
  static const Table &table(const data::local::AppDatabase &db) { return db.marriages(); }
  static platform::sql::ColumnMap columns(const Marriage &marriage);
  // What an import or a received copy writes: without the banns when it carries none.
  static platform::sql::ColumnMap importColumns(const Marriage &marriage);
  static Marriage fromRow(const Table::Row &row);
  static registers::RecordRow keys(const Marriage &marriage);
  static Json outboxPayload(const Marriage &marriage);
  // An imported marriage is queued without banns and change time.
  static Json importPayload(const Marriage &marriage);
  static QString auditValues(const Marriage &marriage);
  static QString auditValues(const Table::Row &row);
  static Marriage withId(const Marriage &marriage, const QString &id) {
    Marriage copy(marriage);
    copy.id = id;
    return copy;
  }
};

using MarriageLocalStore = registers::RegisterLocalStore<MarriageRegister>;

}  // namespace sarvel
