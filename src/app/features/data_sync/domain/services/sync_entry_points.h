#pragma once

// What the accounts subsystem starts of the synchronisation: a full
// synchronisation, an immediate one with a reason, and the first-sync flag
// of the overlay. The synchronisation subsystem supplies the real services
// through these providers; until then they only record the request.

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {

class ImprovedSyncService {
 public:
  virtual ~ImprovedSyncService() = default;
  // One full synchronisation; a caller that arrives during a run waits for it.
  virtual QCoro::Task<> synchronizeAll(bool forceBackfill = false);
};

class BackgroundSyncController {
 public:
  virtual ~BackgroundSyncController() = default;
  virtual QCoro::Task<> triggerImmediateSync(QString reason, bool forceBackfill);
};

extern const platform::state::Provider<std::shared_ptr<ImprovedSyncService>> improvedSyncServiceProvider;
extern const platform::state::Provider<std::shared_ptr<BackgroundSyncController>> backgroundSyncControllerProvider;
// True once the current user's first synchronisation is done.
extern const platform::state::FutureProvider<bool> initialSyncCompleteProvider;

}  // namespace sarvel
