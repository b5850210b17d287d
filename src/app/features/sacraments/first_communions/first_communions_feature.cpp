/*
 * Enters the first communion register in the application's feature registry: its page factory, its
 * synchronised table and the columns that dictation can fill. The page name must equal
 * FirstCommunionPageTraits::pageName(), and the table name FirstCommunionMapper::kTable, as both
 * are repeated here as literals.
 */
#include "features/sacraments/first_communions/first_communions_feature.h"

#include "core/composition/feature_registry.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"
#include "features/sacraments/first_communions/presentation/pages/first_communions_list_page.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void registerFirstCommunionsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution firstCommunions;
  firstCommunions.feature = QStringLiteral("firstCommunions");
  // The factory returns a bare pointer and passes no parent, so the caller has to take charge of
  // the page.
  firstCommunions.pages = {
      {QStringLiteral("FirstCommunionsListPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new FirstCommunionsListPage(c); }},
  };
  firstCommunions.synchronisedTables = {QStringLiteral("first_communions")};
  // The contribution is moved away here and must not be read afterwards.
  registry.add(std::move(firstCommunions));
  registry.hooks().dictatedKinds.push_back(registers::roleColumnsOf(FirstCommunionKind::fields()));
}

}  // namespace sarvel
