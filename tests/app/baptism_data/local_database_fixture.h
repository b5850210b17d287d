#pragma once

// A fresh AppDatabase in a temporary documents folder, with small readers of
// what it holds afterwards.

#include <QStringList>
#include <memory>

#include "core/error/exceptions.h"
#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "platform/sql/database.h"
#include "support/gtest_values.h"
#include "support/test_support.h"

namespace sarvel::test {

struct LocalDatabase {
  TempDir documents;
  std::shared_ptr<data::local::AppDatabase> db;
  LocalDatabase() {
    data::local::setDocumentsFolderOverride(documents.path());
    db = data::local::openAppDatabase(QStringLiteral("guest"));
  }
  ~LocalDatabase() {
    await(db->close());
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
  QString value(const QString &sql, std::vector<platform::sql::SqlValue> args = {}) const {
    return column(sql, std::move(args)).value(0);
  }
  int count(const QString &table, const QString &where = QStringLiteral("1")) const {
    return value(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + where).toInt();
  }
  void exec(const QString &sql) const { await(db->customStatement(sql)); }
};

// The message of the CacheException a task throws; empty when it succeeds.
template <typename T>
QString cacheError(QCoro::Task<T> &&task) {
  try {
    await(std::move(task));
  } catch (const CacheException &e) {
    return e.message();
  }
  return {};
}

}  // namespace sarvel::test
