/*
 * Adds the baptisms feature to the registry: its list page under a name, its synchronised table
 * and the columns offered to dictation.
 */
#include "features/sacraments/baptisms/baptisms_feature.h"

#include "core/composition/feature_registry.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"
#include "features/sacraments/baptisms/presentation/pages/baptisms_list_page.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void registerBaptismsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution baptisms;
  baptisms.feature = QStringLiteral("baptisms");
  baptisms.pages = {
      {QStringLiteral("BaptismsListPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new BaptismsListPage(c); }},
  };
  baptisms.synchronisedTables = {QStringLiteral("baptisms")};
  // The contribution is moved from here, so its fields have to be set before this line.
  registry.add(std::move(baptisms));
  // The same field list feeds the CSV file and the back-end rows.
  registry.hooks().dictatedKinds.push_back(registers::roleColumnsOf(BaptismColumnsKind::fields()));
}

}  // namespace sarvel
