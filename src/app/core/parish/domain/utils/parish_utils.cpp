/*
 * Turns a user id into a repeatable parish id; changing the namespace or the prefix would give
 * existing accounts a different id.
 */
#include "core/parish/domain/utils/parish_utils.h"

#include <QUuid>

namespace sarvel {

QString ParishUtils::generateParishId(const QString &userId) {
  if (userId.isEmpty()) return QUuid::createUuid().toString(QUuid::WithoutBraces);
  static const QUuid kUrlNamespace(QStringLiteral("6ba7b811-9dad-11d1-80b4-00c04fd430c8"));
  return QUuid::createUuidV5(kUrlNamespace, QStringLiteral("sarvel-parish:") + userId).toString(QUuid::WithoutBraces);
}

}  // namespace sarvel
