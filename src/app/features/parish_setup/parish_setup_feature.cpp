#include "features/parish_setup/parish_setup_feature.h"

#include "core/composition/feature_registry.h"
#include "core/providers/repository_providers.h"
#include "features/parish_setup/data/datasources/parish_configuration_local_datasource.h"
#include "features/parish_setup/data/repositories/parish_configuration_repository_impl.h"
#include "core/composition/shell_hooks.h"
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
using platform::state::Ref;

namespace {

// The guard's own container: another one may be the process's global at the time.
QCoro::Task<> parishSetupShowWizard(ProviderContainer &container, QWidget *window) {
  auto showing = ParishSetupWizardDialog::present(container, window);
  co_await showing;
}

QString printParishAddress(const ParishConfiguration &c) {
  const QString street = c.addressStreet().value_or(QString()).trimmed();
  const QString city = (c.addressPostalCode().value_or(QString()).trimmed() + QLatin1Char(' ') +
                        c.addressCity().value_or(QString()).trimmed())
                           .trimmed();
  if (street.isEmpty()) return city;
  if (city.isEmpty()) return street;
  return street + QStringLiteral(", ") + city;
}

// The printouts' view of the current parish, from its stored configuration.
PrintParishLoader printParishLoader(const Ref &ref) {
  auto &container = ref.container();
  return [&container]() -> QCoro::Task<std::optional<PrintParish>> {
    const auto parish = container.read(currentParishProvider);
    if (!parish || parish->id.isEmpty()) co_return std::nullopt;
    auto configurations = container.read(parishConfigurationRepositoryProvider);
    auto reading = configurations->getParishConfiguration(parish->id);
    const std::optional<ParishConfiguration> config = co_await reading;
    if (!config) co_return std::nullopt;
    PrintParish out;
    out.id = config->id();
    out.name = config->name();
    out.address = printParishAddress(*config);
    out.logoPath = config->logoPath();
    out.signaturePath = config->signaturePath();
    out.street = config->addressStreet();
    out.postalCode = config->addressPostalCode();
    out.city = config->addressCity();
    out.phone = config->phoneNumber();
    out.email = config->email();
    out.website = config->website();
    out.stylePreference = config->pdfStylePreference();
    out.diocese = config->diocese();
    co_return out;
  };
}

// What the frame and the core widgets read of the current parish.
std::optional<CurrentParishInfo> currentParishInfo(const Ref &ref) {
  const auto c = ref.watch(currentParishNotifierProvider);
  if (!c) return std::nullopt;
  return CurrentParishInfo{c->id(), c->name(), c->shortName(), c->logoPath()};
}

ParishSetupProgress parishSetupProgress(ProviderContainer &c) {
  const auto value = c.read(parishSetupNotifierProvider);
  if (value.hasError()) return ParishSetupProgress::failed;
  if (value.isLoading() || !value.hasValue()) return ParishSetupProgress::loading;
  const auto &setup = *value.valueOrNull();
  if (!setup.parishConfiguration || setup.parishConfiguration->id().isEmpty()) return ParishSetupProgress::noParish;
  return ParishSetupProgress::parishKnown;
}

QCoro::Task<> reloadParishSetup(ProviderContainer &c) {
  auto reloading = c.notifier(parishSetupNotifierProvider).reload();
  co_await reloading;
}

// The container outlives the caller's wait (the callers check its lifetime).
QCoro::Task<> refreshParishConfiguration(ProviderContainer &c) {
  std::weak_ptr<bool> alive = c.lifetime();
  auto repository = c.read(parishConfigurationRepositoryProvider);
  auto configuration = repository->getParishConfiguration();
  co_await configuration;
  if (alive.expired()) co_return;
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

}  // namespace

void registerParishSetupFeature(FeatureRegistry &registry) {
  LayerHooks &hooks = registry.hooks();
  hooks.currentParish = currentParishInfo;
  hooks.selectedParishId = [](ProviderContainer &c) { return c.read(selectedParishIdProvider); };
  hooks.printParish = printParishLoader;
  hooks.parishSetupProgress = parishSetupProgress;
  hooks.reloadParishSetup = reloadParishSetup;
  hooks.refreshParishConfiguration = refreshParishConfiguration;
  hooks.pushUnsyncedParishConfiguration = pushUnsyncedParishConfiguration;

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
