/*
 * Registers the console's two pages, each as a name with a factory that builds the widget from the
 * provider container and the route state. The dashboard's factory passes on the index from
 * tabIndexOf(), the parish page's factory the route's "id" parameter.
 */
#include "features/superadmin/superadmin_feature.h"

#include "core/composition/feature_registry.h"
#include "core/router/app_router.h"
#include "features/superadmin/presentation/pages/superadmin_dashboard_page.h"
#include "features/superadmin/presentation/pages/superadmin_parish_detail_page.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void registerSuperadminFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution console;
  console.feature = QStringLiteral("superadmin");
  console.pages = {
      {QStringLiteral("SuperadminDashboardPage"),
       [](ProviderContainer &c, const RouteState &s) -> QWidget * { return new SuperadminDashboardPage(c, tabIndexOf(s)); }},
      {QStringLiteral("SuperadminParishDetailPage"),
       [](ProviderContainer &c, const RouteState &s) -> QWidget * {
         return new SuperadminParishDetailPage(c, s.param(QStringLiteral("id"), QString()));
       }},
  };
  // console is moved from here, so its pages have to be filled in before this call.
  registry.add(std::move(console));
}

}  // namespace sarvel
