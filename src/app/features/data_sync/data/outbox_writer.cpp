/*
 * Queues register changes for sending: payloads are stamped, written to the outbox table in
 * chunks, and then the process-wide callback is told once. Times come from the system clock plus a
 * shared offset.
 */
#include "features/data_sync/data/outbox_writer.h"

#include <QUuid>
#include <atomic>

#include "data/local/app_database.h"
#include "data/local/tables/sync_outbox_table.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {
std::atomic<qint64> clockOffset{0};

// A missing or null id gives an empty string, and the batch leaves that payload out. A number is
// taken as its JSON text: 42 becomes "42".
QString recordIdOf(const Json &payload) {
  const auto it = payload.find("id");
  if (it == payload.end() || it->is_null()) return {};
  if (it->is_string()) return QString::fromStdString(it->get<std::string>());
  return QString::fromStdString(it->dump());
}
}  // namespace

OutboxWriter::OutboxWriter(std::shared_ptr<data::local::AppDatabase> database) : database_(std::move(database)) {}

std::function<void()> &OutboxWriter::onEnqueued() {
  static std::function<void()> callback;
  return callback;
}
void OutboxWriter::setClockOffsetMs(qint64 offsetMs) { clockOffset = offsetMs; }
// An offset of 1500 turns 10:00:00.000 into 10:00:01.500.
QDateTime OutboxWriter::correctedNowUtc() { return platform::system::nowUtc().toUTC().addMSecs(clockOffset.load()); }

QCoro::Task<> OutboxWriter::enqueueOutboxBatch(std::vector<Json> payloads, QString tableName) const {
  if (payloads.empty()) co_return;
  // This copy keeps the database alive across the co_awaits below.
  auto database = database_;
  const auto &outbox = database->syncOutbox();
  // Each chunk is a batch of its own: if a later one throws, the earlier ones are already written
  // and the callback is not reached.
  for (std::size_t start = 0; start < payloads.size(); start += batchChunkSize) {
    const std::size_t end = std::min(payloads.size(), start + batchChunkSize);
    std::vector<data::local::SyncOutboxCompanion> rows;
    std::vector<platform::sql::SqlValue> ids;
    for (std::size_t i = start; i < end; ++i) {
      const QString recordId = recordIdOf(payloads[i]);
      if (recordId.isEmpty()) continue;
      const QDateTime now = correctedNowUtc();
      const QString requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
      Json payload = payloads[i];
      payload["_op"] = "upsert";
      payload["_req_id"] = requestId.toStdString();
      // Milliseconds matter: the pull falls back on this time when an equal revision has to be
      // decided and the payload has no change time of its own.
      payload["_queued_at"] = now.toString(Qt::ISODateWithMs).toStdString();
      auto row = data::local::SyncOutboxCompanion::insert(requestId, tableName, recordId, json::dump(payload),
                                                          requestId, now);
      row.status = QStringLiteral("queued");
      row.priority = qint64(batchPriority);
      rows.push_back(std::move(row));
      ids.emplace_back(recordId);
    }
    if (rows.empty()) continue;
    // Only delivered entries of these same records are cleared, ahead of the inserts in the same
    // batch; this delete does not touch queued or failed ones.
    const auto sent = outbox.tableNameColumn().eq(tableName) && outbox.recordId().isIn(ids) &&
                      outbox.status().eq(QStringLiteral("sent"));
    // Capturing by reference holds because rows and condition live in the coroutine frame until
    // the write has been awaited.
    const std::function<void(platform::sql::Batch &)> build = [&](platform::sql::Batch &b) {
      b.deleteWhere(outbox, sent);
      for (const auto &row : rows) b.insert(outbox, row, platform::sql::InsertMode::InsertOrReplace);
    };
    auto writing = database->batch(build);
    co_await writing;
  }
  if (auto callback = onEnqueued()) {
    try {
      callback();
    } catch (...) {
      // The sync side's trouble is not the writer's.
    }
  }
}

}  // namespace sarvel
