#pragma once

// Rows for every table, filled column by column from the schema's own
// description, so a new column or table is covered without a change here.

#include <QMap>

#include "data/local/app_database.h"
#include "platform/sql/table_info.h"
#include "support/gtest_values.h"
#include "support/real_database.h"

namespace sarvel::test {

inline const QString kBackupParish = QStringLiteral("parish-1");

// A row of `table` with `key` as its primary key: each column by its kind,
// references to the row "<parent>-<tag>-0", the parish everywhere.
inline void insertBackupRow(RealDatabase &real, const platform::sql::TableInfo &info, const QString &key,
                            const QString &tag, int i, const QMap<QString, platform::sql::SqlValue> &overrides = {}) {
  namespace sql = platform::sql;
  QStringList names, marks;
  std::vector<sql::SqlValue> values;
  for (const auto &c : info.columns()) {
    sql::SqlValue v;
    if (overrides.contains(c.sqlName)) {
      v = overrides.value(c.sqlName);
    } else if (c.sqlName == info.primaryKey().front()) {
      v = c.kind == sql::ColumnKind::Integer ? sql::SqlValue(qint64(i + 1)) : sql::SqlValue(key);
    } else if (c.sqlName == "parish_id") {
      v = kBackupParish;
    } else if (c.constraint.startsWith("REFERENCES ")) {
      const QString parent = c.constraint.section(' ', 1, 1);
      v = parent == "parishes" || parent == "parish_configurations" ? kBackupParish : parent + "-" + tag + "-0";
    } else if (c.converter == sql::Converter::ModulesMap) {
      v = QStringLiteral("{}");
    } else if (c.converter == sql::Converter::DateTimeList) {
      v = QStringLiteral("[]");
    } else if (c.sqlName == "is_deleted" || c.sqlName == "act_number_clash") {
      v = qint64(0);
    } else {
      switch (c.kind) {
        case sql::ColumnKind::Boolean: v = qint64(i % 2); break;
        case sql::ColumnKind::Integer: v = qint64(10 + i); break;
        case sql::ColumnKind::Real: v = 2.5 + i; break;
        case sql::ColumnKind::DateTime: v = qint64(1700000000 + i); break;
        case sql::ColumnKind::Text: v = c.sqlName + ",\"" + key + "\""; break;
      }
    }
    names << sql::quoteIdentifier(c.sqlName);
    marks << "?";
    values.push_back(v);
  }
  await(real.db->customStatement("INSERT INTO " + info.sqlName() + " (" + names.join(',') + ") VALUES (" +
                                     marks.join(',') + ")",
                                 values));
}

inline const platform::sql::TableInfo &backupTableInfo(const QString &table) {
  for (const auto *info : data::local::AppDatabase::schemas())
    if (info->sqlName() == table) return *info;
  throw std::runtime_error("no such table");
}

// The parish's own rows: one parish and its configuration, "parish-1".
inline bool isParishTable(const QString &table) {
  return table == QLatin1String("parishes") || table == QLatin1String("parish_configurations");
}

// Two rows in every other table ("<table>-<tag>-0" and "-1"), and with
// `withParish` the parish's own rows.
inline void seedEveryTable(RealDatabase &real, const QString &tag, bool withParish = true) {
  for (const auto *info : data::local::AppDatabase::schemas()) {
    if (isParishTable(info->sqlName())) {
      if (withParish) insertBackupRow(real, *info, kBackupParish, tag, 0);
      continue;
    }
    for (int i = 0; i < 2; ++i)
      insertBackupRow(real, *info, info->sqlName() + "-" + tag + "-" + QString::number(i), tag, i);
  }
}

// Where these suites keep their pictures and sheets for a look: build/backup_renders.
inline QString backupRenderPath(const QString &name) {
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../backup_renders");
  QDir().mkpath(dir);
  return dir + QLatin1Char('/') + name;
}
}  // namespace sarvel::test
