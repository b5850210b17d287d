#pragma once

// The static description of a table: its columns in table order, each with
// its kind, nullability, defaults and constraint text.

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace sarvel::platform::sql {

enum class ColumnKind { Text, Integer, Real, Boolean, DateTime };

enum class ClientDefault { None, NewUuid, NowUtc };

// A column stored as text but seen as a structured value by the program.
enum class Converter { None, ModulesMap, DateTimeList };

struct ColumnInfo {
  QString sqlName;
  QString fieldName;
  ColumnKind kind = ColumnKind::Text;
  bool nullable = false;
  QString sqlDefault;  // SQL text of the default, empty when none
  ClientDefault clientDefault = ClientDefault::None;
  QString constraint;  // text after the default, empty when none
  Converter converter = Converter::None;
  // Never stored from outside data (pulled rows, restored archives).
  bool neverImported = false;

  bool requiredOnInsert() const {
    return !nullable && sqlDefault.isEmpty() && clientDefault == ClientDefault::None;
  }
  QString sqlType() const;
  // "name" TYPE NULL|NOT NULL [DEFAULT x] [constraint]
  QString definition() const;
};

class TableInfo {
 public:
  TableInfo(QString sqlName, std::vector<ColumnInfo> columns, QStringList primaryKey);

  const QString &sqlName() const { return sqlName_; }
  const std::vector<ColumnInfo> &columns() const { return columns_; }
  const QStringList &primaryKey() const { return primaryKey_; }
  const QStringList &columnNames() const { return columnNames_; }
  // Index of a column by its SQL name, -1 when the table has none of that name.
  int indexOf(const QString &sqlName) const { return index_.value(sqlName, -1); }
  const ColumnInfo *column(const QString &sqlName) const;
  // CREATE TABLE IF NOT EXISTS "t" (..., PRIMARY KEY ("id"));
  QString createStatement() const;

 private:
  QString sqlName_;
  std::vector<ColumnInfo> columns_;
  QStringList primaryKey_;
  QStringList columnNames_;
  QHash<QString, int> index_;
};

// Quotes an identifier for SQL: "name" with inner quotes doubled.
QString quoteIdentifier(const QString &name);
// Quotes a text literal: 'text' with inner quotes doubled.
QString quoteLiteral(const QString &text);

}  // namespace sarvel::platform::sql
