#include "core/sync/outbox_writer.h"

#include <QUuid>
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
QDateTime OutboxWriter::correctedNowUtc() { return NtpDriftGuard::instance().nowUtc().toUTC(); }

QCoro::Task<> OutboxWriter::enqueueOutbox(Json payload, QString recordId, QString tableName, QString operation) const {
  auto database = database_;
  const auto &outbox = database->syncOutbox();
  const QString requestId = newUuid();
  const QDateTime now = correctedNowUtc();
  const QString payloadJson = encodePayload(std::move(payload), operation, requestId, now, tableName);
  const qint64 priority = OutboxTable::priorityOf(tableName);

  const auto ofRecord = [&] { return outbox.tableNameColumn().eq(tableName) && outbox.recordId().eq(recordId); };
  platform::sql::SelectQuery lookup;
  const std::vector<platform::sql::SqlValue> pendingStatuses{kQueued, kError};
  lookup.where = ofRecord() && outbox.status().isIn(pendingStatuses);
  auto finding = database->selectOne(outbox, std::move(lookup));
  const std::optional<data::local::SyncOutboxRow> pending = co_await finding;

  if (!pending) {
    auto clearing = database->deleteWhere(outbox, ofRecord() && outbox.status().eq(kSent));
    co_await clearing;
    auto row = data::local::SyncOutboxCompanion::insert(requestId, tableName, recordId, payloadJson, requestId, now);
    row.status = kQueued;
    row.retries = qint64(0);
    row.priority = priority;
    auto inserting = database->insert(outbox, row);
    co_await inserting;
  } else {
    data::local::SyncOutboxCompanion refresh;
    refresh.payloadJson = payloadJson;
    refresh.retries = qint64(0);
    refresh.status = kQueued;
    refresh.priority = priority;
    refresh.createdAt = now;
    auto updating = database->update(outbox, refresh, outbox.id().eq(pending->id));
    co_await updating;
  }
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

QCoro::Task<> OutboxWriter::enqueueOutboxUpserts(std::size_t count, OutboxUpsertOf upsertOf, QString tableName) const {
  if (count == 0) co_return;
  // A payload's text is stored as given: the payment-key filter works on objects.
  const bool textAllowed = tableName != QLatin1String("parish_configurations");
  auto database = database_;
  const auto *outbox = &database->syncOutbox();
  const qint64 priority = OutboxTable::priorityOf(tableName);
  std::function<void(platform::sql::Connection &)> work = [count, upsertOf, tableName, priority, outbox,
                                                           textAllowed](platform::sql::Connection &c) {
    OutboxUpsert made;
    std::vector<data::local::SyncOutboxCompanion> rows;
    rows.reserve(std::size_t(batchChunkSize));
    std::vector<platform::sql::SqlValue> ids;
    for (std::size_t start = 0; start < count; start += batchChunkSize) {
      const std::size_t end = std::min(count, start + std::size_t(batchChunkSize));
      rows.clear();
      ids.clear();
      for (std::size_t i = start; i < end; ++i) {
        made.recordId.clear();
        made.text.clear();
        made.payload = Json();
        upsertOf(i, made);
        if (made.recordId.isEmpty() && made.text.isEmpty()) made.recordId = recordIdOf(made.payload);
        if (made.recordId.isEmpty()) continue;
        if (!made.text.isEmpty() && !textAllowed)
          throw AppError(QStringLiteral("payload cannot be encoded as JSON: text given for ") + tableName);
        const QDateTime now = correctedNowUtc();
        const QString requestId = newUuid();
        const QString payloadJson =
            made.text.isEmpty()
                ? encodePayload(std::move(made.payload), QStringLiteral("upsert"), requestId, now, tableName)
                : outboxClosedText(std::move(made.text), QStringLiteral("upsert"), requestId, now);
        auto row =
            data::local::SyncOutboxCompanion::insert(requestId, tableName, made.recordId, payloadJson, requestId, now);
        row.status = kQueued;
        row.priority = priority;
        rows.push_back(std::move(row));
        ids.emplace_back(made.recordId);
      }
      if (rows.empty()) continue;
      // The chunk's "sent" entries go first.
      const auto sent =
          outbox->tableNameColumn().eq(tableName) && outbox->recordId().isIn(ids) && outbox->status().eq(kSent);
      const auto removing = outbox->deleteStatement(sent);
      c.execute(removing.sql, removing.args);
      for (const auto &row : rows) {
        const auto s = outbox->insertStatement(
            outbox->withClientDefaults(outbox->checkedForInsert(row.toColumns(), [&] { return row.toString(); })),
            int(platform::sql::InsertMode::InsertOrReplace));
        c.execute(s.sql, s.args);
      }
    }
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
