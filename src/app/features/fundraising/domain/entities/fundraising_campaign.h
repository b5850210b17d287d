#pragma once

// A parish collection for one purpose: its goal, what the server says has
// been collected, its milestones and its donor wall.

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "data/local/tables/campaign_json.h"
#include "platform/json/json.h"

namespace sarvel {

using FundraisingMilestone = data::local::FundraisingMilestone;
using DonorWallEntry = data::local::DonorWallEntry;

enum class CampaignStatus { draft, active, completed, cancelled };

QString campaignStatusName(CampaignStatus status);
// "CampaignStatus." and the name.
QString campaignStatusText(CampaignStatus status);

struct FundraisingCampaign {
  QString id;
  QString parishId;
  QString title;
  std::optional<QString> description;
  double goalAmount = 0;
  double currentAmount = 0;
  QString currency = QStringLiteral("PLN");
  CampaignStatus status = CampaignStatus::draft;
  std::optional<QDateTime> endDate;
  std::optional<QString> imageUrl;
  std::optional<QString> paymentLink;
  std::optional<QString> publicSlug;
  QString visualStyle = QStringLiteral("liquid_progress");
  bool enableBlik = true;
  qint64 donorsCount = 0;
  std::optional<QString> announcementScript;
  std::optional<QString> stripeAccountId;
  std::optional<QString> parishWebsiteUrl;
  QList<FundraisingMilestone> milestones;
  QList<DonorWallEntry> donorWallEntries;
  QDateTime createdAt;
  QDateTime updatedAt;

  // The 20 scalar keys; date-times as held, not moved to UTC.
  Json toJson() const;
  bool operator==(const FundraisingCampaign &) const = default;
};

// "camp-" and the milliseconds since the epoch at `now`.
QString provisionalCampaignId(const QDateTime &now);

// 0 for a goal of 0 or less, else collected / goal, at most 1.
double campaignProgress(const FundraisingCampaign &campaign);
// The fraction as a percentage with one decimal ("42.5").
QString campaignProgressPercentText(const FundraisingCampaign &campaign);

}  // namespace sarvel
