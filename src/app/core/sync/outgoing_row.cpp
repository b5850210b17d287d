/*
 * Turns an outbox payload into the JSON row the back end takes. outgoingRow prepares the payload
 * and settles its date-time values, backendRow then applies the table's column names and sending
 * rules, and editPatchOf runs both in that order before it drops keys. The order matters because
 * backendRow converts no integer dates itself. Nothing is kept between calls.
 */
#include "core/sync/outgoing_row.h"

#include <QDateTime>
#include <QTimeZone>

#include "core/sync/outbox_writer.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/sync/sync_tables.h"
#include "platform/sql/table_info.h"

namespace sarvel::sync {

Json outgoingRow(const Json &payload, const QString &table, const QString &parishId) {
  Json prepared = preparePayloadForSupabase(payload, table, parishId);
  OutboxWriter::stripPaymentKeys(table, prepared);
  if (const auto *info = syncedTableInfo(table)) {
    for (const auto &column : info->columns()) {
      if (column.kind != platform::sql::ColumnKind::DateTime) continue;
      const auto it = prepared.find(column.sqlName.toStdString());
      // Only integers are converted, read as milliseconds since the epoch; text and null pass
      // through untouched.
      if (it == prepared.end() || !it->is_number_integer()) continue;
      *it = isoUtcText(QDateTime::fromMSecsSinceEpoch(it->get<qint64>(), QTimeZone::utc())).toStdString();
    }
  }
  return prepared;
}

Json backendRow(const QString &table, const Json &row, const QString &deviceId) {
  Json out = SyncSchemaMapper::mapLocalToRemote(table, row);
  if (table != QLatin1String("support_tickets")) {
    // An absent or null author falls back to deviceId.
    const bool own = row.is_object() && row.contains("updated_by") && !row["updated_by"].is_null();
    out["updated_by"] = own ? row["updated_by"] : Json(deviceId.toStdString());
  } else {
    out.erase("updated_by");
  }
  if (table == QLatin1String("marriages")) {
    // The mapper has already filled this key, but it may have copied a created_at that is not
    // text. Such a value fails this test, and a numeric created_at fails the next one too, so the
    // current time is sent.
    const Json &date = out["marriage_date"];
    if (!(date.is_string() && !date.get_ref<const std::string &>().empty())) {
      const bool created = out.contains("created_at") && out["created_at"].is_string() &&
                           !out["created_at"].get_ref<const std::string &>().empty();
      out["marriage_date"] = created ? out["created_at"] : Json(SyncSchemaMapper::nowIsoUtc().toStdString());
    }
  }
  // A deletion sends the deletion's columns only: the back end keeps the
  // record's values as they were, and no default filled in on the way
  // (a marriage date, an empty place) overwrites them.
  if (table != QLatin1String("parishes") && out.contains("is_deleted") &&
      (out["is_deleted"] == true || out["is_deleted"] == 1 || out["is_deleted"] == "true")) {
    Json narrowed = Json::object();
    for (const char *k : {"id", "parish_id", "is_deleted", "deleted_at", "updated_at", "updated_by", "revision"})
      if (out.contains(k)) narrowed[k] = out[k];
    // The flag may have come as 1 or "true"; it leaves as a boolean.
    narrowed["is_deleted"] = true;
    return narrowed;
  }
  if (table == QLatin1String("parishes")) {
    Json rebuilt = Json::object();
    for (const char *k : {"id", "name", "created_at", "updated_at"})
      if (out.contains(k)) rebuilt[k] = out[k];
    // A null or empty pastor_id is left out of the row instead of being sent.
    if (out.contains("pastor_id") && out["pastor_id"].is_string() &&
        !out["pastor_id"].get_ref<const std::string &>().empty())
      rebuilt["pastor_id"] = out["pastor_id"];
    out = std::move(rebuilt);
  }
  return out;
}

Json editPatchOf(const QString &table, const Json &payload, std::initializer_list<const char *> also) {
  // The empty device id does no harm, as updated_by is erased below. A deleted record, parishes
  // aside, ends as an empty patch: each key of the narrowed row is in the erased list.
  Json patch = backendRow(table, outgoingRow(payload, table), QString());
  for (const char *key :
       {"id", "parish_id", "is_deleted", "deleted_at", "revision", "created_at", "updated_at", "updated_by"})
    patch.erase(key);
  for (const char *key : also) patch.erase(key);
  return patch;
}

}  // namespace sarvel::sync
