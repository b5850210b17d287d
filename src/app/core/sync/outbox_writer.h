#pragma once

// How a local data source hands its changes to the sync outbox: each payload
// is stored as JSON in sync_outbox with its bookkeeping keys, and the sync
// side is told afterwards through the registered callback.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "platform/json/json.h"

namespace sarvel::data::local {
class AppDatabase;
class SyncOutboxTable;
}  // namespace sarvel::data::local
namespace sarvel::platform::sql {
class Connection;
}

namespace sarvel {

// One upsert of a batch, made by its producer on the database worker.
struct OutboxUpsert {
  // The record's id; when empty, the payload's "id". Nothing is queued without one.
  QString recordId;
  // The payload as an object, used when `text` is empty.
  Json payload;
  // Or its JSON text from the "{" to its last member, without the closing
  // brace, written as the JSON library writes it (compact, the same escapes).
  // The writer appends the row's revision when the text names none.
  QString text;
  // False where the producer writes the text's keys itself and none is
  // "revision": the writer then appends it without reading the text.
  bool textMayNameRevision = true;
  // The row's revision as stored, when its producer has just written the
  // row in the same transaction and knows it: nothing is looked up for it.
  std::optional<qint64> revision;
};
using OutboxUpsertOf = std::function<void(std::size_t index, OutboxUpsert &out)>;

class OutboxWriter {
 public:
  static constexpr int batchChunkSize = 250;
  static constexpr qint64 sentEntryLifetimeSeconds = 7 * 24 * 3600;

  explicit OutboxWriter(std::shared_ptr<data::local::AppDatabase> database);

  // Queues one change of one record: a pending ("queued" or "error") entry of
  // the record is refreshed in place, else its "sent" entries give way to a
  // new queued entry; look-up and write in one transaction. The payload
  // carries the row's revision as stored now (in place of the caller's),
  // for a table that keeps one. Database errors reach the caller; the
  // wake-up's do not.
  QCoro::Task<> enqueueOutbox(Json payload, QString recordId, QString tableName,
                              QString operation = QStringLiteral("upsert")) const;

  // The same on the worker, inside a transaction the caller holds (a change
  // and its entry committed together); wake() once it has committed.
  static void enqueueOn(platform::sql::Connection &c, const data::local::SyncOutboxTable &outbox, Json payload,
                        const QString &recordId, const QString &tableName,
                        const QString &operation = QStringLiteral("upsert"));
  static void wake();

  // A direct send delivered the record at this revision and deletion state:
  // the row is marked synchronised and its pending entry of that same
  // revision marked sent, on the worker in the caller's transaction, so that
  // the outbox never sends a delivered revision again. Nothing changes when
  // the row moved on meanwhile; returns whether the row was marked.
  static bool markDeliveredOn(platform::sql::Connection &c, const QString &tableName, const QString &recordId,
                              qint64 revision, bool isDeleted);

  // Queues one upsert per payload with a non-empty "id", all in one
  // transaction, 250 at a time, with the table's priority and each row's
  // revision as above; a pending entry of a record is refreshed in place,
  // and "sent" entries of those records go first.
  QCoro::Task<> enqueueOutboxBatch(std::vector<Json> payloads, QString tableName) const;
  // The same for `count` upserts, each made by `upsertOf` on the worker right
  // before its write: the payloads of a whole import are never held at once.
  QCoro::Task<> enqueueOutboxUpserts(std::size_t count, OutboxUpsertOf upsertOf, QString tableName) const;
  // The same on the worker, inside a transaction the caller holds (an
  // import's rows and their entries committed together); wake() once it has committed.
  static void enqueueUpsertsOn(platform::sql::Connection &c, const data::local::SyncOutboxTable &outbox,
                               std::size_t count, const OutboxUpsertOf &upsertOf, const QString &tableName);

  // Deletes "sent" entries queued more than 7 days ago (by the device's own
  // clock); returns how many went.
  QCoro::Task<qint64> cleanOldSentOutboxEntries() const;

  // The process-wide wake-up slot: the sync engine installs its callback
  // here (a later engine replaces it); until then writes wait in the table.
  static std::function<void()> &onEnqueued();
  // The second slot of the engine: a store of received copies that could not
  // keep some of them (a parent not arrived yet) asks for a fetch of these
  // tables. Empty until the engine installs it; a request then goes nowhere.
  static std::function<void(const QStringList &tables)> &onFetchRequested();
  static void requestFetch(const QStringList &tables);
  // The time queued changes carry: the device clock corrected by the
  // process-wide estimate of the back end's clock (NtpDriftGuard).
  static QDateTime correctedNowUtc();

  // The payment-provider keys of parish_configurations stay on the device:
  // they are taken out of every payload of that table before it is stored.
  static const QStringList &paymentKeyColumns();
  static void stripPaymentKeys(const QString &tableName, Json &payload);

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
};

}  // namespace sarvel
