#pragma once

// What the accounts subsystem starts of the synchronisation: a full
// synchronisation, an immediate one with a reason, and the first-sync flag
// of the overlay. The synchronisation subsystem supplies the real services
// through these providers; until then they only record the request.

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "features/data_sync/application/background_sync_controller.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class ImprovedSyncService {
 public:
  virtual ~ImprovedSyncService() = default;
  // One full synchronisation; a caller that arrives during a run waits for it.
  virtual QCoro::Task<> synchronizeAll(bool forceBackfill = false);
};

extern const platform::state::Provider<std::shared_ptr<ImprovedSyncService>> improvedSyncServiceProvider;
// True once the current user's first synchronisation is done.
extern const platform::state::FutureProvider<bool> initialSyncCompleteProvider;

}  // namespace sarvel
