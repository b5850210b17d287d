#pragma once

// The live picture of synchronisation (SyncStatus and its notifier), the
// outcomes of runs, the circuit breaker that pauses runs after repeated
// failures, the counters of background runs, and the watched outbox views.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

#include "platform/state/provider_container.h"

namespace sarvel {

enum class SyncPhase { idle, pushing, pulling, realtime };
QString toString(SyncPhase phase);

struct SyncStatus {
  SyncPhase phase = SyncPhase::idle;
  bool isPushing = false;
  bool isPulling = false;
  bool realtimeActive = false;
  std::optional<QDateTime> lastPushAt;
  std::optional<QDateTime> lastPullAt;
  qint64 totalPushed = 0;
  qint64 totalDeleted = 0;
  qint64 totalPulled = 0;
  std::optional<QDateTime> lastRealtimeAt;
  std::optional<QString> lastRealtimeTable;
  std::optional<QString> lastRealtimeEvent;
  int recentRealtimePerMin = 0;
  QMap<QString, qint64> pushedByTable;
  QMap<QString, qint64> pulledByTable;
  QMap<QString, qint64> tableDurationsMs;
  QMap<QString, qint64> errorsByTable;
  qint64 outboxQueued = 0;
  qint64 outboxProcessed = 0;
  qint64 outboxErrors = 0;
  // Tables in the order they first got a metric (maps sort by key).
  QStringList metricTables;
};

struct SyncResult {
  bool success = false;
  std::optional<QString> message;
  qint64 pushed = 0;
  qint64 pulled = 0;
};

struct PushResult {
  qint64 count = 0;
};

struct PullResult {
  qint64 count = 0;
};

class SyncStatusNotifier : public platform::state::Notifier<SyncStatus> {
 public:
  SyncStatus build() override { return {}; }

  void beginPush();
  void endPush();
  void recordPush(qint64 n);
  void beginPull();
  void endPull();
  void recordPull(qint64 n);
  void recordPullTable(const QString &table, qint64 n);
  // The push of one table's chunk: counted into pushedByTable.
  void recordPushTable(const QString &table, qint64 n);
  void recordTableDuration(const QString &table, qint64 ms);
  void recordErrorTable(const QString &table);
  void clearErrorTable(const QString &table);
  void clearAllErrors();
  void recordOutboxSnapshot(qint64 queued, qint64 errors = 0);
  void recordOutboxProcessed(qint64 n);
  // The outbox run's own moves: sent entries and failed ones.
  void recordOutboxSent(qint64 n);
  void recordOutboxFailed(qint64 n);
  void setRealtimeActive(bool active);
  void recordRealtimeEvent(const QString &event, const QString &table);

  const QList<QDateTime> &recentRealtimeEvents() const { return recentRealtimeEvents_; }

 private:
  SyncStatus current() const;
  void publish(SyncStatus next);
  static void noteTable(SyncStatus &s, const QString &table);
  QList<QDateTime> recentRealtimeEvents_;
};

enum class CircuitState { closed, open, halfOpen };
QString toString(CircuitState state);

class SyncCircuitBreaker {
 public:
  static constexpr int failureThreshold = 3;
  static constexpr qint64 openPeriodMs = 30000;

  void onFailure();
  void onSuccess();
  void reset();
  // Reading moves an open breaker to half-open once the open period passed.
  CircuitState state();
  bool isOpen() { return state() == CircuitState::open; }
  int failureCount() const { return failureCount_; }
  std::optional<QDateTime> lastFailureAt() const { return lastFailureAt_; }

 private:
  CircuitState state_ = CircuitState::closed;
  int failureCount_ = 0;
  std::optional<QDateTime> lastFailureAt_;
};

struct BackgroundSyncMetrics {
  qint64 successCount = 0;
  qint64 errorCount = 0;
  std::optional<QDateTime> lastSuccessAt;
  std::optional<QDateTime> lastErrorAt;
  qint64 lastPushed = 0;
  qint64 lastPulled = 0;
};

class BackgroundSyncMetricsNotifier : public platform::state::Notifier<BackgroundSyncMetrics> {
 public:
  BackgroundSyncMetrics build() override { return {}; }
  void recordSuccess(qint64 pushed, qint64 pulled);
  void recordError();
};

// One outbox entry as the status dialog lists it.
struct OutboxEntryView {
  QString id;
  QString tableName;
  QString recordId;
  QString payloadJson;
  qint64 retries = 0;
  QString status;
  qint64 priority = 0;
  QDateTime createdAt;
  bool operator==(const OutboxEntryView &) const = default;
};

extern const platform::state::NotifierProvider<SyncStatusNotifier> syncStatusProvider;
extern const platform::state::Provider<std::shared_ptr<SyncCircuitBreaker>> syncCircuitBreakerProvider;
extern const platform::state::NotifierProvider<BackgroundSyncMetricsNotifier> backgroundSyncMetricsProvider;
// Entries "queued" or "error" (whatever their retries), on every change of the outbox.
extern const platform::state::StreamProvider<qint64> outboxQueuedCountProvider;
// Entries in "error", newest first.
extern const platform::state::StreamProvider<std::vector<OutboxEntryView>> outboxErrorRowsProvider;

}  // namespace sarvel
