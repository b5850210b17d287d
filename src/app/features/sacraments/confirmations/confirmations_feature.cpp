/*
 * Adds the confirmation register to the application. One contribution carries the list page and
 * the table to synchronise; the column roles for dictation go separately into the registry's
 * hooks.
 */
#include "features/sacraments/confirmations/confirmations_feature.h"

#include "core/composition/feature_registry.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"
#include "features/sacraments/confirmations/presentation/pages/confirmations_list_page.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void registerConfirmationsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution confirmations;
  confirmations.feature = QStringLiteral("confirmations");
  // The factory ignores the route state and returns a new page without a parent, so its caller
  // takes ownership.
  confirmations.pages = {
      {QStringLiteral("ConfirmationsListPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new ConfirmationsListPage(c); }},
  };
  confirmations.synchronisedTables = {QStringLiteral("confirmations")};
  registry.add(std::move(confirmations));
  registry.hooks().dictatedKinds.push_back(registers::roleColumnsOf(ConfirmationKind::fields()));
}

}  // namespace sarvel
