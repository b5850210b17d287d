#pragma once

// The fourteen ready-made campaigns of the marketing hub, in their fixed order.

#include <vector>

#include "features/marketing/domain/entities/marketing_campaign.h"

namespace sarvel {

const std::vector<MarketingTemplate> &curatedMarketingTemplates();

}  // namespace sarvel
