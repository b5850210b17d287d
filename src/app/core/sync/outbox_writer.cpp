#include "core/sync/outbox_writer.h"

#include <QHash>
#include <QSet>
#include <QStringMatcher>
#include <QUuid>
#include <algorithm>
#include <cmath>

#include "core/error/exceptions.h"
#include "core/services/network/ntp_drift_guard.h"
#include "core/sync/outbox_table.h"
#include "core/utils/iso8601_text.h"
#include "data/local/app_database.h"
#include "data/local/tables/sync_outbox_table.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

const QString kQueued = QStringLiteral("queued");
const QString kSent = QStringLiteral("sent");
const QString kError = QStringLiteral("error");

QString recordIdOf(const Json &payload) {
  const auto it = payload.find("id");
  if (it == payload.end() || it->is_null()) return {};
  if (it->is_string()) return QString::fromStdString(it->get<std::string>());
  return QString::fromStdString(it->dump());
}

void checkEncodable(const Json &value) {
  if (value.is_number_float() && !std::isfinite(value.get<double>()))
    throw AppError(QStringLiteral("payload cannot be encoded as JSON: a number is not finite"));
  if (value.is_structured())
    for (const auto &item : value) checkEncodable(item);
}

// The caller's map with the bookkeeping keys, as compact JSON text. A value
// JSON cannot hold (text that is not UTF-8, an infinite number) fails here,
// before anything is written.
QString encodePayload(Json payload, const QString &operation, const QString &requestId, const QDateTime &queuedAt,
                      const QString &tableName) {
  if (!payload.is_object()) throw AppError(QStringLiteral("payload cannot be encoded as JSON: not an object"));
  OutboxWriter::stripPaymentKeys(tableName, payload);
  payload["_op"] = operation.toStdString();
  payload["_req_id"] = requestId.toStdString();
  payload["_queued_at"] = queuedAt.toUTC().toString(Qt::ISODateWithMs).toStdString();
  checkEncodable(payload);
  try {
    return QString::fromStdString(payload.dump());
  } catch (const std::exception &e) {
    throw AppError(QStringLiteral("payload cannot be encoded as JSON: ") + QString::fromUtf8(e.what()));
  }
}

// A payload written as text up to its last member, closed with the
// bookkeeping keys as encodePayload appends them.
QString outboxClosedText(QString openText, const QString &operation, const QString &requestId,
                         const QDateTime &queuedAt) {
  // The three keys as the JSON library appends them to an object without them.
  if (openText.size() > 1) openText += QLatin1Char(',');
  openText += QLatin1String("\"_op\":\"");
  openText += operation;
  openText += QLatin1String("\",\"_req_id\":\"");
  openText += requestId;
  openText += QLatin1String("\",\"_queued_at\":\"");
  const QDateTime utc = queuedAt.toUTC();
  // The ISO form with milliseconds; by hand within four-digit years.
  if (const int year = utc.date().year(); year >= 1 && year <= 9999)
    appendIso8601Text(openText, utc);
  else
    openText += utc.toString(Qt::ISODateWithMs);
  openText += QLatin1String("\"}");
  return openText;
}

QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The local table of a queued record when it keeps a revision: every payload
// carries the row's revision as stored when it is queued, so that the pull
// compares a pending change by its revision and the engine marks the row
// synchronised only while it still has the revision sent.
const platform::sql::TableInfo *outboxRevisionTable(const QString &tableName) {
  for (const auto *info : data::local::AppDatabase::schemas())
    if (info->sqlName() == tableName)
      return info->column(QStringLiteral("revision")) && info->column(QStringLiteral("id")) ? info : nullptr;
  return nullptr;
}

// The stored revisions of the given records (none for a table without one).
QHash<QString, qint64> outboxStoredRevisions(platform::sql::Connection &c, const platform::sql::TableInfo *info,
                                             const std::vector<platform::sql::SqlValue> &ids) {
  QHash<QString, qint64> out;
  if (!info || ids.empty()) return out;
  QString marks;
  for (std::size_t i = 0; i < ids.size(); ++i) marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
  const auto rows = c.select(QStringLiteral("SELECT id, revision FROM ") + platform::sql::quoteIdentifier(info->sqlName()) +
                                 QStringLiteral(" WHERE id IN (") + marks + QLatin1Char(')'),
                             ids);
  for (int i = 0; i < rows.rowCount(); ++i) {
    const auto r = rows.row(i);
    if (r.at(0).isText() && r.at(1).isInteger()) out.insert(r.at(0).text(), r.at(1).integer());
  }
  return out;
}

// The entries of the given records: the pending one of each, by record id,
// and the ids of the "sent" ones.
std::pair<QHash<QString, QString>, std::vector<platform::sql::SqlValue>> outboxChunkEntries(
    platform::sql::Connection &c, const QString &tableName, const std::vector<platform::sql::SqlValue> &ids) {
  std::pair<QHash<QString, QString>, std::vector<platform::sql::SqlValue>> out;
  if (ids.empty()) return out;
  QString marks;
  for (std::size_t i = 0; i < ids.size(); ++i) marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
  std::vector<platform::sql::SqlValue> args{platform::sql::SqlValue(tableName)};
  args.insert(args.end(), ids.begin(), ids.end());
  const auto rows = c.select(QStringLiteral("SELECT record_id, id, status FROM sync_outbox WHERE table_name = ? AND "
                                            "record_id IN (") +
                                 marks + QLatin1Char(')'),
                             args);
  for (int i = 0; i < rows.rowCount(); ++i) {
    const auto r = rows.row(i);
    if (!r.at(0).isText() || !r.at(1).isText() || !r.at(2).isText()) continue;
    const QString status = r.at(2).text();
    if (status == kSent) out.second.push_back(r.at(1));
    else if (status == kQueued || status == kError) out.first.insert(r.at(0).text(), r.at(1).text());
  }
  return out;
}

// The pending ("queued" or "error") entry of each given record, by record id.
QHash<QString, QString> outboxPendingEntries(platform::sql::Connection &c, const QString &tableName,
                                             const std::vector<platform::sql::SqlValue> &ids) {
  return outboxChunkEntries(c, tableName, ids).first;
}

// Whether the text holds `"revision":` (a payload is a kilobyte, an import ten thousand of them).
bool outboxTextNamesRevision(QStringView text) {
  static const QStringMatcher key(u"\"revision\":");
  return key.indexIn(text) >= 0;
}

// A payload's text up to its last member, with the revision appended unless
// the text names one already.
void outboxTextWithRevision(QString &openText, qint64 revision, bool mayNameRevision) {
  if (mayNameRevision && outboxTextNamesRevision(openText)) return;
  if (openText.size() > 1) openText += QLatin1Char(',');
  openText += QLatin1String("\"revision\":");
  openText += QString::number(revision);
}

// The insert of a batch's new entries: its text and column order come from
// the first entry written the whole way, and the later ones only bind their
// values in that order (the same statement, found prepared).
struct OutboxEntryInsert {
  enum class Value { RequestId, TableName, RecordId, Payload, CreatedAt, Status, Retries, Priority };
  QString sql;
  std::vector<Value> order;
  std::vector<platform::sql::SqlValue> args;

  // What each of the columns holds, in their order; false for a name it does not know.
  bool learn(const platform::sql::ColumnMap &columns) {
    order.clear();
    for (const auto &[name, value] : columns) {
      if (name == QLatin1String("id") || name == QLatin1String("request_id")) order.push_back(Value::RequestId);
      else if (name == QLatin1String("table_name")) order.push_back(Value::TableName);
      else if (name == QLatin1String("record_id")) order.push_back(Value::RecordId);
      else if (name == QLatin1String("payload_json")) order.push_back(Value::Payload);
      else if (name == QLatin1String("created_at")) order.push_back(Value::CreatedAt);
      else if (name == QLatin1String("status")) order.push_back(Value::Status);
      else if (name == QLatin1String("retries")) order.push_back(Value::Retries);
      else if (name == QLatin1String("priority")) order.push_back(Value::Priority);
      else return false;
    }
    return true;
  }

  // An entry's values in the learnt order.
  void fill(const QString &tableName, const QString &recordId, const QString &payloadJson, const QString &requestId,
            const QDateTime &now, qint64 priority) {
    args.clear();
    for (const Value v : order) {
      switch (v) {
        case Value::RequestId: args.emplace_back(requestId); break;
        case Value::TableName: args.emplace_back(tableName); break;
        case Value::RecordId: args.emplace_back(recordId); break;
        case Value::Payload: args.emplace_back(payloadJson); break;
        case Value::CreatedAt: args.emplace_back(now); break;
        case Value::Status: args.emplace_back(kQueued); break;
        case Value::Retries: args.emplace_back(qint64(0)); break;
        case Value::Priority: args.emplace_back(priority); break;
      }
    }
  }
};

// Writes one entry of a record: the pending entry refreshed in place, or a
// new queued entry after the record's "sent" ones are deleted.
void outboxWriteEntry(platform::sql::Connection &c, const data::local::SyncOutboxTable &outbox, const QString &tableName,
                      const QString &recordId, const QString &payloadJson, const QString &requestId,
                      const QDateTime &now, qint64 priority, const std::optional<QString> &pendingId,
                      OutboxEntryInsert *cached = nullptr) {
  if (pendingId) {
    data::local::SyncOutboxCompanion refresh;
    refresh.payloadJson = payloadJson;
    refresh.retries = qint64(0);
    refresh.status = kQueued;
    refresh.priority = priority;
    refresh.createdAt = now;
    const auto s = outbox.updateStatement(outbox.checkedForUpdate(refresh.toColumns(), [&] { return refresh.toString(); }),
                                          platform::sql::Where::raw(QStringLiteral("id = ?"), {*pendingId}));
    c.execute(s.sql, s.args);
    return;
  }
  if (cached && !cached->sql.isEmpty()) {
    cached->fill(tableName, recordId, payloadJson, requestId, now, priority);
    c.execute(cached->sql, cached->args);
    return;
  }
  auto row = data::local::SyncOutboxCompanion::insert(requestId, tableName, recordId, payloadJson, requestId, now);
  row.status = kQueued;
  row.retries = qint64(0);
  row.priority = priority;
  const auto columns =
      outbox.checkedWithDefaults(row.toColumns(), [&] { return row.toString(); });
  const auto s = outbox.insertStatement(columns, int(platform::sql::InsertMode::InsertOrReplace));
  c.execute(s.sql, s.args);
  if (cached && cached->sql.isEmpty()) {
    // Kept only when binding by name gives this very entry's values.
    if (cached->learn(columns)) {
      cached->fill(tableName, recordId, payloadJson, requestId, now, priority);
      if (cached->args == s.args) cached->sql = s.sql;
    }
  }
}

void wakeEngine() {
  if (auto callback = OutboxWriter::onEnqueued()) {
    try {
      callback();
    } catch (...) {
      // The sync side's trouble is not the writer's.
    }
  }
}
}  // namespace

OutboxWriter::OutboxWriter(std::shared_ptr<data::local::AppDatabase> database) : database_(std::move(database)) {}

const QStringList &OutboxWriter::paymentKeyColumns() {
  static const QStringList keys = {
      QStringLiteral("stripe_publishable_key"), QStringLiteral("stripe_secret_key"),
      QStringLiteral("stripe_webhook_secret"),  QStringLiteral("stripePublishableKey"),
      QStringLiteral("stripeSecretKey"),        QStringLiteral("stripeWebhookSecret")};
  return keys;
}

void OutboxWriter::stripPaymentKeys(const QString &tableName, Json &payload) {
  if (tableName != QLatin1String("parish_configurations") || !payload.is_object()) return;
  for (const auto &key : paymentKeyColumns()) payload.erase(key.toStdString());
}

std::function<void()> &OutboxWriter::onEnqueued() {
  static std::function<void()> callback;
  return callback;
}
std::function<void(const QStringList &)> &OutboxWriter::onFetchRequested() {
  static std::function<void(const QStringList &)> callback;
  return callback;
}

void OutboxWriter::requestFetch(const QStringList &tables) {
  if (auto callback = onFetchRequested()) {
    try {
      callback(tables);
    } catch (...) {
      // The sync side's trouble is not the store's.
    }
  }
}

QDateTime OutboxWriter::correctedNowUtc() { return NtpDriftGuard::instance().nowUtc().toUTC(); }

void OutboxWriter::enqueueOn(platform::sql::Connection &c, const data::local::SyncOutboxTable &outbox, Json payload,
                             const QString &recordId, const QString &tableName, const QString &operation) {
  const QString requestId = newUuid();
  const QDateTime now = correctedNowUtc();
  const qint64 priority = OutboxTable::priorityOf(tableName);
  const auto *revisions = outboxRevisionTable(tableName);
  const std::vector<platform::sql::SqlValue> ids{platform::sql::SqlValue(recordId)};
  if (payload.is_object()) {
    const auto stored = outboxStoredRevisions(c, revisions, ids);
    if (const auto it = stored.constFind(recordId); it != stored.cend()) payload["revision"] = *it;
  }
  const QString payloadJson = encodePayload(std::move(payload), operation, requestId, now, tableName);
  const auto pending = outboxPendingEntries(c, tableName, ids);
  std::optional<QString> pendingId;
  if (const auto it = pending.constFind(recordId); it != pending.cend()) pendingId = *it;
  if (!pendingId) {
    const auto clearing = outbox.deleteStatement(outbox.tableNameColumn().eq(tableName) &&
                                                 outbox.recordId().eq(recordId) && outbox.status().eq(kSent));
    c.execute(clearing.sql, clearing.args);
  }
  outboxWriteEntry(c, outbox, tableName, recordId, payloadJson, requestId, now, priority, pendingId);
}

void OutboxWriter::wake() { wakeEngine(); }

bool OutboxWriter::markDeliveredOn(platform::sql::Connection &c, const QString &tableName, const QString &recordId,
                                   qint64 revision, bool isDeleted) {
  const qint64 marked = c.execute(
      QStringLiteral("UPDATE %1 SET is_synced = 1 WHERE id = ? AND revision = ? AND is_deleted = ? AND is_synced = 0")
          .arg(tableName),
      {recordId, revision, isDeleted});
  if (marked == 0) return false;
  // The row still is what was sent, so a pending entry of the same revision
  // holds what the back end has now.
  const auto pending = c.select(QStringLiteral("SELECT id, payload_json FROM sync_outbox WHERE table_name = ? AND "
                                               "record_id = ? AND status IN ('queued', 'error')"),
                                {tableName, recordId});
  for (int i = 0; i < pending.rowCount(); ++i) {
    const auto row = pending.row(i);
    if (!row.at(1).isText()) continue;
    Json payload;
    try {
      payload = json::parse(row.at(1).text().toUtf8());
    } catch (...) {
      continue;
    }
    if (!payload.is_object()) continue;
    const auto rev = payload.find("revision");
    if (rev == payload.end() || !rev->is_number_integer() || rev->get<qint64>() != revision) continue;
    const auto gone = payload.find("is_deleted");
    const bool payloadDeleted = gone != payload.end() && (gone->is_boolean() ? gone->get<bool>()
                                                          : gone->is_number_integer() && gone->get<qint64>() != 0);
    if (payloadDeleted != isDeleted) continue;
    c.execute(QStringLiteral("UPDATE sync_outbox SET status = ? WHERE id = ? AND payload_json = ?"),
              {kSent, row.at(0), row.at(1)});
  }
  return true;
}

QCoro::Task<> OutboxWriter::enqueueOutbox(Json payload, QString recordId, QString tableName, QString operation) const {
  auto database = database_;
  const auto *outbox = &database->syncOutbox();
  auto given = std::make_shared<Json>(std::move(payload));
  // The look-up, the deletion of sent entries and the write in one
  // transaction: two changes of one record never leave two pending entries.
  std::function<void(platform::sql::Connection &)> work = [given, recordId, tableName, operation,
                                                           outbox](platform::sql::Connection &c) {
    enqueueOn(c, *outbox, std::move(*given), recordId, tableName, operation);
  };
  std::function<QCoro::Task<>(platform::sql::Transaction &)> body = [work](platform::sql::Transaction &tx) {
    return tx.runVoid(work);
  };
  auto writing = database->transaction(body);
  co_await writing;
  wakeEngine();
}

QCoro::Task<> OutboxWriter::enqueueOutboxBatch(std::vector<Json> payloads, QString tableName) const {
  if (payloads.empty()) co_return;
  const std::size_t count = payloads.size();
  auto given = std::make_shared<std::vector<Json>>(std::move(payloads));
  // Each payload is read once: moved into its entry rather than copied.
  OutboxUpsertOf upsertOf = [given](std::size_t i, OutboxUpsert &out) {
    out.payload = std::move((*given)[i]);
  };
  auto queuing = enqueueOutboxUpserts(count, std::move(upsertOf), std::move(tableName));
  co_await queuing;
}

void OutboxWriter::enqueueUpsertsOn(platform::sql::Connection &c, const data::local::SyncOutboxTable &outbox,
                                    std::size_t count, const OutboxUpsertOf &upsertOf, const QString &tableName) {
  if (count == 0) return;
  // A payload's text is stored as given: the payment-key filter works on objects.
  const bool textAllowed = tableName != QLatin1String("parish_configurations");
  const qint64 priority = OutboxTable::priorityOf(tableName);
  const auto *revisions = outboxRevisionTable(tableName);
  std::vector<OutboxUpsert> made;
  made.reserve(std::size_t(batchChunkSize));
  OutboxEntryInsert inserting;
  std::vector<platform::sql::SqlValue> ids;
  for (std::size_t start = 0; start < count; start += batchChunkSize) {
    const std::size_t end = std::min(count, start + std::size_t(batchChunkSize));
    made.clear();
    ids.clear();
    QSet<QString> seen;
    for (std::size_t i = start; i < end; ++i) {
      OutboxUpsert one;
      upsertOf(i, one);
      if (one.recordId.isEmpty() && one.text.isEmpty()) one.recordId = recordIdOf(one.payload);
      if (one.recordId.isEmpty()) continue;
      if (!one.text.isEmpty() && !textAllowed)
        throw AppError(QStringLiteral("payload cannot be encoded as JSON: text given for ") + tableName);
      // A revision the producer gives needs no look-up.
      if (!one.revision && !seen.contains(one.recordId)) {
        seen.insert(one.recordId);
        ids.emplace_back(one.recordId);
      }
      made.push_back(std::move(one));
    }
    if (made.empty()) continue;
    const auto stored = outboxStoredRevisions(c, revisions, ids);
    // Every record of the chunk, its revision known or not.
    for (const auto &one : made)
      if (one.revision && !seen.contains(one.recordId)) {
        seen.insert(one.recordId);
        ids.emplace_back(one.recordId);
      }
    // A record's pending entry is refreshed, as a single change does: an
    // import while an upload is out never leaves a second pending entry.
    // The chunk's "sent" entries go first, found by the same look-up.
    auto [pending, sent] = outboxChunkEntries(c, tableName, ids);
    if (!sent.empty()) {
      const auto removing = outbox.deleteStatement(outbox.id().isIn(sent));
      c.execute(removing.sql, removing.args);
    }
    for (auto &one : made) {
      const QDateTime now = correctedNowUtc();
      const QString requestId = newUuid();
      std::optional<qint64> revision;
      if (revisions) {
        if (one.revision) revision = one.revision;
        else if (const auto it = stored.constFind(one.recordId); it != stored.cend()) revision = *it;
      }
      QString payloadJson;
      if (one.text.isEmpty()) {
        if (revision && one.payload.is_object()) one.payload["revision"] = *revision;
        payloadJson = encodePayload(std::move(one.payload), QStringLiteral("upsert"), requestId, now, tableName);
      } else {
        if (revision) outboxTextWithRevision(one.text, *revision, one.textMayNameRevision);
        payloadJson = outboxClosedText(std::move(one.text), QStringLiteral("upsert"), requestId, now);
      }
      std::optional<QString> pendingId;
      if (const auto it = pending.constFind(one.recordId); it != pending.cend()) pendingId = *it;
      outboxWriteEntry(c, outbox, tableName, one.recordId, payloadJson, requestId, now, priority, pendingId, &inserting);
      // A record given twice in a chunk: its second payload refreshes the first's entry.
      if (!pendingId) pending.insert(one.recordId, requestId);
    }
  }
}

QCoro::Task<> OutboxWriter::enqueueOutboxUpserts(std::size_t count, OutboxUpsertOf upsertOf, QString tableName) const {
  if (count == 0) co_return;
  auto database = database_;
  const auto *outbox = &database->syncOutbox();
  std::function<void(platform::sql::Connection &)> work = [count, upsertOf, tableName,
                                                           outbox](platform::sql::Connection &c) {
    enqueueUpsertsOn(c, *outbox, count, upsertOf, tableName);
  };
  // One transaction for the whole call: each commit of a part would write
  // the pages its random keys touched in the outbox's indexes again.
  std::function<QCoro::Task<>(platform::sql::Transaction &)> body = [work](platform::sql::Transaction &tx) {
    return tx.runVoid(work);
  };
  auto writing = database->transaction(body);
  co_await writing;
  wakeEngine();
}

QCoro::Task<qint64> OutboxWriter::cleanOldSentOutboxEntries() const {
  auto database = database_;
  const auto &outbox = database->syncOutbox();
  const QDateTime cutoff = platform::system::nowUtc().addSecs(-sentEntryLifetimeSeconds);
  auto deleting = database->deleteWhere(outbox, outbox.status().eq(kSent) && outbox.createdAt().lt(cutoff));
  const qint64 removed = co_await deleting;
  co_return removed;
}

}  // namespace sarvel
