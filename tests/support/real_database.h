#pragma once

// A fresh local database of the scope "guest" in a temporary documents
// folder, and small readers of what it holds.

#include <QStringList>
#include <memory>
#include <vector>

#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "platform/sql/database.h"
#include "support/test_support.h"

namespace sarvel::test {

struct RealDatabase {
  TempDir documents;
  std::shared_ptr<data::local::AppDatabase> db;
  RealDatabase() {
    data::local::setDocumentsFolderOverride(documents.path());
    db = data::local::openAppDatabase(QStringLiteral("guest"));
  }
  ~RealDatabase() {
    if (db && !db->isClosed()) await(db->close());
    data::local::setDocumentsFolderOverride({});
  }
  // One column of a query as texts (NULL as "null").
  QStringList column(const QString &sql, std::vector<platform::sql::SqlValue> args = {}) const {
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
