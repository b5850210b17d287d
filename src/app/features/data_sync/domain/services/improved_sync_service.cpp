/*
 * Runs synchronisation passes: a pass checks the circuit breaker and the network, takes a backup
 * snapshot, pushes local changes, then pulls remote ones. Callers enter through synchronizeTables,
 * which lets one pass run at a time and merges requests made meanwhile into a follow-up pass;
 * runFullOnce does the work and turns most failures into a SyncResult. The engine reaches its
 * collaborators through live(), which throws once the container is gone or the engine is retired,
 * so a pass that outlives its session stops at its next lookup. The free helpers turn exceptions,
 * JSON rows and SQL cells into plain values. The provider at the end creates the engine, hooks it
 * to the outbox callbacks and retires it on disposal.
 */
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

// ---- small shared helpers ------------------------------------------------------------

namespace sync_engine {

// Rethrows the stored exception to recover its type. The specific handlers must stay above
// std::exception, because the first matching handler wins. A null pointer gives a fixed text.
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

// Gives the code of a PostgrestError and an empty string for other exceptions. The pointer must
// not be null: unlike engineErrorText, this rethrows without checking.
QString engineBackendCode(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::backend::PostgrestError &e) {
    return e.code();
  } catch (...) {
    return {};
  }
}

// The text carries no zone offset, so it can't be turned back into an exact instant without
// knowing the device's zone.
QString engineLocalTs() {
  return platform::system::nowUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// Only differences between two readings mean anything; a change of the wall clock doesn't distort
// them.
qint64 engineMonoMs() { return platform::system::timeSource().monotonicMs(); }

// Returns a reference to the pointer so that setRetryTimeSource can assign through it. Null means
// the system time source. The slot is static, so the override applies to all engines in the
// process.
platform::system::TimeSource *&engineRetrySource() {
  static platform::system::TimeSource *source = nullptr;
  return source;
}

// The source is looked up when the wait begins, so a later override affects only later waits. The
// coroutine stays suspended until the timer callback resumes it.
void EngineRetryWait::await_suspend(std::coroutine_handle<> handle) const {
  auto *source = engineRetrySource();
  (source ? *source : platform::system::timeSource()).start(ms, false, [handle] { handle.resume(); });
}
EngineRetryWait engineRetryWait(qint64 ms) { return EngineRetryWait{ms}; }

QString engineQuoted(const QString &text) { return sync::escapeJson(text); }

// The signed-in user's id for a monitoring report, or none.
Json engineAuthUid(const QString &userId) { return userId.isEmpty() ? Json() : Json(userId.toStdString()); }

// Empty text, malformed JSON and valid JSON that isn't an object all give nullopt: {"a":1} is
// returned, while [1] is not.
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

// An absent id and a null id both come back as an empty string, so callers can test for either
// with one check.
QString engineIdOf(const Json &row) {
  const auto it = row.find("id");
  if (it == row.end() || it->is_null()) return {};
  return SyncSchemaMapper::textForm(*it);
}

// The row that the back end took keeps the back end's change time, as its
// copies on every other device do: a record sent again after a lost answer
// would otherwise keep the sender's own time.
bool engineTruthy(const Json &v) {
  // Only true, the integer 1 and the exact text "true" count. The integer 2, the float 1.0 and the
  // texts "1" and "TRUE" are all false.
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number_integer()) return v.get<qint64>() == 1;
  if (v.is_string()) return v.get<std::string>() == "true";
  return false;
}

// SQL NULL becomes the word null, which keeps it apart from an empty text but makes it equal to a
// cell holding that word. A blob gives an empty string.
QString engineTextOfCell(const sql::SqlValue &v) {
  if (v.isNull()) return QStringLiteral("null");
  if (v.isText()) return v.text();
  if (v.isInteger()) return QString::number(v.integer());
  if (v.isReal()) return sql::realText(v.real());
  return {};
}

}  // namespace sync_engine

// ---- connectivity ---------------------------------------------------------------------

QCoro::Task<std::optional<bool>> SyncConnectivityCheck::hasConnection() {
  // Answers yes, no or unknown (nullopt). instance() stays null until a backend is loaded, hence
  // the load attempt and the second call.
  auto *info = QNetworkInformation::instance();
  if (!info && !QNetworkInformation::loadDefaultBackend()) co_return std::nullopt;
  info = QNetworkInformation::instance();
  if (!info) co_return std::nullopt;
  switch (info->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
      co_return false;
    case QNetworkInformation::Reachability::Unknown:
      co_return std::nullopt;
    // Local and site-only reachability also land here, so true means some network is present, not
    // that the server can be reached.
    default:
      co_return true;
  }
}

const platform::state::Provider<std::shared_ptr<SyncConnectivityCheck>> syncConnectivityCheckProvider(
    "syncConnectivityCheckProvider",
    [](const platform::state::Ref &) { return std::make_shared<SyncConnectivityCheck>(); });

// ---- construction -------------------------------------------------------------------------

ImprovedSyncService::ImprovedSyncService() = default;

// The weak pointer lets the engine notice that the container was destroyed without keeping it
// alive. With a null container it starts out expired.
ImprovedSyncService::ImprovedSyncService(platform::state::ProviderContainer *container)
    : container_(container), containerAlive_(container ? container->lifetime() : std::weak_ptr<bool>()) {}

// Never throws, so code that must stay quiet after the session ends asks this before calling
// live().
bool ImprovedSyncService::ended() const { return retired_ || !container_ || containerAlive_.expired(); }

platform::state::ProviderContainer *ImprovedSyncService::live() const {
  // A run may outlast the container it was started from (a closed window) or
  // its user (sign-out): it ends there, before it reads another user's data.
  if (ended()) throw std::runtime_error("The synchronisation session has ended");
  return container_;
}

// Cancels nothing already running: a pass in flight carries on until its next live() call throws.
void ImprovedSyncService::retire() {
  retired_ = true;
  debounceTimer_.stop();
}

void ImprovedSyncService::setRetryTimeSource(platform::system::TimeSource *source) { engineRetrySource() = source; }

ImprovedSyncService::~ImprovedSyncService() = default;

// Must be called once a shared_ptr owns the engine; before that weak_from_this() is empty and both
// callbacks would do nothing. The callbacks hold only weak references, so they don't prolong the
// engine's life.
void ImprovedSyncService::installWakeUp() {
  std::weak_ptr<ImprovedSyncService> weak = weak_from_this();
  OutboxWriter::onEnqueued() = [weak] {
    if (auto self = weak.lock()) self->debounceProcessOutbox();
  };
  OutboxWriter::onFetchRequested() = [weak](const QStringList &tables) {
    auto self = weak.lock();
    if (!self || self->ended()) return;
    // The engine and the names are passed as parameters because a coroutine copies those into its
    // frame. Captures would live in the lambda object, which is gone after the first suspension.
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

// No hook, an empty selection, an exception and an ended session all count as nothing selected.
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

// Tries the user's selection, then the most recently updated configuration that isn't deleted,
// then a row of parishes. That last query has no ordering, so with several parishes the choice is
// up to SQLite. Empty or NULL ids fall through to the next step.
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


// ---- full runs --------------------------------------------------------------------------

QCoro::Task<SyncResult> ImprovedSyncService::synchronizeAll(bool forceBackfill) {
  auto running = synchronizeTables(std::nullopt, forceBackfill);
  const SyncResult result = co_await running;
  co_return result;
}

QCoro::Task<SyncResult> ImprovedSyncService::synchronizeTables(std::optional<QStringList> tables, bool forceBackfill) {
  if (ended()) co_return SyncResult{false, QStringLiteral("no synchronisation"), 0, 0};
  auto self = shared_from_this();
  // There is no suspension between this test and setting the flag below, so a second call on the
  // same thread can't slip in. If {a} and then {b} are requested during a pass, both callers share
  // one Waiter, one follow-up over {a, b} and its result.
  if (isSyncing_) {
    // Asked for during a run: the tables run once more afterwards.
    if (!tables) followUpAll_ = true;
    else
      for (const auto &t : *tables) followUpTables_.insert(t);
    followUpBackfill_ = followUpBackfill_ || forceBackfill;
    if (!followUp_) followUp_ = std::make_shared<Waiter>();
    // The local copy keeps the Waiter alive, since the running pass takes it out of followUp_
    // before the follow-up starts.
    auto waiter = followUp_;
    co_await waiter->wait();
    co_return SyncResult(waiter->result);
  }
  isSyncing_ = true;
  SyncResult result;
  try {
    auto first = runFullOnce(tables, forceBackfill);
    result = co_await first;
    // A request made during a follow-up creates a new Waiter, so the loop goes round again. The
    // first caller returns only after the loop ends, yet with the result of its own pass.
    while (followUp_) {
      // The Waiter and the collected flags are taken and reset before the co_await below, so
      // requests arriving during that pass gather for the next one instead of being wiped.
      auto waiter = std::exchange(followUp_, nullptr);
      std::optional<QStringList> again;
      // One request for all tables outweighs any named ones: again stays nullopt, which means no
      // restriction.
      if (!followUpAll_) again = QStringList(followUpTables_.begin(), followUpTables_.end());
      const bool backfill = followUpBackfill_;
      followUpAll_ = false;
      followUpTables_.clear();
      followUpBackfill_ = false;
      auto next = runFullOnce(again, backfill);
      // The result has to be stored before complete(), because the woken callers read it.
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
  // Test runs skip both the breaker and the network question, but their outcome is still reported
  // to the breaker below.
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
      // Only a definite no stops the pass; unknown lets it go on. Stopping here leaves the
      // breaker's state alone and takes no snapshot.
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
  // The snapshot comes before anything is pushed or pulled. Its failure is swallowed, so a pass
  // can run without a fresh backup.
  try {
    auto backup = live()->read(quickBackupServiceProvider);
    auto copying = backup->createSnapshot(QStringLiteral("pre_sync"));
    co_await copying;
  } catch (...) {
  }
  // nullopt means no restriction, which differs from an empty set, so the two must not be merged.
  std::optional<QSet<QString>> filter;
  if (tables) filter = QSet<QString>(tables->begin(), tables->end());
  // Looks the notifier up again on each use, so a session that ended during a co_await is noticed
  // instead of a stale reference being used.
  const auto status = [this]() -> SyncStatusNotifier & { return live()->notifier(syncStatusProvider); };
  std::exception_ptr failure;
  qint64 pushed = 0, pulled = 0;
  try {
    status().clearAllErrors();
    status().beginPush();
    // The exception is parked so that endPush() runs on failure too; the rethrow afterwards skips
    // the pull. The pull below follows the same pattern.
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
    // Cleaning comes after the end line, so it isn't part of the logged duration. If it fails,
    // that is only logged and the pass still counts as a success.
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
  // Stays JSON null for a pass over all tables, which the report can tell apart from a list of
  // names.
  Json listed;
  if (tables) {
    listed = Json::array();
    for (const auto &t : *tables) listed.push_back(t.toStdString());
  }
  reportError(text, QStringLiteral("synchronizeTables Failed"),
              Json{{"tables", listed}, {"auth_uid", engineAuthUid(signedInUserId())}});
  // Both counts are zero even if the push went through: with 5 rows pushed and a failed pull, the
  // caller sees 0 and 0 plus the error text.
  co_return SyncResult{false, text, 0, 0};
}

const platform::state::Provider<std::shared_ptr<ImprovedSyncService>> improvedSyncServiceProvider(
    "improvedSyncServiceProvider", [](const platform::state::Ref &ref) {
      auto engine = std::make_shared<ImprovedSyncService>(&ref.container());
      engine->installWakeUp();
      // Invalidated at sign-out: nothing of the run in flight reaches the next user.
      std::weak_ptr<ImprovedSyncService> weak = engine;
      // The weak capture keeps the disposal hook from owning the engine. Retiring is needed
      // because a running pass holds its own shared pointer, so the engine can outlive the
      // provider.
      ref.onDispose([weak] {
        if (auto gone = weak.lock()) gone->retire();
      });
      return engine;
    });

}  // namespace sarvel
