/*
 * Adds the testing feature to the registry with one page, whose builder creates a
 * CrossPlatformTestPage.
 */
#include "features/testing/testing_feature.h"

#include "core/composition/feature_registry.h"
#include "core/providers/supabase_provider.h"
#include "features/dashboard_data/presentation/pages/realtime_sync_test_widget.h"
#include "features/testing/presentation/pages/cross_platform_test_page.h"

namespace sarvel {

void registerTestingFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution testing;
  testing.feature = QStringLiteral("testing");
  testing.pages = {{QStringLiteral("CrossPlatformTestPage"),
                    [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
                      // The provider is read when the page is built, not at registration, so
                      // registering does not touch the backend client.
                      return new CrossPlatformTestPage(c, backendRealtimeTestSource(c.read(supabaseProvider)));
                    }}};
  registry.add(std::move(testing));
}

}  // namespace sarvel
