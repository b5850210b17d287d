#pragma once

// The marketing hub's state as its readers see it: the campaigns sent and
// the mailing-list subscribers. Empty until the hub loads them.

#include <QVariantMap>
#include <vector>

#include "features/marketing/domain/entities/marketing_campaign.h"
#include "platform/state/provider_container.h"

namespace sarvel {

struct MarketingHubState {
  std::vector<MarketingCampaign> sentCampaigns;
  std::vector<QVariantMap> subscribers;
  bool operator==(const MarketingHubState &) const = default;
};

extern const platform::state::StateProvider<MarketingHubState> marketingHubProvider;

}  // namespace sarvel
