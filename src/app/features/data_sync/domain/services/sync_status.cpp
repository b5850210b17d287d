#include "features/data_sync/domain/services/sync_status.h"

#include "data/local/app_database_provider.h"
#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

QDateTime syncStatusNowLocal() { return platform::system::nowUtc().toLocalTime(); }

void syncStatusBreakerLine(const QString &text) { platform::system::printLine(text); }

}  // namespace

QString toString(SyncPhase phase) {
  switch (phase) {
    case SyncPhase::idle:
      return QStringLiteral("SyncPhase.idle");
    case SyncPhase::pushing:
      return QStringLiteral("SyncPhase.pushing");
    case SyncPhase::pulling:
      return QStringLiteral("SyncPhase.pulling");
    case SyncPhase::realtime:
      return QStringLiteral("SyncPhase.realtime");
  }
  return {};
}

QString toString(CircuitState state) {
  switch (state) {
    case CircuitState::closed:
      return QStringLiteral("CircuitState.closed");
    case CircuitState::open:
      return QStringLiteral("CircuitState.open");
    case CircuitState::halfOpen:
      return QStringLiteral("CircuitState.halfOpen");
  }
  return {};
}

// ---- SyncStatusNotifier --------------------------------------------------------

SyncStatus SyncStatusNotifier::current() const {
  try {
    return state();
  } catch (const std::logic_error &) {
    return {};
  }
}

void SyncStatusNotifier::publish(SyncStatus next) {
  // Nothing fills pushedByTable but the push's own counter.
  setState(std::move(next));
}

void SyncStatusNotifier::noteTable(SyncStatus &s, const QString &table) {
  if (!s.metricTables.contains(table)) s.metricTables.append(table);
}

void SyncStatusNotifier::beginPush() {
  auto s = current();
  s.phase = SyncPhase::pushing;
  s.isPushing = true;
  publish(std::move(s));
}

void SyncStatusNotifier::endPush() {
  auto s = current();
  s.isPushing = false;
  s.phase = SyncPhase::idle;
  s.lastPushAt = syncStatusNowLocal();
  publish(std::move(s));
}

void SyncStatusNotifier::recordPush(qint64 n) {
  auto s = current();
  s.totalPushed += n;
  publish(std::move(s));
}

void SyncStatusNotifier::beginPull() {
  auto s = current();
  s.phase = SyncPhase::pulling;
  s.isPulling = true;
  publish(std::move(s));
}

void SyncStatusNotifier::endPull() {
  auto s = current();
  s.isPulling = false;
  s.phase = SyncPhase::idle;
  s.lastPullAt = syncStatusNowLocal();
  publish(std::move(s));
}

void SyncStatusNotifier::recordPull(qint64 n) {
  if (n <= 0) return;
  auto s = current();
  s.totalPulled += n;
  publish(std::move(s));
}

void SyncStatusNotifier::recordPullTable(const QString &table, qint64 n) {
  if (n <= 0) return;
  auto s = current();
  s.pulledByTable[table] = s.pulledByTable.value(table, 0) + n;
  noteTable(s, table);
  publish(std::move(s));
}

void SyncStatusNotifier::recordPushTable(const QString &table, qint64 n) {
  if (n <= 0) return;
  auto s = current();
  s.pushedByTable[table] = s.pushedByTable.value(table, 0) + n;
  noteTable(s, table);
  publish(std::move(s));
}

void SyncStatusNotifier::recordTableDuration(const QString &table, qint64 ms) {
  auto s = current();
  s.tableDurationsMs[table] = ms;
  noteTable(s, table);
  publish(std::move(s));
}

void SyncStatusNotifier::recordErrorTable(const QString &table) {
  auto s = current();
  s.errorsByTable[table] = s.errorsByTable.value(table, 0) + 1;
  publish(std::move(s));
}

void SyncStatusNotifier::clearErrorTable(const QString &table) {
  const auto s0 = current();
  if (s0.errorsByTable.value(table, 0) == 0) return;
  auto s = s0;
  s.errorsByTable.remove(table);
  publish(std::move(s));
}

void SyncStatusNotifier::clearAllErrors() {
  auto s = current();
  s.errorsByTable.clear();
  s.outboxErrors = 0;
  publish(std::move(s));
}

void SyncStatusNotifier::recordOutboxSnapshot(qint64 queued, qint64 errors) {
  auto s = current();
  s.outboxQueued = queued;
  s.outboxProcessed = 0;
  s.outboxErrors = errors;
  publish(std::move(s));
}

void SyncStatusNotifier::recordOutboxProcessed(qint64 n) {
  auto s = current();
  s.outboxProcessed += n;
  s.outboxQueued = std::max<qint64>(0, s.outboxQueued - n);
  publish(std::move(s));
}

void SyncStatusNotifier::recordOutboxSent(qint64 n) { recordOutboxProcessed(n); }

void SyncStatusNotifier::recordOutboxFailed(qint64 n) {
  auto s = current();
  s.outboxErrors += n;
  publish(std::move(s));
}

void SyncStatusNotifier::setRealtimeActive(bool active) {
  auto s = current();
  s.realtimeActive = active;
  s.phase = active ? SyncPhase::realtime : SyncPhase::idle;
  publish(std::move(s));
}

void SyncStatusNotifier::recordRealtimeEvent(const QString &event, const QString &table) {
  const QDateTime now = syncStatusNowLocal();
  recentRealtimeEvents_.append(now);
  const QDateTime cutoff = now.addSecs(-60);
  while (!recentRealtimeEvents_.isEmpty() && recentRealtimeEvents_.first() < cutoff) recentRealtimeEvents_.removeFirst();
  auto s = current();
  s.lastRealtimeAt = now;
  s.lastRealtimeTable = table;
  s.lastRealtimeEvent = event;
  s.recentRealtimePerMin = int(recentRealtimeEvents_.size());
  publish(std::move(s));
}

// ---- SyncCircuitBreaker --------------------------------------------------------

void SyncCircuitBreaker::onFailure() {
  ++failureCount_;
  lastFailureAt_ = syncStatusNowLocal();
  syncStatusBreakerLine(QStringLiteral("SyncCircuitBreaker: Rejestracja błędu (") + QString::number(failureCount_) +
                        QLatin1Char('/') + QString::number(failureThreshold) + QLatin1Char(')'));
  if (failureCount_ >= failureThreshold) {
    state_ = CircuitState::open;
    syncStatusBreakerLine(QStringLiteral("SyncCircuitBreaker: Przejście do stanu OPEN (blokada żądań na 30s)"));
  }
}

void SyncCircuitBreaker::onSuccess() {
  failureCount_ = 0;
  if (state_ != CircuitState::closed) {
    state_ = CircuitState::closed;
    syncStatusBreakerLine(QStringLiteral("SyncCircuitBreaker: Reset do stanu CLOSED (połączenie stabilne)"));
  }
}

void SyncCircuitBreaker::reset() {
  failureCount_ = 0;
  state_ = CircuitState::closed;
  lastFailureAt_.reset();
}

CircuitState SyncCircuitBreaker::state() {
  if (state_ == CircuitState::open && lastFailureAt_ &&
      lastFailureAt_->msecsTo(syncStatusNowLocal()) >= openPeriodMs) {
    state_ = CircuitState::halfOpen;
    syncStatusBreakerLine(QStringLiteral("SyncCircuitBreaker: Przejście do stanu HALF-OPEN (testowanie połączenia)"));
  }
  return state_;
}

// ---- BackgroundSyncMetricsNotifier ---------------------------------------------

void BackgroundSyncMetricsNotifier::recordSuccess(qint64 pushed, qint64 pulled) {
  auto m = state();
  ++m.successCount;
  m.lastSuccessAt = syncStatusNowLocal();
  m.lastPushed = pushed;
  m.lastPulled = pulled;
  setState(m);
}

void BackgroundSyncMetricsNotifier::recordError() {
  auto m = state();
  ++m.errorCount;
  m.lastErrorAt = syncStatusNowLocal();
  setState(m);
}

// ---- providers ------------------------------------------------------------------

const platform::state::NotifierProvider<SyncStatusNotifier> syncStatusProvider("syncStatusProvider");

const platform::state::Provider<std::shared_ptr<SyncCircuitBreaker>> syncCircuitBreakerProvider(
    "syncCircuitBreakerProvider", [](const platform::state::Ref &) { return std::make_shared<SyncCircuitBreaker>(); });

const platform::state::NotifierProvider<BackgroundSyncMetricsNotifier> backgroundSyncMetricsProvider(
    "backgroundSyncMetricsProvider");

namespace {

template <typename T>
platform::state::Stream<T> syncStatusWatch(std::shared_ptr<data::local::AppDatabase> database,
                                           std::function<T(platform::sql::Connection &)> query) {
  using Stream = platform::state::Stream<T>;
  return Stream([database, query](typename Stream::DataFn onData, typename Stream::ErrorFn onError) {
    auto watch = std::make_shared<platform::sql::WatchSubscription>(
        database->watch<T>(QStringList{QStringLiteral("sync_outbox")}, query, onData, onError));
    return platform::state::Subscription([watch] { watch->cancel(); });
  });
}

}  // namespace

const platform::state::StreamProvider<qint64> outboxQueuedCountProvider(
    "outboxQueuedCountProvider", [](const platform::state::Ref &ref) {
      auto database = ref.watch(appDatabaseProvider);
      return syncStatusWatch<qint64>(database, [](platform::sql::Connection &c) {
        const auto r = c.select(QStringLiteral("SELECT COUNT(*) FROM sync_outbox WHERE status IN ('queued', 'error')"));
        return r.empty() ? qint64(0) : r.row(0).at(0).integer();
      });
    });

const platform::state::StreamProvider<std::vector<OutboxEntryView>> outboxErrorRowsProvider(
    "outboxErrorRowsProvider", [](const platform::state::Ref &ref) {
      auto database = ref.watch(appDatabaseProvider);
      return syncStatusWatch<std::vector<OutboxEntryView>>(database, [](platform::sql::Connection &c) {
        const auto r = c.select(QStringLiteral(
            "SELECT id, table_name, record_id, payload_json, retries, status, priority, created_at FROM sync_outbox "
            "WHERE status = 'error' ORDER BY created_at DESC"));
        std::vector<OutboxEntryView> out;
        for (int i = 0; i < r.rowCount(); ++i) {
          const auto row = r.row(i);
          OutboxEntryView e;
          e.id = row.at(0).isText() ? row.at(0).text() : QString();
          e.tableName = row.at(1).isText() ? row.at(1).text() : QString();
          e.recordId = row.at(2).isText() ? row.at(2).text() : QString();
          e.payloadJson = row.at(3).isText() ? row.at(3).text() : QString();
          e.retries = row.at(4).isInteger() ? row.at(4).integer() : 0;
          e.status = row.at(5).isText() ? row.at(5).text() : QString();
          e.priority = row.at(6).isInteger() ? row.at(6).integer() : 0;
          if (row.at(7).isInteger()) e.createdAt = platform::sql::fromStoredSeconds(row.at(7).integer());
          out.push_back(std::move(e));
        }
        return out;
      });
    });

}  // namespace sarvel
