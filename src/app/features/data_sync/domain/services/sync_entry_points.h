#pragma once

// What the accounts subsystem starts of the synchronisation: a full
// synchronisation, an immediate one with a reason, and the first-sync flag
// of the overlay.

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "features/data_sync/application/background_sync_controller.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "platform/state/provider_container.h"

namespace sarvel {

// True once the current user's first synchronisation has settled (or could not be waited for).
extern const platform::state::FutureProvider<bool> initialSyncCompleteProvider;

}  // namespace sarvel
