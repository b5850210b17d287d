#pragma once

// A value as SQLite binds and returns it, and the ordered column map that
// rows and companions hand to a write.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace sarvel::platform::sql {

// A piece of SQL written by the program (never by data), e.g. "revision" + 1.
struct SqlExpression {
  QString sql;
  bool operator==(const SqlExpression &) const = default;
};

class SqlValue {
 public:
  using Storage = std::variant<std::monostate, qint64, double, QString, QByteArray, SqlExpression>;

  SqlValue() = default;
  SqlValue(std::nullptr_t) {}
  SqlValue(int v) : v_(qint64(v)) {}
  SqlValue(qint64 v) : v_(v) {}
  SqlValue(double v) : v_(v) {}
  SqlValue(bool v) : v_(qint64(v ? 1 : 0)) {}
  SqlValue(const QString &v) : v_(v) {}
  SqlValue(QString &&v) : v_(std::move(v)) {}
  SqlValue(const char *v) : v_(QString::fromUtf8(v)) {}
  SqlValue(const QByteArray &v) : v_(v) {}
  // Date-times are stored as whole seconds since the epoch; an invalid one is NULL.
  SqlValue(const QDateTime &v);
  static SqlValue expression(const QString &sql) {
    SqlValue out;
    out.v_ = SqlExpression{sql};
    return out;
  }

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool isInteger() const { return std::holds_alternative<qint64>(v_); }
  bool isReal() const { return std::holds_alternative<double>(v_); }
  bool isText() const { return std::holds_alternative<QString>(v_); }
  bool isBlob() const { return std::holds_alternative<QByteArray>(v_); }
  bool isExpression() const { return std::holds_alternative<SqlExpression>(v_); }

  qint64 integer() const { return std::get<qint64>(v_); }
  double real() const { return std::get<double>(v_); }
  const QString &text() const { return std::get<QString>(v_); }
  const QByteArray &blob() const { return std::get<QByteArray>(v_); }
  const QString &expressionSql() const { return std::get<SqlExpression>(v_).sql; }
  const Storage &storage() const { return v_; }

  // A short readable form for messages and logs.
  QString debugText() const;

  bool operator==(const SqlValue &) const = default;

 private:
  Storage v_;
};

// Column name to value, in column order.
class ColumnMap {
 public:
  using Entry = std::pair<QString, SqlValue>;
  ColumnMap() = default;
  ColumnMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  void set(const QString &name, SqlValue value);
  const SqlValue *find(const QString &name) const;
  bool contains(const QString &name) const { return find(name) != nullptr; }
  bool remove(const QString &name);
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  void reserve(std::size_t n) { entries_.reserve(n); }
  // The entry made in place from what is given: no copy of a copy.
  template <typename Name, typename Value>
  void append(Name &&name, Value &&value) {
    entries_.emplace_back(std::forward<Name>(name), std::forward<Value>(value));
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const std::vector<Entry> &entries() const { return entries_; }
  // The entries moved out; the map is left empty.
  std::vector<Entry> takeEntries() { return std::exchange(entries_, {}); }
  bool operator==(const ColumnMap &) const = default;
  // Names written in the program share their characters from one call to
  // the next: those need no comparing.
  static bool sameName(const QString &a, const QString &b) {
    const auto &x = a.data_ptr();
    const auto &y = b.data_ptr();
    return (x.data() == y.data() && x.size == y.size) || a == b;
  }
  // Whether the map's names are these, in this order.
  bool hasNames(const std::vector<QString> &names) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace sarvel::platform::sql
