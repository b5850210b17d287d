/*
 * Adds the marriages feature to the registry: the factory of its page, the table it synchronises
 * and the roles of its fields.
 */
#include "features/sacraments/marriages/marriages_feature.h"

#include "core/composition/feature_registry.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"
#include "features/sacraments/marriages/presentation/pages/marriages_list_page.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void registerMarriagesFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution marriages;
  marriages.feature = QStringLiteral("marriages");
  marriages.pages = {
      {QStringLiteral("MarriagesListPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new MarriagesListPage(c); }},
  };
  marriages.synchronisedTables = {QStringLiteral("marriages")};
  registry.add(std::move(marriages));
  // Appended, not replaced: a second call would list the roles twice.
  registry.hooks().dictatedKinds.push_back(registers::roleColumnsOf(MarriageKind::fields()));
}

}  // namespace sarvel
