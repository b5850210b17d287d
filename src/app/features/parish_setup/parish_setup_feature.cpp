/*
 * Connects parish set-up to the rest of the program. registerParishSetupFeature() fills the shared
 * hooks with the small functions above it, so that other layers reach the set-up state, the
 * repository and the sync service without including this feature, and then adds a contribution
 * with the pages, the resets for a change of user and the synchronised tables. The hooks fetch
 * what they need from the container passed to them at call time; nothing is cached here. Work that
 * outlasts a call runs in coroutines that either own their service or check the container's
 * lifetime.
 */
#include "features/parish_setup/parish_setup_feature.h"

#include "core/composition/feature_registry.h"
#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "core/parish/data/datasources/parish_configuration_local_datasource.h"
#include "core/parish/data/repositories/parish_configuration_repository_impl.h"
#include "core/composition/shell_hooks.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/data_sync/application/cross_device_sync_broadcast_service.h"
#include "features/data_sync/application/realtime_providers.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "platform/json/json.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "features/parish_setup/application/parish_realtime_service.h"
#include "features/parish_setup/presentation/dialogs/parish_switch_dialog.h"
#include "features/parish_setup/presentation/pages/explore_parishes_page.h"
#include "features/parish_setup/presentation/pages/parish_setup_stepper_page.h"
#include "features/parish_setup/presentation/widgets/parish_guard.h"
#include "features/parish_setup/presentation/wizard/parish_setup_wizard_dialog.h"
#include "core/parish/providers/logo_notifier.h"
#include "core/parish/providers/signature_notifier.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/priest_list_notifier.h"
#include "core/parish/providers/selected_parish_provider.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;
using platform::state::Ref;

namespace {

// The guard's own container: another one may be the process's global at the time.
QCoro::Task<> parishSetupShowWizard(ProviderContainer &container, QWidget *window) {
  auto showing = ParishSetupWizardDialog::present(container, window);
  co_await showing;
}

// Reduces the asynchronous set-up state to one of four answers. The order matters: an error wins
// over everything, and a reload counts as loading even if an earlier value is still there.
ParishSetupProgress parishSetupProgress(ProviderContainer &c) {
  const auto value = c.read(parishSetupNotifierProvider);
  if (value.hasError()) return ParishSetupProgress::failed;
  if (value.isLoading() || !value.hasValue()) return ParishSetupProgress::loading;
  const auto &setup = *value.valueOrNull();
  // A configuration with an empty identifier is treated like none at all.
  if (!setup.parishConfiguration || setup.parishConfiguration->id().isEmpty()) return ParishSetupProgress::noParish;
  return ParishSetupProgress::parishKnown;
}

QCoro::Task<> reloadParishSetup(ProviderContainer &c) {
  auto reloading = c.notifier(parishSetupNotifierProvider).reload();
  co_await reloading;
}

// The container outlives the caller's wait (the callers check its lifetime).
QCoro::Task<> refreshParishConfiguration(ProviderContainer &c) {
  // Taken before the first wait, because the reference c says nothing about whether the container
  // still exists afterwards. Past that point c may be read only while this has not expired.
  std::weak_ptr<bool> alive = c.lifetime();
  auto repository = c.read(parishConfigurationRepositoryProvider);
  auto configuration = repository->getParishConfiguration();
  co_await configuration;
  if (alive.expired()) co_return;
  // The shared pointer keeps the data source alive through both path reads, so the container is
  // not needed again after this line.
  auto local = c.read(parishConfigurationLocalDataSourceProvider);
  auto logo = local->getLogoPath();
  co_await logo;
  auto signature = local->getSignaturePath();
  co_await signature;
}

QCoro::Task<> pushUnsyncedParishConfiguration(ProviderContainer &c) {
  auto repository = c.read(parishConfigurationRepositoryProvider);
  auto pushing = repository->pushUnsyncedConfiguration();
  co_await pushing;
}

// Parameters by value: the frame keeps the service alive until the run ends.
QCoro::Task<> parishSetupSynchronize(std::shared_ptr<ImprovedSyncService> sync) {
  auto run = sync->synchronizeAll();
  co_await run;
}

// Returns without waiting for the run. With no sync service to be had, the call does nothing.
void startFullSynchronisation(ProviderContainer &c) {
  auto sync = c.read(improvedSyncServiceProvider);
  if (sync) platform::state::detach(parishSetupSynchronize(sync));
}

void broadcastParishChange(ProviderContainer &container, const ParishChangeBroadcast &change) {
  // Only the channel the shell opened; reading the provider here would start one.
  if (container.lifetime().expired() || !container.exists(crossDeviceSyncBroadcastServiceProvider)) return;
  // The extra data exists only when an action is named; a path key without an action is ignored.
  // Action "logo" with key "path" and path "a.png" gives {"action":"logo","path":"a.png"}.
  std::optional<Json> extra;
  if (!change.action.isEmpty()) {
    extra = Json{{"action", change.action.toStdString()}};
    if (!change.pathKey.isEmpty()) (*extra)[change.pathKey.toStdString()] = change.path.toStdString();
  }
  // Telling the other devices is a side effect of a change already made, so no exception from the
  // service may reach the caller.
  try {
    if (auto service = container.read(crossDeviceSyncBroadcastServiceProvider))
      service->broadcastChange(QStringLiteral("parish_configurations"), 1, change.message, change.title, extra);
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("[CrossDeviceBroadcast] Błąd wysyłania rozgłoszenia: ") +
                                QString::fromUtf8(e.what()));
  } catch (...) {
  }
}

}  // namespace

// Hooks are set one by one on the registry's shared object, so a later assignment to the same hook
// would replace the one made here.
void registerParishSetupFeature(FeatureRegistry &registry) {
  LayerHooks &hooks = registry.hooks();
  hooks.selectedParishId = [](ProviderContainer &c) { return c.read(selectedParishIdProvider); };
  hooks.parishSetupProgress = parishSetupProgress;
  hooks.reloadParishSetup = reloadParishSetup;
  hooks.refreshParishConfiguration = refreshParishConfiguration;
  hooks.pushUnsyncedParishConfiguration = pushUnsyncedParishConfiguration;
  // Watches the sign-in state, so whatever is built through this hook follows a change of user.
  // The read variant below gives the same answer once, for callers that hold a container and no
  // Ref.
  hooks.signedInUserId = [](const Ref &ref) -> std::optional<QString> {
    const auto user = signedInUser(ref.watch(authNotifierProvider));
    if (!user) return std::nullopt;
    return user->id;
  };
  hooks.readSignedInUserId = [](ProviderContainer &c) -> std::optional<QString> {
    const auto user = signedInUser(c.read(authNotifierProvider));
    if (!user) return std::nullopt;
    return user->id;
  };
  hooks.startFullSynchronisation = startFullSynchronisation;
  hooks.postgrestApi = [](const Ref &ref) { return ref.watch(postgrestApiProvider); };
  hooks.broadcastParishChange = broadcastParishChange;

  FeatureRegistry::Contribution parish;
  parish.feature = QStringLiteral("parish_setup");
  parish.pages = {
      {QStringLiteral("ParishSetupStepperPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new ParishSetupStepperPage(c); }},
      {QStringLiteral("ExploreParishesPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new ExploreParishesPage(c); }},
  };
  // Each reset first asks whether its provider exists: fetching the notifier of one that was never
  // used would start it just to clear it.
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
  // Providers are listed by address, so an entry must be an object that outlives the registry. A
  // new provider whose value belongs to the signed-in user needs a place in this list.
  parish.userBoundProviders = {&selectedParishIdProvider,    &currentParishNotifierProvider,
                               &parishConfigStreamProvider,  &userAssignedParishesProvider,
                               &priestListNotifierProvider,  &parishSetupNotifierProvider,
                               &logoNotifierProvider,        &signatureNotifierProvider};
  parish.synchronisedTables = {QStringLiteral("parish_configurations"), QStringLiteral("priests")};
  // The contribution is moved away here, so anything added to it must come before this line.
  registry.add(std::move(parish));
  setParishRealtimeInitializer(&parishRealtimeInitializerProvider);
  // The guard gets a function to call rather than the dialog class, and hands it the container to
  // show the wizard in.
  ParishGuard::setWizardPresenter(parishSetupShowWizard);
  installParishSetupShellHooks();
}

void installParishSetupShellHooks() {
  // The side menu's parish chip opens the switch dialog.
  shellHooks().showParishSwitchDialog = [](QWidget *context) {
    // The hook receives only a widget, so the container is the process's global one at the moment
    // of the click; without one nothing opens.
    if (auto *container = ProviderContainer::global()) ParishSwitchDialog::open(*container, context);
  };
}

}  // namespace sarvel
