#pragma once

// The table object: a table's description bound to a database, under its
// own name or an alias. Checks values before a write (the integrity check)
// and builds the statements of the writes and reads.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/sql/sql_value.h"
#include "platform/sql/table_info.h"

namespace sarvel::platform::sql {

class Database;

struct Statement {
  QString sql;
  std::vector<SqlValue> args;
};

// A condition written by the program, with every value bound.
struct Where {
  QString sql;
  std::vector<SqlValue> args;

  bool empty() const { return sql.isEmpty(); }
  static Where raw(QString sql, std::vector<SqlValue> args = {}) { return {std::move(sql), std::move(args)}; }
  Where operator&&(const Where &other) const;
  Where operator||(const Where &other) const;
};

// A column of a table object, for conditions.
class Column {
 public:
  Column(const ColumnInfo *info, QString table) : info_(info), table_(std::move(table)) {}
  const ColumnInfo &info() const { return *info_; }
  const QString &name() const { return info_->sqlName; }
  // The aliased name of the table object that owns it.
  const QString &table() const { return table_; }
  QString quoted() const { return quoteIdentifier(info_->sqlName); }

  Where eq(SqlValue v) const { return {quoted() + QStringLiteral(" = ?"), {std::move(v)}}; }
  Where ne(SqlValue v) const { return {quoted() + QStringLiteral(" != ?"), {std::move(v)}}; }
  Where lt(SqlValue v) const { return {quoted() + QStringLiteral(" < ?"), {std::move(v)}}; }
  Where le(SqlValue v) const { return {quoted() + QStringLiteral(" <= ?"), {std::move(v)}}; }
  Where gt(SqlValue v) const { return {quoted() + QStringLiteral(" > ?"), {std::move(v)}}; }
  Where ge(SqlValue v) const { return {quoted() + QStringLiteral(" >= ?"), {std::move(v)}}; }
  Where isNull() const { return {quoted() + QStringLiteral(" IS NULL"), {}}; }
  Where isNotNull() const { return {quoted() + QStringLiteral(" IS NOT NULL"), {}}; }
  Where isIn(const std::vector<SqlValue> &values) const;
  QString asc() const { return quoted() + QStringLiteral(" ASC"); }
  QString desc() const { return quoted() + QStringLiteral(" DESC"); }

 private:
  const ColumnInfo *info_;
  QString table_;
};

struct IntegrityFailure {
  QString field;
  QString reason;
};

class Table {
 public:
  Table(const TableInfo &info, Database *db, QString alias = {})
      : info_(&info), db_(db), alias_(std::move(alias)) {}
  virtual ~Table() = default;

  const TableInfo &info() const { return *info_; }
  const QString &actualTableName() const { return info_->sqlName(); }
  const QString &aliasedName() const { return alias_.isEmpty() ? info_->sqlName() : alias_; }
  Database *attachedDatabase() const { return db_; }
  std::vector<Column> columns() const;
  std::vector<Column> primaryKey() const;
  // The column of that SQL name; nullopt when the table has none.
  std::optional<Column> columnNamed(const QString &sqlName) const;
  Column column(int index) const { return Column(&info_->columns()[index], aliasedName()); }

  // The failures of a column map about to be written, in column order.
  std::vector<IntegrityFailure> validateIntegrity(const ColumnMap &columns, bool isInserting = false) const;
  // The map itself, or throws InvalidDataError with the text form of the value.
  ColumnMap checkedForInsert(ColumnMap columns, const std::function<QString()> &textForm) const;
  ColumnMap checkedForUpdate(ColumnMap columns, const std::function<QString()> &textForm) const;
  static QString failureMessage(const QString &textForm, const std::vector<IntegrityFailure> &failures);

  // Adds the client defaults of the columns the map lacks (new UUID, now).
  ColumnMap withClientDefaults(ColumnMap columns) const;
  // checkedForInsert, then withClientDefaults.
  ColumnMap checkedWithDefaults(ColumnMap columns, const std::function<QString()> &textForm) const;

  Statement insertStatement(const ColumnMap &columns, int mode) const;
  Statement upsertStatement(const ColumnMap &columns, const std::optional<ColumnMap> &update) const;
  Statement updateStatement(const ColumnMap &columns, const Where &where) const;
  Statement deleteStatement(const Where &where) const;
  template <typename Q>
  QString selectSql(const Q &query) const {
    return selectSqlFor(query.where.sql, query.orderBy, query.limit, query.offset);
  }

  bool operator==(const Table &other) const {
    return info_ == other.info_ && db_ == other.db_ && aliasedName() == other.aliasedName();
  }

 protected:
  QString selectSqlFor(const QString &where, const QString &orderBy, std::optional<qint64> limit,
                       std::optional<qint64> offset) const;

 private:
  const TableInfo *info_;
  Database *db_;
  QString alias_;
};

// A new random UUID (version 4) in its 36-character lower-case form.
QString newRandomUuid();

}  // namespace sarvel::platform::sql
