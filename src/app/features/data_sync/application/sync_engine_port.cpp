/*
 * Passes the port's calls on to the sync engine, the status and metrics notifiers, the breaker and
 * the auditor, looked up in the provider container at the moment of the call. The container is
 * held by plain pointer beside a weak token of its lifetime, and the token is checked before the
 * pointer is used, so a late call leaves the container alone. Only the hook, the realtime flag and
 * the set of subscribed channels are kept here.
 */
#include "features/data_sync/application/sync_engine_port.h"

#include "core/composition/feature_registry.h"
#include "features/data_sync/domain/services/sync_auditor_service.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "features/data_sync/domain/services/sync_status.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

#include <QSet>

namespace sarvel {

namespace {

// Binds the port to the synchronisation engine and its status.
class EntryPointSyncEngine : public SyncEnginePort {
 public:
  explicit EntryPointSyncEngine(platform::state::ProviderContainer &container)
      : container_(&container), alive_(container.lifetime()) {}

  // The lifetime check stands before the first use of the container, and nothing touches the
  // container after the co_await. An empty list still goes on as a present optional, not as
  // nullopt.
  QCoro::Task<> synchronizeTables(QStringList tables) override {
    if (alive_.expired()) co_return;
    auto engine = container_->read(improvedSyncServiceProvider);
    auto running = engine->synchronizeTables(std::optional<QStringList>(tables));
    co_await running;
  }
  QCoro::Task<SyncRunCounts> synchronizeAll(bool forceBackfill) override {
    // With the container gone the answer is the default one: 0 pulled, 0 pushed and success true.
    if (alive_.expired()) co_return SyncRunCounts{};
    auto engine = container_->read(improvedSyncServiceProvider);
    auto running = engine->synchronizeAll(forceBackfill);
    const SyncResult result = co_await running;
    co_return SyncRunCounts{static_cast<int>(result.pulled), static_cast<int>(result.pushed), result.success};
  }
  QCoro::Task<> processOutbox(bool forceBackfill) override {
    if (alive_.expired()) co_return;
    auto engine = container_->read(improvedSyncServiceProvider);
    auto running = engine->processOutbox(forceBackfill);
    co_await running;
  }
  void setOnTablePushed(TablePushedHook hook) override {
    hook_ = std::move(hook);
    if (alive_.expired()) return;
    auto engine = container_->read(improvedSyncServiceProvider);
    if (!hook_) {
      engine->onTablePushed = {};
      return;
    }
    // The engine gets a lambda with its own copy of the hook, so it holds no pointer back to this
    // port; the count is narrowed to int for the hook.
    engine->onTablePushed = [hook = hook_](const QString &table, qint64 count) {
      hook(table, static_cast<int>(count));
    };
  }

  bool realtimeActive() const override { return realtimeActive_; }
  void setRealtimeActive(bool active) override {
    // The local flag is set even after the container's end, so realtimeActive() still answers with
    // the last value; only the shared status is left out.
    realtimeActive_ = active;
    if (!alive_.expired()) container_->notifier(syncStatusProvider).setRealtimeActive(active);
  }
  // Follows a set of names, so a channel reported twice counts once. With A and B subscribed, a
  // drop of A leaves {B} and the flag stays true; a drop of B empties the set and turns it false.
  void reportChannelSubscribed(const QString &channel, bool subscribed) override {
    if (subscribed) subscribedChannels_.insert(channel);
    else subscribedChannels_.remove(channel);
    setRealtimeActive(!subscribedChannels_.isEmpty());
  }
  void recordRealtimeEvent(const QString &kind, const QString &table) override {
    if (!alive_.expired()) container_->notifier(syncStatusProvider).recordRealtimeEvent(kind, table);
  }
  void recordOutboxSnapshot(int count) override {
    if (!alive_.expired()) container_->notifier(syncStatusProvider).recordOutboxSnapshot(count);
  }
  platform::state::Stream<int> outboxQueuedCount() override {
    // The lambda below captures the pointer and the token instead of `this`, so the stream may
    // outlive the port. Each subscriber gets a listener of its own, and one that comes after the
    // container's end gets an empty subscription.
    platform::state::ProviderContainer *container = container_;
    std::weak_ptr<bool> alive = alive_;
    return platform::state::Stream<int>([container, alive](platform::state::Stream<int>::DataFn onData,
                                                           platform::state::Stream<int>::ErrorFn) {
      if (alive.expired()) return platform::state::Subscription();
      auto listening = std::make_shared<platform::state::ProviderSubscription>(container->listen(
          outboxQueuedCountProvider,
          [onData](const std::optional<platform::state::AsyncValue<qint64>> &,
                   const platform::state::AsyncValue<qint64> &next) {
            // States without a value are passed over, and errors are not forwarded: the
            // subscriber's error callback is unused.
            if (next.hasValue()) onData(static_cast<int>(*next.valueOrNull()));
          },
          true));
      return platform::state::Subscription([listening] { listening->cancel(); });
    });
  }

  void resetCircuitBreaker() override {
    if (!alive_.expired()) container_->read(syncCircuitBreakerProvider)->reset();
  }
  void recordBackgroundSuccess(int pulled, int pushed) override {
    // The order turns round here: 5 pulled and 2 pushed go on as recordSuccess(2, 5).
    if (!alive_.expired()) container_->notifier(backgroundSyncMetricsProvider).recordSuccess(pushed, pulled);
  }
  void recordBackgroundError() override {
    if (!alive_.expired()) container_->notifier(backgroundSyncMetricsProvider).recordError();
  }
  void startAuditAndReconcile() override {
    if (alive_.expired()) return;
    auto auditor = container_->read(syncAuditorServiceProvider);
    // Returns without waiting for the audit. The auditor is a parameter, not a capture: the
    // coroutine frame then owns the shared pointer, whereas captures would die with the temporary
    // lambda at the first suspension.
    platform::state::detach(
        [](std::shared_ptr<SyncAuditorService> a) -> QCoro::Task<> {
          auto running = a->runAuditAndReconcile();
          co_await running;
        }(auditor));
  }
  QCoro::Task<> pushUnsyncedConfiguration() override {
    const auto &push = appFeatures().hooks().pushUnsyncedParishConfiguration;
    // The hook is a registry entry that may be empty; calling an empty std::function would throw.
    if (alive_.expired() || !push) co_return;
    auto pushing = push(*container_);
    co_await pushing;
  }

 private:
  platform::state::ProviderContainer *container_;
  // Weak, so that the port can tell the container's end without prolonging its life.
  std::weak_ptr<bool> alive_;
  TablePushedHook hook_;
  bool realtimeActive_ = false;
  QSet<QString> subscribedChannels_;
};

}  // namespace

const platform::state::Provider<std::shared_ptr<SyncEnginePort>> syncEnginePortProvider(
    "syncEnginePortProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<SyncEnginePort> {
      return std::make_shared<EntryPointSyncEngine>(ref.container());
    });

}  // namespace sarvel
