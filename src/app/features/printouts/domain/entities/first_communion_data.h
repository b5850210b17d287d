#pragma once

// The inputs of the two first communion documents, filled from a register
// record or from a form.

#include <QDateTime>
#include <QString>
#include <optional>

namespace sarvel {

struct FirstCommunionData {
  QString fullName;
  QDateTime communionDate;
  // The parish or church named in the church line.
  QString parishName;
  std::optional<QString> celebrantName;
  std::optional<QString> baptismParish;
  std::optional<QDateTime> baptismDate;
};

// The texts come trimmed, or absent when empty.
struct FirstCommunionConsentData {
  QString childName;
  std::optional<QDateTime> birthDate;
  std::optional<QString> birthPlace;
  std::optional<QString> fatherName;
  std::optional<QString> motherName;
  std::optional<QString> address;
  std::optional<QDateTime> baptismDate;
  std::optional<QString> baptismParish;
  std::optional<QString> baptismActNumber;
  std::optional<QString> targetParish;
};

}  // namespace sarvel
