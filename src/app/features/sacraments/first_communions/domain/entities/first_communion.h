#pragma once

// One entry of the first communion register. Texts are held as given.

#include <QDateTime>
#include <QString>
#include <optional>

namespace sarvel {

struct FirstCommunion {
  QString id;
  QString parishId;
  QString firstName;
  QString lastName;
  std::optional<QDateTime> birthDate;
  std::optional<QString> birthPlace;
  QDateTime communionDate;
  std::optional<QString> placeOfCommunion;
  std::optional<QString> celebrantName;
  // The act number; may be empty.
  QString certificateNumber;
  std::optional<QString> bookNumber;
  std::optional<QString> pageNumber;
  std::optional<QString> entryNumberInBook;
  std::optional<QString> fatherName;
  std::optional<QString> motherName;
  std::optional<QString> motherMaidenName;
  std::optional<QDateTime> baptismDate;
  std::optional<QString> baptismParish;
  std::optional<QString> baptismActNumber;
  std::optional<QString> schoolName;
  std::optional<QString> className;
  std::optional<QString> notes;
  QDateTime createdAt;
  QDateTime updatedAt;
  bool isSynced = false;
  bool isDeleted = false;
  // Raised by every stored change; the lists tell changes within one second apart by it.
  qint64 revision = 0;

  QString fullName() const { return (firstName + QLatin1Char(' ') + lastName).trimmed(); }

  friend bool operator==(const FirstCommunion &, const FirstCommunion &) = default;
};

}  // namespace sarvel
