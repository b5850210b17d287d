#pragma once

// One entry of the funeral register: the deceased, the act number, birth,
// death and funeral with its priest, the burial and cemetery, the rosary and
// church ceremony times, the web-site flags, the timestamps and the sync
// flags. A value: compared by all 26 fields; its JSON form has snake-case
// keys and ISO 8601 dates.

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <initializer_list>
#include <optional>

#include "platform/json/json.h"

namespace sarvel {

struct Funeral {
  QString id;
  QString parishId;
  QString funeralActNumber;
  QString deceasedFirstName;
  QString deceasedLastName;
  QDateTime birthDate;
  QString birthPlace;
  QString deathPlace;
  QString causeOfDeath;
  QString priestTitle;
  QString diocese;
  QDateTime deathDate;
  QDateTime funeralDate;
  std::optional<QString> burialPlace;
  std::optional<QString> priestPerforming;
  std::optional<QString> notes;
  std::optional<QDateTime> rosaryDateTime;
  std::optional<QDateTime> churchCeremonyDateTime;
  std::optional<QString> cemeteryName;
  std::optional<QString> cemeteryPlot;
  bool allowOnlineIntentions = true;
  bool isPublishedOnWeb = true;
  QDateTime createdAt;
  QDateTime updatedAt;
  bool isSynced = false;
  bool isDeleted = false;
  // Raised by every stored change; the lists tell changes within one second apart by it.
  qint64 revision = 0;

  // The fields copyWith may replace; an absent one keeps the old value.
  struct Changes {
    std::optional<QString> id;
    std::optional<QString> parishId;
    std::optional<QString> funeralActNumber;
    std::optional<QString> deceasedFirstName;
    std::optional<QString> deceasedLastName;
    std::optional<QDateTime> birthDate;
    std::optional<QString> birthPlace;
    std::optional<QString> deathPlace;
    std::optional<QString> causeOfDeath;
    std::optional<QString> priestTitle;
    std::optional<QString> diocese;
    std::optional<QDateTime> deathDate;
    std::optional<QDateTime> funeralDate;
    std::optional<QString> burialPlace;
    std::optional<QString> priestPerforming;
    std::optional<QString> notes;
    std::optional<QDateTime> rosaryDateTime;
    std::optional<QDateTime> churchCeremonyDateTime;
    std::optional<QString> cemeteryName;
    std::optional<QString> cemeteryPlot;
    std::optional<bool> allowOnlineIntentions;
    std::optional<bool> isPublishedOnWeb;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<bool> isSynced;
    std::optional<bool> isDeleted;
  };
  Funeral copyWith(const Changes &changes) const;

  // The 26 keys in field order; absent optionals as null.
  Json toJson() const;
  // The members of toJson named by keys, in the order given (payloads built from the entry).
  Json toJsonPicking(std::initializer_list<const char *> keys) const;
  // Reads a back-end row. Throws FormatException when a text key holds
  // another kind of value; unreadable required dates become now (local).
  static Funeral fromJson(const Json &map);

  // Date-times are equal only as the same instant of the same kind (UTC or local).
  bool operator==(const Funeral &other) const;
  std::size_t hashCode() const;
};

inline size_t qHash(const Funeral &funeral, size_t seed = 0) { return funeral.hashCode() ^ seed; }

}  // namespace sarvel
