/*
 * Announces the funeral register to the application: its list page, the providers tied to one
 * user, its synchronised table and the field roles used for dictation.
 */
#include "features/sacraments/funerals/funerals_feature.h"

#include "core/composition/feature_registry.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "features/sacraments/funerals/presentation/pages/funerals_list_page.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void registerFuneralsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution funerals;
  funerals.feature = QStringLiteral("funerals");
  funerals.pages = {
      {QStringLiteral("FuneralsListPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new FuneralsListPage(c); }},
  };
  // What one user searched and filtered never shows for the next.
  funerals.userBoundProviders = {&funeralNotifierProvider, &funeralFilterProvider, &funeralSearchQueryProvider};
  funerals.synchronisedTables = {QStringLiteral("funerals")};
  // The contribution is moved away here, so anything more it should carry must be set above.
  registry.add(std::move(funerals));
  // This appends to a shared list, so a second registration would enter the funeral columns twice.
  registry.hooks().dictatedKinds.push_back(registers::roleColumnsOf(FuneralKind::fields()));
}

}  // namespace sarvel
