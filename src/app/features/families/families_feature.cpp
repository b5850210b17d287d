/*
 * Describes the families feature to the application's registry in one contribution: the factories
 * that make its pages, the providers tied to the signed-in user and the names of its synchronised
 * tables. Nothing is built at registration; a page comes into being when its factory is called
 * with a container and a route.
 */
#include "features/families/families_feature.h"

#include "core/composition/feature_registry.h"
#include "features/families/presentation/pages/families_list_page.h"
#include "features/families/presentation/pages/family_analytics_page.h"
#include "features/families/presentation/pages/family_details_page.h"
#include "features/families/presentation/pages/pastoral_visits_page.h"
#include "features/families/presentation/pages/registered_parishioners_page.h"
#include "features/families/presentation/providers/family_providers.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void registerFamiliesFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution families;
  families.feature = QStringLiteral("families");
  families.pages = {
      {QStringLiteral("FamiliesListPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new FamiliesListPage(c); }},
      {QStringLiteral("FamilyDetailsPage"),
       [](ProviderContainer &c, const RouteState &s) -> QWidget * {
         // The household to open comes from the route's "id" parameter; the other factories ignore
         // the route.
         return new FamilyDetailsPage(c, s.param(QStringLiteral("id")));
       }},
      {QStringLiteral("PastoralVisitsPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new PastoralVisitsPage(c); }},
      {QStringLiteral("FamilyAnalyticsPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new FamilyAnalyticsPage(c); }},
      {QStringLiteral("RegisteredParishionersPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new RegisteredParishionersPage(c); }},
  };
  // Another user's households and search are not kept.
  families.userBoundProviders = {&familyNotifierProvider, &familySearchQueryProvider};
  // These are plain strings, so a renamed table has to be renamed here by hand.
  families.synchronisedTables = {QStringLiteral("families"), QStringLiteral("family_members"),
                                 QStringLiteral("family_audit_logs")};
  // The contribution is moved away here, so it has to be complete by this point.
  registry.add(std::move(families));
}

}  // namespace sarvel
