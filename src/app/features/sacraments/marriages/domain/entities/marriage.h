#pragma once

// One entry of the marriage register as the application handles it. The
// local row type of the same simple name lives in sarvel::data::local.

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "platform/json/json.h"

namespace sarvel {

// The values copyWith may replace; an absent value keeps the field.
struct MarriageChanges {
  std::optional<QString> parishId;
  std::optional<QString> husbandFirstName;
  std::optional<QString> husbandLastName;
  std::optional<QString> husbandReligion;
  std::optional<QDateTime> husbandBirthDate;
  std::optional<QString> husbandBirthPlace;
  std::optional<QString> wifeFirstName;
  std::optional<QString> wifeLastName;
  std::optional<QString> wifeReligion;
  std::optional<QDateTime> wifeBirthDate;
  std::optional<QString> wifeBirthPlace;
  std::optional<QDateTime> marriageDate;
  std::optional<QString> marriagePlace;
  std::optional<QString> certificateNumber;
  std::optional<QString> priestPerforming;
  std::optional<QString> husbandWitnessName;
  std::optional<QString> wifeWitnessName;
  std::optional<QString> notes;
  std::optional<QDateTime> updatedAt;
  std::optional<bool> isSynced;
};

class Marriage {
 public:
  Marriage() = default;
  Marriage(const Marriage &) = default;
  Marriage(Marriage &&) = default;
  Marriage &operator=(const Marriage &) = default;
  Marriage &operator=(Marriage &&) = default;
  virtual ~Marriage() = default;

  QString id;
  QString parishId;
  QString husbandFirstName;
  QString husbandLastName;
  std::optional<QString> husbandReligion;
  std::optional<QDateTime> husbandBirthDate;
  std::optional<QString> husbandBirthPlace;
  QString wifeFirstName;
  QString wifeLastName;
  std::optional<QString> wifeReligion;
  std::optional<QDateTime> wifeBirthDate;
  std::optional<QString> wifeBirthPlace;
  QDateTime marriageDate;
  std::optional<QString> marriagePlace;
  // The act number; unique among the parish's live entries when not empty.
  QString certificateNumber;
  std::optional<QString> priestPerforming;
  std::optional<QString> husbandWitnessName;
  std::optional<QString> wifeWitnessName;
  std::optional<QList<QDateTime>> bannsPublishedDates;
  std::optional<QString> notes;
  QDateTime createdAt;
  QDateTime updatedAt;
  bool isSynced = false;
  bool isDeleted = false;
  // Raised by every stored change; the lists tell changes within one second apart by it.
  qint64 revision = 0;

  // Always a plain Marriage; id, createdAt, the banns and isDeleted stay.
  Marriage copyWith(const MarriageChanges &changes) const;
  // The entity's own JSON, camel-case keys.
  virtual Json toJson() const;

  // Same kind of value (a model never equals a plain marriage) and same
  // fields; date-times must agree on the instant and on being UTC.
  friend bool operator==(const Marriage &a, const Marriage &b);

 protected:
  bool sameFields(const Marriage &other) const;
};

// The banns dates as a list of ISO 8601 texts, null for no list.
Json marriageDatesJson(const std::optional<QList<QDateTime>> &dates);

}  // namespace sarvel
