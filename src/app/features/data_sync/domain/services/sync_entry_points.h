#pragma once

// What the accounts subsystem starts of the synchronisation: a full
// synchronisation, an immediate one with a reason, and the first-sync flag
// of the overlay.

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "features/data_sync/domain/services/improved_sync_service.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class BackgroundSyncController {
 public:
  virtual ~BackgroundSyncController() = default;
  virtual QCoro::Task<> triggerImmediateSync(QString reason, bool forceBackfill);
};

extern const platform::state::Provider<std::shared_ptr<BackgroundSyncController>> backgroundSyncControllerProvider;
// True once the current user's first synchronisation has settled (or could not be waited for).
extern const platform::state::FutureProvider<bool> initialSyncCompleteProvider;

}  // namespace sarvel
