#include "features/analytics/analytics_feature.h"

#include "core/composition/feature_registry.h"
#include "features/analytics/presentation/pages/analytics_dashboard_page.h"
#include "features/analytics/presentation/providers/analytics_providers.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void registerAnalyticsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution analytics;
  analytics.feature = QStringLiteral("analytics");
  analytics.pages = {
      {QStringLiteral("AnalyticsDashboardPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new AnalyticsDashboardPage(c); }},
  };
  // The figures of one user are not shown to the next; the selection lives on.
  analytics.userBoundProviders = {&comprehensiveAnalyticsProvider, &availableAnalyticsYearsProvider};
  registry.add(std::move(analytics));
}

}  // namespace sarvel
