/*
 * Connects the guard's logic to the application. environmentFor() turns providers of the container
 * into plain callbacks, and the widget feeds the logic with setup states and with returns to the
 * foreground, while its layout just holds the child without margins. The coroutines at the top do
 * the waiting work; those that call a service share its ownership, so it stays alive across the
 * wait. The wizard presenter is one for all guards of the process and is set from outside.
 */
#include "features/parish_setup/presentation/widgets/parish_guard.h"

#include <QGuiApplication>
#include <QTimer>
#include <QVBoxLayout>

#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "core/providers/supabase_provider.h"
#include "core/services/account/account_provisioning_service.h"
#include "core/services/platform/platform_providers.h"
#include "core/services/session/session_recovery_manager.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/data_sync/application/background_sync_controller.h"
#include "features/data_sync/application/realtime_providers.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "core/parish/data/repositories/parish_configuration_repository_impl.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_usecase_providers.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "features/parish_setup/presentation/widgets/parish_guard_logic.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace {

// A function-local static is created at the first call, so setting the presenter during start-up
// does not depend on the order of static initialisation.
ParishGuard::WizardPresenter &parishGuardPresenter() {
  static ParishGuard::WizardPresenter presenter;
  return presenter;
}

// Each keeps what it calls alive in its own frame, whatever happens to the guard.
QCoro::Task<std::optional<ParishConfiguration>> parishGuardLocal(std::shared_ptr<GetParishConfiguration> get) {
  // With a null service the helpers here end at once, which the logic reads as nothing found or
  // nothing to do.
  if (!get) co_return std::nullopt;
  auto reading = get->call();
  auto found = co_await reading;
  co_return found;
}

QCoro::Task<std::optional<QString>> parishGuardRemoteName(std::shared_ptr<platform::backend::SupabaseClient> client,
                                                          QString userId) {
  if (!client) co_return std::nullopt;
  auto query = client->from(QStringLiteral("parish_configurations"));
  query.select(QStringLiteral("name")).eq(QStringLiteral("user_id"), userId.toStdString()).limit(1);
  auto asking = query.execute();
  const auto response = co_await asking;
  if (!response.data.is_array() || response.data.empty()) co_return std::nullopt;
  const auto &name = response.data.front()["name"];
  if (name.is_string()) co_return QString::fromStdString(name.get<std::string>());
  if (name.is_null()) co_return std::nullopt;
  // A name that is neither text nor null is turned into its JSON text, so the number 12 gives
  // "12".
  co_return QString::fromStdString(name.dump());
}

QCoro::Task<> parishGuardProvision(std::shared_ptr<AccountProvisioningService> service, QString userId) {
  if (!service) co_return;
  auto running = service->provisionUserResources(userId);
  co_await running;
}

QCoro::Task<> parishGuardSync(std::shared_ptr<ImprovedSyncService> engine) {
  if (!engine) co_return;
  auto running = engine->synchronizeAll();
  co_await running;
}

QCoro::Task<> parishGuardStore(std::shared_ptr<ParishConfigurationRepositoryImpl> repository,
                               ParishConfiguration configuration) {
  if (!repository) co_return;
  auto storing = repository->updateParishConfiguration(std::move(configuration));
  co_await storing;
}

QCoro::Task<> parishGuardResume(std::shared_ptr<BackgroundSyncController> controller) {
  if (!controller) co_return;
  auto running = controller->onAppResume();
  co_await running;
}

QCoro::Task<> parishGuardShow(ParishGuard::WizardPresenter presenter, platform::state::ProviderContainer *container,
                              QPointer<QWidget> window) {
  // window is null when the guard or its window went before the call; the wizard is then not
  // opened.
  if (!presenter || !window || !container) co_return;
  auto showing = presenter(*container, window.data());
  co_await showing;
}

}  // namespace

void ParishGuard::setWizardPresenter(WizardPresenter presenter) { parishGuardPresenter() = std::move(presenter); }

ParishGuardEnvironment ParishGuard::environmentFor(platform::state::ProviderContainer &container,
                                                   std::function<QWidget *()> window) {
  // The callbacks hold this raw pointer, so they must not be called once the container is gone.
  // The logic checks its alive_ token after its waits before it calls them again.
  auto *c = &container;
  ParishGuardEnvironment env;
  env.isParishioner = [c] { return c->read(isParishionerUserProvider); };
  env.isOperator = [c] { return c->read(isSuperadminUserProvider); };
  env.currentParish = [c] { return c->read(parishConfigurationProvider); };
  env.signedInUserId = [c]() -> std::optional<QString> {
    const auto client = c->read(supabaseProvider);
    if (!client) return std::nullopt;
    const auto user = client->auth().currentUser();
    // An empty id counts as nobody signed in, so no preference key is built from it.
    if (!user || user->id.isEmpty()) return std::nullopt;
    return user->id;
  };
  env.preferences = [c] { return c->read(preferencesProvider); };
  env.setupValue = [c] { return c->read(parishSetupNotifierProvider); };
  // The provider is read when the callback is called; only the service goes into the task, which
  // then no longer needs the container.
  env.localConfiguration = [c] { return parishGuardLocal(c->read(getParishConfigurationProvider)); };
  env.remoteConfigurationName = [c](QString userId) {
    return parishGuardRemoteName(c->read(supabaseProvider), std::move(userId));
  };
  // Sets both the selected id and the current parish, so that the two providers agree.
  env.adopt = [c](const ParishConfiguration &configuration) {
    c->notifier(selectedParishIdProvider).set(configuration.id());
    c->notifier(currentParishNotifierProvider).selectParish(configuration);
  };
  env.navigatorReady = [window] {
    QWidget *w = window ? window() : nullptr;
    // Without a presenter this stays false, which keeps the wizard closed however often it is
    // scheduled.
    return parishGuardPresenter() && w && w->isVisible();
  };
  env.showWizard = [c, window] {
    return parishGuardShow(parishGuardPresenter(), c, QPointer<QWidget>(window ? window() : nullptr));
  };
  env.provision = [c](QString userId) {
    return parishGuardProvision(c->read(accountProvisioningServiceProvider), std::move(userId));
  };
  env.synchronizeAll = [c] { return parishGuardSync(c->read(improvedSyncServiceProvider)); };
  env.storeConfiguration = [c](ParishConfiguration configuration) {
    return parishGuardStore(c->read(parishConfigurationRepositoryProvider), std::move(configuration));
  };
  // The callback returns without waiting for the resume work, which goes on detached.
  env.onAppResume = [c] { platform::state::detach(parishGuardResume(c->read(backgroundSyncControllerProvider))); };
  return env;
}

ParishGuard::ParishGuard(platform::state::ProviderContainer &container, QWidget *child, QWidget *parent,
                         std::optional<qint64> wizardDelayMs)
    : QWidget(parent), ref_(container, {}) {
  setObjectName(QStringLiteral("parishGuard"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (child) {
    child->setParent(this);
    layout->addWidget(child);
  }
  // Watching keeps them alive for as long as the signed-in pages are shown.
  ref_.watch(sessionRecoveryManagerProvider);
  ref_.watch(realtimeSyncInitializerProvider);
  ref_.watch(backgroundSyncInitializerProvider);
  ref_.watch(backgroundTasksInitializerProvider);

  // The window is looked up at each call, since the guard may have been moved to another one;
  // after the guard is gone the answer is null.
  QPointer<QWidget> self(this);
  ParishGuardEnvironment environment = environmentFor(container, [self]() -> QWidget * {
    return self ? self->window() : nullptr;
  });
  if (wizardDelayMs) environment.wizardDelayMs = *wizardDelayMs;
  logic_ = std::make_unique<ParishGuardLogic>(std::move(environment));
  auto *logic = logic_.get();
  ref_.listen(parishSetupNotifierProvider,
              [logic](const auto &, const platform::state::AsyncValue<ParishSetupState> &next) {
                logic->handleParishState(next);
              });
  // Hands the logic the value already held at start-up, one turn of the event loop later, when the
  // constructor has finished. With this as context the timer does not fire once the guard is
  // destroyed.
  QTimer::singleShot(0, this, [this] { logic_->handleParishState(ref_.read(parishSetupNotifierProvider)); });
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    // The signal also comes when the application turns inactive or hidden; only the return to
    // active matters here.
    if (state == Qt::ApplicationActive) logic_->applicationResumed();
  });
}

ParishGuard::~ParishGuard() {
  // The subscription goes before the logic it calls.
  ref_.unwatchAll();
  // Ends the alive_ token too, so detached waits stop at their next check.
  logic_.reset();
}

}  // namespace sarvel
