#include "features/data_sync/domain/services/improved_sync_service.h"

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
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/data_sync/domain/services/sync_tables.h"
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

// ---- small shared helpers ------------------------------------------------------------

struct ImprovedSyncService::Waiter {
  bool done = false;
  SyncResult result;
  std::vector<std::coroutine_handle<>> handles;

  void complete() {
    if (done) return;
    done = true;
    auto waiting = std::move(handles);
    for (auto h : waiting) h.resume();
  }
  struct Awaiter {
    Waiter *waiter;
    bool await_ready() const noexcept { return waiter->done; }
    void await_suspend(std::coroutine_handle<> h) { waiter->handles.push_back(h); }
    void await_resume() const noexcept {}
  };
  Awaiter wait() { return Awaiter{this}; }
};

namespace {

QString engineErrorText(const std::exception_ptr &error) {
  if (!error) return QStringLiteral("Unknown outbox error");
  try {
    std::rethrow_exception(error);
  } catch (const ServerException &e) {
    return e.message();
  } catch (const CacheException &e) {
    return e.message();
  } catch (const platform::backend::BackendError &e) {
    return e.message().isEmpty() ? QString::fromUtf8(e.what()) : e.message();
  } catch (const std::exception &e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("unknown error");
  }
}

QString engineBackendCode(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::backend::PostgrestError &e) {
    return e.code();
  } catch (...) {
    return {};
  }
}

QString engineLocalTs() {
  return platform::system::nowUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

qint64 engineMonoMs() { return platform::system::timeSource().monotonicMs(); }

platform::system::TimeSource *&engineRetrySource() {
  static platform::system::TimeSource *source = nullptr;
  return source;
}

// co_await engineRetryWait(ms): the wait between two attempts of a chunk.
struct EngineRetryWait {
  qint64 ms;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const {
    auto *source = engineRetrySource();
    (source ? *source : platform::system::timeSource()).start(ms, false, [handle] { handle.resume(); });
  }
  void await_resume() const noexcept {}
};
EngineRetryWait engineRetryWait(qint64 ms) { return EngineRetryWait{ms}; }

QString engineQuoted(const QString &text) { return sync::escapeJson(text); }

// The signed-in user's id for a monitoring report, or none.
Json engineAuthUid(const QString &userId) { return userId.isEmpty() ? Json() : Json(userId.toStdString()); }

std::optional<Json> engineParseObject(const QString &text) {
  if (text.isEmpty()) return std::nullopt;
  try {
    Json j = json::parse(text.toUtf8());
    if (!j.is_object()) return std::nullopt;
    return j;
  } catch (...) {
    return std::nullopt;
  }
}

qint64 engineRevisionOf(const Json &row) {
  const auto it = row.find("revision");
  if (it == row.end() || it->is_null()) return 0;
  if (it->is_number_integer()) return it->get<qint64>();
  if (it->is_number_float()) return qint64(it->get<double>());
  if (it->is_string()) {
    bool ok = false;
    const qint64 v = QString::fromStdString(it->get<std::string>()).trimmed().toLongLong(&ok);
    return ok ? v : 0;
  }
  return 0;
}

QString engineIdOf(const Json &row) {
  const auto it = row.find("id");
  if (it == row.end() || it->is_null()) return {};
  return SyncSchemaMapper::textForm(*it);
}

// The row that the back end took keeps the back end's change time, as its
// copies on every other device do: a record sent again after a lost answer
// would otherwise keep the sender's own time.
void engineAdoptServerTime(const sql::TableInfo &info, const QDateTime &changedAt, QString &statement,
                           std::vector<sql::SqlValue> &args) {
  if (!changedAt.isValid() || !info.column(QStringLiteral("updated_at"))) return;
  statement += QStringLiteral(", updated_at = ?");
  args.emplace_back(changedAt);
}

bool engineTruthy(const Json &v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number_integer()) return v.get<qint64>() == 1;
  if (v.is_string()) return v.get<std::string>() == "true";
  return false;
}

QString engineTextOfCell(const sql::SqlValue &v) {
  if (v.isNull()) return QStringLiteral("null");
  if (v.isText()) return v.text();
  if (v.isInteger()) return QString::number(v.integer());
  if (v.isReal()) return sql::realText(v.real());
  return {};
}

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

// The payload of a table as it goes out: prepared, without payment keys, and
// every date-time column of the table as UTC text, whatever its name (the key
// rule of the preparation misses names such as "timestamp" or "effective_from").
Json enginePreparedFor(const Json &payload, const QString &table, const QString &parishId) {
  Json prepared = sync::preparePayloadForSupabase(payload, table, parishId);
  OutboxWriter::stripPaymentKeys(table, prepared);
  if (const auto *info = sync::syncedTableInfo(table)) {
    for (const auto &column : info->columns()) {
      if (column.kind != sql::ColumnKind::DateTime) continue;
      const auto it = prepared.find(column.sqlName.toStdString());
      if (it == prepared.end() || !it->is_number_integer()) continue;
      *it = sync::isoUtcText(QDateTime::fromMSecsSinceEpoch(it->get<qint64>(), QTimeZone::utc())).toStdString();
    }
  }
  return prepared;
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

// ---- connectivity ---------------------------------------------------------------------

QCoro::Task<std::optional<bool>> SyncConnectivityCheck::hasConnection() {
  auto *info = QNetworkInformation::instance();
  if (!info && !QNetworkInformation::loadDefaultBackend()) co_return std::nullopt;
  info = QNetworkInformation::instance();
  if (!info) co_return std::nullopt;
  switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
      co_return false;
    case QNetworkInformation::Reachability::Unknown:
      co_return std::nullopt;
    default:
      co_return true;
  }
}

const platform::state::Provider<std::shared_ptr<SyncConnectivityCheck>> syncConnectivityCheckProvider(
    "syncConnectivityCheckProvider",
    [](const platform::state::Ref &) { return std::make_shared<SyncConnectivityCheck>(); });

// ---- construction -------------------------------------------------------------------------

ImprovedSyncService::ImprovedSyncService() = default;

ImprovedSyncService::ImprovedSyncService(platform::state::ProviderContainer *container)
    : container_(container), containerAlive_(container ? container->lifetime() : std::weak_ptr<bool>()) {}

bool ImprovedSyncService::ended() const { return retired_ || !container_ || containerAlive_.expired(); }

platform::state::ProviderContainer *ImprovedSyncService::live() const {
  // A run may outlast the container it was started from (a closed window) or
  // its user (sign-out): it ends there, before it reads another user's data.
  if (ended()) throw std::runtime_error("The synchronisation session has ended");
  return container_;
}

void ImprovedSyncService::retire() {
  retired_ = true;
  debounceTimer_.stop();
}

void ImprovedSyncService::setRetryTimeSource(platform::system::TimeSource *source) { engineRetrySource() = source; }

ImprovedSyncService::~ImprovedSyncService() = default;

void ImprovedSyncService::installWakeUp() {
  std::weak_ptr<ImprovedSyncService> weak = weak_from_this();
  OutboxWriter::onEnqueued() = [weak] {
    if (auto self = weak.lock()) self->debounceProcessOutbox();
  };
  OutboxWriter::onFetchRequested() = [weak](const QStringList &tables) {
    auto self = weak.lock();
    if (!self || self->ended()) return;
    platform::state::detach([](std::shared_ptr<ImprovedSyncService> engine, QStringList names) -> QCoro::Task<> {
      try {
        auto syncing = engine->synchronizeTables(names);
        co_await syncing;
      } catch (...) {
        // The next run fetches them.
      }
    }(self, tables));
  };
}

void ImprovedSyncService::logSync(const QString &line) {
  platform::system::printLine(QStringLiteral("[ImprovedSyncService] ") + line);
}

void ImprovedSyncService::reportError(const QString &error, const QString &reason, const Json &extras) {
  try {
    MonitoringService::instance().captureException(error, reason, {}, extras);
  } catch (...) {
    // Reporting never changes the outcome.
  }
}

void ImprovedSyncService::callTablePushed(const QString &table, qint64 count) {
  if (!onTablePushed) return;
  try {
    onTablePushed(table, count);
  } catch (...) {
    // The broadcast's trouble is not the push's.
  }
}

std::optional<QString> ImprovedSyncService::selectedParish() const {
  if (ended()) return std::nullopt;
  try {
    const auto &selectedOf = appFeatures().hooks().selectedParishId;
    auto selected = selectedOf ? selectedOf(*live()) : std::nullopt;
    if (selected && !selected->isEmpty()) return selected;
  } catch (...) {
  }
  return std::nullopt;
}

QString ImprovedSyncService::signedInUserId() const {
  if (ended()) return {};
  try {
    auto client = live()->read(sync::supabaseProvider);
    if (client && client->auth().currentSession()) return client->auth().currentSession()->user.id;
  } catch (...) {
  }
  return {};
}

QCoro::Task<std::optional<QString>> ImprovedSyncService::getCurrentParishId() {
  if (auto selected = selectedParish()) co_return selected;
  if (ended()) co_return std::nullopt;
  auto database = live()->read(appDatabaseProvider);
  auto reading = database->customSelect(QStringLiteral(
      "SELECT id FROM parish_configurations WHERE is_deleted = 0 ORDER BY updated_at DESC LIMIT 1"));
  const auto configs = co_await reading;
  if (!configs.empty() && configs.row(0).at(0).isText() && !configs.row(0).at(0).text().isEmpty())
    co_return configs.row(0).at(0).text();
  auto first = database->customSelect(QStringLiteral("SELECT id FROM parishes LIMIT 1"));
  const auto parishes = co_await first;
  if (!parishes.empty() && parishes.row(0).at(0).isText() && !parishes.row(0).at(0).text().isEmpty())
    co_return parishes.row(0).at(0).text();
  co_return std::nullopt;
}

// ---- the debounce and the outbox run ---------------------------------------------------

void ImprovedSyncService::debounceProcessOutbox() {
  std::weak_ptr<ImprovedSyncService> weak = weak_from_this();
  debounceTimer_.startSingleShot(kDebounceMs, [weak] {
    auto self = weak.lock();
    if (!self) return;
    platform::state::detach([self]() -> QCoro::Task<> {
      try {
        auto running = self->processOutbox();
        co_await running;
      } catch (...) {
        // The next change or run tries again.
      }
    });
  });
}

QCoro::Task<qint64> ImprovedSyncService::processOutbox(bool forceBackfill) {
  if (ended()) co_return 0;
  auto self = shared_from_this();
  std::function<QCoro::Task<qint64>()> start = [self, forceBackfill] { return self->runOutbox(forceBackfill); };
  auto joined = outboxRun_.run(start);
  const qint64 sent = co_await joined;
  co_return sent;
}

QCoro::Task<ImprovedSyncService::OutboxPlan> ImprovedSyncService::readOutboxPlan() {
  auto database = live()->read(appDatabaseProvider);
  // Reading, grouping and collapsing thousands of entries runs on the
  // database worker, so the interface keeps drawing meanwhile.
  auto reading = database->run<OutboxPlan>([](sql::Connection &c) {
    const auto rows = c.select(
        QStringLiteral("SELECT id, table_name, record_id, payload_json, retries, status FROM sync_outbox "
                       "WHERE status IN ('queued', 'error') AND retries < ? ORDER BY priority DESC, created_at ASC"),
        {sql::SqlValue(qint64(kMaxRetries))});
    OutboxPlan plan;
    QHash<QString, std::size_t> tableAt;
    QHash<QString, QHash<QString, std::size_t>> positions;
    for (int i = 0; i < rows.rowCount(); ++i) {
      const auto r = rows.row(i);
      Entry e;
      e.id = engineTextOfCell(r.at(0));
      e.table = r.at(1).isText() ? r.at(1).text() : QString();
      e.recordId = r.at(2).isText() ? r.at(2).text() : engineTextOfCell(r.at(2));
      e.payloadJson = r.at(3).isText() ? r.at(3).text() : QString();
      e.retries = r.at(4).isInteger() ? r.at(4).integer() : 0;
      e.status = r.at(5).isText() ? r.at(5).text() : QString();
      (e.status == QLatin1String("error") ? plan.errors : plan.queued) += 1;
      auto at = tableAt.find(e.table);
      if (at == tableAt.end()) {
        at = tableAt.insert(e.table, plan.tables.size());
        plan.tables.push_back(OutboxTable{e.table, {}, {}});
      }
      OutboxTable &t = plan.tables[*at];
      auto &position = positions[e.table];
      const auto seen = position.find(e.recordId);
      if (seen == position.end()) {
        position.insert(e.recordId, t.collapsed.size());
        t.collapsed.push_back(e);
      } else {
        t.collapsed[*seen] = e;
      }
      t.byRecord[e.recordId].push_back(std::move(e));
    }
    const auto &order = sync::pushTableOrder();
    std::stable_sort(plan.tables.begin(), plan.tables.end(), [&order](const OutboxTable &a, const OutboxTable &b) {
      const qsizetype ia = order.indexOf(a.table), ib = order.indexOf(b.table);
      return (ia < 0 ? 999 : ia) < (ib < 0 ? 999 : ib);
    });
    return plan;
  });
  OutboxPlan plan = co_await reading;
  co_return plan;
}

QCoro::Task<> ImprovedSyncService::snapshotPending() {
  auto database = live()->read(appDatabaseProvider);
  auto counting = database->customSelect(
      QStringLiteral("SELECT status, COUNT(*) FROM sync_outbox WHERE status IN ('queued', 'error') AND retries < ? "
                     "GROUP BY status"),
      {sql::SqlValue(qint64(kMaxRetries))});
  const auto rows = co_await counting;
  qint64 queued = 0, errors = 0;
  for (int i = 0; i < rows.rowCount(); ++i) {
    const auto r = rows.row(i);
    const qint64 n = r.at(1).isInteger() ? r.at(1).integer() : 0;
    (r.at(0).isText() && r.at(0).text() == QLatin1String("error") ? errors : queued) += n;
  }
  live()->notifier(syncStatusProvider).recordOutboxSnapshot(queued, errors);
}

QCoro::Task<qint64> ImprovedSyncService::runOutbox(bool forceBackfill) {
  auto self = shared_from_this();
  auto breaker = live()->read(syncCircuitBreakerProvider);
  if (!isTestEnvironment() && breaker->isOpen()) {
    logSync(QStringLiteral("{\"sync\":\"circuit_breaker_open\",\"message\":\"Wstrzymano procesowanie outbox (Circuit "
                           "Breaker OPEN)\"}"));
    co_return 0;
  }
  auto database = live()->read(appDatabaseProvider);
  // The parish's rows go up only once the back end counts the user a member:
  // sent before, they would be refused and spend their retries on a wait.
  QString memberParish;
  try {
    auto resolvingMember = getCurrentParishId();
    memberParish = (co_await resolvingMember).value_or(QString());
  } catch (...) {
  }
  auto asking = parishMembership(memberParish);
  std::optional<bool> member = co_await asking;
  const QString membershipKey = signedInUserId() + QLatin1Char('@') + memberParish;
  if (member == false) awaitedMemberships_.insert(membershipKey);
  // Rows held back meanwhile, and those whose own sending was refused then,
  // are queued at once instead of at the next regular back-fill.
  const bool joined = member == true && awaitedMemberships_.remove(membershipKey);
  const QDateTime now = platform::system::nowUtc();
  if (forceBackfill || joined || !lastBackfillAt_ || lastBackfillAt_->msecsTo(now) > kBackfillIntervalMs) {
    lastBackfillAt_ = now;
    try {
      auto resolving = getCurrentParishId();
      const auto parish = co_await resolving;
      EnginePayloadPreparation prepare = [](const Json &row) { return sync::preparePayloadForSupabase(row); };
      auto filling = backfillOutboxForEngine(database, parish.value_or(QString()), prepare);
      co_await filling;
    } catch (...) {
      const QString text = engineErrorText(std::current_exception());
      logSync(QStringLiteral("{\"sync\":\"backfill_error\",\"message\":%1}").arg(engineQuoted(text)));
    }
  }
  try {
    auto clearing = database->customStatement(QStringLiteral("DELETE FROM sync_outbox WHERE status = 'sent'"));
    co_await clearing;
  } catch (...) {
  }
  auto reading = readOutboxPlan();
  const OutboxPlan plan = co_await reading;
  const auto status = [this]() -> SyncStatusNotifier & { return live()->notifier(syncStatusProvider); };
  if (plan.tables.empty()) {
    status().recordOutboxSnapshot(0, 0);
    co_return 0;
  }
  status().recordOutboxSnapshot(plan.queued, plan.errors);
  auto resolving = getCurrentParishId();
  const QString parishId = (co_await resolving).value_or(QString());

  qint64 sent = 0;
  bool configurationSent = false, askedAgain = false, heldBack = false, joinedNow = false;
  for (const auto &pending : plan.tables) {
    const QString &table = pending.table;
    if (table == QLatin1String("parishes")) continue;
    // A parish's configuration goes first either way: for a new parish it is
    // what makes the user its owner.
    if (member == false && table != QLatin1String("parish_configurations") &&
        sync::pushTableOrder().contains(table)) {
      if (configurationSent && !askedAgain) {
        askedAgain = true;
        auto askingAgain = parishMembership(memberParish);
        member = co_await askingAgain;
        joinedNow = member == true;
      }
      if (joinedNow) break;
      if (member == false) {
        heldBack = true;
        continue;
      }
    }
    if (table == QLatin1String("parish_configurations")) configurationSent = true;
    const auto &collapsed = pending.collapsed;
    // Two chunks of a table are out at once: the next one is prepared and
    // sent while the back end stores the last one and its entries are marked.
    // Their records differ, and the next table waits for both.
    std::optional<QCoro::Task<qint64>> inFlight;
    std::exception_ptr chunkFailure;
    for (std::size_t start = 0; start < collapsed.size() && !chunkFailure; start += kChunkSize) {
      const std::size_t end = std::min(collapsed.size(), start + std::size_t(kChunkSize));
      std::vector<Entry> chunk(collapsed.begin() + qsizetype(start), collapsed.begin() + qsizetype(end));
      std::vector<Entry> marked;
      for (const auto &e : chunk) {
        const auto own = pending.byRecord.constFind(e.recordId);
        if (own != pending.byRecord.cend()) marked.insert(marked.end(), own->begin(), own->end());
      }
      auto sending = sendChunk(table, std::move(chunk), std::move(marked), parishId);
      if (inFlight) {
        try {
          sent += co_await *inFlight;
        } catch (...) {
          chunkFailure = std::current_exception();
        }
      }
      inFlight.emplace(std::move(sending));
    }
    if (inFlight) {
      try {
        sent += co_await *inFlight;
      } catch (...) {
        if (!chunkFailure) chunkFailure = std::current_exception();
      }
    }
    if (chunkFailure) std::rethrow_exception(chunkFailure);
  }
  if (heldBack)
    logSync(QStringLiteral("{\"sync\":\"membership_pending\",\"parish_id\":%1}").arg(engineQuoted(memberParish)));
  if (joinedNow) {
    // Made a member by its own configuration: the rest goes up now, with
    // whatever was refused before.
    auto rest = runOutbox(false);
    co_return sent + co_await rest;
  }
  try {
    auto snapshot = snapshotPending();
    co_await snapshot;
  } catch (...) {
  }
  co_return sent;
}

QCoro::Task<std::optional<bool>> ImprovedSyncService::parishMembership(QString parishId) {
  const QString userId = signedInUserId();
  if (parishId.isEmpty() || userId.isEmpty() || ended()) co_return std::nullopt;
  const QString key = userId + QLatin1Char('@') + parishId;
  if (confirmedMemberships_.contains(key)) co_return true;
  auto self = shared_from_this();
  std::optional<bool> answer;
  try {
    auto client = live()->read(sync::supabaseProvider);
    if (!client) co_return std::nullopt;
    auto query = client->from(QStringLiteral("user_parish_permissions"));
    query.select(QStringLiteral("parish_id"))
        .eq(QStringLiteral("user_id"), userId.toStdString())
        .eq(QStringLiteral("parish_id"), parishId.toStdString())
        .limit(1)
        .timeout(SupabasePostgrestApi::safeTimeoutMs());
    auto reading = query.execute();
    const auto response = co_await reading;
    if (response.data.is_array()) answer = !response.data.empty();
  } catch (...) {
    // Unknown: the push goes as it would without the question.
  }
  if (answer == true && !ended()) confirmedMemberships_.insert(key);
  co_return answer;
}

QCoro::Task<qint64> ImprovedSyncService::markDelivered(QString table, std::vector<Entry> marked,
                                                       QSet<QString> delivered, QSet<QString> refused,
                                                       QString parishId, QHash<QString, QDateTime> changedAt) {
  auto database = live()->read(appDatabaseProvider);
  const auto *info = sync::syncedTableInfo(table);
  // The payload that went out per record: the revision and deletion state it
  // carried guard the local mark (a deletion made meanwhile keeps the row's
  // revision and must not be marked delivered).
  QHash<QString, std::optional<qint64>> sentRevision;
  QHash<QString, std::optional<bool>> sentDeleted;
  for (const auto &e : marked) {
    const auto payload = engineParseObject(e.payloadJson);
    std::optional<qint64> rev;
    if (payload && payload->contains("revision") && (*payload)["revision"].is_number_integer())
      rev = (*payload)["revision"].get<qint64>();
    std::optional<bool> gone;
    if (payload && payload->contains("is_deleted")) gone = engineTruthy((*payload)["is_deleted"]);
    sentRevision[e.recordId] = rev;  // the last entry of a record is the one sent
    sentDeleted[e.recordId] = gone;
  }
  auto job = database->run<qint64>([table, marked, delivered, refused, parishId, info, sentRevision, sentDeleted,
                                    changedAt](sql::Connection &c) {
    qint64 localMarked = 0;
    c.execute(QStringLiteral("BEGIN;"));
    try {
      QSet<QString> current;
      // An entry is marked only while it still holds the request that went out:
      // a save made meanwhile refreshed it, and it stays queued.
      for (const auto &e : marked) {
        const bool ok = delivered.contains(e.recordId);
        if (!ok && !refused.contains(e.recordId)) continue;
        const qint64 n = c.execute(
            QStringLiteral("UPDATE sync_outbox SET status = ?, retries = ? WHERE id = ? AND payload_json = ? AND "
                           "status IN ('queued', 'error')"),
            {sql::SqlValue(ok ? QStringLiteral("sent") : QStringLiteral("error")), sql::SqlValue(e.retries + 1),
             sql::SqlValue(e.id), sql::SqlValue(e.payloadJson)});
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
          engineAdoptServerTime(*info, changedAt.value(id), statement, args);
          statement += QStringLiteral(" WHERE id = ?");
          args.emplace_back(id);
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
  });
  const qint64 n = co_await job;
  co_return n;
}

QCoro::Task<> ImprovedSyncService::markFailed(std::vector<Entry> marked) {
  auto database = live()->read(appDatabaseProvider);
  auto job = database->runVoid([marked](sql::Connection &c) {
    c.execute(QStringLiteral("BEGIN;"));
    try {
      for (const auto &e : marked)
        c.execute(QStringLiteral("UPDATE sync_outbox SET status = 'error', retries = ? WHERE id = ? AND payload_json = ?"),
                  {sql::SqlValue(e.retries + 1), sql::SqlValue(e.id), sql::SqlValue(e.payloadJson)});
      c.execute(QStringLiteral("COMMIT;"));
    } catch (...) {
      if (c.inTransaction()) c.execute(QStringLiteral("ROLLBACK;"));
      throw;
    }
  });
  co_await job;
}

QCoro::Task<qint64> ImprovedSyncService::sendChunk(QString table, std::vector<Entry> chunk, std::vector<Entry> marked,
                                                   QString parishId) {
  auto self = shared_from_this();
  std::vector<Json> payloads;
  QStringList sentIds;
  for (const auto &e : chunk) {
    auto payload = engineParseObject(e.payloadJson);
    if (!payload) continue;
    try {
      payloads.push_back(enginePreparedFor(*payload, table, parishId));
      sentIds << e.recordId;
    } catch (...) {
    }
  }
  if (payloads.empty()) co_return 0;
  auto api = live()->read(postgrestApiProvider);
  auto breaker = live()->read(syncCircuitBreakerProvider);
  std::exception_ptr lastError;
  for (int attemptNo = 1; attemptNo <= 3; ++attemptNo) {
    try {
      auto upserting = api->upsert(table, payloads);
      const UpsertReport report = co_await upserting;
      const QStringList undelivered = report.undeliveredRowIds();
      QSet<QString> delivered, refused;
      for (const auto &id : sentIds) (undelivered.contains(id) ? refused : delivered).insert(id);
      // An entry that did not decode never reached the back end: it is not marked sent.
      for (const auto &e : chunk)
        if (!sentIds.contains(e.recordId)) refused.insert(e.recordId);
      auto marking = markDelivered(table, marked, delivered, refused, parishId, report.changedAt);
      co_await marking;
      const qint64 deliveredSent = qint64(delivered.size());
      const auto status = [this]() -> SyncStatusNotifier & { return live()->notifier(syncStatusProvider); };
      status().recordOutboxSent(qint64(chunk.size()) - qint64(refused.size()));
      if (!refused.isEmpty()) status().recordOutboxFailed(refused.size());
      status().recordPushTable(table, deliveredSent);
      breaker->onSuccess();
      callTablePushed(table, deliveredSent);
      co_return deliveredSent;
    } catch (...) {
      lastError = std::current_exception();
    }
    if (attemptNo < 3) {
      const qint64 d = 500 * (attemptNo == 1 ? 1 : 4);
      const qint64 j = QRandomGenerator::global()->bounded(qint64(std::max<qint64>(d / 4, 1)));
      co_await engineRetryWait(d + j);
    }
  }
  if (chunk.size() == 1) {
    try {
      auto failing = markFailed(marked);
      co_await failing;
    } catch (...) {
    }
    live()->notifier(syncStatusProvider).recordOutboxFailed(1);
    breaker->onFailure();
    reportError(engineErrorText(lastError), QStringLiteral("Outbox Sync Failed for ") + table + QStringLiteral(" (single item)"),
                Json{{"table", table.toStdString()},
                     {"items_count", chunk.size()},
                     {"retries", chunk.empty() ? qint64(0) : chunk.front().retries},
                     {"auth_uid", engineAuthUid(signedInUserId())}});
    co_return 0;
  }
  logSync(QStringLiteral("{\"sync\":\"outbox_batch_failed_isolating_poison_pill\",\"table\":\"%1\",\"count\":%2}")
              .arg(table)
              .arg(chunk.size()));
  auto isolating = isolateRows(table, std::move(chunk), std::move(marked), parishId);
  const qint64 n = co_await isolating;
  co_return n;
}

QCoro::Task<qint64> ImprovedSyncService::isolateRows(QString table, std::vector<Entry> chunk,
                                                     std::vector<Entry> marked, QString parishId) {
  auto self = shared_from_this();
  auto api = live()->read(postgrestApiProvider);
  auto breaker = live()->read(syncCircuitBreakerProvider);
  qint64 sent = 0;
  for (const auto &e : chunk) {
    std::vector<Entry> own;
    for (const auto &m : marked)
      if (m.recordId == e.recordId) own.push_back(m);
    auto payload = engineParseObject(e.payloadJson);
    if (!payload) {
      try {
        auto failing = markFailed(own);
        co_await failing;
      } catch (...) {
      }
      live()->notifier(syncStatusProvider).recordOutboxFailed(1);
      continue;
    }
    payload->erase("request_id");
    std::exception_ptr failure;
    try {
      std::vector<Json> one;
      one.push_back(enginePreparedFor(*payload, table, parishId));
      auto upserting = api->upsert(table, std::move(one));
      const UpsertReport report = co_await upserting;
      if (!report.complete()) throw ServerException(QStringLiteral("row not stored whole by the back end"));
      QSet<QString> delivered;
      delivered.insert(e.recordId);
      auto marking = markDelivered(table, own, delivered, {}, parishId, report.changedAt);
      co_await marking;
      live()->notifier(syncStatusProvider).recordOutboxSent(1);
      live()->notifier(syncStatusProvider).recordPushTable(table, 1);
      ++sent;
      breaker->onSuccess();
      callTablePushed(table, 1);
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) continue;
    try {
      auto failing = markFailed(own);
      co_await failing;
    } catch (...) {
    }
    live()->notifier(syncStatusProvider).recordOutboxFailed(1);
    breaker->onFailure();
    const QString text = engineErrorText(failure);
    logSync(QStringLiteral("{\"sync\":\"poison_pill_isolated\",\"table\":\"%1\",\"record_id\":%2,\"error\":%3}")
                .arg(table, engineQuoted(e.recordId), engineQuoted(text)));
    reportError(text,
                QStringLiteral("Outbox Poison Pill Isolated for ") + table + QStringLiteral(" (recordId: ") + e.recordId +
                    QStringLiteral(")"),
                Json{{"table", table.toStdString()},
                     {"record_id", e.recordId.toStdString()},
                     {"retries", e.retries + 1},
                     {"auth_uid", engineAuthUid(signedInUserId())}});
  }
  co_return sent;
}

// ---- full runs --------------------------------------------------------------------------

QCoro::Task<SyncResult> ImprovedSyncService::synchronizeAll(bool forceBackfill) {
  auto running = synchronizeTables(std::nullopt, forceBackfill);
  const SyncResult result = co_await running;
  co_return result;
}

QCoro::Task<SyncResult> ImprovedSyncService::synchronizeTables(std::optional<QStringList> tables, bool forceBackfill) {
  if (ended()) co_return SyncResult{false, QStringLiteral("no synchronisation"), 0, 0};
  auto self = shared_from_this();
  if (isSyncing_) {
    // Asked for during a run: the tables run once more afterwards.
    if (!tables) followUpAll_ = true;
    else
      for (const auto &t : *tables) followUpTables_.insert(t);
    followUpBackfill_ = followUpBackfill_ || forceBackfill;
    if (!followUp_) followUp_ = std::make_shared<Waiter>();
    auto waiter = followUp_;
    co_await waiter->wait();
    co_return SyncResult(waiter->result);
  }
  isSyncing_ = true;
  SyncResult result;
  try {
    auto first = runFullOnce(tables, forceBackfill);
    result = co_await first;
    while (followUp_) {
      auto waiter = std::exchange(followUp_, nullptr);
      std::optional<QStringList> again;
      if (!followUpAll_) again = QStringList(followUpTables_.begin(), followUpTables_.end());
      const bool backfill = followUpBackfill_;
      followUpAll_ = false;
      followUpTables_.clear();
      followUpBackfill_ = false;
      auto next = runFullOnce(again, backfill);
      waiter->result = co_await next;
      waiter->complete();
    }
  } catch (...) {
    isSyncing_ = false;
    if (auto waiter = std::exchange(followUp_, nullptr)) {
      waiter->result = SyncResult{false, engineErrorText(std::current_exception()), 0, 0};
      waiter->complete();
    }
    throw;
  }
  isSyncing_ = false;
  co_return result;
}

QCoro::Task<SyncResult> ImprovedSyncService::runFullOnce(std::optional<QStringList> tables, bool forceBackfill) {
  auto self = shared_from_this();
  auto breaker = live()->read(syncCircuitBreakerProvider);
  if (!isTestEnvironment()) {
    if (breaker->isOpen())
      co_return SyncResult{false,
                           QCoreApplication::translate("ImprovedSyncService", "Synchronizacja wstrzymana z powodu awarii połączenia (Circuit Breaker OPEN). "
                               "Nastąpi automatyczne wznowienie po ustabilizowaniu sieci."),
                           0, 0};
    try {
      auto check = live()->read(syncConnectivityCheckProvider);
      auto asking = check->hasConnection();
      const auto connected = co_await asking;
      if (connected && !*connected) co_return SyncResult{false, QCoreApplication::translate("ImprovedSyncService", "Brak połączenia z internetem"),
                                            0, 0};
    } catch (...) {
      // The question failed: the run goes on.
    }
  }
  const qint64 started = engineMonoMs();
  {
    QString line = QStringLiteral("{\"sync\":\"start\"");
    if (tables) {
      QStringList quoted;
      for (const auto &t : *tables) quoted << engineQuoted(t);
      line += QStringLiteral(",\"tables\":[") + quoted.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    logSync(line + QStringLiteral(",\"ts\":\"") + engineLocalTs() + QStringLiteral("\"}"));
  }
  try {
    auto backup = live()->read(quickBackupServiceProvider);
    auto copying = backup->createSnapshot(QStringLiteral("pre_sync"));
    co_await copying;
  } catch (...) {
  }
  std::optional<QSet<QString>> filter;
  if (tables) filter = QSet<QString>(tables->begin(), tables->end());
  const auto status = [this]() -> SyncStatusNotifier & { return live()->notifier(syncStatusProvider); };
  std::exception_ptr failure;
  qint64 pushed = 0, pulled = 0;
  try {
    status().clearAllErrors();
    status().beginPush();
    std::exception_ptr pushFailure;
    try {
      auto pushing = pushAllLocalChanges(forceBackfill, filter);
      const PushResult push = co_await pushing;
      pushed = push.count;
      status().recordPush(pushed);
    } catch (...) {
      pushFailure = std::current_exception();
    }
    status().endPush();
    if (pushFailure) std::rethrow_exception(pushFailure);
    status().beginPull();
    std::exception_ptr pullFailure;
    try {
      auto pulling = pullAllRemoteChanges(filter);
      const PullResult pull = co_await pulling;
      pulled = pull.count;
      status().recordPull(pulled);
    } catch (...) {
      pullFailure = std::current_exception();
    }
    status().endPull();
    if (pullFailure) std::rethrow_exception(pullFailure);
    logSync(QStringLiteral("{\"sync\":\"end\",\"pushed\":%1,\"pulled\":%2,\"duration_ms\":%3,\"ts\":\"%4\"}")
                .arg(pushed)
                .arg(pulled)
                .arg(engineMonoMs() - started)
                .arg(engineLocalTs()));
    try {
      OutboxWriter writer(live()->read(appDatabaseProvider));
      auto cleaning = writer.cleanOldSentOutboxEntries();
      const qint64 cleaned = co_await cleaning;
      if (cleaned > 0) logSync(QStringLiteral("{\"sync\":\"outbox_maintenance\",\"cleaned\":%1}").arg(cleaned));
    } catch (...) {
      logSync(QStringLiteral("{\"sync\":\"outbox_maintenance_warning\",\"error\":%1}")
                  .arg(engineQuoted(engineErrorText(std::current_exception()))));
    }
    breaker->onSuccess();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return SyncResult{true, std::nullopt, pushed, pulled};
  breaker->onFailure();
  const QString text = engineErrorText(failure);
  logSync(QStringLiteral("{\"sync\":\"error\",\"message\":%1,\"stack\":\"\",\"ts\":\"%2\"}").arg(engineQuoted(text), engineLocalTs()));
  Json listed;
  if (tables) {
    listed = Json::array();
    for (const auto &t : *tables) listed.push_back(t.toStdString());
  }
  reportError(text, QStringLiteral("synchronizeTables Failed"),
              Json{{"tables", listed}, {"auth_uid", engineAuthUid(signedInUserId())}});
  co_return SyncResult{false, text, 0, 0};
}

QCoro::Task<PushResult> ImprovedSyncService::pushAllLocalChanges(bool forceBackfill, std::optional<QSet<QString>> tables) {
  auto self = shared_from_this();
  auto ensuring = ensureRemoteParishExists();
  co_await ensuring;
  auto outbox = processOutbox(forceBackfill);
  qint64 count = co_await outbox;
  auto database = live()->read(appDatabaseProvider);
  auto api = live()->read(postgrestApiProvider);
  const auto status = [this]() -> SyncStatusNotifier & { return live()->notifier(syncStatusProvider); };
  for (const auto &table : sync::pushTableOrder()) {
    if (tables && !tables->contains(table)) continue;
    const qint64 started = engineMonoMs();
    const auto *info = sync::syncedTableInfo(table);
    const QString quoted = sql::quoteIdentifier(info ? info->sqlName() : table);
    try {
      // A deletion with an entry still in the outbox goes up through it, and
      // its row stays until it is delivered: a copy pulled meanwhile meets the
      // deleted row and its higher revision, not an empty place.
      auto reading = database->customSelect(
          QStringLiteral("SELECT id, is_synced, revision FROM ") + quoted +
              QStringLiteral(" AS t WHERE is_deleted = 1 AND NOT EXISTS (SELECT 1 FROM sync_outbox o WHERE "
                             "o.table_name = ? AND o.record_id = t.id AND o.status IN ('queued', 'error') AND "
                             "o.retries < ?)"),
          {sql::SqlValue(info ? info->sqlName() : table), sql::SqlValue(qint64(kMaxRetries))});
      const auto rows = co_await reading;
      // Only deletions the back end has not taken yet are sent: a synchronised
      // one was delivered (by the outbox, or it came from the back end), and
      // sending it again would move its updated_at on every device. A row
      // kept soft-deleted because others refer to it is marked synchronised
      // once sent, so it is not sent at every run.
      QStringList ids, delivered;
      QList<qint64> revisions;
      for (int i = 0; i < rows.rowCount(); ++i) {
        const QString id = engineTextOfCell(rows.row(i).at(0));
        const auto &synced = rows.row(i).at(1);
        if (synced.isInteger() && synced.integer() != 0) {
          delivered << id;
          continue;
        }
        ids << id;
        // The revision the deletion was made at goes with its mark.
        const auto &revision = rows.row(i).at(2);
        revisions << (revision.isInteger() ? revision.integer() : 0);
      }
      if (!delivered.isEmpty()) {
        try {
          auto removing = removeSentDeletions(table, delivered);
          co_await removing;
        } catch (...) {
          logSync(QStringLiteral("{\"sync\":\"push_delete_error\",\"table\":\"%1\",\"message\":%2}")
                      .arg(table, engineQuoted(engineErrorText(std::current_exception()))));
        }
      }
      if (!ids.isEmpty()) {
        try {
          auto deleting = api->deleteByIds(table, ids, revisions);
          co_await deleting;
          auto removing = removeSentDeletions(table, ids);
          co_await removing;
          count += ids.size();
          logSync(QStringLiteral("{\"sync\":\"push_delete\",\"table\":\"%1\",\"count\":%2}").arg(table).arg(ids.size()));
        } catch (...) {
          logSync(QStringLiteral("{\"sync\":\"push_delete_error\",\"table\":\"%1\",\"message\":%2}")
                      .arg(table, engineQuoted(engineErrorText(std::current_exception()))));
        }
      }
      status().recordTableDuration(table, engineMonoMs() - started);
      status().clearErrorTable(table);
      logSync(QStringLiteral("{\"sync\":\"push_table_done\",\"table\":\"%1\",\"duration_ms\":%2}")
                  .arg(table)
                  .arg(engineMonoMs() - started));
    } catch (...) {
      const QString text = engineErrorText(std::current_exception());
      logSync(QStringLiteral("{\"sync\":\"push_table_error\",\"table\":\"%1\",\"message\":%2,\"stack\":\"\"}")
                  .arg(table, engineQuoted(text)));
      status().recordErrorTable(table);
    }
  }
  co_return PushResult{count};
}

QCoro::Task<qint64> ImprovedSyncService::removeSentDeletions(QString table, QStringList ids) {
  auto database = live()->read(appDatabaseProvider);
  const auto *info = sync::syncedTableInfo(table);
  if (!info) co_return 0;
  const QString quoted = sql::quoteIdentifier(info->sqlName());
  auto removing = database->run<qint64>([quoted, ids, table](sql::Connection &c) {
    qint64 removed = 0;
    c.execute(QStringLiteral("BEGIN;"));
    try {
      for (const auto &id : ids) {
        // A deletion the command history can still undo stays, marked deleted and delivered.
        if (sync::isDeletionHeld(table, id)) {
          c.execute(QStringLiteral("UPDATE ") + quoted + QStringLiteral(" SET is_synced = 1 WHERE id = ? AND is_deleted = 1"),
                    {sql::SqlValue(id)});
          continue;
        }
        // A row revived meanwhile is no longer deleted and stays as it is.
        try {
          c.execute(QStringLiteral("SAVEPOINT push_delete"));
          // Nor a row with a change queued meanwhile (its undo, deleted again).
          const qint64 n = c.execute(
              QStringLiteral("DELETE FROM ") + quoted +
                  QStringLiteral(" WHERE id = ? AND is_deleted = 1 AND NOT EXISTS (SELECT 1 FROM sync_outbox WHERE "
                                 "table_name = ? AND record_id = ? AND status IN ('queued', 'error') AND retries < ?)"),
              {sql::SqlValue(id), sql::SqlValue(table), sql::SqlValue(id), sql::SqlValue(qint64(kMaxRetries))});
          c.execute(QStringLiteral("RELEASE push_delete"));
          if (n > 0) sync::noteRowRemoved(table, id);
          removed += n;
        } catch (const sql::SqlError &) {
          // Still referenced: it stays soft-deleted, its deletion delivered.
          c.execute(QStringLiteral("ROLLBACK TO push_delete"));
          c.execute(QStringLiteral("RELEASE push_delete"));
          c.execute(QStringLiteral("UPDATE ") + quoted + QStringLiteral(" SET is_synced = 1 WHERE id = ? AND is_deleted = 1"),
                    {sql::SqlValue(id)});
        }
      }
      c.execute(QStringLiteral("COMMIT;"));
    } catch (...) {
      if (c.inTransaction()) c.execute(QStringLiteral("ROLLBACK;"));
      throw;
    }
    return removed;
  });
  const qint64 removed = co_await removing;
  co_return removed;
}

QCoro::Task<> ImprovedSyncService::ensureRemoteParishExists() {
  auto self = shared_from_this();
  try {
    auto resolving = getCurrentParishId();
    const auto parish = co_await resolving;
    if (!parish) co_return;
    auto client = live()->read(sync::supabaseProvider);
    if (!client) co_return;
    auto query = client->from(QStringLiteral("parishes"));
    query.select(QStringLiteral("id")).eq(QStringLiteral("id"), parish->toStdString()).limit(1);
    auto asking = query.execute();
    const auto response = co_await asking;
    if (response.data.is_array() && !response.data.empty()) co_return;
    auto database = live()->read(appDatabaseProvider);
    auto naming = database->customSelect(QStringLiteral(
        "SELECT name FROM parish_configurations WHERE is_deleted = 0 ORDER BY updated_at DESC LIMIT 1"));
    auto names = co_await naming;
    if (names.empty()) {
      auto fallback = database->customSelect(QStringLiteral("SELECT name FROM parishes LIMIT 1"));
      names = co_await fallback;
    }
    const QString name = names.empty() || !names.row(0).at(0).isText() ? QString() : names.row(0).at(0).text();
    const QString now = sync::isoUtcText(platform::system::nowUtc());
    std::vector<Json> rows;
    rows.push_back(Json{{"id", parish->toStdString()}, {"name", name.toStdString()}, {"created_at", now.toStdString()},
                        {"updated_at", now.toStdString()}});
    auto api = live()->read(postgrestApiProvider);
    auto sending = api->upsert(QStringLiteral("parishes"), std::move(rows));
    co_await sending;
    logSync(QStringLiteral("{\"sync\":\"ensure_parish_created\",\"id\":%1}").arg(engineQuoted(*parish)));
  } catch (...) {
    // Asked again by the next push.
  }
}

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

// ---- single record and failed entries ------------------------------------------------

QCoro::Task<std::optional<Json>> ImprovedSyncService::getRecordPayloadForSync(QString tableName, QString recordId) {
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
    auto reading = database->customSelect(
        QStringLiteral("SELECT payload_json FROM sync_outbox WHERE table_name = ? AND record_id = ? "
                       "ORDER BY created_at DESC, rowid DESC LIMIT 1"),
        {sql::SqlValue(tableName), sql::SqlValue(recordId)});
    const auto rows = co_await reading;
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
      if (!cell || cell->isNull()) {
        row[column.sqlName.toStdString()] = nullptr;
        continue;
      }
      switch (column.kind) {
        case sql::ColumnKind::Boolean:
          row[column.sqlName.toStdString()] = cell->isInteger() && cell->integer() != 0;
          break;
        case sql::ColumnKind::DateTime:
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
    co_return std::nullopt;
  }
}

QCoro::Task<bool> ImprovedSyncService::syncSingleRecord(QString recordId, QString tableName) {
  if (ended()) co_return false;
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
        QStringLiteral("SELECT id, payload_json FROM sync_outbox WHERE table_name = ? AND record_id = ?"),
        {sql::SqlValue(tableName), sql::SqlValue(recordId)});
    const auto entryRows = co_await listing;
    std::vector<std::pair<sql::SqlValue, sql::SqlValue>> entriesBefore;
    for (int i = 0; i < entryRows.rowCount(); ++i)
      entriesBefore.emplace_back(entryRows.row(i).at(0), entryRows.row(i).at(1));
    auto api = live()->read(postgrestApiProvider);
    std::vector<Json> rows;
    rows.push_back(enginePreparedFor(*payload, tableName, parishId));
    auto sending = api->upsert(tableName, std::move(rows));
    const UpsertReport report = co_await sending;
    if (!report.complete()) throw ServerException(QStringLiteral("row not stored whole by the back end"));
    auto database = live()->read(appDatabaseProvider);
    const auto *info = sync::syncedTableInfo(tableName);
    const qint64 revision = payload->contains("revision") && (*payload)["revision"].is_number_integer()
                                ? (*payload)["revision"].get<qint64>()
                                : -1;
    const QDateTime changedAt = report.changedAt.value(recordId);
    auto marking = database->runVoid([info, recordId, parishId, revision, entriesBefore, changedAt](sql::Connection &c) {
      if (info) {
        QString statement = QStringLiteral("UPDATE ") + sql::quoteIdentifier(info->sqlName()) + QStringLiteral(" SET is_synced = 1");
        std::vector<sql::SqlValue> args;
        if (!parishId.isEmpty() && info->sqlName() != QLatin1String("parishes") && info->column(QStringLiteral("parish_id"))) {
          statement += QStringLiteral(", parish_id = CASE WHEN parish_id IS NULL OR parish_id IN ('', 'default') THEN ? "
                                      "ELSE parish_id END");
          args.emplace_back(parishId);
        }
        engineAdoptServerTime(*info, changedAt, statement, args);
        statement += QStringLiteral(" WHERE id = ?");
        args.emplace_back(recordId);
        // A save made since the payload was taken keeps the row unsynchronised.
        if (revision >= 0) {
          statement += QStringLiteral(" AND revision = ?");
          args.emplace_back(revision);
        }
        c.execute(statement, args);
      }
      for (const auto &[id, payloadJson] : entriesBefore)
        c.execute(QStringLiteral("UPDATE sync_outbox SET status = 'sent' WHERE id = ? AND payload_json IS ?"),
                  {id, payloadJson});
    });
    co_await marking;
    live()->notifier(syncStatusProvider).recordOutboxProcessed(1);
    callTablePushed(tableName, 1);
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

QCoro::Task<qint64> ImprovedSyncService::retryAllFailedOutboxItems() {
  if (ended()) co_return 0;
  auto self = shared_from_this();
  auto database = live()->read(appDatabaseProvider);
  auto reviving = database->customStatement(
      QStringLiteral("UPDATE sync_outbox SET status = 'queued', retries = 0 WHERE status = 'error'"));
  co_await reviving;
  live()->read(syncCircuitBreakerProvider)->reset();
  auto running = processOutbox();
  const qint64 sent = co_await running;
  co_return sent;
}

QCoro::Task<> ImprovedSyncService::clearAllFailedOutboxItems() {
  if (ended()) co_return;
  auto self = shared_from_this();
  auto database = live()->read(appDatabaseProvider);
  auto clearing = database->customStatement(QStringLiteral("DELETE FROM sync_outbox WHERE status = 'error'"));
  co_await clearing;
  auto counting = database->customSelect(QStringLiteral("SELECT COUNT(*) FROM sync_outbox WHERE status = 'queued'"));
  const auto rows = co_await counting;
  const qint64 queued = rows.empty() ? 0 : rows.row(0).at(0).integer();
  live()->notifier(syncStatusProvider).recordOutboxSnapshot(queued, 0);
}

const platform::state::Provider<std::shared_ptr<ImprovedSyncService>> improvedSyncServiceProvider(
    "improvedSyncServiceProvider", [](const platform::state::Ref &ref) {
      auto engine = std::make_shared<ImprovedSyncService>(&ref.container());
      engine->installWakeUp();
      // Invalidated at sign-out: nothing of the run in flight reaches the next user.
      std::weak_ptr<ImprovedSyncService> weak = engine;
      ref.onDispose([weak] {
        if (auto gone = weak.lock()) gone->retire();
      });
      return engine;
    });

}  // namespace sarvel
