#include "features/data_sync/application/sync_engine_port.h"

#include "core/providers/repository_providers.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "features/parish_setup/data/repositories/parish_configuration_repository_impl.h"
#include "platform/system/log.h"

#include <QSet>

namespace sarvel {

namespace {

// Binds the port to the engine's entry points. Where the engine offers no
// operation yet, the request is logged so that it stays visible.
class EntryPointSyncEngine : public SyncEnginePort {
 public:
  explicit EntryPointSyncEngine(platform::state::ProviderContainer &container)
      : container_(&container), alive_(container.lifetime()) {}

  QCoro::Task<> synchronizeTables(QStringList tables) override {
    platform::system::printLine(QStringLiteral("[Sync] Targeted pull requested: ") + tables.join(QStringLiteral(", ")));
    co_return;
  }
  QCoro::Task<SyncRunCounts> synchronizeAll(bool forceBackfill) override {
    if (alive_.expired()) co_return SyncRunCounts{};
    auto engine = container_->read(improvedSyncServiceProvider);
    auto running = engine->synchronizeAll(forceBackfill);
    co_await running;
    co_return SyncRunCounts{};
  }
  QCoro::Task<> processOutbox(bool forceBackfill) override {
    platform::system::printLine(QStringLiteral("[Sync] Outbox run requested") +
                                (forceBackfill ? QStringLiteral(" (backfill)") : QString()));
    co_return;
  }
  void setOnTablePushed(TablePushedHook hook) override { hook_ = std::move(hook); }

  bool realtimeActive() const override { return realtimeActive_; }
  void setRealtimeActive(bool active) override { realtimeActive_ = active; }
  void reportChannelSubscribed(const QString &channel, bool subscribed) override {
    if (subscribed) subscribedChannels_.insert(channel);
    else subscribedChannels_.remove(channel);
    setRealtimeActive(!subscribedChannels_.isEmpty());
  }
  void recordRealtimeEvent(const QString &, const QString &) override {}
  void recordOutboxSnapshot(int) override {}
  platform::state::Stream<int> outboxQueuedCount() override { return {}; }

  void resetCircuitBreaker() override {}
  void recordBackgroundSuccess(int, int) override {}
  void recordBackgroundError() override {}
  void startAuditAndReconcile() override {}
  QCoro::Task<> pushUnsyncedConfiguration() override {
    if (alive_.expired()) co_return;
    auto repository = container_->read(parishConfigurationRepositoryProvider);
    auto pushing = repository->pushUnsyncedConfiguration();
    co_await pushing;
  }

 private:
  platform::state::ProviderContainer *container_;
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
