#pragma once

// One entry of the confirmation register. Texts are held as given; nothing
// is trimmed here.

#include <QDateTime>
#include <QString>
#include <optional>

namespace sarvel {

struct ConfirmationChanges;

struct Confirmation {
  QString id;
  QString parishId;
  QString firstName;
  QString lastName;
  std::optional<QString> confirmationName;
  QDateTime dateOfConfirmation;
  std::optional<QDateTime> birthDate;
  std::optional<QString> birthPlace;
  std::optional<QString> placeOfConfirmation;
  // The act number; may be empty.
  QString certificateNumber;
  std::optional<QString> bookNumber;
  std::optional<QString> pageNumber;
  std::optional<QString> entryNumberInBook;
  // The bishop or minister who gave the sacrament.
  std::optional<QString> givenBy;
  // The sponsor.
  std::optional<QString> witness;
  std::optional<QString> witnessOriginParish;
  std::optional<QString> notes;
  QDateTime createdAt;
  QDateTime updatedAt;
  bool isSynced = false;
  bool isDeleted = false;
  // Raised by every stored change; the lists tell changes within one second apart by it.
  qint64 revision = 0;

  // A copy with the given fields replaced.
  Confirmation copyWith(const ConfirmationChanges &changes) const;

  friend bool operator==(const Confirmation &, const Confirmation &) = default;
};

// The fields copyWith replaces; an optional field is cleared with
// std::optional<QString>() inside the outer optional.
struct ConfirmationChanges {
  std::optional<QString> id;
  std::optional<QString> parishId;
  std::optional<QString> firstName;
  std::optional<QString> lastName;
  std::optional<std::optional<QString>> confirmationName;
  std::optional<QDateTime> dateOfConfirmation;
  std::optional<std::optional<QDateTime>> birthDate;
  std::optional<std::optional<QString>> birthPlace;
  std::optional<std::optional<QString>> placeOfConfirmation;
  std::optional<QString> certificateNumber;
  std::optional<std::optional<QString>> bookNumber;
  std::optional<std::optional<QString>> pageNumber;
  std::optional<std::optional<QString>> entryNumberInBook;
  std::optional<std::optional<QString>> givenBy;
  std::optional<std::optional<QString>> witness;
  std::optional<std::optional<QString>> witnessOriginParish;
  std::optional<std::optional<QString>> notes;
  std::optional<QDateTime> createdAt;
  std::optional<QDateTime> updatedAt;
  std::optional<bool> isSynced;
  std::optional<bool> isDeleted;
};

}  // namespace sarvel
