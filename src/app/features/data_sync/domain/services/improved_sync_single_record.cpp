// The single-record push and the failed outbox entries.

#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/data_sync/domain/services/improved_sync_engine.h"
#include "core/sync/outbox_delivery.h"
#include "core/sync/outgoing_row.h"

#include "core/registers/register_audit.h"
#include "core/sync/local_record_marks.h"
#include "core/sync/act_number_clash.h"

#include <QNetworkInformation>
#include <QRandomGenerator>
#include <QUuid>
#include <QTimeZone>
#include <algorithm>
#include <coroutine>

#include "core/composition/feature_registry.h"
#include "core/error/exceptions.h"
#include "features/backup/data/quick_backup_service.h"
#include "features/monitoring/data/monitoring_service.h"
#include "core/sync/change_time.h"
#include "core/sync/outbox_backfill.h"
#include "core/sync/outbox_writer.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/kind_roles.h"
#include "data/remote/postgrest_api.h"
#include "core/sync/sync_tables.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/supabase_client.h"
#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/table_info.h"
#include "platform/system/log.h"
#include <QCoreApplication>
namespace sarvel {

namespace sql = platform::sql;
using namespace sync_engine;

// ---- single record and failed entries ------------------------------------------------

QCoro::Task<std::optional<Json>> ImprovedSyncService::getRecordPayloadForSync(QString tableName, QString recordId) {
  // The newest queued payload wins over the stored row, whatever its table; this list only limits
  // which tables may be read directly when no usable payload is queued. A table that is not listed
  // and has no outbox entry for the record gives none.
  static const QStringList kReadable = {
      QStringLiteral("funerals"), QStringLiteral("baptisms"), QStringLiteral("confirmations"),
      QStringLiteral("first_communions"), QStringLiteral("marriages"), QStringLiteral("intentions"),
      QStringLiteral("masses"), QStringLiteral("priests"), QStringLiteral("families"),
      QStringLiteral("family_members"), QStringLiteral("parish_configurations"), QStringLiteral("intention_types"),
      QStringLiteral("offerings"), QStringLiteral("offering_categories"), QStringLiteral("mass_schedules"),
      QStringLiteral("family_card_versions"), QStringLiteral("family_card_people"),
      QStringLiteral("family_card_couples"), QStringLiteral("family_card_children"),
      QStringLiteral("family_card_other_residents")};
  auto database = live()->read(appDatabaseProvider);
  try {
    // Status is not filtered, so the payload of a failed entry counts as well. The rowid settles
    // equal times: of two entries with the same created_at and rowids 7 and 9, the one with 9 is
    // taken.
    auto reading = database->customSelect(
        QStringLiteral("SELECT payload_json FROM sync_outbox WHERE table_name = ? AND record_id = ? "
                       "ORDER BY created_at DESC, rowid DESC LIMIT 1"),
        {sql::SqlValue(tableName), sql::SqlValue(recordId)});
    const auto rows = co_await reading;
    // A null, empty or unparsable payload, like a failed query, does not end the search: control
    // falls through to the table read.
    if (!rows.empty() && rows.row(0).at(0).isText() && !rows.row(0).at(0).text().isEmpty()) {
      if (auto payload = engineParseObject(rows.row(0).at(0).text())) {
        payload->erase("request_id");
        co_return payload;
      }
    }
  } catch (...) {
  }
  if (!kReadable.contains(tableName)) co_return std::nullopt;
  try {
    const auto *info = sync::syncedTableInfo(tableName);
    if (!info) co_return std::nullopt;
    auto reading = database->customSelect(QStringLiteral("SELECT * FROM ") + sql::quoteIdentifier(info->sqlName()) +
                                              QStringLiteral(" WHERE id = ? LIMIT 1"),
                                          {sql::SqlValue(recordId)});
    const auto rows = co_await reading;
    if (rows.empty()) co_return std::nullopt;
    const auto r = rows.row(0);
    Json row = Json::object();
    for (const auto &column : info->columns()) {
      const auto *cell = r.value(column.sqlName);
      // A null column keeps its key with a null value, so at this step an emptied column stays
      // distinct from one the table does not have.
      if (!cell || cell->isNull()) {
        row[column.sqlName.toStdString()] = nullptr;
        continue;
      }
      switch (column.kind) {
        case sql::ColumnKind::Boolean:
          // Integers stand for booleans here: 0 is false, any other integer is true, and a cell of
          // another type is false.
          row[column.sqlName.toStdString()] = cell->isInteger() && cell->integer() != 0;
          break;
        case sql::ColumnKind::DateTime:
          // The cell goes from seconds to the milliseconds that outgoingRow expects in a date
          // column: 90 becomes 90000. A cell that is not an integer gives 0, the epoch.
          row[column.sqlName.toStdString()] = cell->isInteger() ? cell->integer() * 1000 : 0;
          break;
        default:
          if (cell->isInteger()) row[column.sqlName.toStdString()] = cell->integer();
          else if (cell->isReal()) row[column.sqlName.toStdString()] = cell->real();
          else row[column.sqlName.toStdString()] = engineTextOfCell(*cell).toStdString();
      }
    }
    row.erase("rowid");
    row["id"] = recordId.toStdString();
    Json prepared = sync::preparePayloadForSupabase(sync::mapKeysToSnakeCase(row));
    OutboxWriter::stripPaymentKeys(info->sqlName(), prepared);
    co_return prepared;
  } catch (...) {
    // A failed read gives none just as an absent row does, so syncSingleRecord logs the record as
    // not found and sends nothing.
    co_return std::nullopt;
  }
}

// Sends one record at once, outside the outbox run, then marks the entries it had before the send.
// True means that the back end stored the whole row and the marking finished. An exception on the
// way is logged, reported and turned into false, so callers need not catch it.
QCoro::Task<bool> ImprovedSyncService::syncSingleRecord(QString recordId, QString tableName) {
  if (ended()) co_return false;
  // The coroutine holds its own reference, so the engine outlives each suspension even if its last
  // outside owner lets go meanwhile.
  auto self = shared_from_this();
  try {
    auto loading = getRecordPayloadForSync(tableName, recordId);
    const auto payload = co_await loading;
    if (!payload) {
      logSync(QStringLiteral("{\"sync\":\"single_record_not_found\",\"table\":\"%1\",\"id\":%2}")
                  .arg(tableName, engineQuoted(recordId)));
      co_return false;
    }
    auto resolving = getCurrentParishId();
    const QString parishId = (co_await resolving).value_or(QString());
    // The record's entries as they are before the send: only these, unchanged,
    // are marked sent afterwards, so a save made meanwhile stays queued.
    auto outbox = live()->read(appDatabaseProvider);
    auto listing = outbox->customSelect(
        QStringLiteral("SELECT id, payload_json, retries FROM sync_outbox WHERE table_name = ? AND record_id = ?"),
        {sql::SqlValue(tableName), sql::SqlValue(recordId)});
    const auto entryRows = co_await listing;
    std::vector<Entry> entriesBefore;
    for (int i = 0; i < entryRows.rowCount(); ++i) {
      const auto r = entryRows.row(i);
      entriesBefore.push_back(Entry{engineTextOfCell(r.at(0)), tableName, recordId,
                                    r.at(1).isText() ? r.at(1).text() : QString(),
                                    r.at(2).isInteger() ? r.at(2).integer() : 0, QString()});
    }
    // What went out guards the row's mark, as after any push.
    entriesBefore.push_back(Entry{QString(), tableName, recordId, QString::fromStdString(payload->dump()), 0, QString()});
    auto api = live()->read(postgrestApiProvider);
    std::vector<Json> rows;
    rows.push_back(sync::outgoingRow(*payload, tableName, parishId));
    auto sending = api->upsert(tableName, std::move(rows));
    const UpsertReport report = co_await sending;
    // An upsert can return normally although a row was refused or lost a column the back end does
    // not know, so the report is checked. Throwing here skips the marking, and the entries are not
    // taken for sent.
    if (!report.complete()) throw ServerException(QStringLiteral("row not stored whole by the back end"));
    sync::Delivery delivery;
    delivery.delivered.insert(recordId);
    delivery.changedAt = report.changedAt;
    delivery.countsAttempt = false;
    auto marking = markDelivered(tableName, std::move(entriesBefore), std::move(delivery), parishId);
    co_await marking;
    live()->notifier(syncStatusProvider).recordOutboxProcessed(1);
    callTablePushed(tableName, 1);
    // The row is delivered and marked by now; without this inner catch a failed snapshot would
    // reach the outer one and return false for a record that was sent.
    try {
      auto snapshot = snapshotPending();
      co_await snapshot;
    } catch (...) {
    }
    logSync(QStringLiteral("{\"sync\":\"single_record_synced\",\"table\":\"%1\",\"id\":%2}").arg(tableName, engineQuoted(recordId)));
    co_return true;
  } catch (...) {
    const QString text = engineErrorText(std::current_exception());
    logSync(QStringLiteral("{\"sync\":\"single_record_error\",\"table\":\"%1\",\"id\":%2,\"error\":%3}")
                .arg(tableName, engineQuoted(recordId), engineQuoted(text)));
    reportError(text, QStringLiteral("Single record sync failed for ") + tableName + QStringLiteral(" (") + recordId +
                          QStringLiteral(")"));
  }
  co_return false;
}

// Puts every failed entry back in the queue with its attempts at zero and runs the outbox at once.
// The result counts what that run sent, which can include entries that were queued already and can
// be lower than the number revived.
QCoro::Task<qint64> ImprovedSyncService::retryAllFailedOutboxItems() {
  if (ended()) co_return 0;
  auto self = shared_from_this();
  auto database = live()->read(appDatabaseProvider);
  auto reviving = database->customStatement(
      QStringLiteral("UPDATE sync_outbox SET status = 'queued', retries = 0 WHERE status = 'error'"));
  co_await reviving;
  // The breaker is reset before the run, so that failures counted earlier do not hold back the
  // revived entries.
  live()->read(syncCircuitBreakerProvider)->reset();
  auto running = processOutbox();
  const qint64 sent = co_await running;
  co_return sent;
}

// Only the outbox is touched: the records' local rows keep their state, but the changes held in
// the failed entries are no longer queued for sending.
QCoro::Task<> ImprovedSyncService::clearAllFailedOutboxItems() {
  if (ended()) co_return;
  auto self = shared_from_this();
  auto database = live()->read(appDatabaseProvider);
  auto clearing = database->customStatement(QStringLiteral("DELETE FROM sync_outbox WHERE status = 'error'"));
  co_await clearing;
  auto counting = database->customSelect(QStringLiteral("SELECT COUNT(*) FROM sync_outbox WHERE status = 'queued'"));
  const auto rows = co_await counting;
  const qint64 queued = rows.empty() ? 0 : rows.row(0).at(0).integer();
  // The error count is 0 because the failed entries were just deleted; the queued ones are counted
  // anew, so both figures are replaced together.
  live()->notifier(syncStatusProvider).recordOutboxSnapshot(queued, 0);
}

}  // namespace sarvel
