#include "features/data_sync/domain/services/supabase_postgrest_api.h"

#include "core/sync/outgoing_row.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/sync/change_time.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/utils/test_environment.h"
#include "core/sync/sync_tables.h"
#include "platform/backend/backend_error.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::backend::AuthError;
using platform::backend::BackendError;
using platform::backend::Condition;
using platform::backend::IsValue;
using platform::backend::OrderOptions;
using platform::backend::PostgrestError;
using platform::backend::PostgrestQuery;
using platform::backend::SupabaseClient;
using platform::backend::UpsertOptions;
using Context = SupabasePostgrestApi::Context;

namespace {

void apiLine(Json line) { platform::system::printLine(json::dump(line)); }

SupabaseClient &clientOf(const Context &ctx) {
  if (!ctx.client) throw platform::backend::NetworkError(QStringLiteral("back-end client is gone"));
  return *ctx.client;
}

QString rowId(const Json &row) {
  return row.contains("id") && !row["id"].is_null() ? SyncSchemaMapper::textForm(row["id"]) : QString();
}

bool isAuthFailure(const PostgrestError &e) {
  if (e.code() == QLatin1String("PGRST301") || e.code() == QLatin1String("PGRST303") || e.code() == QLatin1String("401"))
    return true;
  const QString m = e.message().toLower();
  return m.contains(QLatin1String("jwt")) || m.contains(QLatin1String("token")) ||
         m.contains(QLatin1String("unauthorized")) || m.contains(QLatin1String("expired"));
}

QString missingColumn(const QString &message) {
  static const QRegularExpression re(QStringLiteral("Could not find the '([a-zA-Z0-9_]+)' column"),
                                     QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(message);
  if (m.hasMatch()) return m.captured(1);
  if (message.toLower().contains(QLatin1String("updated_by"))) return QStringLiteral("updated_by");
  return {};
}

bool isDuplicateConflict(const PostgrestError &e) {
  const QString m = e.message().toLower();
  return e.code() == QLatin1String("21000") || m.contains(QLatin1String("cannot affect row a second time")) ||
         m.contains(QLatin1String("on conflict"));
}

QString quoted(const QString &message) {
  QString out = message;
  out.replace(QLatin1Char('"'), QStringLiteral("\\\""));
  return out;
}

void upsertErrorLine(const QString &table, const std::exception_ptr &error) {
  Json line = {{"api", "upsert_error"}, {"table", table.toStdString()}};
  try {
    std::rethrow_exception(error);
  } catch (const PostgrestError &e) {
    line["code"] = e.code().toStdString();
    line["message"] = quoted(e.message()).toStdString();
  } catch (const std::exception &e) {
    line["message"] = quoted(QString::fromUtf8(e.what())).toStdString();
  }
  apiLine(std::move(line));
}

// Only these keys of a parish row are ever sent.
Json chunkRow(const QString &table, const Json &row, const QString &deviceId) {
  Json prepared = SupabasePostgrestApi::prepareRowForUpsert(table, row, deviceId);
  if (table != QLatin1String("parishes")) return prepared;
  Json narrowed = Json::object();
  for (const char *k : {"id", "name", "created_at", "updated_at"})
    if (prepared.contains(k)) narrowed[k] = prepared[k];
  return narrowed;
}

// A synchronised table answers with each stored row's id and change time.
QCoro::Task<> sendUpsert(Context ctx, QString table, Json rows, QString onConflict, UpsertReport &report) {
  UpsertOptions options;
  options.onConflict = onConflict;
  const bool stamped = sync::syncedTableInfo(table) != nullptr;
  options.returnRows = stamped;
  PostgrestQuery query = clientOf(ctx).from(table);
  if (stamped) query.select(QStringLiteral("id,updated_at"));
  const auto response = co_await query.upsert(std::move(rows), options).timeout(ctx.timeoutMs).execute();
  if (!stamped || !response.data.is_array()) co_return;
  for (const auto &row : response.data) {
    const QString id = rowId(row);
    const auto changed = sync::changeTimeOf(row, "updated_at");
    if (!id.isEmpty() && changed) report.changedAt.insert(id, *changed);
  }
}

QCoro::Task<std::vector<Json>> selectConfigurations(Context ctx) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      const auto response = co_await clientOf(ctx).from(QStringLiteral("parish_configurations")).select()
                                .timeout(ctx.timeoutMs).execute();
      std::vector<Json> rows;
      if (response.data.is_array())
        for (const auto &r : response.data) rows.push_back(r);
      co_return rows;
    } catch (const PostgrestError &) {
      continue;  // one more try
    } catch (const std::exception &) {
      break;
    }
  }
  co_return std::vector<Json>{};
}

QCoro::Task<std::vector<Json>> selectInternal(Context ctx, QString table, SelectOptions options) {
  std::vector<Json> result;
  std::optional<Json> lastUpdatedAt;
  QString lastId;
  while (true) {
    PostgrestQuery query = clientOf(ctx).from(table);
    query.select();
    if (!options.isParishes && !options.parishId.isEmpty()) query.eq(QStringLiteral("parish_id"), options.parishId.toStdString());
    if (options.updatedAfter && options.updatedAfter->toMSecsSinceEpoch() >= 1)
      query.gt(QStringLiteral("updated_at"), SyncSchemaMapper::isoUtc(*options.updatedAfter).toStdString());
    // Pages by key: rows written meanwhile move to the end instead of
    // shifting the rows not yet read. The key's lower bound on updated_at
    // lets the server read on from the page's last row along its
    // (parish_id, updated_at, id) index instead of sorting what remains;
    // every synchronised table's updated_at is NOT NULL.
    if (lastUpdatedAt) {
      const Json idValue = lastId.toStdString();
      if (lastUpdatedAt->is_null()) {
        query.where(Condition::allOf({Condition::is(QStringLiteral("updated_at"), IsValue::Null),
                                      Condition::gt(QStringLiteral("id"), idValue)}));
      } else {
        query.gte(QStringLiteral("updated_at"), *lastUpdatedAt);
        query.orWhere({Condition::gt(QStringLiteral("updated_at"), *lastUpdatedAt),
                       Condition::gt(QStringLiteral("id"), idValue)});
      }
    }
    query.order(QStringLiteral("updated_at"), OrderOptions{true, false})
        .order(QStringLiteral("id"), OrderOptions{true, false})
        .limit(SupabasePostgrestApi::kPageSize)
        .timeout(ctx.timeoutMs);
    auto response = co_await query.execute();
    if (!response.data.is_array() || response.data.empty()) break;
    const bool lastPage = response.data.size() < size_t(SupabasePostgrestApi::kPageSize);
    const Json &last = response.data.back();
    lastUpdatedAt = last.value("updated_at", Json());
    lastId = rowId(last);
    // Moved, not copied: a first pull joins tens of thousands of rows.
    for (auto &r : response.data) result.push_back(std::move(r));
    if (lastPage) break;
  }
  co_return result;
}

// The "upsert" line of a chunk; a failure to write it never stops the upsert.
void upsertLine(const Context &ctx, const QString &table, const Json &chunk) {
  try {
    bool parishPresent = true, updatedByPresent = true;
    for (const auto &r : chunk) {
      if (!r.contains("parish_id") || r["parish_id"].is_null() || SyncSchemaMapper::textForm(r["parish_id"]).isEmpty())
        parishPresent = false;
      if (!r.contains("updated_by") || r["updated_by"].is_null()) updatedByPresent = false;
    }
    QStringList keys;
    if (!chunk.empty())
      for (auto it = chunk[0].begin(); it != chunk[0].end(); ++it) keys << QString::fromStdString(it.key());
    QString uid;
    if (ctx.client)
      if (auto user = ctx.client->auth().currentUser()) uid = user->id;
    apiLine(Json{{"api", "upsert"},
                 {"table", table.toStdString()},
                 {"rows", chunk.size()},
                 {"parish_id_present", parishPresent},
                 {"updated_by_present", updatedByPresent},
                 {"keys", keys.join(QLatin1Char(',')).toStdString()},
                 {"auth_uid", uid.toStdString()}});
  } catch (const std::exception &) {
  }
}

Json softDeleteBody(const std::string &now, const QString &deviceId, qint64 revision) {
  return Json{{"is_deleted", true}, {"updated_at", now}, {"updated_by", deviceId.toStdString()}, {"revision", revision}};
}

// Writes the retry line for an error that calls for a session refresh.
bool retryLine(const std::exception_ptr &failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const PostgrestError &e) {
    if (!isAuthFailure(e)) return false;
    apiLine(Json{{"api", "postgrest_auth_retry"},
                 {"code", e.code().toStdString()},
                 {"message", SupabasePostgrestApi::escape(e.message()).toStdString()}});
    return true;
  } catch (const AuthError &e) {
    apiLine(Json{{"api", "auth_exception_retry"},
                 {"message", SupabasePostgrestApi::escape(e.message()).toStdString()}});
    return true;
  } catch (...) {
    return false;
  }
}

// The rows of a chunk by their keys, in order of first appearance. A request
// names the columns of its rows and the back end writes each named column
// of every row, so a row without one of them (a deletion among full rows)
// would have it cleared: each shape goes in a request of its own.
std::vector<Json> rowsByShape(const std::vector<Json> &rows) {
  std::vector<Json> groups;
  std::vector<std::vector<std::string>> shapes;
  for (const auto &row : rows) {
    std::vector<std::string> keys;
    for (auto it = row.begin(); it != row.end(); ++it) keys.push_back(it.key());
    std::sort(keys.begin(), keys.end());
    std::size_t at = 0;
    while (at < shapes.size() && shapes[at] != keys) ++at;
    if (at == shapes.size()) {
      shapes.push_back(std::move(keys));
      groups.push_back(Json::array());
    }
    groups[at].push_back(row);
  }
  return groups;
}

QCoro::Task<UpsertReport> upsertInternal(Context ctx, QString table, std::vector<Json> rows, QString onConflict) {
  UpsertReport report;
  std::vector<Json> requests;
  for (size_t start = 0; start < rows.size(); start += SupabasePostgrestApi::kChunkSize) {
    const size_t end = std::min(rows.size(), start + SupabasePostgrestApi::kChunkSize);
    const QString deviceId = co_await ctx.deviceId();
    std::vector<Json> prepared;
    for (size_t i = start; i < end; ++i) prepared.push_back(chunkRow(table, rows[i], deviceId));
    for (auto &group : rowsByShape(prepared)) requests.push_back(std::move(group));
  }
  for (auto &chunk : requests) {
    upsertLine(ctx, table, chunk);

    for (int attempt = 1;; ++attempt) {
      std::exception_ptr failure;
      try {
        co_await sendUpsert(ctx, table, chunk, onConflict, report);
        break;
      } catch (const PostgrestError &) {
        failure = std::current_exception();
      } catch (const BackendError &) {
        upsertErrorLine(table, std::current_exception());
        throw;
      }
      upsertErrorLine(table, failure);
      PostgrestError error = [&]() -> PostgrestError {
        try {
          std::rethrow_exception(failure);
        } catch (const PostgrestError &e) {
          return e;
        }
      }();
      const QString column = missingColumn(error.message());
      if (!column.isEmpty()) {
        const std::string key = column.toStdString();
        for (auto &r : chunk) {
          if (!r.contains(key)) continue;
          if (!r[key].is_null()) {
            const QString id = rowId(r);
            if (!report.incompleteRowIds.contains(id)) report.incompleteRowIds << id;
          }
          r.erase(key);
        }
        if (!report.droppedColumns.contains(column)) report.droppedColumns << column;
        // Five attempts that each lost a column leave the chunk unsent.
        if (attempt >= SupabasePostgrestApi::kMaxAttempts) std::rethrow_exception(failure);
        continue;
      }
      if (isDuplicateConflict(error)) {
        for (const auto &r : chunk) {
          try {
            Json single = Json::array();
            single.push_back(r);
            co_await sendUpsert(ctx, table, std::move(single), onConflict, report);
          } catch (const std::exception &) {
            upsertErrorLine(table, std::current_exception());
            report.failedRowIds << rowId(r);
          }
        }
        break;
      }
      std::rethrow_exception(failure);
    }
  }
  co_return report;
}

QCoro::Task<> deleteInternal(Context ctx, QString table, QStringList ids, QList<qint64> revisions) {
  for (qsizetype start = 0; start < ids.size(); start += SupabasePostgrestApi::kChunkSize) {
    const QStringList chunk = ids.mid(start, SupabasePostgrestApi::kChunkSize);
    const QList<qint64> chunkRevisions = revisions.mid(start, SupabasePostgrestApi::kChunkSize);
    const QString deviceId = co_await ctx.deviceId();
    const std::string now = SyncSchemaMapper::nowIsoUtc().toStdString();
    // Every table is marked in place: a marker sent by upsert carries no
    // parish and is refused by the row rules even for a row that exists.
    // Each mark names the revision its deletion was made at, so one request
    // goes per revision: a mark held up in the network past a later change
    // of its row (the undo of the deletion) is older than it, and the back
    // end keeps the row.
    QMap<qint64, QStringList> byRevision;
    for (qsizetype i = 0; i < chunk.size(); ++i) byRevision[chunkRevisions.value(i)] << chunk[i];
    bool bulkFailed = false;
    try {
      for (auto it = byRevision.cbegin(); it != byRevision.cend(); ++it)
        co_await clientOf(ctx).from(table).update(softDeleteBody(now, deviceId, it.key()))
            .in(QStringLiteral("id"), it.value()).timeout(ctx.timeoutMs).execute();
    } catch (const PostgrestError &e) {
      // A rejected token is for the caller's refresh, not for row-by-row tries.
      if (isAuthFailure(e)) throw;
      bulkFailed = true;
    }
    if (!bulkFailed) continue;
    // Row by row; the first failure ends the call and the local rows stay
    // marked deleted for the next run. Nothing is ever deleted outright.
    for (qsizetype i = 0; i < chunk.size(); ++i)
      co_await clientOf(ctx).from(table).update(softDeleteBody(now, deviceId, chunkRevisions.value(i)))
          .eq(QStringLiteral("id"), chunk[i].toStdString()).timeout(ctx.timeoutMs).execute();
  }
}

// Decides, after a failure, whether one refresh and a second run are due.
QCoro::Task<bool> refreshForRetry(Context ctx, std::exception_ptr failure) {
  if (!retryLine(failure)) co_return false;
  co_await clientOf(ctx).auth().refreshSession();
  co_return true;
}

}  // namespace

SupabasePostgrestApi::SupabasePostgrestApi(SupabaseClient *client, DeviceIdReader deviceId, int timeoutMs)
    : context_{QPointer<SupabaseClient>(client), std::move(deviceId), timeoutMs} {}

int SupabasePostgrestApi::safeTimeoutMs() {
  return isTestEnvironment() ? 1000 : 15000;
}

QString SupabasePostgrestApi::escape(const QString &text) {
  QString out = text;
  out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  out.replace(QLatin1Char('"'), QStringLiteral("\\\""));
  out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  out.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  out.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
  return out;
}

Json SupabasePostgrestApi::prepareRowForUpsert(const QString &table, const Json &row, const QString &deviceId) {
  return sync::backendRow(table, row, deviceId);
}

QCoro::Task<std::vector<Json>> SupabasePostgrestApi::select(QString table, SelectOptions options) {
  const Context ctx = context_;
  // The configurations are read whole and never fail the caller.
  if (table == QLatin1String("parish_configurations")) co_return co_await selectConfigurations(ctx);
  for (int round = 0;; ++round) {
    std::exception_ptr failure;
    try {
      co_return co_await selectInternal(ctx, table, options);
    } catch (...) {
      failure = std::current_exception();
    }
    if (round > 0 || !co_await refreshForRetry(ctx, failure)) std::rethrow_exception(failure);
  }
}

QCoro::Task<UpsertReport> SupabasePostgrestApi::upsert(QString table, std::vector<Json> rows, QString onConflict) {
  const Context ctx = context_;
  if (rows.empty()) co_return UpsertReport{};
  for (int round = 0;; ++round) {
    std::exception_ptr failure;
    try {
      co_return co_await upsertInternal(ctx, table, rows, onConflict);
    } catch (...) {
      failure = std::current_exception();
    }
    if (round > 0 || !co_await refreshForRetry(ctx, failure)) std::rethrow_exception(failure);
  }
}

QCoro::Task<> SupabasePostgrestApi::deleteByIds(QString table, QStringList ids, QList<qint64> revisions) {
  const Context ctx = context_;
  if (ids.isEmpty()) co_return;
  if (revisions.size() != ids.size())
    throw std::invalid_argument("deleteByIds: one revision per id");
  for (int round = 0;; ++round) {
    std::exception_ptr failure;
    try {
      co_await deleteInternal(ctx, table, ids, revisions);
      co_return;
    } catch (...) {
      failure = std::current_exception();
    }
    if (round > 0 || !co_await refreshForRetry(ctx, failure)) std::rethrow_exception(failure);
  }
}

}  // namespace sarvel
