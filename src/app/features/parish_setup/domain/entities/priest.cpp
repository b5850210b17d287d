/*
 * Builds a priest from a database row and turns it into a display name, JSON or text. Copying,
 * comparing, hashing and printing expand SARVEL_PRIEST_FIELDS and so follow the list, while
 * fromModel() and toJson() name their fields by hand and must be extended separately.
 */
#include "features/parish_setup/domain/entities/priest.h"

#include <QStringList>

#include "core/utils/iso8601_text.h"
#include "data/local/tables/priests_table.h"

namespace sarvel {

Priest Priest::fromModel(const data::local::PriestRow &row) {
  return Priest({.id = row.id,
                 .parishId = row.parishId,
                 .firstName = row.firstName,
                 .lastName = row.lastName,
                 .title = row.title,
                 .authUserId = row.authUserId,
                 .createdAt = row.createdAt,
                 .updatedAt = row.updatedAt,
                 .isSynced = row.isSynced,
                 .isDeleted = row.isDeleted,
                 .isMain = row.isMain});
}

// The title is trimmed before its space is added, so a blank one leaves no gap. The outer trim
// covers empty names: "ks.", "Jan" and an empty last name give "ks. Jan".
QString Priest::fullName() const {
  const QString title = f_.title ? f_.title->trimmed() : QString();
  const QString prefix = title.isEmpty() ? QString() : title + QLatin1Char(' ');
  return (prefix + f_.firstName + QLatin1Char(' ') + f_.lastName).trimmed();
}

Priest Priest::copyWith(const Changes &changes) const {
  Fields next = f_;
#define SARVEL_APPLY(T, n) next.n = changes.n.applyTo(f_.n);
  SARVEL_PRIEST_FIELDS(SARVEL_APPLY)
#undef SARVEL_APPLY
  return Priest(std::move(next));
}

// The sync flag is left out: isSynced describes the local row and has no key here.
Json Priest::toJson() const {
  Json out = Json::object();
  out["id"] = f_.id;
  out["parish_id"] = f_.parishId;
  out["first_name"] = f_.firstName;
  out["last_name"] = f_.lastName;
  out["title"] = f_.title ? Json(*f_.title) : Json();
  // A missing title is written as null, but a missing account link drops its key, so this object
  // cannot by itself clear a stored link.
  if (f_.authUserId) out["auth_user_id"] = *f_.authUserId;
  out["created_at"] = toIso8601Text(f_.createdAt);
  out["updated_at"] = toIso8601Text(f_.updatedAt);
  out["is_deleted"] = f_.isDeleted;
  out["is_main"] = f_.isMain;
  return out;
}

bool operator==(const Priest &a, const Priest &b) {
  if (&a == &b) return true;
#define SARVEL_SAME(T, n) \
  if (!record_value::same(a.f_.n, b.f_.n)) return false;
  SARVEL_PRIEST_FIELDS(SARVEL_SAME)
#undef SARVEL_SAME
  return true;
}

// Must cover the fields operator== compares, or equal priests could hash differently.
size_t Priest::hashCode(size_t seed) const {
  size_t h = qHash(QLatin1String("Priest"), seed);
#define SARVEL_HASH(T, n) h = record_value::hashOf(f_.n, h);
  SARVEL_PRIEST_FIELDS(SARVEL_HASH)
#undef SARVEL_HASH
  return h;
}

QString Priest::toString() const {
  QStringList pairs;
#define SARVEL_PAIR(T, n) pairs << QStringLiteral(#n ": ") + record_value::textOf(f_.n);
  SARVEL_PRIEST_FIELDS(SARVEL_PAIR)
#undef SARVEL_PAIR
  return QStringLiteral("Priest(") + pairs.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace sarvel
