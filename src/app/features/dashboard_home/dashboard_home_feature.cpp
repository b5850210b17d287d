/*
 * Connects the home page to the rest of the program through three registration points: the page
 * registry, the warm-up slot and the shell hooks. Their callers reach this feature through stored
 * functions and need not include its headers.
 */
#include "features/dashboard_home/dashboard_home_feature.h"

#include "core/composition/feature_registry.h"
#include "core/composition/shell_hooks.h"
#include "features/dashboard/presentation/providers/dashboard_init_provider.h"
#include "features/dashboard_home/presentation/dashboard_warm_up.h"
#include "features/dashboard_home/presentation/pages/dashboard_home_page.h"
#include "features/dashboard_home/presentation/widgets/dashboard_sections.h"

namespace sarvel {

// The global container is looked up when the form is asked for, not at installation, and without
// one the call does nothing. A repeated installation just assigns the same two hooks again.
void installDashboardShellHooks() {
  shellHooks().prewarmDashboard = prewarmDashboardFigures;
  shellHooks().openNewIntentionForm = [](QWidget *context) {
    if (auto *container = platform::state::ProviderContainer::global()) openNewIntentionForm(context, *container);
  };
}

void registerDashboardHomeFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution home;
  home.feature = QStringLiteral("dashboard_home");
  home.pages = {{QStringLiteral("DashboardHomePage"),
                 [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
                   return new DashboardHomePage(c);
                 }}};
  registry.add(std::move(home));
  setDashboardWarmUp(dashboardWarmUp);
  installDashboardShellHooks();
}

}  // namespace sarvel
