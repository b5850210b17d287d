#pragma once

// How values of each column kind are read from result rows, written into
// column maps, shown in JSON and text forms, compared and hashed. The row
// types and companions of every table are built on these.

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/json/json.h"
#include "platform/sql/field.h"
#include "platform/sql/result.h"
#include "platform/sql/sql_value.h"
#include "platform/sql/table_info.h"

namespace sarvel::platform::sql {

// --- date-times -----------------------------------------------------------

// Whole seconds since the epoch, the fraction dropped toward zero.
qint64 toStoredSeconds(const QDateTime &value);
// The stored instant as a local date-time.
QDateTime fromStoredSeconds(qint64 seconds);

// While one lives on a thread, toStoredSeconds there takes the local zone's
// offsets from a list read once a year of dates, not from a look-up of the
// zone per value (the system's look-up reads the zone's file again each
// time). Values within two days of a change of offset, and years whose list
// disagrees with the system's own conversion, go through the system as
// before, so every value comes out as without it. For one run of many rows:
// a zone changed meanwhile is seen by the next run.
class LocalOffsetCache {
 public:
  LocalOffsetCache();
  ~LocalOffsetCache();
  LocalOffsetCache(const LocalOffsetCache &) = delete;
  LocalOffsetCache &operator=(const LocalOffsetCache &) = delete;

  // As value.toMSecsSinceEpoch() for a valid local date-time.
  qint64 epochMs(const QDateTime &value);

 private:
  struct Year {
    bool usable = false;
    qint64 startOffsetMs = 0;
    std::vector<std::pair<qint64, qint64>> changes;  // instant (UTC ms), offset after it (ms)
  };
  const Year &year(int y);

  std::vector<std::pair<int, Year>> years_;
  LocalOffsetCache *outer_;
};
// Milliseconds since the epoch.
inline qint64 toEpochMs(const QDateTime &value) { return value.toMSecsSinceEpoch(); }
// "2024-05-05 10:30:00.000" with "Z" for UTC values.
QString dateTimeText(const QDateTime &value);
// ISO 8601 of the value's own fields: 2024-05-05T10:30:00.000, "Z" for UTC values.
QString isoText(const QDateTime &value);
// Reads ISO 8601 with or without fraction (cut, never rounded, to
// milliseconds), with "Z", an offset (both give UTC) or no zone (local).
// Invalid on failure.
QDateTime parseIso(const QString &text);
// A real in its shortest round-trip form, "5000.0" for whole numbers.
QString realText(double value);

// Outside text of a map of booleans (enabled modules) with every member made
// a boolean, so one odd value cannot make the row unreadable: true, non-zero
// numbers and the texts "true", "1", "yes", "on" are true, anything else
// false. A text that is not a JSON object becomes NULL; the empty text stays.
SqlValue normalizeBooleanMap(const QString &text);

// --- reading --------------------------------------------------------------

// Result column index of every table column (under "prefix." when a prefix
// is given), -1 where the result lacks it.
std::vector<int> resolveColumns(const ResultColumns &columns, const TableInfo &info, const QString &prefix = {});

class RowReader {
 public:
  RowReader(const ResultRow &row, const TableInfo &info, const int *indices)
      : row_(row), info_(info), indices_(indices) {}

  QString text(int col) const;
  std::optional<QString> textOpt(int col) const;
  qint64 integer(int col) const;
  std::optional<qint64> integerOpt(int col) const;
  double real(int col) const;
  std::optional<double> realOpt(int col) const;
  bool boolean(int col) const;
  std::optional<bool> booleanOpt(int col) const;
  QDateTime dateTime(int col) const;
  std::optional<QDateTime> dateTimeOpt(int col) const;

 private:
  const SqlValue *cell(int col) const;
  const SqlValue &required(int col) const;
  [[noreturn]] void fail(int col, const QString &why) const;

  const ResultRow &row_;
  const TableInfo &info_;
  const int *indices_;
};

// --- writing --------------------------------------------------------------

inline SqlValue toSql(const QString &v) { return SqlValue(v); }
inline SqlValue toSql(qint64 v) { return SqlValue(v); }
inline SqlValue toSql(double v) { return SqlValue(v); }
inline SqlValue toSql(bool v) { return SqlValue(v); }
inline SqlValue toSql(const QDateTime &v) { return SqlValue(v); }
template <typename T>
SqlValue toSql(const std::optional<T> &v) {
  return v ? toSql(*v) : SqlValue();
}

// Builds the column map of a row (empty nullable fields left out) or of a
// companion (present fields only).
class ColumnWriter {
 public:
  explicit ColumnWriter(const TableInfo &info) : info_(info) { map_.reserve(info.columns().size()); }

  template <typename T>
  void row(int col, const T &v) {
    map_.append(info_.columns()[col].sqlName, toSql(v));
  }
  template <typename T>
  void row(int col, const std::optional<T> &v) {
    if (v) map_.append(info_.columns()[col].sqlName, toSql(*v));
  }
  // A value the column is always given, a null one included.
  template <typename T>
  void value(int col, const T &v) {
    map_.append(info_.columns()[col].sqlName, toSql(v));
  }
  void rowValue(int col, SqlValue v) {
    if (!v.isNull()) map_.append(info_.columns()[col].sqlName, std::move(v));
  }
  template <typename T>
  void field(int col, const Field<T> &f) {
    if (!f.present()) return;
    if (f.isExpression())
      map_.append(info_.columns()[col].sqlName, SqlValue::expression(f.expressionSql()));
    else
      map_.append(info_.columns()[col].sqlName, toSql(f.value()));
  }
  void fieldValue(int col, bool present, SqlValue v) {
    if (present) map_.append(info_.columns()[col].sqlName, std::move(v));
  }
  void rowid(const Field<qint64> &f) {
    if (f.present()) map_.append(QStringLiteral("rowid"), SqlValue(f.value()));
  }
  ColumnMap take() { return std::move(map_); }

 private:
  const TableInfo &info_;
  ColumnMap map_;
};

// --- JSON -----------------------------------------------------------------

inline Json jsonOf(const QString &v) { return v.toStdString(); }
inline Json jsonOf(qint64 v) { return v; }
inline Json jsonOf(double v) { return v; }
inline Json jsonOf(bool v) { return v; }
inline Json jsonOf(const QDateTime &v) { return toEpochMs(v); }
template <typename T>
Json jsonOf(const std::optional<T> &v) {
  return v ? jsonOf(*v) : Json(nullptr);
}

// --- text forms -----------------------------------------------------------

inline QString textOf(const QString &v) { return v; }
inline QString textOf(qint64 v) { return QString::number(v); }
inline QString textOf(double v) { return realText(v); }
inline QString textOf(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString textOf(const QDateTime &v) { return dateTimeText(v); }
template <typename T>
QString textOf(const std::optional<T> &v) {
  return v ? textOf(*v) : QStringLiteral("null");
}
template <typename T>
QString textOf(const Field<T> &f) {
  if (!f.present()) return QStringLiteral("Value.absent()");
  if (f.isExpression()) return QStringLiteral("Value(") + f.expressionSql() + QLatin1Char(')');
  return QStringLiteral("Value(") + textOf(f.value()) + QLatin1Char(')');
}

class TextForm {
 public:
  explicit TextForm(const char *typeName) : text_(QString::fromLatin1(typeName) + QLatin1Char('(')) {}
  template <typename T>
  TextForm &add(const char *name, const T &value) {
    if (!first_) text_ += QStringLiteral(", ");
    first_ = false;
    text_ += QLatin1String(name) + QStringLiteral(": ") + textOf(value);
    return *this;
  }
  QString finish() { return text_ + QLatin1Char(')'); }

 private:
  QString text_;
  bool first_ = true;
};

// --- equality and hash ----------------------------------------------------

inline bool same(const QString &a, const QString &b) { return a == b; }
inline bool same(qint64 a, qint64 b) { return a == b; }
inline bool same(double a, double b) { return a == b; }
inline bool same(bool a, bool b) { return a == b; }
// The same instant, and both UTC or both local.
bool same(const QDateTime &a, const QDateTime &b);
template <typename T>
bool same(const std::optional<T> &a, const std::optional<T> &b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || same(*a, *b);
}

std::size_t hashOf(const QString &v);
inline std::size_t hashOf(qint64 v) { return std::hash<qint64>{}(v); }
inline std::size_t hashOf(double v) { return std::hash<double>{}(v); }
inline std::size_t hashOf(bool v) { return v ? 1231 : 1237; }
std::size_t hashOf(const QDateTime &v);
template <typename T>
std::size_t hashOf(const std::optional<T> &v) {
  return v ? hashOf(*v) : std::size_t(0x9e3779b9);
}
inline void hashCombine(std::size_t &seed, std::size_t h) {
  seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace sarvel::platform::sql
