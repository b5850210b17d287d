#pragma once

// A priest of a parish; parishId is the id of the parish's configuration.
// An immutable value: changes are copies.

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/parish/domain/entities/record_value.h"
#include "platform/json/json.h"

namespace sarvel {
namespace data::local {
struct PriestRow;
}

// The fields in their fixed order: comparison, hash and text follow it.
#define SARVEL_PRIEST_FIELDS(X)     \
  X(QString, id)                    \
  X(QString, parishId)              \
  X(QString, firstName)             \
  X(QString, lastName)              \
  X(std::optional<QString>, title)  \
  X(std::optional<QString>, authUserId) \
  X(QDateTime, createdAt)           \
  X(QDateTime, updatedAt)           \
  X(bool, isSynced)                 \
  X(bool, isDeleted)                \
  X(bool, isMain)

class Priest final {
 public:
  // Every field by name: Priest({.id = ..., .parishId = ..., ...}).
  struct Fields {
    QString id;
    QString parishId;
    QString firstName;
    QString lastName;
    std::optional<QString> title;
    std::optional<QString> authUserId;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool isSynced = false;
    bool isDeleted = false;
    bool isMain = false;
  };

  struct Changes {
#define SARVEL_CHANGE_SLOT(T, n) Change<T> n;
    SARVEL_PRIEST_FIELDS(SARVEL_CHANGE_SLOT)
#undef SARVEL_CHANGE_SLOT
  };

  SARVEL_RECORD_VALUE_SPECIAL_MEMBERS(Priest)
  // The record of a local row, every column included.
  static Priest fromModel(const data::local::PriestRow &row);

#define SARVEL_GETTER(T, n) \
  const T &n() const { return f_.n; }
  SARVEL_PRIEST_FIELDS(SARVEL_GETTER)
#undef SARVEL_GETTER

  // "ks. Jan Kowalski"; without a (non-blank) title "Jan Kowalski".
  QString fullName() const;
  Priest copyWith(const Changes &changes = {}) const;
  // id, parish_id, first_name, last_name, title, auth_user_id (only when
  // linked), created_at, updated_at, is_deleted, is_main.
  Json toJson() const;

  friend bool operator==(const Priest &a, const Priest &b);
  size_t hashCode(size_t seed = 0) const;
  friend size_t qHash(const Priest &p, size_t seed = 0) { return p.hashCode(seed); }
  QString toString() const;

 private:
  Fields f_;
};

}  // namespace sarvel
