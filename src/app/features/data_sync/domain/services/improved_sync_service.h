#pragma once

// The synchronisation engine: the debounced outbox run (pending entries sent
// table by table in chunks, three attempts, row isolation), full runs (push
// of the outbox and of pending deletions, then the pull), the pull with its
// revision rule, the single-record push and the failed-entry operations.
// The push is in improved_sync_push.cpp, the pull in improved_sync_pull.cpp,
// the single record and the failed entries in improved_sync_single_record.cpp.

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/sync/outbox_delivery.h"
#include "features/data_sync/domain/services/sync_status.h"
#include "platform/json/json.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

// Whether the device has a network connection now: true, false, or none
// when the platform cannot tell.
class SyncConnectivityCheck {
 public:
  virtual ~SyncConnectivityCheck() = default;
  virtual QCoro::Task<std::optional<bool>> hasConnection();
};
extern const platform::state::Provider<std::shared_ptr<SyncConnectivityCheck>> syncConnectivityCheckProvider;

// What applying one pulled table did (filled on the database worker).
struct PulledTableOutcome {
  qint64 written = 0;
  qint64 deleted = 0;
  qint64 softDeleted = 0;
  QStringList skipped;  // "<id>: <reason>" of rows that could not be written
};

class ImprovedSyncService : public std::enable_shared_from_this<ImprovedSyncService> {
 public:
  using TablePushedHook = std::function<void(const QString &table, qint64 count)>;

  static constexpr int kChunkSize = 100;
  static constexpr int kLocalMarkBatch = 250;
  static constexpr int kMaxRetries = 10;
  static constexpr qint64 kDebounceMs = 350;
  static constexpr qint64 kBackfillIntervalMs = 300 * 1000;

  explicit ImprovedSyncService(platform::state::ProviderContainer *container);
  virtual ~ImprovedSyncService();
  ImprovedSyncService(const ImprovedSyncService &) = delete;
  ImprovedSyncService &operator=(const ImprovedSyncService &) = delete;

  // Puts the debounce into the outbox writer's wake-up slot (replacing an
  // earlier engine's). Called once the engine is owned by a shared pointer.
  void installWakeUp();
  // Ends the engine's work for good (its user signed out): runs in flight
  // stop at their next step, later calls do nothing.
  void retire();
  bool retired() const { return retired_; }

  // The waits between the attempts of a chunk run on this source (tests
  // put one in place that does not really wait); nullptr: the
  // application's time source.
  static void setRetryTimeSource(platform::system::TimeSource *source);

  // A full run: push, then pull of the named tables (none: all). A call that
  // arrives during a run is not dropped: its tables run once more after the
  // run, and it receives that run's result.
  virtual QCoro::Task<SyncResult> synchronizeTables(std::optional<QStringList> tables = std::nullopt,
                                                    bool forceBackfill = false);
  virtual QCoro::Task<SyncResult> synchronizeAll(bool forceBackfill = false);
  // One outbox run (single flight): the number of entries sent.
  virtual QCoro::Task<qint64> processOutbox(bool forceBackfill = false);
  QCoro::Task<bool> syncSingleRecord(QString recordId, QString tableName);
  QCoro::Task<qint64> retryAllFailedOutboxItems();
  QCoro::Task<> clearAllFailedOutboxItems();

  bool isSyncing() const { return isSyncing_; }
  bool debouncePending() const { return debounceTimer_.isActive(); }
  // Set and cleared by the cross-device broadcast; called after each pushed chunk.
  TablePushedHook onTablePushed;

  // The current parish: the selected one, else the newest live local
  // configuration, else the first local parish row.
  QCoro::Task<std::optional<QString>> getCurrentParishId();
  // The pull mark of a table for a parish (the epoch when none).
  QCoro::Task<QDateTime> getLastSyncTimestamp(QString tableName, QString parishId);

  // The diagnostic line, under the engine's source name.
  static void logSync(const QString &line);

 protected:
  // For test doubles that replace the runs: no container, nothing to reach.
  ImprovedSyncService();

 private:
  using Entry = sync::OutboxEntry;
  struct Waiter;
  // The pending entries of one table, grouped on the database worker.
  struct OutboxTable {
    QString table;
    std::vector<Entry> collapsed;                   // the newest entry of each record, in queue order
    QHash<QString, std::vector<Entry>> byRecord;    // every pending entry of a record, in queue order
  };
  struct OutboxPlan {
    qint64 queued = 0;
    qint64 errors = 0;
    std::vector<OutboxTable> tables;  // in push order
  };

  void debounceProcessOutbox();
  QCoro::Task<qint64> runOutbox(bool forceBackfill);
  // Whether the back end counts the signed-in user a member of the parish;
  // none when it cannot tell (nobody signed in, no parish, no answer).
  QCoro::Task<std::optional<bool>> parishMembership(QString parishId);
  QCoro::Task<OutboxPlan> readOutboxPlan();
  QCoro::Task<> snapshotPending();
  QCoro::Task<qint64> sendChunk(QString table, std::vector<Entry> chunk, std::vector<Entry> marked,
                                QString parishId);
  QCoro::Task<qint64> isolateRows(QString table, std::vector<Entry> chunk, std::vector<Entry> marked,
                                  QString parishId);
  QCoro::Task<qint64> markDelivered(QString table, std::vector<Entry> marked, sync::Delivery delivery,
                                    QString parishId);
  QCoro::Task<> markFailed(std::vector<Entry> marked);

  QCoro::Task<SyncResult> runFullOnce(std::optional<QStringList> tables, bool forceBackfill);
  QCoro::Task<PushResult> pushAllLocalChanges(bool forceBackfill, std::optional<QSet<QString>> tables);
  QCoro::Task<> ensureRemoteParishExists();
  // After the back end took the deletions of `ids`: removes those rows that
  // are still soft-deleted from the local table; a row others still refer to
  // stays soft-deleted and is marked synchronised. The one place where the
  // engine hard-deletes local rows of a deletion it sent.
  QCoro::Task<qint64> removeSentDeletions(QString table, QStringList ids);

  QCoro::Task<PullResult> pullAllRemoteChanges(std::optional<QSet<QString>> tables);
  QCoro::Task<qint64> pullSingleTable(std::optional<QSet<QString>> tables, QString table, qint64 startedMs);
  QCoro::Task<qint64> pullTableLocked(QString table, qint64 startedMs);
  QCoro::Task<> saveLastSyncTimestamp(QString tableName, QString parishId, QDateTime instant);
  QCoro::Task<> mirrorParishesFromConfigs();

  QCoro::Task<std::optional<Json>> getRecordPayloadForSync(QString tableName, QString recordId);

  void callTablePushed(const QString &table, qint64 count);
  // An empty object made by its kind, not Json::object(): that one compiles the
  // initializer-list constructor in every unit that includes this header.
  void reportError(const QString &error, const QString &reason, const Json &extras = Json(Json::value_t::object));
  bool ended() const;
  std::optional<QString> selectedParish() const;
  QString signedInUserId() const;

  platform::state::ProviderContainer *container_ = nullptr;
  std::weak_ptr<bool> containerAlive_;
  platform::state::ProviderContainer *live() const;
  bool isSyncing_ = false;
  bool retired_ = false;
  // Tables asked for while a run was going: none means every table.
  bool followUpAll_ = false;
  QSet<QString> followUpTables_;
  bool followUpBackfill_ = false;
  std::shared_ptr<Waiter> followUp_;
  platform::state::SharedLoad<qint64> outboxRun_;
  platform::system::Timer debounceTimer_;
  std::optional<QDateTime> lastBackfillAt_;
  // "user@parish" keys: memberships the back end confirmed, and those a run
  // found missing and that have not been confirmed since.
  QSet<QString> confirmedMemberships_;
  QSet<QString> awaitedMemberships_;
  // Tables whose pull skipped rows for a missing parent: pulled once more at the end of the run.
  QSet<QString> pullAgain_;
  // The pull of a table queued last, per table.
  QHash<QString, std::shared_ptr<Waiter>> tableLocks_;
};

extern const platform::state::Provider<std::shared_ptr<ImprovedSyncService>> improvedSyncServiceProvider;

}  // namespace sarvel
