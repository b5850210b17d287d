#include "features/intentions/data/repositories/intention_repository_impl.h"

#include <coroutine>

#include "core/data/live_subscription_slot.h"
#include "core/error/exceptions.h"
#include "core/error/result_of.h"
#include "core/utils/iso8601_text.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database.h"
#include "data/local/tables/intentions_table.h"
#include "core/sync/outbox_writer.h"
#include "features/intentions/data/datasources/intention_remote_datasource.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;
using data::local::AppDatabase;
using data::local::IntentionsCompanion;
using IntentionRow = data::local::Intention;
using IntentionList = IntentionRepository::IntentionList;

namespace {

const QString kTable = QStringLiteral("intentions");

std::optional<QString> nonEmpty(const std::optional<QString> &v) {
  if (!v || v->isEmpty()) return std::nullopt;
  return v;
}

Json textOrNull(const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); }

IntentionsCompanion toCompanion(const Intention &i) {
  IntentionsCompanion c;
  c.id = i.id;
  c.parishId = i.parishId;
  c.intentionTypeId = i.intentionTypeId.value_or(QString());
  c.priestId = nonEmpty(i.priestId);
  c.intentionDate = i.intentionDate;
  c.time = nonEmpty(i.time);
  c.description = i.description;
  c.orderedBy = i.orderedBy;
  c.amount = i.amount;
  c.isPaid = i.isPaid;
  c.isRecorded = i.isRecorded;
  c.notes = nonEmpty(i.notes);
  c.createdAt = i.createdAt;
  c.updatedAt = i.updatedAt;
  c.isSynced = i.isSynced;
  c.isDeleted = i.isDeleted;
  return c;
}

Intention toEntity(const IntentionRow &r) {
  Intention i;
  i.id = r.id;
  i.parishId = r.parishId;
  i.intentionTypeId = r.intentionTypeId;
  i.priestId = r.priestId;
  i.intentionDate = r.intentionDate;
  i.time = r.time;
  i.description = r.description;
  i.orderedBy = r.orderedBy;
  i.amount = r.amount;
  i.isPaid = r.isPaid;
  i.isRecorded = r.isRecorded;
  i.notes = r.notes;
  i.createdAt = r.createdAt;
  i.updatedAt = r.updatedAt;
  i.isSynced = r.isSynced;
  i.isDeleted = r.isDeleted;
  return i;
}

IntentionList toEntities(const std::vector<IntentionRow> &rows) {
  IntentionList out;
  out.reserve(rows.size());
  for (const auto &r : rows) out.push_back(toEntity(r));
  return out;
}

QDateTime localMidnight(const QDateTime &moment) {
  return QDateTime(moment.toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
}
QDateTime endOfLocalDay(const QDateTime &moment) {
  return QDateTime(moment.toLocalTime().date(), QTime(23, 59, 59), Qt::LocalTime);
}

QString errorText(const QString &prefix, const std::exception_ptr &error) { return prefix + describeError(error); }

// One load of the current parish, shared by every caller that arrives while
// it runs.
struct ParishLoad {
  bool done = false;
  std::optional<QString> value;
  std::exception_ptr error;
  std::vector<std::coroutine_handle<>> waiters;

  void finish() {
    done = true;
    auto pending = std::move(waiters);
    for (auto h : pending) h.resume();
  }
  struct Awaiter {
    std::shared_ptr<ParishLoad> load;
    bool await_ready() const noexcept { return load->done; }
    void await_suspend(std::coroutine_handle<> h) { load->waiters.push_back(h); }
    std::optional<QString> await_resume() const {
      if (load->error) std::rethrow_exception(load->error);
      return load->value;
    }
  };
};

// Waits for a task at most ms; true when it finished without an error in
// time. A task that outlives the bound runs on, unobserved.
struct Race {
  bool settled = false;
  bool ok = false;
  std::coroutine_handle<> waiter;
  platform::system::TimerId timer = 0;

  void settle(bool success) {
    if (settled) return;
    settled = true;
    ok = success;
    if (timer) platform::system::timeSource().cancel(timer);
    timer = 0;
    if (auto h = std::exchange(waiter, {})) h.resume();
  }
};

QCoro::Task<> runInto(std::shared_ptr<Race> race, QCoro::Task<> task) {
  bool ok = false;
  try {
    co_await task;
    ok = true;
  } catch (...) {
    // Swallowed: the row stays unsynced and the outbox delivers it.
  }
  race->settle(ok);
}

struct RaceAwaiter {
  std::shared_ptr<Race> race;
  qint64 ms;
  bool await_ready() const noexcept { return race->settled; }
  void await_suspend(std::coroutine_handle<> h) {
    race->waiter = h;
    std::weak_ptr<Race> weak = race;
    race->timer = platform::system::timeSource().start(ms, false, [weak] {
      if (auto r = weak.lock()) {
        r->timer = 0;
        r->settle(false);
      }
    });
  }
  bool await_resume() const noexcept { return race->ok; }
};

QCoro::Task<bool> finishedWithin(QCoro::Task<> task, qint64 ms) {
  auto race = std::make_shared<Race>();
  auto running = runInto(race, std::move(task));
  RaceAwaiter waiting{race, ms};
  co_return co_await waiting;
}

// The one realtime mirror of the process, the parish it serves and the
// database it writes to.
using RemoteMirror = LiveSubscriptionSlot<AppDatabase, Intention>;

QCoro::Task<> mirrorRemoteRows(std::shared_ptr<AppDatabase> database, IntentionList intentions) {
  try {
    const std::function<QCoro::Task<>(sql::Transaction &)> body =
        [database, intentions](sql::Transaction &tx) -> QCoro::Task<> {
      for (const auto &remote : intentions) {
        auto companion = toCompanion(remote.copyWith({.isSynced = true}));
        auto writing = tx.insertOnConflictUpdate(database->intentions(), companion);
        co_await writing;
      }
    };
    auto writing = database->transaction(body);
    co_await writing;
  } catch (...) {
    // A failing event is dropped; the next one carries the whole list again.
  }
}

}  // namespace

struct IntentionRepositoryImpl::Core {
  std::shared_ptr<AppDatabase> database;
  std::shared_ptr<IntentionRemoteDatasource> remote;
  UuidGenerator uuid;
  OutboxWriter outbox;
  std::optional<QString> cachedParishId;
  std::shared_ptr<ParishLoad> pendingLoad;
  quint64 generation = 0;  // bumped by clearCachedParishId

  Core(std::shared_ptr<AppDatabase> db, std::shared_ptr<IntentionRemoteDatasource> r, UuidGenerator u)
      : database(db), remote(std::move(r)), uuid(std::move(u)), outbox(db) {}

  static QCoro::Task<std::optional<QString>> loadCurrentParishId(std::shared_ptr<AppDatabase> database) {
    auto configuration = database->customSelect(
        QStringLiteral("SELECT id FROM parish_configurations WHERE is_deleted = 0 ORDER BY updated_at DESC LIMIT 1"));
    const auto configurations = co_await configuration;
    if (!configurations.empty()) co_return configurations.row(0).at(0).text();
    auto parish = database->customSelect(QStringLiteral("SELECT id FROM parishes LIMIT 1"));
    const auto parishes = co_await parish;
    if (!parishes.empty()) co_return parishes.row(0).at(0).text();
    co_return std::nullopt;
  }

  static QCoro::Task<std::optional<QString>> currentParishId(std::shared_ptr<Core> core) {
    if (core->cachedParishId && !core->cachedParishId->isEmpty()) co_return std::optional<QString>(core->cachedParishId);
    if (auto pending = core->pendingLoad) {
      ParishLoad::Awaiter joining{pending};
      co_return co_await joining;
    }
    auto load = std::make_shared<ParishLoad>();
    core->pendingLoad = load;
    const quint64 generation = core->generation;
    try {
      auto loading = loadCurrentParishId(core->database);
      load->value = co_await loading;
    } catch (...) {
      load->error = std::current_exception();
    }
    // A load that a reset overtook answers its callers but is not kept.
    if (core->generation == generation) {
      if (!load->error && load->value && !load->value->isEmpty()) core->cachedParishId = load->value;
      core->pendingLoad.reset();
    }
    load->finish();
    if (load->error) std::rethrow_exception(load->error);
    co_return std::optional<QString>(load->value);
  }

  // The undeleted rows of the parish matching extra; none without a parish.
  static QCoro::Task<IntentionList> parishRows(std::shared_ptr<Core> core, sql::Where extra) {
    auto resolving = currentParishId(core);
    const auto parishId = co_await resolving;
    if (!parishId || parishId->isEmpty()) co_return IntentionList{};
    const auto &t = core->database->intentions();
    sql::Where where = t.parishId().eq(*parishId) && t.isDeleted().eq(false);
    if (!extra.empty()) where = where && extra;
    auto reading = core->database->select(t, sql::SelectQuery{where, {}, {}, {}});
    const auto rows = co_await reading;
    co_return toEntities(rows);
  }

  static QCoro::Task<> remoteUpsertJob(std::shared_ptr<AppDatabase> database,
                                       std::shared_ptr<IntentionRemoteDatasource> remote, Intention intention,
                                       bool insertOnClash) {
    auto sending = remote->upsertIntention(intention);
    auto bounded = finishedWithin(std::move(sending), remoteTimeoutMs());
    if (!co_await bounded) co_return;
    auto companion = toCompanion(intention);
    companion.isSynced = true;
    const auto &t = database->intentions();
    if (insertOnClash) {
      auto writing = database->insertOnConflictUpdate(t, companion);
      co_await writing;
    } else {
      auto writing = database->update(t, companion, t.id().eq(intention.id));
      co_await writing;
    }
  }

  static QCoro::Task<> remoteDeleteJob(std::shared_ptr<AppDatabase> database,
                                       std::shared_ptr<IntentionRemoteDatasource> remote, QString id) {
    auto sending = remote->deleteIntention(id);
    auto bounded = finishedWithin(std::move(sending), remoteTimeoutMs());
    if (!co_await bounded) co_return;
    IntentionsCompanion done;
    done.isSynced = true;
    done.isDeleted = true;
    const auto &t = database->intentions();
    auto writing = database->update(t, done, t.id().eq(id));
    co_await writing;
  }

  static void ensureRemoteStreamListening(const std::shared_ptr<Core> &core, const QString &parishId) {
    if (isTestEnvironment()) return;
    // A mirror left writing into a database that was since replaced (another
    // user scope) would drop every event, so it is replaced too.
    auto remote = core->remote;
    RemoteMirror::processWide().follow(
        parishId, core->database, [remote, parishId] { return remote->watchIntentions(parishId); },
        [](const std::shared_ptr<AppDatabase> &database, const IntentionList &intentions) {
          mirrorRemoteRows(database, intentions);
        },
        [](std::exception_ptr) {
          // Stream errors are ignored; the subscription stays open.
        });
  }

  static QCoro::Task<Result<Unit>> write(std::shared_ptr<Core> core, Intention intention, bool adding) {
    std::exception_ptr failure;
    try {
      auto companion = toCompanion(intention);
      companion.isSynced = false;
      const auto &t = core->database->intentions();
      if (adding) {
        auto writing = core->database->insertOnConflictUpdate(t, companion);
        co_await writing;
      } else {
        auto writing = core->database->update(t, companion, t.id().eq(intention.id));
        co_await writing;
      }
      auto queuing = core->outbox.enqueueOutbox(intentionToPayload(intention), intention.id, kTable);
      co_await queuing;
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure)
      co_return DatabaseFailure(errorText(
          adding ? QStringLiteral("Failed to add intention: ") : QStringLiteral("Failed to update intention: "),
          failure));
    auto database = core->database;
    auto remote = core->remote;
    backgroundRun([database, remote, intention, adding]() {
      return remoteUpsertJob(database, remote, intention, adding);
    });
    co_return Unit{};
  }
};

IntentionRepositoryImpl::IntentionRepositoryImpl(std::shared_ptr<AppDatabase> database,
                                                 std::shared_ptr<IntentionRemoteDatasource> remote, UuidGenerator uuid)
    : core_(std::make_shared<Core>(std::move(database), std::move(remote), std::move(uuid))) {}

IntentionRepositoryImpl::~IntentionRepositoryImpl() = default;

int IntentionRepositoryImpl::remoteTimeoutMs() { return isTestEnvironment() ? 1000 : 10000; }

void IntentionRepositoryImpl::clearCachedParishId() {
  core_->cachedParishId.reset();
  core_->pendingLoad.reset();
  ++core_->generation;
}

void IntentionRepositoryImpl::stopRemoteStream() { RemoteMirror::processWide().close(); }

Json IntentionRepositoryImpl::intentionToPayload(const Intention &i) {
  Json p = Json::object();
  p["id"] = i.id.toStdString();
  p["parish_id"] = i.parishId.toStdString();
  p["intention_type_id"] = textOrNull(i.intentionTypeId);
  p["priest_id"] = textOrNull(i.priestId);
  p["intention_date"] = toIso8601Text(i.intentionDate).toStdString();
  p["time"] = textOrNull(i.time);
  p["description"] = i.description.toStdString();
  p["ordered_by"] = i.orderedBy.toStdString();
  p["amount"] = i.amount;
  p["is_paid"] = i.isPaid;
  p["is_recorded"] = i.isRecorded;
  p["notes"] = textOrNull(i.notes);
  p["is_deleted"] = i.isDeleted;
  p["is_synced"] = false;
  return p;
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getAllIntentions() {
  return resultOf<DatabaseFailure>([core = core_] { return Core::parishRows(core, sql::Where()); },
                                   QStringLiteral("Failed to get all intentions: "));
}

QCoro::Task<Result<std::optional<Intention>>> IntentionRepositoryImpl::getIntention(QString id) {
  auto core = core_;
  std::exception_ptr failure;
  std::optional<Intention> out;
  try {
    const auto &t = core->database->intentions();
    auto reading = core->database->selectOne(t, sql::SelectQuery{t.id().eq(id) && t.isDeleted().eq(false), {}, {}, {}});
    const auto row = co_await reading;
    if (row) out = toEntity(*row);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return DatabaseFailure(errorText(QStringLiteral("Failed to get intention: "), failure));
  co_return out;
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getIntentionsForDate(QDateTime date) {
  return resultOf<DatabaseFailure>(
      [core = core_, date] {
        const auto &t = core->database->intentions();
        return Core::parishRows(core,
                                t.intentionDate().ge(localMidnight(date)) && t.intentionDate().le(endOfLocalDay(date)));
      },
      QStringLiteral("Failed to get intentions for date: "));
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getIntentionsInRange(QDateTime start, QDateTime end) {
  return resultOf<DatabaseFailure>(
      [core = core_, start, end] {
        const auto &t = core->database->intentions();
        return Core::parishRows(core, t.intentionDate().ge(start) && t.intentionDate().le(end));
      },
      QStringLiteral("Failed to get intentions in range: "));
}

QCoro::Task<Result<IntentionList>> IntentionRepositoryImpl::getUpcomingIntentions(int limit) {
  auto core = core_;
  std::exception_ptr failure;
  IntentionList out;
  try {
    auto resolving = Core::currentParishId(core);
    const auto parishId = co_await resolving;
    const auto &t = core->database->intentions();
    sql::Where where = t.isDeleted().eq(false) && t.intentionDate().ge(localMidnight(platform::system::nowUtc()));
    if (parishId && !parishId->isEmpty())
      where = where && (t.parishId().eq(*parishId) || t.parishId().eq(QString()) || t.parishId().isNull());
    sql::SelectQuery query{where, t.intentionDate().asc() + QStringLiteral(", ") + t.time().asc(), qint64(limit), {}};
    auto reading = core->database->select(t, query);
    out = toEntities(co_await reading);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return DatabaseFailure(errorText(QStringLiteral("Failed to get upcoming intentions: "), failure));
  co_return out;
}

platform::state::Stream<Result<IntentionList>> IntentionRepositoryImpl::watchMonthlyIntentions(int year, int month) {
  using Out = platform::state::Stream<Result<IntentionList>>;
  auto core = core_;
  return Out([core, year, month](Out::DataFn onData, Out::ErrorFn onError) {
    struct Listening {
      bool cancelled = false;
      sql::WatchSubscription watch;
    };
    auto listening = std::make_shared<Listening>();
    auto start = [](std::shared_ptr<Core> core, std::shared_ptr<Listening> listening, int year, int month,
                    Out::DataFn onData, Out::ErrorFn onError) -> QCoro::Task<> {
      std::optional<QString> parishId;
      try {
        auto resolving = Core::currentParishId(core);
        parishId = co_await resolving;
      } catch (...) {
        if (!listening->cancelled) onError(std::current_exception());
        co_return;
      }
      if (listening->cancelled) co_return;
      const bool hasParish = parishId && !parishId->isEmpty();
      if (hasParish) Core::ensureRemoteStreamListening(core, *parishId);
      const QDate first(year, month, 1);
      const auto &t = core->database->intentions();
      sql::Where where =
          t.isDeleted().eq(false) && t.intentionDate().ge(QDateTime(first, QTime(0, 0), Qt::LocalTime)) &&
          t.intentionDate().le(QDateTime(first.addMonths(1).addDays(-1), QTime(23, 59, 59, 999), Qt::LocalTime));
      if (hasParish)
        where = where && (t.parishId().eq(*parishId) || t.parishId().eq(QString()) || t.parishId().isNull());
      listening->watch = core->database->watchSelect(
          t, sql::SelectQuery{where, {}, {}, {}},
          [onData](const std::vector<IntentionRow> &rows) { onData(Result<IntentionList>(toEntities(rows))); },
          onError);
    };
    start(core, listening, year, month, onData, onError);
    return platform::state::Subscription([listening] {
      listening->cancelled = true;
      listening->watch.cancel();
    });
  });
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::addIntention(Intention intention) {
  return Core::write(core_, std::move(intention), true);
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::updateIntention(Intention intention) {
  return Core::write(core_, std::move(intention), false);
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::deleteIntention(QString id) {
  auto core = core_;
  std::exception_ptr failure;
  try {
    IntentionsCompanion deleted;
    deleted.isSynced = false;
    deleted.isDeleted = true;
    const auto &t = core->database->intentions();
    auto writing = core->database->update(t, deleted, t.id().eq(id));
    co_await writing;
    Json payload = Json::object();
    payload["id"] = id.toStdString();
    payload["is_deleted"] = true;
    payload["is_synced"] = false;
    auto queuing = core->outbox.enqueueOutbox(std::move(payload), id, kTable, QStringLiteral("delete"));
    co_await queuing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_return DatabaseFailure(errorText(QStringLiteral("Failed to delete intention: "), failure));
  auto database = core->database;
  auto remote = core->remote;
  backgroundRun([database, remote, id]() { return Core::remoteDeleteJob(database, remote, id); });
  co_return Unit{};
}

QCoro::Task<Result<Unit>> IntentionRepositoryImpl::createCustomSeries(IntentionList intentions) {
  auto core = core_;
  for (const auto &intention : intentions) {
    auto adding = Core::write(core, intention, true);
    const auto result = co_await adding;
    if (result.isFailure())
      co_return DatabaseFailure(QStringLiteral("Błąd tworzenia serii intencji: ") + result.failure().message());
  }
  co_return Unit{};
}

QCoro::Task<ImportStats> IntentionRepositoryImpl::addMultipleIntentionsWithStats(IntentionList intentions,
                                                                                 bool overwriteDuplicates) {
  auto core = core_;
  const int total = int(intentions.size());
  std::optional<QString> parishId;
  try {
    auto resolving = Core::currentParishId(core);
    parishId = co_await resolving;
  } catch (...) {
    parishId.reset();
  }
  if (!parishId || parishId->isEmpty()) co_return ImportStats{0, 0, total, 0};

  auto stats = std::make_shared<ImportStats>();
  // Queued after the commit: the outbox writer works on the database, which
  // waits for the transaction to end.
  auto payloads = std::make_shared<std::vector<std::pair<Json, QString>>>();
  auto database = core->database;
  const QString parish = *parishId;
  const std::function<QCoro::Task<>(sql::Transaction &)> body =
      [database, intentions, overwriteDuplicates, stats, payloads, parish](sql::Transaction &tx) -> QCoro::Task<> {
    const auto &t = database->intentions();
    for (const auto &intention : intentions) {
      try {
        std::optional<IntentionRow> duplicate;
        if (intention.time && !intention.time->isEmpty()) {
          const sql::Where where = t.parishId().eq(parish) &&
                                   t.intentionDate().ge(localMidnight(intention.intentionDate)) &&
                                   t.intentionDate().le(endOfLocalDay(intention.intentionDate)) &&
                                   t.time().eq(*intention.time) && t.description().eq(intention.description) &&
                                   t.isDeleted().eq(false);
          auto finding = tx.selectOne(t, sql::SelectQuery{where, {}, {}, {}});
          duplicate = co_await finding;
        }
        if (!duplicate) {
          auto companion = toCompanion(intention);
          companion.parishId = parish;
          companion.isSynced = false;
          auto inserting = tx.insert(t, companion);
          co_await inserting;
          payloads->emplace_back(intentionToPayload(intention), intention.id);
          ++stats->inserted;
        } else if (!overwriteDuplicates) {
          ++stats->duplicates;
        } else {
          IntentionsCompanion changes;
          changes.description = intention.description;
          changes.orderedBy = intention.orderedBy;
          changes.amount = intention.amount;
          changes.isPaid = intention.isPaid;
          changes.notes = std::optional<QString>(intention.notes.value_or(QString()));
          changes.updatedAt = platform::system::nowUtc().toLocalTime();
          changes.isSynced = false;
          auto updating = tx.update(t, changes, t.id().eq(duplicate->id));
          co_await updating;
          payloads->emplace_back(intentionToPayload(intention.copyWith({.id = duplicate->id})), duplicate->id);
          ++stats->updated;
        }
      } catch (...) {
        ++stats->errors;
      }
    }
  };
  try {
    auto running = database->transaction(body);
    co_await running;
  } catch (...) {
    // Nothing of the batch was kept.
    payloads->clear();
    stats->errors = total + stats->errors - stats->inserted - stats->updated - stats->duplicates;
    co_return ImportStats(*stats);
  }
  for (const auto &[payload, recordId] : *payloads) {
    try {
      auto queuing = core->outbox.enqueueOutbox(payload, recordId, kTable);
      co_await queuing;
    } catch (...) {
      // The row stays unsynced; the sync service's backfill queues it later.
    }
  }
  co_return ImportStats(*stats);
}

}  // namespace sarvel
