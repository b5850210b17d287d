#pragma once

// Runs the parish setup reload and a full synchronisation when someone is
// signed in at start, and again after every sign-in.

#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/state/stream.h"

namespace sarvel {

class RealtimeGateway;
class SyncEnginePort;

class RealtimeSyncManager {
 public:
  RealtimeSyncManager(std::shared_ptr<RealtimeGateway> gateway, std::shared_ptr<SyncEnginePort> engine,
                      std::function<QCoro::Task<>()> reloadParishSetup,
                      std::function<void(std::function<void()>)> defer);
  ~RealtimeSyncManager();

  void initialize();
  void dispose();

 private:
  void scheduleRun();

  std::shared_ptr<RealtimeGateway> gateway_;
  std::shared_ptr<SyncEnginePort> engine_;
  std::function<QCoro::Task<>()> reloadParishSetup_;
  std::function<void(std::function<void()>)> defer_;
  platform::state::Subscription signedIn_;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
