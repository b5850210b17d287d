#include "features/marketing/domain/entities/marketing_campaign.h"

namespace sarvel {

QString marketingCampaignStatusName(MarketingCampaignStatus status) {
  switch (status) {
    case MarketingCampaignStatus::draft: return QStringLiteral("draft");
    case MarketingCampaignStatus::queued: return QStringLiteral("queued");
    case MarketingCampaignStatus::active: return QStringLiteral("active");
    case MarketingCampaignStatus::completed: return QStringLiteral("completed");
  }
  return QString();
}

}  // namespace sarvel
