/*
 * Hands the feature registry one contribution that maps page names to functions building the
 * parishioner pages. Nothing is built during registration; a page comes into being when its
 * function is called with a container.
 */
#include "features/parishioner/parishioner_feature.h"

#include "core/composition/feature_registry.h"
#include "features/parishioner/presentation/pages/community_prayer_wall_page.h"
#include "features/parishioner/presentation/pages/daily_readings_page.h"
#include "features/parishioner/presentation/pages/parishioner_dashboard_page.h"
#include "features/parishioner/presentation/pages/parishioner_intentions_and_sacraments_page.h"
#include "features/parishioner/presentation/pages/parishioner_requests_office_page.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

// The names are lookup keys, so a changed one must also change wherever it is used. The builders
// ignore the route state and return a new widget without a parent, which leaves ownership to the
// caller. They capture nothing and can be kept safely beyond this call.
void registerParishionerFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution portal;
  portal.feature = QStringLiteral("parishioner");
  portal.pages = {
      {QStringLiteral("ParishionerDashboardPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new ParishionerDashboardPage(c); }},
      {QStringLiteral("DailyReadingsPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new DailyReadingsPage(c); }},
      {QStringLiteral("CommunityPrayerWallPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new CommunityPrayerWallPage(c); }},
      {QStringLiteral("ParishionerIntentionsAndSacramentsPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new ParishionerIntentionsAndSacramentsPage(c); }},
      {QStringLiteral("ParishionerRequestsOfficePage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new ParishionerRequestsOfficePage(c); }},
  };
  // Moved, so portal must not be used afterwards.
  registry.add(std::move(portal));
}

}  // namespace sarvel
