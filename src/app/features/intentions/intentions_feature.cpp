/*
 * Describes the intentions feature to the registry as one contribution: a page factory, the
 * providers bound to the user and the synchronised table. No page is built here, as the factory
 * makes a new widget at each call.
 */
#include "features/intentions/intentions_feature.h"

#include "core/composition/feature_registry.h"
#include "features/intentions/presentation/pages/intentions_calendar_page.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void registerIntentionsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution intentions;
  intentions.feature = QStringLiteral("intentions");
  intentions.pages = {
      {QStringLiteral("IntentionsPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new IntentionsCalendarPage(c); }},
  };
  // Another user's month, filter and search are not kept.
  intentions.userBoundProviders = {&intentionCalendarStateProvider, &intentionsCalendarNotifierProvider,
                                   &paidFilterProvider, &intentionsSearchQueryProvider, &lastSavedIntentionIdProvider};
  intentions.synchronisedTables = {QStringLiteral("intentions")};
  // The contribution is moved away here, so every field has to be set before this call.
  registry.add(std::move(intentions));
}

}  // namespace sarvel
