#pragma once

// Decides when the application talks to the back end without being asked:
// two timers that send the outbox, and full runs on sign-in, resume,
// returning connectivity and the status screens, each behind a connectivity
// gate, preceded by the parish configuration push and followed by metrics
// and an audit.

#include <QDateTime>
#include <QMetaObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/providers/auto_sync_settings_provider.h"
#include "platform/backend/connectivity_monitor.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"
#include "platform/system/time_source.h"

namespace sarvel {

class SyncEnginePort;

class BackgroundSyncController {
 public:
  struct Deps {
    std::shared_ptr<SyncEnginePort> engine;
    std::shared_ptr<platform::backend::ConnectivityMonitor> monitor;
    std::function<AutoSyncSettings()> settings;
    std::function<platform::state::Stream<bool>()> connectivityRestored;
    std::function<bool()> alive;            // the provider still holds this controller
    std::function<int(int bound)> jitter;   // whole seconds from 0 to bound; random when empty
  };

  static constexpr qint64 kFirstFullDelayMs = 30 * 1000;
  static constexpr qint64 kFirstOutboxDelayMs = 45 * 1000;
  static constexpr qint64 kResumeGapSeconds = 30;

  // An inert controller that does nothing (stand-ins in tests).
  BackgroundSyncController() = default;
  explicit BackgroundSyncController(Deps deps);
  virtual ~BackgroundSyncController();
  BackgroundSyncController(const BackgroundSyncController &) = delete;
  BackgroundSyncController &operator=(const BackgroundSyncController &) = delete;

  // Starts the timers and subscriptions (the provider's build).
  void start();
  void dispose();

  virtual QCoro::Task<> triggerImmediateSync(QString reason, bool forceBackfill = false);
  virtual QCoro::Task<> onAppResume();

  // A tenth of the period in whole seconds, at most 60.
  static int jitterBoundSeconds(qint64 periodSeconds);
  static int roundHalfAway(double value);

  bool isRunning() const { return isRunning_; }
  const std::optional<QDateTime> &lastFullSyncAt() const { return lastFullSyncAt_; }

 private:
  bool alive() const;
  qint64 jitterMs(qint64 periodSeconds) const;
  void startTimer(int minutes);
  void scheduleNext(bool backoff);
  void startOutboxTimer(int minutes);
  void scheduleNextOutbox(int minutes);
  void onFullTimer();
  void onOutboxTimer(int minutes);
  QCoro::Task<> triggerOutboxTick(bool forceBackfill);
  QCoro::Task<bool> canSyncByConnectivity(bool wifiOnly);
  void subscribeConnectivity(const AutoSyncSettings &settings);

  Deps deps_;
  bool disposed_ = false;
  platform::system::Timer fullTimer_;
  platform::system::Timer outboxTimer_;
  bool isRunning_ = false;
  std::optional<QDateTime> lastFullSyncAt_;
  QMetaObject::Connection connectivityConnection_;
  std::optional<platform::backend::ConnectivityList> lastKinds_;
  platform::state::Subscription restored_;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

extern const platform::state::Provider<std::shared_ptr<BackgroundSyncController>> backgroundSyncControllerProvider;
extern const platform::state::Provider<bool> backgroundSyncInitializerProvider;
extern const platform::state::Provider<bool> backgroundTasksInitializerProvider;

}  // namespace sarvel
