#pragma once

// The identity a row of an imported file may keep: the file's id only when
// it is UUID-shaped and the row belongs to the importing parish; anything
// else gets a fresh id, so a file can never address another parish's entry
// or plant an id of its own making.

#include <QString>
#include <QUuid>

namespace sarvel {

struct RegisterCsvIdentity {
  QString id;
  QString parishId;
};

inline RegisterCsvIdentity registerCsvIdentity(const QString &fileId, const QString &fileParish,
                                               const QString &importingParish) {
  const QString parish = importingParish.isEmpty() ? fileParish : importingParish;
  const bool sameParish = fileParish.isEmpty() || fileParish == parish;
  const QUuid uuid = QUuid::fromString(fileId);
  const bool uuidShaped = !uuid.isNull() && fileId.size() == 36;
  RegisterCsvIdentity out;
  out.id = uuidShaped && sameParish ? fileId.toLower() : QUuid::createUuid().toString(QUuid::WithoutBraces);
  out.parishId = parish;
  return out;
}

}  // namespace sarvel
