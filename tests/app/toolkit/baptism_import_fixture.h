#pragma once

// A real register over AppDatabase for the data-path tests: the baptisms
// table in a temporary documents folder and small readers of what the
// database holds afterwards.

#include <memory>

#include "baptism_import_config.h"
#include "data/local/database_folders.h"
#include "features/data_sync/data/outbox_writer.h"
#include "toolkit_test_util.h"

namespace sarvel::test {

// A fresh database of the scope "guest" in a temporary documents folder.
struct RealDatabase {
  TempDir documents;
  std::shared_ptr<local::AppDatabase> db;
  RealDatabase() {
    local::setDocumentsFolderOverride(documents.path());
    db = local::openAppDatabase(QStringLiteral("guest"));
  }
  ~RealDatabase() {
    await(db->close());
    local::setDocumentsFolderOverride({});
  }
  // One column of a query as texts (NULL as "null").
  QStringList column(const QString &sql, std::vector<sql::SqlValue> args = {}) const {
    const auto rows = await(db->customSelect(sql, std::move(args)));
    QStringList out;
    for (int i = 0; i < rows.rowCount(); ++i) {
      const auto &v = rows.row(i).at(0);
      out << (v.isNull() ? QStringLiteral("null") : v.isText() ? v.text() : QString::number(v.integer()));
    }
    return out;
  }
  int count(const QString &table) const { return column(QStringLiteral("SELECT COUNT(*) FROM ") + table).value(0).toInt(); }
};

}  // namespace sarvel::test
