// The pull: each table's changes since its mark, applied on the database
// worker under the revision rule, and the parish mirror after it.

#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/data_sync/domain/services/improved_sync_engine.h"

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

namespace {

// A column's value as the local table stores it; throws for an unreadable date.
sql::SqlValue engineCellValue(const sql::ColumnInfo &column, const Json &value) {
  if (value.is_null()) return sql::SqlValue();
  switch (column.kind) {
    case sql::ColumnKind::DateTime: {
      if (value.is_string()) {
        const QDateTime t = sql::parseIso(QString::fromStdString(value.get<std::string>()));
        if (!t.isValid())
          throw CacheException(QStringLiteral("unreadable date-time in ") + column.sqlName + QStringLiteral(": ") +
                               QString::fromStdString(value.get<std::string>()));
        return sql::SqlValue(t);
      }
      if (value.is_number_integer()) return sql::SqlValue(qint64(value.get<qint64>() / 1000));
      break;
    }
    case sql::ColumnKind::Boolean:
      if (value.is_boolean()) return sql::SqlValue(value.get<bool>());
      if (value.is_number_integer()) return sql::SqlValue(value.get<qint64>() != 0);
      if (value.is_string()) {
        const QString t = QString::fromStdString(value.get<std::string>());
        return sql::SqlValue(t.toLower() == QLatin1String("true") || t == QLatin1String("1"));
      }
      break;
    default:
      break;
  }
  if (value.is_structured()) return sql::SqlValue(QString::fromStdString(value.dump()));
  if (value.is_boolean()) return sql::SqlValue(value.get<bool>());
  if (value.is_number_integer()) return sql::SqlValue(value.get<qint64>());
  if (value.is_number_float()) return sql::SqlValue(value.get<double>());
  if (value.is_string()) return sql::SqlValue(QString::fromStdString(value.get<std::string>()));
  return sql::SqlValue();
}

// ---- applying pulled rows (on the database worker) --------------------------------

struct EngineAuditUser {
  QString id;
  QString email;
};

struct EngineApplyInput {
  QString table;
  std::vector<Json> rows;  // as the back end sent them; taken over by the worker
  QString parishId;
  EngineAuditUser user;
};

struct EngineApplyOutput {
  PulledTableOutcome outcome;
  QStringList lines;
  QDateTime newest;  // the newest updated_at among the rows
  // The oldest updated_at among the rows that could not be stored: the
  // table's mark stays before it, so that the next pull fetches them again.
  std::optional<QDateTime> oldestSkipped;
  // Skipped for a foreign key: a parent not stored yet, worth a retry in the same run.
  bool skippedForReference = false;
};

using EngineColumns = std::vector<std::pair<const sql::ColumnInfo *, sql::SqlValue>>;

EngineColumns engineColumnValues(const sql::TableInfo &info, const Json &row) {
  EngineColumns out;
  bool syncedGiven = false;
  for (auto it = row.begin(); it != row.end(); ++it) {
    const auto *column = info.column(QString::fromStdString(it.key()));
    if (!column || column->neverImported) continue;
    // Values cleared on the back end clear the local copy, where the column may be empty.
    if (it.value().is_null() && !column->nullable) continue;
    if (column->sqlName == QLatin1String("is_synced")) {
      syncedGiven = true;
      continue;
    }
    out.emplace_back(column, engineCellValue(*column, it.value()));
  }
  (void)syncedGiven;
  // A stored remote copy is synchronised, whatever the back end keeps in its column.
  if (const auto *synced = info.column(QStringLiteral("is_synced"))) out.emplace_back(synced, sql::SqlValue(true));
  return out;
}

bool engineHasColumn(const EngineColumns &values, const QString &name) {
  for (const auto &v : values)
    if (v.first->sqlName == name) return true;
  return false;
}

// The value a new local row gets for a required column the received row
// lacks: the empty value of its kind. None for a date-time, which has no
// sensible empty value: such a row stays unstored and is fetched again.
std::optional<sql::SqlValue> engineLocalDefault(const sql::ColumnInfo &column) {
  switch (column.kind) {
    case sql::ColumnKind::Text:
      return sql::SqlValue(QString());
    case sql::ColumnKind::Integer:
      return sql::SqlValue(qint64(0));
    case sql::ColumnKind::Real:
      return sql::SqlValue(0.0);
    case sql::ColumnKind::Boolean:
      return sql::SqlValue(false);
    case sql::ColumnKind::DateTime:
      break;
  }
  return std::nullopt;
}

void engineParishDefaults(const sql::TableInfo &info, EngineColumns &values, const QString &parishId) {
  const auto add = [&](const char *name, sql::SqlValue v) {
    const auto *column = info.column(QString::fromLatin1(name));
    if (column && !engineHasColumn(values, column->sqlName)) values.emplace_back(column, std::move(v));
  };
  const QDateTime now = platform::system::nowUtc();
  add("is_deleted", sql::SqlValue(false));
  add("created_at", sql::SqlValue(now));
  add("updated_at", sql::SqlValue(now));
  add("revision", sql::SqlValue(qint64(0)));
  add("city", sql::SqlValue(QString()));
  add("postal_code", sql::SqlValue(QString()));
  add("name", sql::SqlValue(QString()));
  if (!parishId.isEmpty()) add("parish_id", sql::SqlValue(parishId));
}

// A column's key in the audit text: its name in camel case.
std::string engineAuditKey(const QString &column) {
  QString key;
  bool upper = false;
  for (const QChar ch : column) {
    if (ch == QLatin1Char('_')) {
      upper = true;
      continue;
    }
    key += upper ? ch.toUpper() : ch;
    upper = false;
  }
  return key.toStdString();
}

// The audit text of a register row (remote row or local row read before):
// the columns of its kind's roles that name the act.
QString engineAuditText(const QString &table, const std::function<QString(const char *)> &value) {
  Json j = Json::object();
  const data::local::KindRoles *roles = data::local::kindRolesOf(table);
  if (!roles) return QString::fromStdString(j.dump());
  const auto put = [&j, &value](const std::string &key, const QString &column) {
    j[key] = value(column.toLatin1().constData()).toStdString();
  };
  const auto person = [&value, roles] {
    return (value(roles->firstName.toLatin1().constData()) + QLatin1Char(' ') +
            value(roles->lastName.toLatin1().constData()))
        .toStdString();
  };
  if (table == QLatin1String("baptisms")) {
    put(engineAuditKey(roles->actNumber), roles->actNumber);
    j["baptized"] = person();
    put(engineAuditKey(roles->mainDate), roles->mainDate);
  } else if (table == QLatin1String("marriages")) {
    put(engineAuditKey(roles->actNumber), roles->actNumber);
  } else if (table == QLatin1String("funerals")) {
    put(engineAuditKey(roles->mainDate), roles->mainDate);
    j["deceased"] = person();
  } else if (table == QLatin1String("confirmations")) {
    put(engineAuditKey(roles->actNumber), roles->actNumber);
    j["bookNumber"] = value("book_number").toStdString();
    j["pageNumber"] = value("page_number").toStdString();
    j["entryNumber"] = value("entry_number_in_book").toStdString();
  }
  return QString::fromStdString(j.dump());
}

bool engineAudited(const QString &table) {
  return table == QLatin1String("baptisms") || table == QLatin1String("marriages") ||
         table == QLatin1String("funerals") || table == QLatin1String("confirmations");
}

bool engineIsConstraintFailure(const std::exception &e) {
  const QString text = QString::fromUtf8(e.what()).toLower();
  return text.contains(QLatin1String("constraint"));
}

// One row under the revision rule; lines collects the diagnostic lines.
void engineApplyRow(sql::Connection &c, const sql::TableInfo &info, const Json &row, const EngineApplyInput &in,
                    EngineApplyOutput &out) {
  const QString table = info.sqlName();
  const QString quoted = sql::quoteIdentifier(table);
  const QString id = engineIdOf(row);
  EngineColumns values = engineColumnValues(info, row);
  if (table == QLatin1String("parishes")) engineParishDefaults(info, values, in.parishId);

  if (!id.isEmpty()) {
    const qint64 remoteRev = engineRevisionOf(row);
    const auto pending = c.select(QStringLiteral("SELECT id, status, retries, created_at, payload_json FROM sync_outbox "
                                                 "WHERE table_name = ? AND record_id = ? AND status IN ('queued', 'error') "
                                                 "LIMIT 1"),
                                  {sql::SqlValue(table), sql::SqlValue(id)});
    if (!pending.empty()) {
      const auto entry = pending.row(0);
      const Json payload = engineParseObject(engineTextOfCell(entry.at(4))).value_or(Json::object());
      const qint64 localRev = engineRevisionOf(payload);
      bool remoteWins = remoteRev > localRev;
      if (remoteRev == localRev) {
        const QString status = entry.at(1).isText() ? entry.at(1).text() : QString();
        const qint64 retries = entry.at(2).isInteger() ? entry.at(2).integer() : 0;
        if (status == QLatin1String("error") && retries >= 3) {
          remoteWins = true;
        } else {
          // Instants to the millisecond: an edit made in the same second as the
          // remote one still counts as the later one when it is.
          const auto remoteTime = sync::rowChangeTime(row);
          std::optional<QDateTime> localTime = sync::pendingChangeTime(payload);
          // A payload without a time of its own (a priest's) is placed by the
          // moment it was queued, to the millisecond; the entry's created_at
          // keeps whole seconds only.
          if (!localTime) localTime = sync::changeTimeOf(payload, "_queued_at");
          if (!localTime && entry.at(3).isInteger()) localTime = sql::fromStoredSeconds(entry.at(3).integer());
          remoteWins = remoteTime && (!localTime || sync::isLaterChange(*remoteTime, *localTime));
        }
      }
      if (!remoteWins) return;
      out.lines << QStringLiteral("{\"sync\":\"conflict_remote_wins\",\"table\":\"%1\",\"id\":%2,\"remoteRev\":%3,"
                                  "\"localRev\":%4}")
                       .arg(table, engineQuoted(id))
                       .arg(remoteRev)
                       .arg(localRev);
      c.execute(QStringLiteral("DELETE FROM sync_outbox WHERE id = ?"), {entry.at(0)});
    } else {
      try {
        const auto local = c.select(QStringLiteral("SELECT revision, updated_at, created_at, is_synced FROM ") + quoted +
                                        QStringLiteral(" WHERE id = ? LIMIT 1"),
                                    {sql::SqlValue(id)});
        const bool synced = !local.empty() && local.row(0).at(3).isInteger() && local.row(0).at(3).integer() != 0;
        // The back end never goes below a revision it took: a delivered row
        // newer than the copy was stored after the copy was read.
        if (synced && local.row(0).at(0).isInteger() && local.row(0).at(0).integer() > remoteRev) {
          out.lines << QStringLiteral("{\"sync\":\"stale_copy_skipped\",\"table\":\"%1\",\"id\":%2,"
                                      "\"localRev\":%3,\"remoteRev\":%4}")
                           .arg(table, engineQuoted(id))
                           .arg(local.row(0).at(0).integer())
                           .arg(remoteRev);
          return;
        }
        if (!local.empty() && !synced) {
          const auto l = local.row(0);
          const qint64 localRev = l.at(0).isInteger() ? l.at(0).integer() : 0;
          if (remoteRev < localRev) {
            out.lines << QStringLiteral("{\"sync\":\"local_unsynced_preserved\",\"table\":\"%1\",\"id\":%2,"
                                        "\"localRev\":%3,\"remoteRev\":%4}")
                             .arg(table, engineQuoted(id))
                             .arg(localRev)
                             .arg(remoteRev);
            return;
          }
          if (remoteRev == localRev) {
            const auto remoteTime = sync::rowChangeTime(row);
            std::optional<QDateTime> localTime;
            if (l.at(1).isInteger()) localTime = sql::fromStoredSeconds(l.at(1).integer());
            else if (l.at(2).isInteger()) localTime = sql::fromStoredSeconds(l.at(2).integer());
            // Local times keep whole seconds, so a remote edit within the local
            // edit's second may be the earlier one: the unsent change is kept
            // unless the remote one lies in a later second.
            if (remoteTime && localTime && localTime->toSecsSinceEpoch() >= remoteTime->toSecsSinceEpoch()) {
              out.lines << QStringLiteral("{\"sync\":\"local_unsynced_fresher_preserved\",\"table\":\"%1\",\"id\":%2}")
                               .arg(table, engineQuoted(id));
              return;
            }
          }
        }
      } catch (const sql::SqlError &) {
        // A table without these columns: the row goes on.
      }
    }
  }

  const auto deleted = row.find("is_deleted");
  if (deleted != row.end() && engineTruthy(*deleted)) {
    if (id.isEmpty()) return;
    // A deletion the command history can still undo keeps its row, marked deleted.
    if (!sync::isDeletionHeld(table, id)) {
      try {
        c.execute(QStringLiteral("SAVEPOINT pull_delete"));
        const qint64 n = c.execute(QStringLiteral("DELETE FROM ") + quoted + QStringLiteral(" WHERE id = ?"), {sql::SqlValue(id)});
        c.execute(QStringLiteral("RELEASE pull_delete"));
        if (n > 0) sync::noteRowRemoved(table, id);
        out.outcome.deleted += n;
        return;
      } catch (const std::exception &e) {
        c.execute(QStringLiteral("ROLLBACK TO pull_delete"));
        c.execute(QStringLiteral("RELEASE pull_delete"));
        if (!engineIsConstraintFailure(e)) return;
      }
    }
    {
      // Held for an undo, or rows of other tables still point at it: keep it, marked deleted.
      QString soft = QStringLiteral("UPDATE ") + quoted + QStringLiteral(" SET is_deleted = 1, is_synced = 1");
      std::vector<sql::SqlValue> args;
      if (info.column(QStringLiteral("deleted_at"))) {
        soft += QStringLiteral(", deleted_at = COALESCE(deleted_at, ?)");
        args.emplace_back(platform::system::nowUtc());
      }
      soft += QStringLiteral(" WHERE id = ?");
      args.emplace_back(id);
      out.outcome.softDeleted += c.execute(soft, args);
      out.lines << QStringLiteral("{\"sync\":\"remote_delete_kept_soft\",\"table\":\"%1\",\"id\":%2}")
                       .arg(table, engineQuoted(id));
    }
    return;
  }

  if (values.empty()) return;
  const bool audited = engineAudited(table) && !id.isEmpty();
  std::optional<sql::QueryResult> before;
  if (audited) {
    auto r = c.select(QStringLiteral("SELECT * FROM ") + quoted + QStringLiteral(" WHERE id = ? LIMIT 1"), {sql::SqlValue(id)});
    if (!r.empty()) before = std::move(r);
  }
  // A copy equal to the stored row changes nothing: neither the row nor the
  // record's history. One that differs only in its bookkeeping (the back
  // end's copy of a record this device just sent: its time, revision and
  // marks) is stored, but the record's history gains nothing from it.
  bool contentChanged = true;
  if (before) {
    const auto stored = before->row(0);
    bool same = true;
    contentChanged = false;
    for (const auto &[column, value] : values) {
      const auto *cell = stored.value(column->sqlName);
      if (!cell || !(*cell == value)) {
        same = false;
        if (!registers::isBookkeepingColumn(column->sqlName)) contentChanged = true;
      }
    }
    if (same) return;
  }
  QStringList names, marks, updates;
  std::vector<sql::SqlValue> args;
  for (const auto &[column, value] : values) {
    names << sql::quoteIdentifier(column->sqlName);
    marks << QStringLiteral("?");
    updates << sql::quoteIdentifier(column->sqlName) + QStringLiteral(" = excluded.") + sql::quoteIdentifier(column->sqlName);
    args.push_back(value);
  }
  // A column the back end does not carry (a funeral's priest title) takes its
  // local default in a new row; a stored row keeps its own value.
  for (const auto &column : info.columns()) {
    if (!column.requiredOnInsert() || engineHasColumn(values, column.sqlName)) continue;
    const auto fallback = engineLocalDefault(column);
    if (!fallback) continue;
    names << sql::quoteIdentifier(column.sqlName);
    marks << QStringLiteral("?");
    args.push_back(*fallback);
  }
  // A numbered register's copy is stored unflagged unless its act number
  // clashes with another live local record (see act_number_clash.h).
  std::optional<std::size_t> clashFlag;
  const QString actColumn = sync::actNumberColumnOf(table);
  if (!actColumn.isEmpty() && info.column(QLatin1String(sync::kActNumberClashColumn))) {
    const QString flag = sql::quoteIdentifier(QLatin1String(sync::kActNumberClashColumn));
    names << flag;
    marks << QStringLiteral("?");
    updates << flag + QStringLiteral(" = excluded.") + flag;
    clashFlag = args.size();
    args.emplace_back(false);
  }
  QStringList key;
  for (const auto &k : info.primaryKey()) key << sql::quoteIdentifier(k);
  const QString statement = QStringLiteral("INSERT INTO ") + quoted + QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                            QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(") ON CONFLICT (") +
                            key.join(QStringLiteral(", ")) + QStringLiteral(") DO UPDATE SET ") +
                            updates.join(QStringLiteral(", "));
  try {
    c.execute(statement, args);
  } catch (const sql::SqlError &e) {
    if (!clashFlag || !(e.isUnique() || QString::fromUtf8(e.what()).contains(QLatin1String("UNIQUE")))) throw;
    const auto valueOf = [&values](const QString &name) {
      for (const auto &[column, value] : values)
        if (column->sqlName == name) return value;
      return sql::SqlValue();
    };
    const sql::SqlValue parish = valueOf(QStringLiteral("parish_id")), number = valueOf(actColumn);
    const auto settled = sync::settleActNumberClash(c, table, parish.isText() ? parish.text() : QString(),
                                                    number.isText() ? number.text() : QString(), id,
                                                    valueOf(QStringLiteral("created_at")));
    if (settled == sync::ActNumberClash::None) throw;
    if (settled == sync::ActNumberClash::FlagIncoming) args[*clashFlag] = sql::SqlValue(true);
    c.execute(statement, args);
    out.lines << QStringLiteral("{\"sync\":\"pull_act_number_clash_flagged\",\"table\":\"%1\",\"id\":%2,\"flagged\":\"%3\"}")
                     .arg(table, engineQuoted(id),
                          settled == sync::ActNumberClash::FlagIncoming ? QStringLiteral("copy") : QStringLiteral("stored"));
  }
  ++out.outcome.written;

  if (!audited || !contentChanged) return;
  const auto remoteValue = [&row](const char *key) -> QString {
    const auto it = row.find(key);
    return it == row.end() ? QStringLiteral("null") : SyncSchemaMapper::textForm(*it);
  };
  const QString newValues = engineAuditText(table, remoteValue);
  QString oldValues;
  if (before) {
    const auto r = before->row(0);
    const auto localValue = [&r, &info](const char *key) -> QString {
      const auto *cell = r.value(QString::fromLatin1(key));
      if (!cell || cell->isNull()) return QStringLiteral("null");
      const auto *column = info.column(QString::fromLatin1(key));
      if (column && column->kind == sql::ColumnKind::DateTime && cell->isInteger())
        return sql::isoText(sql::fromStoredSeconds(cell->integer()));
      return engineTextOfCell(*cell);
    };
    oldValues = engineAuditText(table, localValue);
  }
  try {
    const auto parish = row.find("parish_id");
    c.execute(QStringLiteral("INSERT INTO audit_logs (id, parish_id, user_id, user_email, action, affected_table, "
                             "record_id, old_values, new_values, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {sql::SqlValue(QUuid::createUuid().toString(QUuid::WithoutBraces)),
               sql::SqlValue(parish == row.end() || parish->is_null() ? QString() : SyncSchemaMapper::textForm(*parish)),
               sql::SqlValue(in.user.id.isEmpty() ? QStringLiteral("sync") : in.user.id),
               in.user.email.isEmpty() ? sql::SqlValue() : sql::SqlValue(in.user.email),
               sql::SqlValue(before ? QStringLiteral("sync_update") : QStringLiteral("sync_insert")), sql::SqlValue(table),
               sql::SqlValue(id), before ? sql::SqlValue(oldValues) : sql::SqlValue(), sql::SqlValue(newValues),
               sql::SqlValue(platform::system::nowUtc())});
  } catch (const std::exception &) {
    // The audit trail never stops a pull.
  }
}

// Runs on the database worker: the rows are checked, mapped, written and
// freed there, so that none of that work (nor freeing 50,000 parsed rows)
// holds up the interface.
EngineApplyOutput engineApplyTable(sql::Connection &c, const EngineApplyInput &in, std::vector<Json> rows) {
  EngineApplyOutput out;
  // The newest change first: a row without a readable time fails the table before anything is written.
  std::vector<QDateTime> changedAt;
  changedAt.reserve(rows.size());
  for (const auto &row : rows) {
    const auto t = sync::changeTimeOf(row, "updated_at");
    if (!t) throw ServerException(QStringLiteral("pulled row without a readable updated_at in ") + in.table);
    if (!out.newest.isValid() || *t > out.newest) out.newest = *t;
    changedAt.push_back(*t);
  }
  for (auto &row : rows) row = SyncSchemaMapper::mapRemoteToLocal(in.table, row);
  const auto *info = sync::syncedTableInfo(in.table);
  if (!info) {
    out.lines << QStringLiteral("{\"sync\":\"unsupported_table_pull\",\"table\":%1}").arg(engineQuoted(in.table));
    return out;
  }
  c.execute(QStringLiteral("BEGIN;"));
  try {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Json &row = rows[i];
      c.execute(QStringLiteral("SAVEPOINT pull_row"));
      try {
        engineApplyRow(c, *info, row, in, out);
        c.execute(QStringLiteral("RELEASE pull_row"));
      } catch (const std::exception &e) {
        // One bad row is skipped and reported; the rest of the table goes on,
        // and the mark stays before the row so that it is fetched again.
        c.execute(QStringLiteral("ROLLBACK TO pull_row"));
        c.execute(QStringLiteral("RELEASE pull_row"));
        const QString reason = QString::fromUtf8(e.what());
        out.outcome.skipped << engineIdOf(row) + QStringLiteral(": ") + reason;
        if (!out.oldestSkipped || changedAt[i] < *out.oldestSkipped) out.oldestSkipped = changedAt[i];
        if (reason.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive)) out.skippedForReference = true;
        // Another live local record holds the act number: the copy is another
        // record (rows are matched by id only), not stored while the local
        // index refuses it, and told, never dropped without a word.
        if (reason.contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive) && engineAudited(in.table))
          out.lines << QStringLiteral("{\"sync\":\"pull_act_number_clash\",\"table\":\"%1\",\"id\":%2}")
                           .arg(in.table, engineQuoted(engineIdOf(row)));
      }
    }
    c.execute(QStringLiteral("COMMIT;"));
  } catch (...) {
    if (c.inTransaction()) c.execute(QStringLiteral("ROLLBACK;"));
    throw;
  }
  return out;
}


}  // namespace

// ---- pull ----------------------------------------------------------------------------------

namespace {

QString engineMarkKey(const QString &table, const QString &parishId) {
  if (sync::isParishTable(table) || parishId.isEmpty()) return table;
  return table + QLatin1Char('@') + parishId;
}

}  // namespace

QCoro::Task<QDateTime> ImprovedSyncService::getLastSyncTimestamp(QString tableName, QString parishId) {
  auto database = live()->read(appDatabaseProvider);
  auto reading = database->customSelect(QStringLiteral("SELECT last_sync FROM sync_timestamps WHERE table_name = ?"),
                                        {sql::SqlValue(engineMarkKey(tableName, parishId))});
  const auto rows = co_await reading;
  if (rows.empty() || !rows.row(0).at(0).isInteger())
    co_return QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
  co_return QDateTime::fromSecsSinceEpoch(rows.row(0).at(0).integer(), QTimeZone::utc());
}

QCoro::Task<> ImprovedSyncService::saveLastSyncTimestamp(QString tableName, QString parishId, QDateTime instant) {
  auto database = live()->read(appDatabaseProvider);
  auto writing = database->customStatement(
      QStringLiteral("INSERT OR REPLACE INTO sync_timestamps (table_name, last_sync) VALUES (?, ?)"),
      {sql::SqlValue(engineMarkKey(tableName, parishId)), sql::SqlValue(instant)});
  co_await writing;
  logSync(QStringLiteral("{\"sync\":\"last_sync_saved\",\"table\":\"%1\",\"ts\":\"%2\"}")
              .arg(tableName, sync::isoUtcText(instant)));
}

QCoro::Task<PullResult> ImprovedSyncService::pullAllRemoteChanges(std::optional<QSet<QString>> tables) {
  auto self = shared_from_this();
  auto resolving = getCurrentParishId();
  const auto parish = co_await resolving;
  qint64 total = 0;
  if (!parish) {
    for (const auto &table : sync::syncedTablesInSchemaOrder()) {
      if (!sync::isParishTable(table) || (tables && !tables->contains(table))) continue;
      auto pulling = pullSingleTable(tables, table, engineMonoMs());
      total += co_await pulling;
    }
  }
  std::vector<QCoro::Task<qint64>> launched;
  for (const auto &table : sync::syncedTablesInSchemaOrder()) {
    if (tables && !tables->contains(table)) continue;
    if (!parish && sync::isParishTable(table)) continue;
    launched.push_back(pullSingleTable(tables, table, engineMonoMs()));
  }
  for (auto &task : launched) {
    const qint64 n = co_await task;
    total += n;
  }
  // The tables pull side by side, so a child row can arrive before its
  // parent's table is stored: those tables are fetched once more, from their
  // marks that stayed before the skipped rows, once every parent is in.
  QStringList again;
  for (const auto &table : sync::syncedTablesInSchemaOrder())
    if (pullAgain_.contains(table)) again << table;
  pullAgain_.clear();
  for (const auto &table : again) {
    auto pulling = pullSingleTable(std::nullopt, table, engineMonoMs());
    co_await pulling;
  }
  co_return PullResult{total};
}

QCoro::Task<qint64> ImprovedSyncService::pullSingleTable(std::optional<QSet<QString>> tables, QString table,
                                                         qint64 startedMs) {
  if (tables && !tables->contains(table)) co_return 0;
  auto self = shared_from_this();
  auto previous = tableLocks_.value(table);
  auto mine = std::make_shared<Waiter>();
  tableLocks_.insert(table, mine);
  if (previous && !previous->done) co_await previous->wait();
  qint64 count = 0;
  try {
    auto pulling = pullTableLocked(table, startedMs);
    count = co_await pulling;
  } catch (...) {
    count = 0;
  }
  mine->complete();
  if (tableLocks_.value(table) == mine) tableLocks_.remove(table);
  co_return count;
}

QCoro::Task<qint64> ImprovedSyncService::pullTableLocked(QString table, qint64 startedMs) {
  auto self = shared_from_this();
  const auto status = [this]() -> SyncStatusNotifier & { return live()->notifier(syncStatusProvider); };
  qint64 count = 0;
  const auto finish = [&] {
    const qint64 ms = engineMonoMs() - startedMs;
    try {
      status().recordTableDuration(table, ms);
    } catch (...) {
    }
    logSync(QStringLiteral("{\"sync\":\"pull_table_done\",\"table\":\"%1\",\"duration_ms\":%2}").arg(table).arg(ms));
  };
  try {
    auto resolving = getCurrentParishId();
    const auto parish = co_await resolving;
    const bool parishTable = sync::isParishTable(table);
    if (!parishTable && !parish) {
      finish();
      co_return 0;
    }
    const QString parishId = parish.value_or(QString());
    auto marking = getLastSyncTimestamp(table, parishId);
    const QDateTime since = co_await marking;
    logSync(QStringLiteral("{\"sync\":\"pull_params\",\"table\":\"%1\",\"last_sync\":\"%2\"}")
                .arg(table, sync::isoUtcText(since)));
    auto api = live()->read(postgrestApiProvider);
    SelectOptions options;
    options.parishId = parishId;
    options.updatedAfter = since;
    options.isParishes = parishTable;
    std::vector<Json> fetched;
    try {
      auto selecting = api->select(table, options);
      fetched = co_await selecting;
    } catch (...) {
      const auto error = std::current_exception();
      const QString code = engineBackendCode(error);
      if (code == QLatin1String("42P01")) {
        finish();
        co_return 0;
      }
      throw;
    }
    if (fetched.empty()) {
      status().clearErrorTable(table);
      finish();
      co_return 0;
    }
    auto input = std::make_shared<EngineApplyInput>();
    input->table = table;
    input->parishId = parishId;
    const qint64 fetchedCount = qint64(fetched.size());
    // Checking, mapping and writing run on the database worker, so the interface never waits for them.
    input->rows = std::move(fetched);
    try {
      auto client = live()->read(sync::supabaseProvider);
      if (client && client->auth().currentSession()) {
        input->user.id = client->auth().currentSession()->user.id;
        input->user.email = client->auth().currentSession()->user.email;
      }
    } catch (...) {
    }
    auto database = live()->read(appDatabaseProvider);
    auto applying = database->run<EngineApplyOutput>([input](sql::Connection &c) {
      std::vector<Json> rows;
      rows.swap(input->rows);
      return engineApplyTable(c, *input, std::move(rows));
    });
    const EngineApplyOutput applied = co_await applying;
    for (const auto &line : applied.lines) logSync(line);
    for (const auto &skipped : applied.outcome.skipped) {
      logSync(QStringLiteral("{\"sync\":\"pull_row_skipped\",\"table\":\"%1\",\"message\":%2}").arg(table, engineQuoted(skipped)));
      reportError(skipped, QStringLiteral("Pull row skipped for ") + table);
    }
    // The two parish tables are pulled side by side: the mirror follows the
    // pull of either, so the configurations' values hold whichever ends last.
    if (table == QLatin1String("parish_configurations") || table == QLatin1String("parishes")) {
      auto mirroring = mirrorParishesFromConfigs();
      co_await mirroring;
    }
    // The mark is the newest change the back end reported, whatever the rule
    // kept, but never past a row that could not be stored: the mark keeps
    // whole seconds and the next pull asks for changes after it, so it goes
    // back to a second before the oldest such row.
    QDateTime mark = applied.newest.toUTC();
    if (applied.oldestSkipped) {
      const QDateTime before = QDateTime::fromSecsSinceEpoch(applied.oldestSkipped->toSecsSinceEpoch() - 1, QTimeZone::utc());
      if (before < mark) mark = before;
    }
    if (mark > since) {
      auto saving = saveLastSyncTimestamp(table, parishId, mark);
      co_await saving;
    }
    if (applied.skippedForReference) pullAgain_.insert(table);
    count = fetchedCount;
    try {
      status().recordPullTable(table, count);
      status().clearErrorTable(table);
    } catch (...) {
    }
    logSync(QStringLiteral("{\"sync\":\"pull\",\"table\":\"%1\",\"count\":%2}").arg(table).arg(count));
  } catch (...) {
    const auto error = std::current_exception();
    const QString text = engineErrorText(error);
    const QString code = engineBackendCode(error);
    if (!code.isEmpty()) {
      logSync(QStringLiteral("{\"sync\":\"pull_error\",\"table\":\"%1\",\"message\":%2,\"code\":%3}")
                  .arg(table, engineQuoted(text), engineQuoted(code)));
      reportError(text, QStringLiteral("Pull PostgrestException for ") + table,
                  Json{{"table", table.toStdString()}, {"code", code.toStdString()}});
    } else {
      logSync(QStringLiteral("{\"sync\":\"pull_error\",\"table\":\"%1\",\"message\":%2}").arg(table, engineQuoted(text)));
      reportError(text, QStringLiteral("Pull Exception for ") + table, Json{{"table", table.toStdString()}});
    }
    count = 0;
  }
  finish();
  co_return count;
}

QCoro::Task<> ImprovedSyncService::mirrorParishesFromConfigs() {
  try {
    auto database = live()->read(appDatabaseProvider);
    auto job = database->run<qint64>([](sql::Connection &c) {
      const auto configs = c.select(QStringLiteral(
          "SELECT id, name, address_city, address_postal_code, phone_number, email, website, updated_at, created_at "
          "FROM parish_configurations WHERE is_deleted = 0"));
      if (configs.empty()) return qint64(-1);
      c.execute(QStringLiteral("BEGIN;"));
      try {
        for (int i = 0; i < configs.rowCount(); ++i) {
          const auto r = configs.row(i);
          const auto textOr = [](const sql::SqlValue &v) { return v.isNull() ? sql::SqlValue(QString()) : v; };
          // An upsert, not a replace: rows of other tables refer to the parish.
          c.execute(QStringLiteral("INSERT INTO parishes (id, name, city, postal_code, phone_number, email, website, "
                                   "is_deleted, updated_at, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?) "
                                   "ON CONFLICT (id) DO UPDATE SET name = excluded.name, city = excluded.city, "
                                   "postal_code = excluded.postal_code, phone_number = excluded.phone_number, "
                                   "email = excluded.email, website = excluded.website, is_deleted = 0, "
                                   "updated_at = excluded.updated_at, created_at = excluded.created_at"),
                    {r.at(0), textOr(r.at(1)), textOr(r.at(2)), textOr(r.at(3)), r.at(4), r.at(5), r.at(6), r.at(7),
                     r.at(8)});
        }
        c.execute(QStringLiteral("COMMIT;"));
      } catch (...) {
        if (c.inTransaction()) c.execute(QStringLiteral("ROLLBACK;"));
        throw;
      }
      return qint64(configs.rowCount());
    });
    const qint64 n = co_await job;
    if (n >= 0) logSync(QStringLiteral("{\"sync\":\"mirror_parishes\",\"count\":%1}").arg(n));
  } catch (...) {
    logSync(QStringLiteral("{\"sync\":\"mirror_parishes_error\",\"message\":%1}")
                .arg(engineQuoted(engineErrorText(std::current_exception()))));
  }
}

}  // namespace sarvel
