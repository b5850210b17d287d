#include "features/parish_setup/parish_setup_feature.h"

#include "core/composition/feature_registry.h"
#include "core/ui/shell_hooks.h"
#include "features/parish_setup/presentation/dialogs/parish_switch_dialog.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
#include "features/parish_setup/presentation/providers/parish_hydration_provider.h"
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"
#include "features/parish_setup/presentation/providers/priest_list_notifier.h"
#include "features/parish_setup/presentation/providers/selected_parish_provider.h"

namespace sarvel {

using platform::state::ProviderContainer;

void registerParishSetupFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution parish;
  parish.feature = QStringLiteral("parish_setup");
  parish.userStateResets = {
      {QStringLiteral("current parish"),
       [](ProviderContainer &c) {
         if (c.exists(currentParishNotifierProvider)) c.notifier(currentParishNotifierProvider).update();
       }},
      {QStringLiteral("selected parish"),
       [](ProviderContainer &c) {
         if (c.exists(selectedParishIdProvider)) c.notifier(selectedParishIdProvider).set(std::nullopt);
       }},
      {QStringLiteral("hydration"),
       [](ProviderContainer &c) {
         if (c.exists(parishHydrationProvider)) c.notifier(parishHydrationProvider).reset();
       }},
  };
  parish.userBoundProviders = {&selectedParishIdProvider,    &currentParishNotifierProvider,
                               &parishConfigStreamProvider,  &userAssignedParishesProvider,
                               &priestListNotifierProvider,  &parishSetupNotifierProvider};
  parish.synchronisedTables = {QStringLiteral("parish_configurations"), QStringLiteral("priests")};
  registry.add(std::move(parish));
  // The side menu's parish chip opens the switch dialog.
  shellHooks().showParishSwitchDialog = [](QWidget *context) {
    if (auto *container = ProviderContainer::global()) ParishSwitchDialog::open(*container, context);
  };
}

}  // namespace sarvel
