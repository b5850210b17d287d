#pragma once

// Short pastoral observations from the computed figures: a fixed table of
// rules, each a condition with texts that quote the figures. No model, no
// network; the list keeps the rule order.

#include <vector>

#include "features/analytics/domain/entities/analytics_models.h"

namespace sarvel {

class AiInsightsEngine {
 public:
  static std::vector<AiInsightItem> generateInsights(const CampaignAnalyticsData &campaigns,
                                                     const IntentionAnalyticsData &intentions,
                                                     const OfferingAnalyticsData &offerings,
                                                     const SacramentAnalyticsData &sacraments);
};

}  // namespace sarvel
