#include "platform/sql/migrator.h"

#include <QHash>

#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"

namespace sarvel::platform::sql {

namespace {
// The value is 19 + 3 * 256, so an SqlError made with it answers true to both isConstraint() and
// isForeignKey().
constexpr int kForeignKeyConstraint = 787;  // SQLITE_CONSTRAINT_FOREIGNKEY
}

Migrator::Migrator(Connection &connection, StatementHook beforeStatement)
    : connection_(connection), beforeStatement_(std::move(beforeStatement)) {}

void Migrator::execute(const QString &sql, const std::vector<SqlValue> &args) {
  if (beforeStatement_) beforeStatement_(sql);
  connection_.execute(sql, args);
}

void Migrator::createTable(const TableInfo &table) { execute(table.createStatement()); }

void Migrator::createAllTables(const std::vector<const TableInfo *> &tables) {
  for (const auto *table : tables) createTable(*table);
}

void Migrator::dropTable(const QString &table) {
  execute(QStringLiteral("DROP TABLE IF EXISTS ") + quoteIdentifier(table) + QLatin1Char(';'));
}

void Migrator::addColumn(const QString &table, const ColumnInfo &column) {
  execute(QStringLiteral("ALTER TABLE ") + quoteIdentifier(table) + QStringLiteral(" ADD COLUMN ") +
          column.definition() + QLatin1Char(';'));
}

void Migrator::dropColumn(const QString &table, const QString &column) {
  execute(QStringLiteral("ALTER TABLE ") + quoteIdentifier(table) + QStringLiteral(" DROP COLUMN ") +
          quoteIdentifier(column) + QLatin1Char(';'));
}

void Migrator::renameColumn(const QString &table, const QString &from, const QString &to) {
  execute(QStringLiteral("ALTER TABLE ") + quoteIdentifier(table) + QStringLiteral(" RENAME COLUMN ") +
          quoteIdentifier(from) + QStringLiteral(" TO ") + quoteIdentifier(to) + QLatin1Char(';'));
}

// The name is compared as data, so it must match the stored spelling, case included.
bool Migrator::tableExists(const QString &table) {
  const auto r = connection_.select(
      QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {SqlValue(table)});
  return !r.empty() && r.row(0).at(0).integer() > 0;
}

QStringList Migrator::columnsOf(const QString &table) {
  QStringList out;
  const auto r = connection_.select(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {SqlValue(table)});
  for (int i = 0; i < r.rowCount(); ++i) out.append(r.row(i).at(0).text());
  return out;
}

qint64 Migrator::rowCount(const QString &table) {
  const auto r = connection_.select(QStringLiteral("SELECT COUNT(*) FROM ") + quoteIdentifier(table));
  return r.empty() ? 0 : r.row(0).at(0).integer();
}

// One key per violating row, made of the child table (column 0) and the parent table (column 2).
// The rowid is left out, so a break that existed before keeps its key even if the rebuild
// renumbers the rows; repeated keys are meant to be counted.
QStringList Migrator::violationKeys() {
  QStringList keys;
  const auto r = connection_.select(QStringLiteral("PRAGMA foreign_key_check;"));
  for (int i = 0; i < r.rowCount(); ++i) {
    const auto row = r.row(i);
    keys.append(row.at(0).text() + QStringLiteral(" -> ") + row.at(2).text());
  }
  return keys;
}

void Migrator::runRebuildUnit(const QString &table, const std::function<void()> &body) {
  const bool foreignKeysWereOn = connection_.select(QStringLiteral("PRAGMA foreign_keys;")).row(0).at(0).integer() != 0;
  // References that are broken already (or a check the engine cannot run on
  // an older schema) are not the unit's doing; only new ones fail it.
  QHash<QString, int> before;
  bool baseline = true;
  try {
    for (const auto &k : violationKeys()) before[k]++;
  } catch (const SqlError &) {
    baseline = false;
  }
  // The old table takes its indexes along when it is dropped; they are made
  // again on the new one.
  const auto indexes = connection_.select(
      QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"),
      {SqlValue(table)});
  connection_.execute(QStringLiteral("PRAGMA foreign_keys = OFF;"));
  // Renaming the old table must not carry other tables' references with it.
  connection_.execute(QStringLiteral("PRAGMA legacy_alter_table = ON;"));
  const auto restore = [&] {
    connection_.execute(QStringLiteral("PRAGMA legacy_alter_table = OFF;"));
    if (foreignKeysWereOn) connection_.execute(QStringLiteral("PRAGMA foreign_keys = ON;"));
  };
  try {
    connection_.execute(QStringLiteral("BEGIN;"));
    body();
    for (int i = 0; i < indexes.rowCount(); ++i) {
      const auto row = indexes.row(i);
      // The body may have kept an index or made one of that name itself; creating it a second time
      // would fail the unit.
      const auto left = connection_.select(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"),
                                           {row.at(0)});
      if (left.empty()) execute(row.at(1).text());
    }
    QHash<QString, int> after;
    bool checked = baseline;
    try {
      for (const auto &k : violationKeys()) after[k]++;
    } catch (const SqlError &) {
      // If the check worked before the body, its failure now counts against the unit. Without a
      // baseline there is nothing to compare, and the comparison below is skipped.
      if (baseline) throw;
    }
    if (checked) {
      QStringList broken;
      // A key missing from the baseline counts as 0. Two broken rows before and two after pass;
      // two before and three after fail the unit.
      for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (it.value() > before.value(it.key())) broken.append(it.key());
      if (!broken.isEmpty())
        throw SqlError(kForeignKeyConstraint, QStringLiteral("FOREIGN KEY check failed after rebuilding %1: %2")
                                                  .arg(table, broken.join(QStringLiteral(", "))));
    }
    connection_.execute(QStringLiteral("COMMIT;"));
  } catch (...) {
    // SQLite can end a transaction by itself on some errors, and BEGIN may have been what failed;
    // a ROLLBACK would then be an error too. The inner catch swallows a failing rollback so that
    // the first exception is the one rethrown.
    if (connection_.inTransaction()) {
      try {
        connection_.execute(QStringLiteral("ROLLBACK;"));
      } catch (...) {
      }
    }
    connection_.discardPendingTables();
    restore();
    throw;
  }
  restore();
}

void Migrator::rebuildTable(const TableInfo &table, const FillExpression &fill) {
  const QString name = table.sqlName();
  if (!tableExists(name)) {
    createTable(table);
    return;
  }
  const QString old = name + QStringLiteral("_old_rebuild");
  runRebuildUnit(name, [&] {
    // Has to be read before the rename: afterwards this name belongs to the new table.
    const QStringList oldColumns = columnsOf(name);
    // A leftover table of this name would make the rename fail.
    execute(QStringLiteral("DROP TABLE IF EXISTS ") + quoteIdentifier(old) + QLatin1Char(';'));
    execute(QStringLiteral("ALTER TABLE ") + quoteIdentifier(name) + QStringLiteral(" RENAME TO ") +
            quoteIdentifier(old) + QLatin1Char(';'));
    createTable(table);
    QStringList targets, sources;
    // Each new column is either skipped or gets one source expression. A nullable column the old
    // table has is copied as is; a NOT NULL one goes through fill, also when the old table has it,
    // so that fill can replace NULLs. A NOT NULL column that is new and has no default gets
    // fill(column, false).
    for (const auto &column : table.columns()) {
      const bool oldHas = oldColumns.contains(column.sqlName);
      if (!oldHas && (column.nullable || !column.sqlDefault.isEmpty())) continue;  // NULL or its default
      const QString expression = column.nullable ? quoteIdentifier(column.sqlName) : fill(column, oldHas);
      targets.append(quoteIdentifier(column.sqlName));
      sources.append(expression);
    }
    // Targets and sources pair up by position. Ordering by rowid inserts the rows in their old
    // order.
    execute(QStringLiteral("INSERT INTO ") + quoteIdentifier(name) + QStringLiteral(" (") +
            targets.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") + sources.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM ") + quoteIdentifier(old) + QStringLiteral(" ORDER BY rowid;"));
    // The old table's indexes followed it through the rename and go with it here, which frees
    // their names for runRebuildUnit to create them again.
    execute(QStringLiteral("DROP TABLE ") + quoteIdentifier(old) + QLatin1Char(';'));
  });
}

}  // namespace sarvel::platform::sql
