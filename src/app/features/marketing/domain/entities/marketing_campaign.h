#pragma once

// A mailing campaign of the marketing hub, as far as the statistics read it.

#include <QDateTime>
#include <QString>
#include <optional>

namespace sarvel {

enum class MarketingCampaignType { newsletter, fundraising, recurringSupport, pastoralEvent, gratitudeReport };
enum class MarketingCampaignStatus { draft, queued, active, completed };

// The value's own name ("active", "completed", ...).
QString marketingCampaignStatusName(MarketingCampaignStatus status);

struct MarketingCampaign {
  QString id;
  QString title;
  MarketingCampaignType type = MarketingCampaignType::newsletter;
  MarketingCampaignStatus status = MarketingCampaignStatus::draft;
  std::optional<QString> targetGoalName;
  std::optional<double> goalAmount;
  std::optional<double> currentAmount;
  std::optional<int> donorsCount;
  int recipientsCount = 0;
  int openRatePercent = 0;
  int clickRatePercent = 0;
  QDateTime createdAt;
  bool operator==(const MarketingCampaign &) const = default;
};

}  // namespace sarvel
