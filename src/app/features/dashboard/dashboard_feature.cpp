/*
 * Registers the dashboard with the feature registry and lists its warm-up provider among those
 * bound to the user.
 */
#include "features/dashboard/dashboard_feature.h"

#include "core/composition/feature_registry.h"
#include "features/dashboard/presentation/providers/dashboard_init_provider.h"

namespace sarvel {

void registerDashboardFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution dashboard;
  dashboard.feature = QStringLiteral("dashboard");
  // The next user's dashboard warms up again.
  dashboard.userBoundProviders = {&dashboardInitProvider};
  registry.add(std::move(dashboard));
}

}  // namespace sarvel
