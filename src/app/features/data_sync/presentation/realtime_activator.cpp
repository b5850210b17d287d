/*
 * Turns three triggers into synchronisation work: provider changes, the outbox count and the
 * application becoming active. rebuild() starts the realtime and broadcast services,
 * onOutboxCount() schedules a delayed run, and didChangeAppLifecycleState() starts the catch-up
 * steps. Callbacks that can fire late hold a weak_ptr to life_ and do nothing once it has expired.
 * Asynchronous work is detached, so no caller waits for it.
 */
#include "features/data_sync/presentation/realtime_activator.h"

#include <QGuiApplication>

#include "core/services/network/network_resilience_service.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "features/data_sync/application/background_sync_controller.h"
#include "features/data_sync/application/cross_device_sync_broadcast_service.h"
#include "features/data_sync/application/global_realtime_service.h"
#include "features/data_sync/application/realtime_providers.h"
#include "features/data_sync/application/sync_engine_port.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::system::printLine;

// ref_ receives rebuild() as its callback, and the constructor also calls rebuild() once at the
// end to set up the first watches.
RealtimeActivator::RealtimeActivator(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(&container), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("realtimeActivator"));
  setFixedSize(0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The cast gives null when the application object is not a QGuiApplication; then no state
  // changes are observed and didChangeAppLifecycleState() has to be called directly.
  if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
    std::weak_ptr<bool> life = life_;
    lifecycleConnection_ =
        QObject::connect(app, &QGuiApplication::applicationStateChanged, this, [this, life](Qt::ApplicationState s) {
          if (life.expired()) return;
          if (s == Qt::ApplicationActive) didChangeAppLifecycleState(AppLifecycleState::resumed);
        });
  }
  auto engine = container.read(syncEnginePortProvider);
  std::weak_ptr<bool> life = life_;
  outboxCount_ = engine->outboxQueuedCount().listen([this, life](const int &count) {
    if (!life.expired()) onOutboxCount(count);
  });
  rebuild();
}

RealtimeActivator::~RealtimeActivator() {
  *life_ = false;
  QObject::disconnect(lifecycleConnection_);
  outboxSyncTimer_.stop();
}

void RealtimeActivator::rebuild() {
  // The two steps have separate try blocks so that a failure to start realtime does not keep the
  // broadcast channel from opening.
  try {
    ref_.watch(globalRealtimeInitializerProvider);
  } catch (const std::exception &e) {
    printLine(QStringLiteral("[RealtimeActivator] Realtime could not start: ") + QString::fromUtf8(e.what()));
  }
  try {
    const auto parishId = ref_.watch(activeParishIdProvider);
    // With no parish id, or an empty one, no channel is started; the watch above is already in
    // place.
    if (parishId && !parishId->isEmpty()) ref_.read(crossDeviceSyncBroadcastServiceProvider)->startForParish(*parishId);
  } catch (const std::exception &e) {
    printLine(QStringLiteral("[RealtimeActivator] Broadcast channel could not start: ") + QString::fromUtf8(e.what()));
  }
}

void RealtimeActivator::onOutboxCount(int count) {
  auto engine = container_->read(syncEnginePortProvider);
  // Recorded before the early return, so repeated counts and zero also reach the status.
  engine->recordOutboxSnapshot(count);
  // The first count is treated as a change. For the counts 3, 3, 0, 3 the timer is started at the
  // first and the last: the second is unchanged, and the zero is stored without starting it, which
  // makes the last 3 a change again.
  const bool changed = !previousCount_ || *previousCount_ != count;
  previousCount_ = count;
  if (count <= 0 || !changed) return;
  std::weak_ptr<bool> life = life_;
  outboxSyncTimer_.startSingleShot(kOutboxSyncDelayMs, [life, engine] {
    if (life.expired()) return;
    // Parameters, not captures: the coroutine outlives the lambda object.
    auto run = [](std::shared_ptr<SyncEnginePort> e) -> QCoro::Task<> {
      auto syncing = e->synchronizeAll(false);
      co_await syncing;
    };
    platform::state::detach(run(engine));
  });
}

void RealtimeActivator::didChangeAppLifecycleState(AppLifecycleState state) {
  if (state != AppLifecycleState::resumed) return;
  printLine(QStringLiteral("[RealtimeActivator] 📱 App resumed -> Reconnecting WebSockets and triggering catch-up sync"));
  // Each of the three steps catches its own exceptions, so one that fails does not stop those
  // after it.
  try {
    container_->read(globalRealtimeServiceProvider)->refreshOnResume();
  } catch (const std::exception &e) {
    printLine(QStringLiteral("[RealtimeActivator] Error refreshing realtime sockets: ") + QString::fromUtf8(e.what()));
  }
  try {
    auto controller = container_->read(backgroundSyncControllerProvider);
    // The shared pointer is a parameter, so the coroutine frame owns a copy and keeps the
    // controller alive until the task ends.
    auto resume = [](std::shared_ptr<BackgroundSyncController> c) -> QCoro::Task<> {
      auto resuming = c->onAppResume();
      co_await resuming;
    };
    platform::state::detach(resume(controller));
  } catch (const std::exception &e) {
    printLine(QStringLiteral("[RealtimeActivator] Error onAppResume: ") + QString::fromUtf8(e.what()));
  }
  try {
    auto network = container_->read(networkResilienceServiceProvider);
    auto check = [](std::shared_ptr<NetworkResilienceService> n) -> QCoro::Task<> {
      // The result of the check is discarded. This inner catch covers failures while the task
      // runs; the outer one covers reading the provider and starting the task.
      try {
        auto checking = n->hasRealInternetConnection();
        co_await checking;
      } catch (...) {
      }
    };
    platform::state::detach(check(network));
  } catch (...) {
  }
}

}  // namespace sarvel
