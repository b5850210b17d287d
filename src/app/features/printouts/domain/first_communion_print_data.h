#pragma once

// What the two first communion documents print: the memorial certificate
// and the pastor's consent to first communion in another parish. The
// dialogs of the printouts fill them, typed in or taken from the registers.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace sarvel {

struct FirstCommunionData {
  QString childFullName;
  QDateTime communionDate;
  QString parishName;
  std::optional<QString> celebrant;
  std::optional<QString> baptismPlace;
  std::optional<QDate> baptismDate;
  bool operator==(const FirstCommunionData &) const = default;
};

struct FirstCommunionConsentData {
  QString childFullName;
  std::optional<QDate> birthDate;
  std::optional<QString> birthPlace;
  std::optional<QString> fatherName;
  std::optional<QString> motherName;
  std::optional<QString> residenceAddress;
  std::optional<QDate> baptismDate;
  std::optional<QString> baptismParish;
  std::optional<QString> baptismActNumber;
  std::optional<QString> destinationParish;
  bool operator==(const FirstCommunionConsentData &) const = default;
};

}  // namespace sarvel
