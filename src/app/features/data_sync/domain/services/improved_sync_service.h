#pragma once

// The entry of a full synchronisation. Runs are single-flight: a caller that
// arrives while a run is under way waits for that run and shares its outcome.
// The run itself (outbox, deletions, pull) is installed by the sync engine;
// until one is installed a run has nothing to send and completes at once.

#include <exception>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {

class ImprovedSyncService {
 public:
  using FullRun = std::function<QCoro::Task<>(bool forceBackfill)>;

  ImprovedSyncService();
  ~ImprovedSyncService();

  void setFullRun(FullRun run);
  QCoro::Task<> synchronizeAll(bool forceBackfill = false);
  bool isSyncing() const;

  struct Flight;

 private:
  std::shared_ptr<FullRun> run_;
  std::shared_ptr<std::shared_ptr<Flight>> current_;
};

extern const platform::state::Provider<std::shared_ptr<ImprovedSyncService>> improvedSyncServiceProvider;

}  // namespace sarvel
