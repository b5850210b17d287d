/*
 * Adds the campaign page and the two providers behind a user's campaign data to the application's
 * feature registry.
 */
#include "features/fundraising/fundraising_feature.h"

#include "core/composition/feature_registry.h"
#include "features/fundraising/presentation/pages/fundraising_campaigns_page.h"
#include "features/fundraising/presentation/providers/fundraising_providers.h"

namespace sarvel {

void registerFundraisingFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution fundraising;
  fundraising.feature = QStringLiteral("fundraising");
  fundraising.pages = {
      {QStringLiteral("FundraisingCampaignsPage"),
       [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
         // Each call builds a new page and hands it over as a plain pointer; the route state is
         // not used.
         return new FundraisingCampaignsPage(c);
       }},
  };
  fundraising.userBoundProviders = {&fundraisingRepositoryProvider, &parishCampaignsProvider};
  registry.add(std::move(fundraising));
}

}  // namespace sarvel
