/*
 * Carries out the status dialog's requests by looking up the engine or the auditor in the
 * container for each call and awaiting its work, so a failure there reaches the caller. No
 * lifetime token is kept, so the container must outlive this object.
 */
#include "features/data_sync/application/system_status_actions.h"

#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/data_sync/domain/services/sync_auditor_service.h"

namespace sarvel {

AppHealth SystemStatusActions::health() const { return container_->read(appHealthProvider); }

QCoro::Task<qint64> SystemStatusActions::retryFailedEntries() {
  auto engine = container_->read(improvedSyncServiceProvider);
  auto retrying = engine->retryAllFailedOutboxItems();
  co_return co_await retrying;
}

QCoro::Task<> SystemStatusActions::clearFailedEntries() {
  auto engine = container_->read(improvedSyncServiceProvider);
  auto clearing = engine->clearAllFailedOutboxItems();
  co_await clearing;
}

QCoro::Task<> SystemStatusActions::runForcedAudit() {
  auto auditor = container_->read(syncAuditorServiceProvider);
  // The argument makes this the forced run; the background start in the sync engine port passes
  // none.
  auto auditing = auditor->runAuditAndReconcile(true);
  co_await auditing;
}

const platform::state::Provider<std::shared_ptr<SystemStatusActions>> systemStatusActionsProvider(
    "systemStatusActionsProvider",
    [](const platform::state::Ref &ref) { return std::make_shared<SystemStatusActions>(&ref.container()); });

}  // namespace sarvel
