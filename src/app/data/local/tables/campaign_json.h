#pragma once

// The two JSON texts of a fundraising campaign row: its milestones
// (milestones_json) and the entries of its donor wall (donor_entries_json).

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "platform/json/json.h"

namespace sarvel::data::local {

struct FundraisingMilestone {
  QString id;
  QString campaignId;
  QString title;
  std::optional<QString> description;
  double targetAmount = 0;
  std::optional<QString> rewardChallenge;
  bool isUnlocked = false;
  std::optional<QDateTime> unlockedAt;
  qint64 sortOrder = 0;

  Json toJson() const;
  // Throws std::invalid_argument when a member has the wrong type.
  static FundraisingMilestone fromJson(const Json &object);
  bool operator==(const FundraisingMilestone &) const = default;
};

struct DonorWallEntry {
  QString id;
  QString campaignId;
  std::optional<QString> displayName;
  std::optional<QString> messageOrIntention;
  double amount = 0;
  bool isAnonymous = false;
  QDateTime createdAt;

  Json toJson() const;
  // A missing creation time is the time of reading.
  static DonorWallEntry fromJson(const Json &object);
  bool operator==(const DonorWallEntry &) const = default;
};

// UTC ISO 8601 with milliseconds and "Z".
QString utcTimeText(const QDateTime &value);

// NULL (nullopt) for an empty list, else the compact JSON array.
std::optional<QString> milestonesToText(const QList<FundraisingMilestone> &list);
std::optional<QString> donorEntriesToText(const QList<DonorWallEntry> &list);
// NULL, the empty text and any damaged text give an empty list.
QList<FundraisingMilestone> milestonesFromText(const std::optional<QString> &text);
QList<DonorWallEntry> donorEntriesFromText(const std::optional<QString> &text);

}  // namespace sarvel::data::local
