#pragma once

// What the parish records share as values: field comparison (date-times by
// instant and zone kind), hashing, the one-line text of a field, and the
// given-or-kept slot of copyWith.

#include <QDateTime>
#include <QHashFunctions>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <type_traits>
#include <utility>

namespace sarvel {

// A copyWith argument: left out keeps the current value; given replaces it,
// and for an optional field giving std::nullopt clears it.
template <typename T>
class Change {
 public:
  Change() = default;
  template <typename U>
    requires std::is_constructible_v<T, U &&> && (!std::is_same_v<std::decay_t<U>, Change>)
  Change(U &&value) : value_(T(std::forward<U>(value))) {}

  bool given() const { return value_.has_value(); }
  T applyTo(const T &current) const { return value_ ? *value_ : current; }

 private:
  std::optional<T> value_;
};

namespace record_value {

using Modules = QMap<QString, bool>;

inline bool same(const QDateTime &a, const QDateTime &b) {
  if (a.isValid() != b.isValid()) return false;
  if (!a.isValid()) return true;
  return a.toMSecsSinceEpoch() == b.toMSecsSinceEpoch() && a.timeSpec() == b.timeSpec();
}
template <typename T>
bool same(const T &a, const T &b) {
  return a == b;
}

inline size_t hashOf(const QDateTime &v, size_t seed) {
  return v.isValid() ? qHashMulti(seed, v.toMSecsSinceEpoch(), int(v.timeSpec())) : ::qHash(0, seed);
}
inline size_t hashOf(const Modules &map, size_t seed) {
  // QMap keeps its keys sorted, so the order of filling does not matter.
  size_t h = ::qHash(int(map.size()), seed);
  for (auto it = map.cbegin(); it != map.cend(); ++it) h = qHashMulti(h, it.key(), it.value());
  return h;
}
template <typename T>
size_t hashOf(const T &v, size_t seed) {
  // The records' own qHash overloads in this namespace would hide Qt's for plain values.
  using ::qHash;
  return qHash(v, seed);
}
template <typename T>
size_t hashOf(const std::optional<T> &v, size_t seed) {
  return v ? hashOf(*v, ::qHash(1, seed)) : ::qHash(0, seed);
}

QString textOf(const QString &v);
QString textOf(bool v);
QString textOf(const QDateTime &v);
QString textOf(const Modules &map);
template <typename T>
QString textOf(const std::optional<T> &v) {
  return v ? textOf(*v) : QStringLiteral("null");
}
// Appends "name: value" to a record's text; out of line, not once per field.
void addPair(QStringList &pairs, const char *name, const QString &value);

}  // namespace record_value
}  // namespace sarvel

// The construction from the fields, copy, move and destruction of a record
// class, declared in its body; SARVEL_RECORD_VALUE_OPERATIONS defines them
// out of line, so that the many fields' copy and move are compiled once, not
// in every file that passes the value around.
#define SARVEL_RECORD_VALUE_SPECIAL_MEMBERS(Class) \
  explicit Class(Fields fields);                   \
  Class(const Class &other);                       \
  Class(Class &&other) noexcept;                   \
  Class &operator=(const Class &other);            \
  Class &operator=(Class &&other) noexcept;        \
  ~Class();

// The value operations of a record class over its field list FIELDS(X),
// for its .cpp: the special members above, copyWith, ==, hashCode and the
// "name: value" pairs of its text (leaveOut(name) drops a pair).
#define SARVEL_RECORD_VALUE_OPERATIONS(Class, FIELDS, leaveOut)                     \
  Class::Class(Fields fields) : f_(std::move(fields)) {}                            \
  Class::Class(const Class &other) = default;                                       \
  Class::Class(Class &&other) noexcept = default;                                   \
  Class &Class::operator=(const Class &other) = default;                            \
  Class &Class::operator=(Class &&other) noexcept = default;                        \
  Class::~Class() = default;                                                        \
  Class Class::copyWith(const Changes &changes) const {                             \
    Fields next = f_;                                                               \
    FIELDS(SARVEL_RECORD_APPLY)                                                     \
    return Class(std::move(next));                                                  \
  }                                                                                 \
  bool operator==(const Class &a, const Class &b) {                                 \
    if (&a == &b) return true;                                                      \
    FIELDS(SARVEL_RECORD_SAME)                                                      \
    return true;                                                                    \
  }                                                                                 \
  size_t Class::hashCode(size_t seed) const {                                       \
    size_t h = qHash(QLatin1String(#Class), seed);                                  \
    FIELDS(SARVEL_RECORD_HASH)                                                      \
    return h;                                                                       \
  }                                                                                 \
  QString Class::toString() const {                                                 \
    const auto skip = leaveOut;                                                     \
    QStringList pairs;                                                              \
    FIELDS(SARVEL_RECORD_PAIR)                                                      \
    return QStringLiteral(#Class "(") + pairs.join(QStringLiteral(", ")) + QLatin1Char(')'); \
  }
#define SARVEL_RECORD_APPLY(T, n) next.n = changes.n.applyTo(f_.n);
#define SARVEL_RECORD_SAME(T, n) \
  if (!sarvel::record_value::same(a.f_.n, b.f_.n)) return false;
#define SARVEL_RECORD_HASH(T, n) h = sarvel::record_value::hashOf(f_.n, h);
#define SARVEL_RECORD_PAIR(T, n) \
  if (!skip(QLatin1String(#n))) sarvel::record_value::addPair(pairs, #n, sarvel::record_value::textOf(f_.n));
