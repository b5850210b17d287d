/*
 * Turns a present session or a sign-in event into a deferred, detached run that first reloads the
 * parish setup and then synchronises everything. A run works on its own copies of the engine and
 * the reload function, so it does not need the manager itself.
 */
#include "features/data_sync/application/realtime_sync_manager.h"

#include "features/data_sync/application/realtime_gateway.h"
#include "features/data_sync/application/sync_engine_port.h"
#include "platform/state/tasks.h"

namespace sarvel {

RealtimeSyncManager::RealtimeSyncManager(std::shared_ptr<RealtimeGateway> gateway,
                                         std::shared_ptr<SyncEnginePort> engine,
                                         std::function<QCoro::Task<>()> reloadParishSetup,
                                         std::function<void(std::function<void()>)> defer)
    : gateway_(std::move(gateway)),
      engine_(std::move(engine)),
      reloadParishSetup_(std::move(reloadParishSetup)),
      defer_(std::move(defer)) {}

RealtimeSyncManager::~RealtimeSyncManager() {
  *life_ = false;
  // Cancels the sign-in subscription while the members still exist. Callbacks that come later see
  // life_ expired once the members are destroyed.
  dispose();
}

void RealtimeSyncManager::initialize() {
  // Covers a user who was signed in before the listener below was connected.
  if (gateway_ && gateway_->hasSession()) scheduleRun();
  std::weak_ptr<bool> life = life_;
  if (gateway_) {
    signedIn_ = gateway_->onSignedIn([this, life] {
      if (!life.expired()) scheduleRun();
    });
  }
}

void RealtimeSyncManager::dispose() { signedIn_.cancel(); }

void RealtimeSyncManager::scheduleRun() {
  auto engine = engine_;
  auto reload = reloadParishSetup_;
  std::weak_ptr<bool> life = life_;
  defer_([engine, reload, life] {
    auto run = [](std::shared_ptr<SyncEnginePort> e, std::function<QCoro::Task<>()> reloadSetup,
                  std::weak_ptr<bool> managerLife) -> QCoro::Task<> {
      if (reloadSetup) {
        try {
          auto reloading = reloadSetup();
          co_await reloading;
        } catch (...) {
        }
      }
      // A failed reload does not hold back the synchronisation, but a manager destroyed during the
      // reload does.
      if (managerLife.expired()) co_return;
      try {
        auto syncing = e->synchronizeAll(false);
        co_await syncing;
      } catch (...) {
      }
    };
    platform::state::detach(run(engine, reload, life));
  });
}

}  // namespace sarvel
