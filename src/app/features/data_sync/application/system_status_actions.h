#pragma once

// What the system status dialog shows and does: the application's health,
// the failed outbox entries sent again or dropped, and the audit run on
// request (forced, its report not shown).

#include <memory>
#include <qcoro/qcorotask.h>

#include "features/data_sync/application/app_health.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class SystemStatusActions {
 public:
  explicit SystemStatusActions(platform::state::ProviderContainer *container) : container_(container) {}
  virtual ~SystemStatusActions() = default;

  AppHealth health() const;
  // Puts every failed entry back into the queue and runs the outbox: the entries sent.
  virtual QCoro::Task<qint64> retryFailedEntries();
  virtual QCoro::Task<> clearFailedEntries();
  // The auditor's comparison and repairs, also while a background audit runs.
  virtual QCoro::Task<> runForcedAudit();

 private:
  platform::state::ProviderContainer *container_;
};

extern const platform::state::Provider<std::shared_ptr<SystemStatusActions>> systemStatusActionsProvider;

}  // namespace sarvel
