/*
 * Builds the realtime services as providers and ties their lifetime to the provider container. The
 * start-up initializer sets up the sign-in runs first, then the table subscriptions, the parish
 * channel and last the watchdog, whose restart hook leads back to restartRealtimeChannels().
 * Callbacks that may fire after the container is gone hold its raw pointer together with a weak
 * lifetime token and test the token before they touch the pointer. The cross-device broadcast
 * service stands apart: it is built with its hooks here but not started.
 */
#include "features/data_sync/application/realtime_providers.h"

#include <QApplication>
#include <QWidget>

#include "core/widgets/feedback/sarvel_toast.h"

#include "core/services/network/network_resilience_service.h"
#include "core/services/notifications/notification_service.h"
#include "core/parish/parish_asset_service.h"
#include "core/parish/parish_asset_url_cache.h"
#include "core/services/security/device_id_service.h"
#include "core/services/security/security_providers.h"
#include "features/data_sync/application/cross_device_sync_broadcast_service.h"
#include "features/data_sync/application/global_realtime_service.h"
#include "features/data_sync/application/realtime_gateway.h"
#include "features/data_sync/application/realtime_sync_manager.h"
#include "features/data_sync/application/realtime_watchdog.h"
#include "features/data_sync/application/sync_engine_port.h"
#include "core/composition/feature_registry.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {
// A function-local static is ready whenever it is first asked for, whatever the order in which
// other files' globals are initialised. Returning a reference lets the setter and the getter share
// one slot, which is null until a provider is registered.
const platform::state::ProviderBase *&realtimeParishInitializerSlot() {
  static const platform::state::ProviderBase *slot = nullptr;
  return slot;
}

std::function<void(std::function<void()>)> realtimeDeferOf(platform::state::ProviderContainer *container) {
  std::weak_ptr<bool> life = container->lifetime();
  return [container, life](std::function<void()> call) {
    // The container pointer is valid only while the token lives, so a call that comes later is
    // dropped.
    if (!life.expired()) container->defer(std::move(call));
  };
}

// The settings' reload of an image, while the container lives.
std::function<QCoro::Task<>()> realtimeReloadOf(platform::state::ProviderContainer *container,
                                                LayerHooks::ContainerTask reload) {
  std::weak_ptr<bool> life = container->lifetime();
  return [container, life, reload]() -> QCoro::Task<> {
    if (life.expired() || !reload) co_return;
    // The captures belong to the closure, not to the coroutine frame, so they are used here for
    // the last time, before the suspension.
    auto loading = reload(*container);
    co_await loading;
  };
}

std::function<QCoro::Task<>()> realtimeReloadParishSetupOf(platform::state::ProviderContainer *container) {
  std::weak_ptr<bool> life = container->lifetime();
  return [container, life]() -> QCoro::Task<> {
    // The hook is looked up at each call, so one registered after this function was made is still
    // found.
    const auto &reload = appFeatures().hooks().reloadParishSetup;
    if (life.expired() || !reload) co_return;
    auto reloading = reload(*container);
    co_await reloading;
  };
}
}  // namespace

void setParishRealtimeInitializer(const platform::state::ProviderBase *provider) {
  // The slot does not own the provider, which must outlive its use here. Passing null makes
  // start-up and restart skip the parish channel.
  realtimeParishInitializerSlot() = provider;
}
const platform::state::ProviderBase *parishRealtimeInitializer() { return realtimeParishInitializerSlot(); }

// Fills two hooks and leaves the others as they are, so it can be combined with hooks set before
// or after it.
void setParishAssetBroadcastHooks(BroadcastHooks &hooks) {
  hooks.clearAssetCaches = [] {
    ParishAssetUrlCache::clearAll();
    ParishAssetService::clearAllCaches();
  };
  hooks.preloadAsset = [](const QString &path) {
    // The path is passed as a by-value argument, which the coroutine frame keeps. A capture would
    // die with this temporary lambda at the first suspension.
    platform::state::detach([](QString reference) -> QCoro::Task<> {
      auto resolving = ParishAssetService::resolveAssetBytes(reference);
      co_await resolving;
    }(path));
  };
}

void restartRealtimeChannels(platform::state::ProviderContainer &container) {
  // Invalidating drops the current service, and the read straight after builds and starts a new
  // one instead of waiting for the next reader.
  container.invalidate(globalRealtimeServiceProvider);
  container.read(globalRealtimeServiceProvider);
  if (const auto *parish = parishRealtimeInitializer()) {
    container.invalidate(*parish);
    // The slot knows the provider by its base type, so no value can be read. Building its element
    // is enough to start the channel.
    container.elementFor(*parish).ensureBuilt();
  }
}

const platform::state::Provider<std::shared_ptr<GlobalRealtimeService>> globalRealtimeServiceProvider(
    "globalRealtimeServiceProvider", [](const platform::state::Ref &ref) {
      auto service = std::make_shared<GlobalRealtimeService>(
          ref.watch(realtimeGatewayProvider), ref.watch(syncEnginePortProvider), realtimeDeferOf(&ref.container()));
      service->start();
      // The closure shares ownership, so the service lives at least until it has been stopped.
      ref.onDispose([service] { service->stop(); });
      return service;
    });

// The value carries no information. Reading this provider is a way to get the table subscriptions
// built and started without handling the service itself.
const platform::state::Provider<bool> globalRealtimeInitializerProvider(
    "globalRealtimeInitializerProvider", [](const platform::state::Ref &ref) {
      ref.watch(globalRealtimeServiceProvider);
      return true;
    });

const platform::state::Provider<std::shared_ptr<RealtimeWatchdog>> realtimeWatchdogProvider(
    "realtimeWatchdogProvider", [](const platform::state::Ref &ref) {
      auto *container = &ref.container();
      std::weak_ptr<bool> life = container->lifetime();
      auto engine = ref.watch(syncEnginePortProvider);
      auto gateway = ref.watch(realtimeGatewayProvider);
      RealtimeWatchdog::Hooks hooks;
      hooks.realtimeActive = [engine] { return engine->realtimeActive(); };
      hooks.signedIn = [gateway] { return gateway->hasSession(); };
      // The restart goes through the container and not through ref, so the rebuilt services do not
      // become dependencies of the watchdog, and its attempt count survives the restart it has
      // asked for.
      hooks.restartChannels = [container, life] {
        if (!life.expired()) restartRealtimeChannels(*container);
      };
      hooks.connectivityRestored = [container, life]() -> platform::state::Stream<bool> {
        // An empty stream stands in once the container is gone. The watchdog calls this hook from
        // start(), so the network service is read while this provider is being built.
        if (life.expired()) return {};
        return container->read(networkResilienceServiceProvider)->onConnectivityRestored();
      };
      auto watchdog = std::make_shared<RealtimeWatchdog>(std::move(hooks));
      watchdog->start();
      ref.onDispose([watchdog] { watchdog->stop(); });
      return watchdog;
    });

const platform::state::Provider<bool> realtimeSyncInitializerProvider(
    "realtimeSyncInitializerProvider", [](const platform::state::Ref &ref) {
      auto *container = &ref.container();
      // The dependencies are read rather than watched, as this provider performs a start-up
      // sequence. The manager comes first, so its sign-in listener is in place before the channels
      // are built.
      auto manager = std::make_shared<RealtimeSyncManager>(ref.read(realtimeGatewayProvider),
                                                           ref.read(syncEnginePortProvider),
                                                           realtimeReloadParishSetupOf(container),
                                                           realtimeDeferOf(container));
      manager->initialize();
      ref.onDispose([manager] { manager->dispose(); });
      ref.read(globalRealtimeInitializerProvider);
      // Without a registered parish initializer this step is skipped and start-up goes on.
      if (const auto *parish = parishRealtimeInitializer()) container->elementFor(*parish).ensureBuilt();
      // The watchdog comes last, after the channels it may have to restart.
      ref.read(realtimeWatchdogProvider);
      return true;
    });

namespace {

// The window the user works in: the active one, else the first main window on screen.
QWidget *syncNotificationWindow() {
  if (QWidget *active = QApplication::activeWindow()) return active;
  for (QWidget *w : QApplication::topLevelWidgets()) {
    // Menus, tooltips and tool windows are top-level widgets as well; the type check passes over
    // them, as a message there would vanish with them.
    const Qt::WindowType type = w->windowType();
    if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog)) return w;
  }
  return nullptr;
}

}  // namespace

const platform::state::Provider<SyncNotificationPresenter> syncNotificationPresenterProvider(
    "syncNotificationPresenterProvider", [](const platform::state::Ref &ref) -> SyncNotificationPresenter {
      // A weak pointer, so a presenter kept by someone else does not prolong the life of the
      // notification service. It is locked again for each alert.
      std::weak_ptr<NotificationService> notifications = ref.watch(notificationServiceProvider);
      return [notifications](const QString &title, const QString &body, const QString &payload) {
        // The settings' notification switch silences these alerts entirely.
        const auto service = notifications.lock();
        if (!service || !service->enabled()) return;
        // The presenter returns nothing, so the alert runs detached and the lines below do not
        // wait for its outcome.
        platform::state::detach(service->showLocalSyncAlert(title, body, payload));
        platform::system::printLine(QStringLiteral("[Notification] ") + title + QStringLiteral(": ") + body);
        // Without the system's notifications it shows in the application's own
        // window; with no window on screen the line above is all.
        if (service->localReady()) return;
        // Title "Sync" and body "Done" show as "Sync: Done"; an empty title shows the body alone,
        // without a leading colon.
        if (QWidget *window = syncNotificationWindow())
          SarvelToast::info(window, title.isEmpty() ? body : title + QStringLiteral(": ") + body, SarvelToast::kLongMs);
      };
    });

const platform::state::Provider<std::shared_ptr<CrossDeviceSyncBroadcastService>>
    crossDeviceSyncBroadcastServiceProvider(
        "crossDeviceSyncBroadcastServiceProvider", [](const platform::state::Ref &ref) {
          auto *container = &ref.container();
          std::weak_ptr<bool> life = container->lifetime();
          BroadcastHooks hooks;
          auto deviceIds = ref.watch(deviceIdServiceProvider);
          hooks.deviceId = [deviceIds]() -> QCoro::Task<QString> {
            auto reading = deviceIds->getDeviceId();
            QString id = co_await reading;
            co_return id;
          };
          hooks.showNotification = ref.watch(syncNotificationPresenterProvider);
          std::weak_ptr<NotificationService> notifications = ref.watch(notificationServiceProvider);
          // Subscribing to the push topic is detached, so the caller neither waits for it nor sees
          // its result. With the notification service gone it does nothing.
          hooks.subscribePushTopic = [notifications](const QString &parishId) {
            if (const auto service = notifications.lock())
              platform::state::detach(service->subscribeToParishTopic(parishId));
          };
          setParishAssetBroadcastHooks(hooks);
          hooks.reloadParishSetup = realtimeReloadParishSetupOf(container);
          // These two hooks are copied when the provider is built, unlike the parish setup hook,
          // which is looked up at each call. They must be registered before that; an absent one
          // gives a reload that returns at once.
          hooks.reloadLogo = realtimeReloadOf(container, appFeatures().hooks().reloadLogo);
          hooks.reloadSignature = realtimeReloadOf(container, appFeatures().hooks().reloadSignature);
          auto service = std::make_shared<CrossDeviceSyncBroadcastService>(
              ref.watch(realtimeGatewayProvider), ref.watch(syncEnginePortProvider), std::move(hooks));
          // Building the service does not start it; disposal stops it.
          ref.onDispose([service] { service->stop(); });
          return service;
        });

}  // namespace sarvel
