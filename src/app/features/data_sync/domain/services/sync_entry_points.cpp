#include "features/data_sync/domain/services/sync_entry_points.h"

#include "platform/system/log.h"

namespace sarvel {

QCoro::Task<> BackgroundSyncController::triggerImmediateSync(QString reason, bool forceBackfill) {
  platform::system::printLine(QStringLiteral("[Sync] Immediate synchronisation requested: ") + reason +
                              (forceBackfill ? QStringLiteral(" (backfill)") : QString()));
  co_return;
}

const platform::state::Provider<std::shared_ptr<BackgroundSyncController>> backgroundSyncControllerProvider(
    "backgroundSyncControllerProvider",
    [](const platform::state::Ref &) { return std::make_shared<BackgroundSyncController>(); });

}  // namespace sarvel
