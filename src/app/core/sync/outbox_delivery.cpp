#include "core/sync/outbox_delivery.h"

#include <algorithm>

#include "core/sync/outbox_backfill.h"
#include "core/sync/outgoing_row.h"
#include "core/sync/sync_tables.h"
#include "data/remote/postgrest_api.h"
#include "platform/sql/connection.h"
#include "platform/sql/table_info.h"

namespace sarvel::sync {

namespace sql = platform::sql;

namespace {

std::optional<Json> parsedObject(const QString &text) {
  if (text.isEmpty()) return std::nullopt;
  try {
    Json j = json::parse(text.toUtf8());
    if (j.is_object()) return j;
  } catch (...) {
  }
  return std::nullopt;
}

bool truthy(const Json &v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number_integer()) return v.get<qint64>() == 1;
  if (v.is_string()) return v.get<std::string>() == "true";
  return false;
}

QString cellText(const sql::SqlValue &v) {
  if (v.isText()) return v.text();
  if (v.isInteger()) return QString::number(v.integer());
  return {};
}

}  // namespace

std::vector<OutboxEntry> pendingEntriesOn(sql::Connection &c, const QString &table, const QStringList &recordIds,
                                          bool rowsWithoutEntry) {
  std::vector<OutboxEntry> out;
  if (recordIds.isEmpty()) return out;
  QSet<QString> found;
  constexpr qsizetype kPart = 400;
  for (qsizetype start = 0; start < recordIds.size(); start += kPart) {
    const QStringList part = recordIds.mid(start, kPart);
    QString marks;
    std::vector<sql::SqlValue> args{sql::SqlValue(table)};
    for (const auto &id : part) {
      marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
      args.emplace_back(id);
    }
    const auto rows = c.select(QStringLiteral("SELECT id, record_id, payload_json, retries, status FROM sync_outbox "
                                              "WHERE table_name = ? AND status IN ('queued', 'error') AND record_id IN (") +
                                   marks + QStringLiteral(") ORDER BY created_at ASC, rowid ASC"),
                               args);
    for (int i = 0; i < rows.rowCount(); ++i) {
      const auto r = rows.row(i);
      OutboxEntry e;
      e.id = cellText(r.at(0));
      e.table = table;
      e.recordId = cellText(r.at(1));
      e.payloadJson = r.at(2).isText() ? r.at(2).text() : QString();
      e.retries = r.at(3).isInteger() ? r.at(3).integer() : 0;
      e.status = cellText(r.at(4));
      found.insert(e.recordId);
      out.push_back(std::move(e));
    }
  }
  for (const auto &id : recordIds) {
    if (!rowsWithoutEntry || found.contains(id)) continue;
    const auto stored = storedRowPayload(c, table, id);
    if (!stored) continue;
    // As the back-fill queues it: the row's map under snake_case keys.
    const Json row = sarvel::mapKeysToSnakeCase(*stored);
    if (truthy(row.value("is_synced", Json(false)))) continue;
    found.insert(id);
    out.push_back(OutboxEntry{QString(), table, id, QString::fromStdString(row.dump()), 0, QString()});
  }
  // In the order of the ids asked for; a record's own entries in queue order.
  QHash<QString, qsizetype> at;
  for (qsizetype i = 0; i < recordIds.size(); ++i)
    if (!at.contains(recordIds[i])) at.insert(recordIds[i], i);
  std::stable_sort(out.begin(), out.end(), [&at](const OutboxEntry &a, const OutboxEntry &b) {
    return at.value(a.recordId) < at.value(b.recordId);
  });
  return out;
}

std::vector<Json> outgoingRowsOf(const std::vector<OutboxEntry> &entries, const QString &table,
                                 const QString &parishId, QStringList &sentIds) {
  std::vector<Json> rows;
  rows.reserve(entries.size());
  // One row per record, its last entry: an upsert may name a row once.
  QHash<QString, std::size_t> last;
  for (std::size_t i = 0; i < entries.size(); ++i) last.insert(entries[i].recordId, i);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto &e = entries[i];
    if (last.value(e.recordId) != i) continue;
    auto payload = parsedObject(e.payloadJson);
    if (!payload) continue;
    try {
      rows.push_back(outgoingRow(*payload, table, parishId));
      sentIds << e.recordId;
    } catch (...) {
    }
  }
  return rows;
}

Delivery deliveryOf(const UpsertReport &report, const QStringList &sentIds, const std::vector<OutboxEntry> &entries) {
  Delivery out;
  const QStringList undelivered = report.undeliveredRowIds();
  for (const auto &id : sentIds) (undelivered.contains(id) ? out.refused : out.delivered).insert(id);
  // An entry that did not decode never reached the back end: it is not marked sent.
  for (const auto &e : entries)
    if (!sentIds.contains(e.recordId)) out.refused.insert(e.recordId);
  out.changedAt = report.changedAt;
  return out;
}

qint64 markDeliveredOn(sql::Connection &c, const QString &table, const std::vector<OutboxEntry> &entries,
                       const Delivery &delivery, const QString &parishId) {
  const auto *info = syncedTableInfo(table);
  // The payload that went out per record: the revision and deletion state it
  // carried guard the local mark (a deletion made meanwhile keeps the row's
  // revision and must not be marked delivered).
  QHash<QString, std::optional<qint64>> sentRevision;
  QHash<QString, std::optional<bool>> sentDeleted;
  for (const auto &e : entries) {
    const auto payload = parsedObject(e.payloadJson);
    std::optional<qint64> rev;
    if (payload && payload->contains("revision") && (*payload)["revision"].is_number_integer())
      rev = (*payload)["revision"].get<qint64>();
    std::optional<bool> gone;
    if (payload && payload->contains("is_deleted")) gone = truthy((*payload)["is_deleted"]);
    sentRevision[e.recordId] = rev;  // the last entry of a record is the one sent
    sentDeleted[e.recordId] = gone;
  }
  qint64 localMarked = 0;
  c.execute(QStringLiteral("BEGIN;"));
  try {
    QSet<QString> current, withoutEntry;
    // An entry is marked only while it still holds the request that went out:
    // a save made meanwhile refreshed it, and it stays queued. A row sent
    // without an entry is marked under its own guards only.
    for (const auto &e : entries) {
      const bool ok = delivery.delivered.contains(e.recordId);
      if (!ok && !delivery.refused.contains(e.recordId)) continue;
      if (e.id.isEmpty()) {
        if (ok) {
          current.insert(e.recordId);
          withoutEntry.insert(e.recordId);
        }
        continue;
      }
      const qint64 n = c.execute(
          QStringLiteral("UPDATE sync_outbox SET status = ?, retries = ? WHERE id = ? AND payload_json = ? AND "
                         "status IN ('queued', 'error')"),
          {sql::SqlValue(ok ? QStringLiteral("sent") : QStringLiteral("error")),
           sql::SqlValue(delivery.countsAttempt ? e.retries + 1 : e.retries), sql::SqlValue(e.id),
           sql::SqlValue(e.payloadJson)});
      if (ok && n > 0) current.insert(e.recordId);
      else if (ok) current.remove(e.recordId);
    }
    if (info) {
      const QString quoted = sql::quoteIdentifier(info->sqlName());
      const bool fillParish = !parishId.isEmpty() && info->sqlName() != QLatin1String("parishes") &&
                              info->column(QStringLiteral("parish_id"));
      for (const auto &id : current) {
        QString statement = QStringLiteral("UPDATE ") + quoted + QStringLiteral(" SET is_synced = 1");
        std::vector<sql::SqlValue> args;
        if (fillParish) {
          statement += QStringLiteral(", parish_id = CASE WHEN parish_id IS NULL OR parish_id IN ('', 'default') "
                                      "THEN ? ELSE parish_id END");
          args.emplace_back(parishId);
        }
        // The back end stamps its own clock on every write; the sender keeps that stamp as every copy does.
        if (const QDateTime changed = delivery.changedAt.value(id);
            changed.isValid() && info->column(QStringLiteral("updated_at"))) {
          statement += QStringLiteral(", updated_at = ?");
          args.emplace_back(changed);
        }
        statement += QStringLiteral(" WHERE id = ?");
        args.emplace_back(id);
        // A row sent without an entry and synchronised since has nothing left to mark.
        if (withoutEntry.contains(id)) statement += QStringLiteral(" AND is_synced = 0");
        const auto rev = sentRevision.value(id);
        if (rev && info->column(QStringLiteral("revision"))) {
          statement += QStringLiteral(" AND revision = ?");
          args.emplace_back(*rev);
        }
        const auto gone = sentDeleted.value(id);
        if (gone && info->column(QStringLiteral("is_deleted"))) {
          statement += QStringLiteral(" AND is_deleted = ?");
          args.emplace_back(*gone);
        }
        localMarked += c.execute(statement, args);
      }
    }
    c.execute(QStringLiteral("COMMIT;"));
  } catch (...) {
    if (c.inTransaction()) c.execute(QStringLiteral("ROLLBACK;"));
    throw;
  }
  return localMarked;
}

}  // namespace sarvel::sync
