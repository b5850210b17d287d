#include "features/data_sync/domain/services/sync_entry_points.h"

#include "platform/system/log.h"

namespace sarvel {

QCoro::Task<> ImprovedSyncService::synchronizeAll(bool forceBackfill) {
  platform::system::printLine(QStringLiteral("[Sync] Full synchronisation requested (backfill: ") +
                              (forceBackfill ? QStringLiteral("yes") : QStringLiteral("no")) + QStringLiteral(")"));
  co_return;
}

const platform::state::Provider<std::shared_ptr<ImprovedSyncService>> improvedSyncServiceProvider(
    "improvedSyncServiceProvider", [](const platform::state::Ref &) { return std::make_shared<ImprovedSyncService>(); });

const platform::state::FutureProvider<bool> initialSyncCompleteProvider(
    "initialSyncCompleteProvider", [](platform::state::Ref) -> QCoro::Task<bool> { co_return true; });

}  // namespace sarvel
