/*
 * Turns a table description into SQL text and answers look-ups of columns by their SQL name.
 * createStatement joins the definition of each column in table order, and both quote names through
 * quoteIdentifier. The constructor fills the list of names and the index once, from the columns it
 * is given.
 */
#include "platform/sql/table_info.h"

namespace sarvel::platform::sql {

QString quoteIdentifier(const QString &name) {
  QString inner = name;
  inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString quoteLiteral(const QString &text) {
  QString inner = text;
  inner.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

QString ColumnInfo::sqlType() const {
  switch (kind) {
    case ColumnKind::Text: return QStringLiteral("TEXT");
    case ColumnKind::Real: return QStringLiteral("REAL");
    case ColumnKind::Integer:
    case ColumnKind::Boolean:
    case ColumnKind::DateTime: return QStringLiteral("INTEGER");
  }
  // Reached only when kind holds none of the enumerators.
  return QStringLiteral("TEXT");
}

QString ColumnInfo::definition() const {
  QString out = quoteIdentifier(sqlName) + QLatin1Char(' ') + sqlType();
  out += nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL");
  // Default and constraint go in verbatim as SQL, so a text default must arrive already quoted, as
  // quoteLiteral would give it.
  if (!sqlDefault.isEmpty()) out += QStringLiteral(" DEFAULT ") + sqlDefault;
  if (!constraint.isEmpty()) out += QLatin1Char(' ') + constraint;
  return out;
}

TableInfo::TableInfo(QString sqlName, std::vector<ColumnInfo> columns, QStringList primaryKey)
    : sqlName_(std::move(sqlName)), columns_(std::move(columns)), primaryKey_(std::move(primaryKey)) {
  for (int i = 0; i < int(columns_.size()); ++i) {
    columnNames_.append(columns_[i].sqlName);
    // A repeated name would keep its last index here, while columnNames_ lists it twice.
    index_.insert(columns_[i].sqlName, i);
  }
}

const ColumnInfo *TableInfo::column(const QString &sqlName) const {
  const int i = indexOf(sqlName);
  // Points into columns_, so it is good only as long as this TableInfo.
  return i < 0 ? nullptr : &columns_[i];
}

QString TableInfo::createStatement() const {
  QString out = QStringLiteral("CREATE TABLE IF NOT EXISTS ") + quoteIdentifier(sqlName_) + QStringLiteral(" (");
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (i) out += QStringLiteral(", ");
    out += columns_[i].definition();
  }
  if (!primaryKey_.isEmpty()) {
    out += QStringLiteral(", PRIMARY KEY (");
    for (int i = 0; i < primaryKey_.size(); ++i) {
      if (i) out += QStringLiteral(", ");
      out += quoteIdentifier(primaryKey_[i]);
    }
    out += QLatin1Char(')');
  }
  out += QStringLiteral(");");
  return out;
}

}  // namespace sarvel::platform::sql
