#include "features/marketing/marketing_feature.h"

#include "core/composition/feature_registry.h"
#include "core/services/platform/platform_providers.h"
#include "features/marketing/presentation/pages/marketing_hub_page.h"
#include "features/marketing/presentation/pages/newsletter_editor_page.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "platform/storage/preferences.h"

namespace sarvel {

void registerMarketingFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution marketing;
  marketing.feature = QStringLiteral("marketing");
  marketing.pages = {
      {QStringLiteral("MarketingHubPage"),
       [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
         return new MarketingHubPage(c);
       }},
      {QStringLiteral("NewsletterEditorPage"),
       [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
         return new NewsletterEditorPage(c);
       }},
  };
  // The shared keys of older versions held every user's lists on the device.
  marketing.userStateResets = {{QStringLiteral("marketingSharedCache"), [](platform::state::ProviderContainer &c) {
                                  if (auto prefs = c.read(preferencesProvider)) {
                                    prefs->remove(QStringLiteral("sarvel_marketing_campaigns_cache_v1"));
                                    prefs->remove(QStringLiteral("sarvel_marketing_subscribers_cache_v1"));
                                  }
                                }}};
  // The newsletter editor's blocks live for the application and stay.
  marketing.userBoundProviders = {&marketingHubProvider};
  registry.add(std::move(marketing));
}

}  // namespace sarvel
