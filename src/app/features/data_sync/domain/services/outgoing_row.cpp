/*
 * Turns a local payload into the row the back end gets, without payment keys and with dates as
 * text, and derives from that same row the patch of an edit by removing the keys an edit must not
 * carry.
 */
#include "features/data_sync/domain/services/outgoing_row.h"

#include <QDateTime>
#include <QTimeZone>

#include "core/sync/outbox_writer.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/data_sync/domain/services/sync_tables.h"
#include "platform/sql/table_info.h"

namespace sarvel::sync {

Json outgoingRow(const Json &payload, const QString &table, const QString &parishId) {
  Json prepared = preparePayloadForSupabase(payload, table, parishId);
  OutboxWriter::stripPaymentKeys(table, prepared);
  if (const auto *info = syncedTableInfo(table)) {
    for (const auto &column : info->columns()) {
      if (column.kind != platform::sql::ColumnKind::DateTime) continue;
      const auto it = prepared.find(column.sqlName.toStdString());
      // Integer dates are read as milliseconds since the epoch: 90000 becomes the UTC text for a
      // minute and a half past it. Text and null stay as they are.
      if (it == prepared.end() || !it->is_number_integer()) continue;
      *it = isoUtcText(QDateTime::fromMSecsSinceEpoch(it->get<qint64>(), QTimeZone::utc())).toStdString();
    }
  }
  return prepared;
}

Json editPatchOf(const QString &table, const Json &payload, std::initializer_list<const char *> also) {
  Json patch = SupabasePostgrestApi::prepareRowForUpsert(table, outgoingRow(payload, table), QString());
  for (const char *key :
       {"id", "parish_id", "is_deleted", "deleted_at", "revision", "created_at", "updated_at", "updated_by"})
    patch.erase(key);
  // Callers can withhold further keys; naming an absent one does nothing.
  for (const char *key : also) patch.erase(key);
  return patch;
}

}  // namespace sarvel::sync
