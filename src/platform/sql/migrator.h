#pragma once

// The schema operations of an upgrade, run directly on the worker's
// connection while the file opens: create and drop tables, add, drop and
// rename columns, plain statements, and the rebuild of a table into its
// current definition with its rows kept.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/sql/sql_value.h"
#include "platform/sql/table_info.h"

namespace sarvel::platform::sql {

class Connection;

class Migrator {
 public:
  // Called with the SQL text before every statement the migrator runs; may
  // throw to stand for a failing statement (tests inject faults here).
  using StatementHook = std::function<void(const QString &sql)>;

  explicit Migrator(Connection &connection, StatementHook beforeStatement = {});

  Connection &connection() const { return connection_; }

  void execute(const QString &sql, const std::vector<SqlValue> &args = {});
  void createTable(const TableInfo &table);
  void createAllTables(const std::vector<const TableInfo *> &tables);
  void dropTable(const QString &table);
  void addColumn(const QString &table, const ColumnInfo &column);
  void dropColumn(const QString &table, const QString &column);
  void renameColumn(const QString &table, const QString &from, const QString &to);

  bool tableExists(const QString &table);
  // The column names of a table as the file has them; empty when it is missing.
  QStringList columnsOf(const QString &table);
  qint64 rowCount(const QString &table);

  // Runs body as one unit: foreign keys off (and renames that leave the
  // references of other tables alone) around one transaction; the indexes
  // the table had are made again when the body dropped them, then a
  // foreign-key check. A failure, or a reference the unit broke, rolls the
  // whole unit back and is thrown; the file is then as it was.
  void runRebuildUnit(const QString &table, const std::function<void()> &body);

  // The SQL expression that fills a NOT NULL column of the new table for a
  // row of the old one; `oldHas` tells whether the old table has that column.
  using FillExpression = std::function<QString(const ColumnInfo &column, bool oldHas)>;

  // Brings table to its current definition keeping every row: rename the
  // old table, create the new one, copy with one INSERT ... SELECT (columns
  // the two share, nullable ones as they are, NOT NULL ones through fill),
  // drop the old table; all as one rebuild unit. A missing table is created.
  void rebuildTable(const TableInfo &table, const FillExpression &fill);

 private:
  QStringList violationKeys();

  Connection &connection_;
  StatementHook beforeStatement_;
};

}  // namespace sarvel::platform::sql
