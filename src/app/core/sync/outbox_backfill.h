#pragma once

// The outbox back-fill of the schema upgrade: one queued outbox entry for
// every row of the synchronised tables that is not synchronised and whose
// record has no entry at all yet ("queued", "error" or "sent").

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/json/json.h"

namespace sarvel::platform::sql {
class Connection;
}
namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

// The tables, in processing order.
const QStringList &outboxBackfillTables();

// Runs on the connection itself, so the upgrade can call it while the file
// opens. Returns how many entries it queued; the first failure (a missing
// table or column, an unreadable row) is thrown, the entries queued before
// it stay.
// unqueued: the caller knows that no record of these tables has an entry
// (a replacement has just emptied the outbox and queued only records it
// deleted), so none is looked for.
qint64 runOutboxBackfill(platform::sql::Connection &connection, bool unqueued = false);
// The same on an open database, on its worker.
QCoro::Task<qint64> runOutboxBackfill(std::shared_ptr<data::local::AppDatabase> database);

// The engine's payload preparation, applied to each row map (snake_case
// keys) before the queue's keys are added.
using EnginePayloadPreparation = std::function<Json(const Json &rowMap)>;

// The tables of the engine's back-fill: the upgrade's and first_communions.
const QStringList &engineBackfillTables();

// The engine's back-fill: deletes every "sent" entry, then per table queues
// an entry for each unsynchronised row without a "queued" one (its "error"
// entries are deleted first), with the current parish put into an empty,
// "default" or "local" parish_id; one insert batch per table. Logs
// {"sync":"backfill_done","count":N} when it queued any; a table's error
// ends it (earlier tables keep their entries).
QCoro::Task<qint64> backfillOutboxForEngine(std::shared_ptr<data::local::AppDatabase> database,
                                            QString currentParishId, EnginePayloadPreparation prepare = {});

// One stored row of a synchronised table as the back-fill queues it (every
// column under its local name, without rowid); none when the row or the
// table is unknown.
std::optional<Json> storedRowPayload(platform::sql::Connection &connection, const QString &tableName,
                                     const QString &recordId);

// Row keys in snake case: keys that begin with "_", hold a "_" or are all
// one letter case stay; others get "_" before each inner capital and are
// lower-cased. A later key that lands on an earlier one replaces its value
// in place.
QString camelToSnake(const QString &key);
Json mapKeysToSnakeCase(const Json &row);

}  // namespace sarvel
