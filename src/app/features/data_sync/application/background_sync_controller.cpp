/*
 * Starts syncs through the engine by itself: timers send the outbox, while regained connectivity
 * and resume send the outbox and then run a full sync. Both kinds of work pass
 * canSyncByConnectivity first, and their failures are swallowed so that a later trigger can try
 * again. Each timer is a single shot armed again after its tick ends, so a slow tick delays that
 * timer's next one instead of overlapping it. Coroutines may outlive the controller, so they hold
 * a weak copy of life_ and must test it after a co_await before touching a member.
 */
#include "features/data_sync/application/background_sync_controller.h"

#include <QRandomGenerator>
#include <cmath>

#include "core/services/network/network_resilience_service.h"
#include "features/data_sync/application/sync_engine_port.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::backend::ConnectivityKind;
using platform::backend::ConnectivityList;

BackgroundSyncController::BackgroundSyncController(Deps deps) : deps_(std::move(deps)) {}

BackgroundSyncController::~BackgroundSyncController() {
  *life_ = false;
  // The provider may have called dispose already; it only stops, disconnects and cancels, so a
  // second run changes nothing.
  dispose();
}

// False after dispose, without an engine (as in a default-built controller) or once the provider
// has let go. It reads members, so life has to be tested before it.
bool BackgroundSyncController::alive() const {
  return !disposed_ && deps_.engine && (!deps_.alive || deps_.alive());
}

int BackgroundSyncController::roundHalfAway(double value) { return static_cast<int>(std::lround(value)); }

// For 15 minutes a tenth of 900 s is 90, cut to 60; for 5 minutes it is 30.
int BackgroundSyncController::jitterBoundSeconds(qint64 periodSeconds) {
  return std::min(roundHalfAway(static_cast<double>(periodSeconds) / 10.0), 60);
}

qint64 BackgroundSyncController::jitterMs(qint64 periodSeconds) const {
  const int bound = jitterBoundSeconds(periodSeconds);
  // bounded excludes its upper end, so bound + 1 lets the bound itself be drawn.
  const int seconds = deps_.jitter ? deps_.jitter(bound) : QRandomGenerator::global()->bounded(bound + 1);
  return qint64(seconds) * 1000;
}

void BackgroundSyncController::start() {
  if (!deps_.engine) return;
  const AutoSyncSettings settings = deps_.settings ? deps_.settings() : AutoSyncSettings{};
  // With automatic sync switched off, no timer and no connectivity listener starts, but the
  // restored stream below is still followed.
  if (settings.enabled) {
    startTimer(settings.intervalMinutes);
    // The outbox goes out about twice per interval: 30 minutes gives 15, and 15 gives 7.5, rounded
    // to 8. startOutboxTimer raises anything under 5 to 5.
    startOutboxTimer(std::max(1, roundHalfAway(settings.intervalMinutes / 2.0)));
    subscribeConnectivity(settings);
  }
  if (deps_.connectivityRestored) {
    std::weak_ptr<bool> life = life_;
    restored_ = deps_.connectivityRestored().listen([this, life](const bool &) {
      if (life.expired() || !alive()) return;
      try {
        // Reset before the tick, since a breaker still open from the outage could refuse the sends
        // that follow.
        deps_.engine->resetCircuitBreaker();
      } catch (...) {
      }
      // The lambda captures nothing and takes its values as parameters: those are copied into the
      // coroutine frame, while captures would die with the lambda at the end of this call. The
      // other detached runs here keep the same form.
      auto run = [](BackgroundSyncController *self, std::weak_ptr<bool> alive) -> QCoro::Task<> {
        auto ticking = self->triggerOutboxTick(true);
        co_await ticking;
        if (alive.expired()) co_return;
        auto syncing = self->triggerImmediateSync(QStringLiteral("active_probe_restored"), true);
        co_await syncing;
      };
      platform::state::detach(run(this, life));
    });
  }
}

void BackgroundSyncController::dispose() {
  // From here alive() is false, so a run under way stops at its next check; an engine call it is
  // waiting for is not cancelled.
  disposed_ = true;
  fullTimer_.stop();
  outboxTimer_.stop();
  QObject::disconnect(connectivityConnection_);
  restored_.cancel();
}

// ---- timers ---------------------------------------------------------------

void BackgroundSyncController::startTimer(int minutes) {
  const qint64 periodSeconds = qint64(std::max(minutes, 15)) * 60;
  std::weak_ptr<bool> life = life_;
  // The first shot comes early whatever the interval: 30 s plus, for 15 minutes, 0 to 60 s of
  // jitter. The interval itself counts from scheduleNext on.
  fullTimer_.startSingleShot(kFirstFullDelayMs + jitterMs(periodSeconds), [this, life] {
    if (!life.expired()) onFullTimer();
  });
}

void BackgroundSyncController::onFullTimer() {
  std::weak_ptr<bool> life = life_;
  auto run = [](BackgroundSyncController *self, std::weak_ptr<bool> alive) -> QCoro::Task<> {
    auto ticking = self->triggerOutboxTick(false);
    co_await ticking;
    if (!alive.expired()) self->scheduleNext(false);
  };
  platform::state::detach(run(this, life));
}

void BackgroundSyncController::scheduleNext(bool backoff) {
  if (!alive()) return;
  // Read again for each round, so a changed interval counts from the next shot. The outbox timer
  // instead carries its period along from start().
  const AutoSyncSettings settings = deps_.settings ? deps_.settings() : AutoSyncSettings{};
  qint64 minutes = std::max(settings.intervalMinutes, 15);
  // After a failed full run half the interval is added, at most 5 minutes: 15 becomes 20.
  if (backoff) minutes += std::min(5, roundHalfAway(settings.intervalMinutes / 2.0));
  const qint64 periodSeconds = minutes * 60;
  std::weak_ptr<bool> life = life_;
  fullTimer_.startSingleShot(periodSeconds * 1000 + jitterMs(periodSeconds), [this, life] {
    if (!life.expired()) onFullTimer();
  });
}

void BackgroundSyncController::startOutboxTimer(int minutes) {
  const int period = std::max(minutes, 5);
  std::weak_ptr<bool> life = life_;
  outboxTimer_.startSingleShot(kFirstOutboxDelayMs + jitterMs(qint64(period) * 60), [this, life, period] {
    if (!life.expired()) onOutboxTimer(period);
  });
}

void BackgroundSyncController::onOutboxTimer(int minutes) {
  std::weak_ptr<bool> life = life_;
  auto run = [](BackgroundSyncController *self, std::weak_ptr<bool> alive, int period) -> QCoro::Task<> {
    auto ticking = self->triggerOutboxTick(false);
    co_await ticking;
    if (!alive.expired()) self->scheduleNextOutbox(period);
  };
  platform::state::detach(run(this, life, minutes));
}

void BackgroundSyncController::scheduleNextOutbox(int minutes) {
  if (!alive()) return;
  const int period = std::max(minutes, 5);
  const qint64 periodSeconds = qint64(period) * 60;
  std::weak_ptr<bool> life = life_;
  outboxTimer_.startSingleShot(periodSeconds * 1000 + jitterMs(periodSeconds), [this, life, period] {
    if (!life.expired()) onOutboxTimer(period);
  });
}

// ---- gates and runs -------------------------------------------------------

QCoro::Task<bool> BackgroundSyncController::canSyncByConnectivity(bool wifiOnly) {
  auto monitor = deps_.monitor;
  if (!monitor) co_return true;
  auto checking = monitor->checkConnectivity();
  const ConnectivityList kinds = co_await checking;
  if (kinds.contains(ConnectivityKind::none)) co_return false;
  // Wi-Fi has to be in the list; another kind of link alone keeps the gate shut.
  if (wifiOnly) co_return kinds.contains(ConnectivityKind::wifi);
  co_return true;
}

QCoro::Task<> BackgroundSyncController::triggerOutboxTick(bool forceBackfill) {
  std::weak_ptr<bool> life = life_;
  try {
    if (!alive()) co_return;
    const AutoSyncSettings settings = deps_.settings ? deps_.settings() : AutoSyncSettings{};
    auto gating = canSyncByConnectivity(settings.wifiOnly);
    const bool pass = co_await gating;
    // The controller may have been destroyed or disposed while the gate waited. life is tested
    // first because alive() reads members.
    if (!pass || life.expired() || !alive()) co_return;
    // The local copy keeps the engine in existence until the send ends, even if the controller
    // goes first.
    auto engine = deps_.engine;
    auto sending = engine->processOutbox(forceBackfill);
    co_await sending;
  } catch (...) {
    // The next tick tries again.
  }
}

void BackgroundSyncController::subscribeConnectivity(const AutoSyncSettings &settings) {
  QObject::disconnect(connectivityConnection_);
  if (!deps_.monitor) return;
  std::weak_ptr<bool> life = life_;
  const bool wifiOnly = settings.wifiOnly;
  connectivityConnection_ = QObject::connect(
      deps_.monitor.get(), &platform::backend::ConnectivityMonitor::connectivityChanged, deps_.monitor.get(),
      [this, life, wifiOnly](const ConnectivityList &kinds) {
        if (life.expired() || !alive()) return;
        // A repeated signal with the same kinds is dropped. Losing the network is recorded too, so
        // in the sequence wifi, none, wifi the last signal counts as a change, while the gate
        // stops the run for none.
        if (lastKinds_ && *lastKinds_ == kinds) return;
        lastKinds_ = kinds;
        auto run = [](BackgroundSyncController *self, std::weak_ptr<bool> token, bool wifi) -> QCoro::Task<> {
          auto gating = self->canSyncByConnectivity(wifi);
          const bool pass = co_await gating;
          if (token.expired() || !self->alive() || !pass) co_return;
          auto ticking = self->triggerOutboxTick(true);
          co_await ticking;
          if (token.expired()) co_return;
          auto syncing = self->triggerImmediateSync(QStringLiteral("connectivity_restored"), true);
          co_await syncing;
        };
        platform::state::detach(run(this, life, wifiOnly));
      });
}

// A skipped run returns like a finished one, with no error, so callers cannot tell them apart by
// waiting.
QCoro::Task<> BackgroundSyncController::triggerImmediateSync(QString reason, bool forceBackfill) {
  std::weak_ptr<bool> life = life_;
  if (isRunning_) co_return;
  if (!alive()) co_return;
  const AutoSyncSettings settings = deps_.settings ? deps_.settings() : AutoSyncSettings{};
  bool pass = false;
  try {
    auto gating = canSyncByConnectivity(settings.wifiOnly);
    pass = co_await gating;
  } catch (...) {
    // A gate that fails to answer counts as closed.
    pass = false;
  }
  if (life.expired() || !pass) co_return;
  isRunning_ = true;
  auto engine = deps_.engine;
  try {
    auto pushing = engine->pushUnsyncedConfiguration();
    co_await pushing;
    // The object is gone here, so isRunning_ must not be written. If it is only disposed, the flag
    // is still there and is cleared below.
    if (life.expired()) co_return;
    if (!alive()) {
      isRunning_ = false;
      co_return;
    }
    // Reasons are matched as text: "active_probe_restored" contains "probe" and asks for a
    // backfill even without the flag. Check a new reason against these patterns.
    const bool backfill = forceBackfill || reason.startsWith(QLatin1String("auth_login")) ||
                          reason.contains(QLatin1String("connectivity")) || reason.contains(QLatin1String("probe"));
    auto syncing = engine->synchronizeAll(backfill);
    const SyncRunCounts counts = co_await syncing;
    if (life.expired()) co_return;
    // Set after a run that reports failure as well, but not after one that throws. onAppResume
    // measures its gap from this time.
    lastFullSyncAt_ = platform::system::nowUtc();
    if (counts.success) {
      if (alive()) engine->recordBackgroundSuccess(counts.pulled, counts.pushed);
    } else {
      // A run that reports failure waits longer, as a thrown one does.
      if (alive()) engine->recordBackgroundError();
      if (alive()) scheduleNext(true);
    }
    if (alive()) engine->startAuditAndReconcile();
  } catch (...) {
    if (life.expired()) co_return;
    if (alive()) {
      // Recording can throw too; the inner catch lets the longer wait and the flag reset below
      // still happen.
      try {
        engine->recordBackgroundError();
      } catch (...) {
      }
    }
    if (alive()) scheduleNext(true);
  }
  isRunning_ = false;
}

QCoro::Task<> BackgroundSyncController::onAppResume() {
  std::weak_ptr<bool> life = life_;
  isRunning_ = false;
  const QDateTime now = platform::system::nowUtc();
  // With a full run ended at 12:00:00, a resume at 12:00:20 returns here and one at 12:00:30 goes
  // on. Before the first full run there is no gap to keep.
  if (lastFullSyncAt_ && lastFullSyncAt_->secsTo(now) < kResumeGapSeconds) co_return;
  auto ticking = triggerOutboxTick(true);
  co_await ticking;
  if (life.expired()) co_return;
  auto syncing = triggerImmediateSync(QStringLiteral("resume"), true);
  co_await syncing;
}

// ---- providers ------------------------------------------------------------

const platform::state::Provider<std::shared_ptr<BackgroundSyncController>> backgroundSyncControllerProvider(
    "backgroundSyncControllerProvider", [](const platform::state::Ref &ref) {
      auto *container = &ref.container();
      std::weak_ptr<bool> containerLife = container->lifetime();
      BackgroundSyncController::Deps deps;
      deps.engine = ref.watch(syncEnginePortProvider);
      deps.monitor = ref.watch(connectivityMonitorProvider);
      // These closures hold a bare container pointer, so they test containerLife before using it
      // and fall back to default settings or an empty stream.
      deps.settings = [container, containerLife]() {
        if (containerLife.expired()) return AutoSyncSettings{};
        return container->read(autoSyncSettingsProvider);
      };
      deps.connectivityRestored = [container, containerLife]() -> platform::state::Stream<bool> {
        if (containerLife.expired()) return {};
        return container->read(networkResilienceServiceProvider)->onConnectivityRestored();
      };
      deps.alive = [ref]() { return ref.mounted(); };
      auto controller = std::make_shared<BackgroundSyncController>(std::move(deps));
      controller->start();
      // Stops the timers when the provider lets go, even if someone else still holds the shared
      // pointer.
      ref.onDispose([controller] { controller->dispose(); });
      return controller;
    });

const platform::state::Provider<bool> backgroundSyncInitializerProvider(
    "backgroundSyncInitializerProvider", [](const platform::state::Ref &ref) {
      // Watching is what builds and starts the controller; the returned true carries no
      // information.
      ref.watch(backgroundSyncControllerProvider);
      return true;
    });

const platform::state::Provider<bool> backgroundTasksInitializerProvider(
    "backgroundTasksInitializerProvider", [](const platform::state::Ref &) { return true; });

}  // namespace sarvel
