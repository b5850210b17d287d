#pragma once

// A mass intention as the screens and services see it.

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <optional>

namespace sarvel {

// The fields copyWith may replace; an absent member keeps the old value, so
// an optional field cannot be cleared this way.
struct IntentionChanges {
  std::optional<QString> id = std::nullopt;
  std::optional<QString> parishId = std::nullopt;
  std::optional<QString> intentionTypeId = std::nullopt;
  std::optional<QString> priestId = std::nullopt;
  std::optional<QDateTime> intentionDate = std::nullopt;
  std::optional<QString> time = std::nullopt;
  std::optional<QString> description = std::nullopt;
  std::optional<QString> orderedBy = std::nullopt;
  std::optional<double> amount = std::nullopt;
  std::optional<bool> isPaid = std::nullopt;
  std::optional<bool> isRecorded = std::nullopt;
  std::optional<QDateTime> createdAt = std::nullopt;
  std::optional<QDateTime> updatedAt = std::nullopt;
  std::optional<bool> isSynced = std::nullopt;
};

struct Intention {
  QString id;
  QString parishId;
  std::optional<QString> intentionTypeId;
  std::optional<QString> priestId;
  QDateTime intentionDate;
  std::optional<QString> time;  // "HH:mm"
  QString description;
  QString orderedBy;
  double amount = 0;
  bool isPaid = false;
  bool isRecorded = false;
  std::optional<QString> notes;
  QDateTime createdAt;
  QDateTime updatedAt;
  bool isSynced = false;
  bool isDeleted = false;

  // notes and isDeleted are always carried over.
  Intention copyWith(const IntentionChanges &changes) const;

  friend bool operator==(const Intention &, const Intention &) = default;
};

std::size_t qHash(const Intention &intention, std::size_t seed = 0);

}  // namespace sarvel
