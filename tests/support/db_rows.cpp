/*
 * Inserts a row from just the columns a test cares about. It asks SQLite for the table's columns,
 * fills the required ones left out, and sends all values as bound arguments; the table and column
 * names go into the SQL text as they stand.
 */
#include "support/db_rows.h"

#include <QStringList>

#include "platform/sql/database.h"
#include "support/test_support.h"

namespace sarvel::test {

void insertRow(platform::sql::Session &db, const QString &table, RowValues values) {
  const auto info = await(db.customSelect("PRAGMA table_info(" + table + ")"));
  for (int i = 0; i < info.rowCount(); ++i) {
    const auto row = info.row(i);
    const QString name = row.value("name")->text();
    // A column with a default is not required: leaving it out lets SQLite apply that default.
    const bool required = row.value("notnull")->integer() == 1 && row.value("dflt_value")->isNull();
    bool given = false;
    for (const auto &v : values) given = given || v.first == name;
    if (!required || given) continue;
    const QString type = row.value("type")->text();
    // The declared type must match exactly; others, such as TEXT, get an empty string, which
    // satisfies NOT NULL.
    if (type == QLatin1String("INTEGER"))
      values.emplace_back(name, qint64(0));
    else if (type == QLatin1String("REAL"))
      values.emplace_back(name, 0.0);
    else
      values.emplace_back(name, QString(""));
  }
  QStringList names, marks;
  std::vector<platform::sql::SqlValue> args;
  for (const auto &v : values) {
    names << v.first;
    marks << "?";
    args.push_back(v.second);
  }
  await(db.customStatement("INSERT INTO " + table + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                           args));
}

}  // namespace sarvel::test
