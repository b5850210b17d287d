#include "core/sync/outbox_writer.h"

#include <QUuid>
#include <cmath>

#include "core/error/exceptions.h"
#include "core/services/network/ntp_drift_guard.h"
#include "core/sync/outbox_table.h"
#include "data/local/app_database.h"
#include "data/local/tables/sync_outbox_table.h"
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
  auto database = database_;
  const auto &outbox = database->syncOutbox();
  const qint64 priority = OutboxTable::priorityOf(tableName);
  for (std::size_t start = 0; start < payloads.size(); start += batchChunkSize) {
    const std::size_t end = std::min(payloads.size(), start + batchChunkSize);
    std::vector<data::local::SyncOutboxCompanion> rows;
    std::vector<platform::sql::SqlValue> ids;
    for (std::size_t i = start; i < end; ++i) {
      const QString recordId = recordIdOf(payloads[i]);
      if (recordId.isEmpty()) continue;
      const QDateTime now = correctedNowUtc();
      const QString requestId = newUuid();
      // Each payload is read once: moved into its text rather than copied.
      const QString payloadJson =
          encodePayload(std::move(payloads[i]), QStringLiteral("upsert"), requestId, now, tableName);
      auto row = data::local::SyncOutboxCompanion::insert(requestId, tableName, recordId, payloadJson, requestId, now);
      row.status = kQueued;
      row.priority = priority;
      rows.push_back(std::move(row));
      ids.emplace_back(recordId);
    }
    if (rows.empty()) continue;
    const auto sent = outbox.tableNameColumn().eq(tableName) && outbox.recordId().isIn(ids) &&
                      outbox.status().eq(kSent);
    const std::function<void(platform::sql::Batch &)> build = [&](platform::sql::Batch &b) {
      b.deleteWhere(outbox, sent);
      for (const auto &row : rows) b.insert(outbox, row, platform::sql::InsertMode::InsertOrReplace);
    };
    auto writing = database->batch(build);
    co_await writing;
  }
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
