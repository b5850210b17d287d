#pragma once

// Compares the live rows of the current parish on the device and on the
// back end, table by table, and starts the engine's repairs: a catch-up
// synchronisation of the tables behind, a forced outbox push when the
// device holds more.

#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {

struct SyncAuditReport {
  bool inSync = false;
};

class SyncAuditorService {
 public:
  explicit SyncAuditorService(platform::state::ProviderContainer *container) : container_(container) {}

  // The 24 audited tables, in order.
  static const QStringList &auditedTables();

  // Nothing when skipped (running already and not forced, no session, no parish).
  QCoro::Task<std::optional<SyncAuditReport>> runAuditAndReconcile(bool force = false);
  QCoro::Task<qint64> getLocalCount(QString table, QString parishId);
  QCoro::Task<std::optional<qint64>> getRemoteCount(QString table, QString parishId);
  QCoro::Task<std::optional<QString>> getCurrentParishId();
  bool isRunning() const { return running_; }

 private:
  QCoro::Task<std::optional<SyncAuditReport>> audit();
  platform::state::ProviderContainer *container_;
  bool running_ = false;
};

extern const platform::state::Provider<std::shared_ptr<SyncAuditorService>> syncAuditorServiceProvider;

}  // namespace sarvel
