#pragma once

// What the realtime, broadcast and background services need of the
// synchronisation engine and of the shared sync status around it, behind one
// small interface. The default binds it to the engine's providers; tests put
// a recording fake in its place.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"
#include "platform/state/stream.h"

namespace sarvel {

// The counts of a full run the background controller records.
struct SyncRunCounts {
  int pulled = 0;
  int pushed = 0;
  bool success = true;
};

class SyncEnginePort {
 public:
  using TablePushedHook = std::function<void(const QString &table, int count)>;
  virtual ~SyncEnginePort() = default;

  // Engine.
  virtual QCoro::Task<> synchronizeTables(QStringList tables) = 0;
  virtual QCoro::Task<SyncRunCounts> synchronizeAll(bool forceBackfill) = 0;
  virtual QCoro::Task<> processOutbox(bool forceBackfill) = 0;
  // The engine calls the hook after each chunk or single record it has sent;
  // an empty hook removes it.
  virtual void setOnTablePushed(TablePushedHook hook) = 0;

  // Sync status.
  virtual bool realtimeActive() const = 0;
  virtual void setRealtimeActive(bool active) = 0;
  // The realtime flag means "at least one channel is subscribed now": each
  // channel reports its own state and the flag follows the set of them.
  virtual void reportChannelSubscribed(const QString &channel, bool subscribed) = 0;
  virtual void recordRealtimeEvent(const QString &kind, const QString &table) = 0;
  virtual void recordOutboxSnapshot(int count) = 0;
  // Number of pending outbox entries, on every change of the outbox.
  virtual platform::state::Stream<int> outboxQueuedCount() = 0;

  // Breaker, background metrics, auditor and the parish configuration push.
  virtual void resetCircuitBreaker() = 0;
  virtual void recordBackgroundSuccess(int pulled, int pushed) = 0;
  virtual void recordBackgroundError() = 0;
  virtual void startAuditAndReconcile() = 0;
  virtual QCoro::Task<> pushUnsyncedConfiguration() = 0;
};

extern const platform::state::Provider<std::shared_ptr<SyncEnginePort>> syncEnginePortProvider;

}  // namespace sarvel
