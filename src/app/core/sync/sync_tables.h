#pragma once

// The synchronised tables as the engine knows them: their order of pull and
// push and their schema descriptions. Table names that reach SQL come from
// here only, never from an outbox entry, a message or a remote row.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/json/json.h"

namespace sarvel::platform::sql {
class TableInfo;
}

namespace sarvel::sync {

// The 25 synchronised tables in schema order (the pull's order).
const QStringList &syncedTablesInSchemaOrder();
// The same tables in the push order.
const QStringList &pushTableOrder();
// The schema of a synchronised table, compared without regard to case;
// nullptr for any other name.
const platform::sql::TableInfo *syncedTableInfo(const QString &name);
// The table's own name when it is synchronised (any letter case given), else empty.
QString syncedTableName(const QString &name);
bool isParishTable(const QString &table);

// Payload preparation for the back end: snake_case keys, UTC date texts,
// bookkeeping keys dropped, the current parish in a placeholder parish_id.
QString camelToSnake(const QString &text);
Json mapKeysToSnakeCase(const Json &map);
Json preparePayloadForSupabase(const Json &payload, const QString &tableName = {},
                               const QString &currentParishId = {});
// The text as a JSON string literal (quotes included).
QString escapeJson(const QString &text);
// ISO 8601 in UTC with milliseconds (microseconds only when not zero) and "Z".
QString isoUtcText(const QDateTime &instant);

}  // namespace sarvel::sync
