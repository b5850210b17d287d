/*
 * Builds a priest from a local row, gives its display name and writes its JSON, while the macro at
 * the end supplies construction, copying, comparison, hash and text from the field list. The JSON
 * carries no isSynced, which stays with the local record.
 */
#include "core/parish/domain/entities/priest.h"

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

QString Priest::fullName() const {
  const QString title = f_.title ? f_.title->trimmed() : QString();
  // The space belongs to the prefix, so a blank title leaves no gap before the first name.
  const QString prefix = title.isEmpty() ? QString() : title + QLatin1Char(' ');
  return (prefix + f_.firstName + QLatin1Char(' ') + f_.lastName).trimmed();
}

Json Priest::toJson() const {
  Json out = Json::object();
  out["id"] = f_.id;
  out["parish_id"] = f_.parishId;
  out["first_name"] = f_.firstName;
  out["last_name"] = f_.lastName;
  out["title"] = f_.title ? Json(*f_.title) : Json();
  // An unlinked priest has no such key at all, whereas a missing title is written as null.
  if (f_.authUserId) out["auth_user_id"] = *f_.authUserId;
  out["created_at"] = toIso8601Text(f_.createdAt);
  out["updated_at"] = toIso8601Text(f_.updatedAt);
  out["is_deleted"] = f_.isDeleted;
  out["is_main"] = f_.isMain;
  return out;
}

namespace {
// The filter for toString: false for each name keeps all the fields in the text.
bool noneLeftOut(QLatin1String) { return false; }
}  // namespace

SARVEL_RECORD_VALUE_OPERATIONS(Priest, SARVEL_PRIEST_FIELDS, noneLeftOut)

}  // namespace sarvel
