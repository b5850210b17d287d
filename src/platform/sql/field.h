#pragma once

// A present-or-absent field of a companion. A present field may hold an SQL
// expression of the program instead of a plain value.

#include <QString>
#include <optional>
#include <utility>

namespace sarvel::platform::sql {

template <typename T>
class Field {
 public:
  Field() = default;
  Field(const T &value) : present_(true), value_(value) {}
  Field(T &&value) : present_(true), value_(std::move(value)) {}
  template <typename U>
    requires std::is_constructible_v<T, U &&> && (!std::is_same_v<std::decay_t<U>, Field>) &&
             (!std::is_same_v<std::decay_t<U>, T>)
  Field(U &&value) : present_(true), value_(T(std::forward<U>(value))) {}

  static Field absent() { return Field(); }
  static Field expression(const QString &sql) {
    Field f;
    f.present_ = true;
    f.expression_ = sql;
    return f;
  }

  bool present() const { return present_; }
  bool isExpression() const { return expression_.has_value(); }
  const QString &expressionSql() const { return *expression_; }
  const T &value() const { return value_; }

  bool operator==(const Field &) const = default;

 private:
  bool present_ = false;
  T value_{};
  std::optional<QString> expression_;
};

}  // namespace sarvel::platform::sql
