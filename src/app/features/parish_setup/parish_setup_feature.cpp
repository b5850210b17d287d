#include "features/parish_setup/parish_setup_feature.h"

#include "core/composition/feature_registry.h"
#include "core/ui/shell_hooks.h"
#include "features/data_sync/application/realtime_providers.h"
#include "features/parish_setup/application/parish_realtime_service.h"
#include "features/parish_setup/presentation/dialogs/parish_switch_dialog.h"
#include "features/parish_setup/presentation/pages/explore_parishes_page.h"
#include "features/parish_setup/presentation/pages/parish_setup_stepper_page.h"
#include "features/parish_setup/presentation/widgets/parish_guard.h"
#include "features/parish_setup/presentation/wizard/parish_setup_wizard_dialog.h"
#include "features/settings/presentation/providers/logo_notifier.h"
#include "features/settings/presentation/providers/signature_notifier.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
#include "features/parish_setup/presentation/providers/parish_hydration_provider.h"
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"
#include "features/parish_setup/presentation/providers/priest_list_notifier.h"
#include "features/parish_setup/presentation/providers/selected_parish_provider.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

namespace {

// The guard's own container: another one may be the process's global at the time.
QCoro::Task<> parishSetupShowWizard(ProviderContainer &container, QWidget *window) {
  auto showing = ParishSetupWizardDialog::present(container, window);
  co_await showing;
}

}  // namespace

void registerParishSetupFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution parish;
  parish.feature = QStringLiteral("parish_setup");
  parish.pages = {
      {QStringLiteral("ParishSetupStepperPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new ParishSetupStepperPage(c); }},
      {QStringLiteral("ExploreParishesPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new ExploreParishesPage(c); }},
  };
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
                               &priestListNotifierProvider,  &parishSetupNotifierProvider,
                               &logoNotifierProvider,        &signatureNotifierProvider};
  parish.synchronisedTables = {QStringLiteral("parish_configurations"), QStringLiteral("priests")};
  registry.add(std::move(parish));
  setParishRealtimeInitializer(&parishRealtimeInitializerProvider);
  ParishGuard::setWizardPresenter(parishSetupShowWizard);
  installParishSetupShellHooks();
}

void installParishSetupShellHooks() {
  // The side menu's parish chip opens the switch dialog.
  shellHooks().showParishSwitchDialog = [](QWidget *context) {
    if (auto *container = ProviderContainer::global()) ParishSwitchDialog::open(*container, context);
  };
}

}  // namespace sarvel
