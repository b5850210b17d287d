/*
 * Reads and writes intentions through the shared register store, whose engine supplies the
 * database and the outbox. Single writes first settle the intention's kind and then go to the
 * store, while deletions, received copies and file imports build their own statements here. Local
 * changes are marked unsynchronised and get an outbox entry; received copies are marked
 * synchronised and get none. That mark is what storeReceived() later uses to tell an unsent local
 * change from a row it may replace. The coroutines copy the store pointer before they suspend, so
 * the store lives until they finish.
 */
#include "features/intentions/data/datasources/intention_local_datasource.h"

#include "core/registers/register_store.h"
#include "core/sync/outbox_writer.h"
#include "data/local/app_database.h"
#include "features/intentions/data/datasources/intention_register.h"
#include "features/intentions/data/services/intention_types.h"
#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/sql_error.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;
using platform::state::attempt;
using data::local::IntentionsCompanion;

namespace {

using IntentionRow = data::local::Intention;

// The parish's rows and those without a parish; every row without one.
sql::Where intentionParishScope(const data::local::IntentionsTable &t, const QString &parishId) {
  // An empty condition means no restriction, so callers without a parish see the rows of every
  // parish.
  if (parishId.isEmpty()) return sql::Where();
  return t.parishId().eq(parishId) || t.parishId().eq(QString()) || t.parishId().isNull();
}

// Only the second condition may be empty, so the parish scope has to be passed there and the fixed
// conditions first.
sql::Where intentionAnd(sql::Where a, sql::Where b) {
  if (b.empty()) return a;
  return a && b;
}

}  // namespace

IntentionLocalDatasource::IntentionLocalDatasource(std::shared_ptr<data::local::AppDatabase> database)
    : store_(std::make_shared<IntentionLocalStore>(std::move(database))) {}

IntentionLocalDatasource::~IntentionLocalDatasource() = default;

const std::shared_ptr<data::local::AppDatabase> &IntentionLocalDatasource::database() const {
  return store_->engine().database();
}

Json IntentionLocalDatasource::outboxPayload(const Intention &intention) {
  return IntentionRegister::outboxPayload(intention);
}

QCoro::Task<std::optional<QString>> IntentionLocalDatasource::loadCurrentParishId() const {
  auto database = store_->engine().database();
  auto configuration = database->customSelect(
      QStringLiteral("SELECT id FROM parish_configurations WHERE is_deleted = 0 ORDER BY updated_at DESC LIMIT 1"));
  const auto configurations = co_await configuration;
  // A configuration wins over any parish row. The fallback below has no ordering, so with several
  // parishes it doesn't promise a particular one.
  if (!configurations.empty()) co_return configurations.row(0).at(0).text();
  auto parish = database->customSelect(QStringLiteral("SELECT id FROM parishes LIMIT 1"));
  const auto parishes = co_await parish;
  if (!parishes.empty()) co_return parishes.row(0).at(0).text();
  co_return std::nullopt;
}

QCoro::Task<std::vector<Intention>> IntentionLocalDatasource::parishIntentions(QString parishId) const {
  // The local copy of the pointer sits in the coroutine's frame, so the table reference taken from
  // it stays valid across the suspension even if the datasource is destroyed meanwhile.
  auto store = store_;
  const auto &t = store->table();
  auto reading =
      store->engine().database()->select(t, sql::SelectQuery{t.parishId().eq(parishId) && t.isDeleted().eq(false), {}, {}, {}});
  const auto rows = co_await reading;
  co_return IntentionLocalStore::entitiesOf(rows);
}

QCoro::Task<std::vector<Intention>> IntentionLocalDatasource::parishIntentionsBetween(QString parishId, QDateTime from,
                                                                                     QDateTime to) const {
  auto store = store_;
  const auto &t = store->table();
  const sql::Where where =
      t.parishId().eq(parishId) && t.isDeleted().eq(false) && t.intentionDate().ge(from) && t.intentionDate().le(to);
  auto reading = store->engine().database()->select(t, sql::SelectQuery{where, {}, {}, {}});
  const auto rows = co_await reading;
  co_return IntentionLocalStore::entitiesOf(rows);
}

QCoro::Task<std::optional<Intention>> IntentionLocalDatasource::find(QString id) const {
  auto store = store_;
  auto reading = store->find(id);
  std::optional<Intention> found = co_await reading;
  // The store also hands back deleted rows; they are dropped here, so a caller can't tell a
  // deleted intention from one that doesn't exist.
  if (found && found->isDeleted) found.reset();
  co_return found;
}

QCoro::Task<std::vector<Intention>> IntentionLocalDatasource::upcoming(QString parishId, QDateTime from,
                                                                      int limit) const {
  auto store = store_;
  const auto &t = store->table();
  const sql::Where where =
      intentionAnd(t.isDeleted().eq(false) && t.intentionDate().ge(from), intentionParishScope(t, parishId));
  // Times are compared as text, so "08:00" comes before "10:00" thanks to its leading zero.
  sql::SelectQuery query{where, t.intentionDate().asc() + QStringLiteral(", ") + t.time().asc(), qint64(limit), {}};
  auto reading = store->engine().database()->select(t, query);
  const auto rows = co_await reading;
  co_return IntentionLocalStore::entitiesOf(rows);
}

platform::state::Stream<std::vector<Intention>> IntentionLocalDatasource::watchBetween(QString parishId, QDateTime from,
                                                                                      QDateTime to) const {
  using Out = platform::state::Stream<std::vector<Intention>>;
  auto store = store_;
  // The watch is opened inside this function and not when the stream is made. The captured store
  // pointer lets the stream work on after the datasource is gone.
  return Out([store, parishId, from, to](Out::DataFn onData, Out::ErrorFn onError) {
    const auto &t = store->table();
    const sql::Where where = intentionAnd(
        t.isDeleted().eq(false) && t.intentionDate().ge(from) && t.intentionDate().le(to), intentionParishScope(t, parishId));
    using TableType = std::decay_t<decltype(t)>;
    // The rows become intentions on the worker: a large month mapped on the
    // interface thread held it up at every change.
    const QString selecting = t.selectSql(sql::SelectQuery{where, {}, {}, {}});
    auto watching = std::make_shared<sql::WatchSubscription>(store->engine().database()->watch<std::vector<Intention>>(
        {t.actualTableName()},
        [selecting, args = where.args, info = &t.info()](sql::Connection &c) {
          return IntentionLocalStore::entitiesOf(TableType::mapAll(c.select(selecting, args), *info));
        },
        [onData](const std::vector<Intention> &intentions) { onData(intentions); },
        [onError](std::exception_ptr error) {
          if (onError) onError(error);
        }));
    // The subscription owns the watch through the shared pointer, and cancelling it is what stops
    // further deliveries.
    return platform::state::Subscription([watching] { watching->cancel(); });
  });
}

// A kind made of spaces counts as missing, so "  " is replaced just like an absent one. When the
// parish has no default either, the intention comes back unchanged.
QCoro::Task<Intention> IntentionLocalDatasource::withKind(Intention intention) const {
  if (intention.intentionTypeId && !intention.intentionTypeId->trimmed().isEmpty()) co_return intention;
  auto resolving = IntentionTypes::defaultTypeId(store_->engine().database(), intention.parishId);
  const QString kind = co_await resolving;
  if (!kind.isEmpty()) intention.intentionTypeId = kind;
  co_return intention;
}

QCoro::Task<> IntentionLocalDatasource::add(Intention intention) { return write(std::move(intention), false); }

QCoro::Task<> IntentionLocalDatasource::update(Intention intention) { return write(std::move(intention), true); }

// The kind is settled before the store sees the intention, so whatever the store writes or queues
// from it already carries the kind.
QCoro::Task<> IntentionLocalDatasource::write(Intention intention, bool update) const {
  auto store = store_;
  auto resolving = withKind(std::move(intention));
  Intention stored = co_await resolving;
  auto writing = update ? store->update(std::move(stored)) : store->add(std::move(stored));
  co_await writing;
}

// The row is marked first and the entry queued only once that write has finished, so a failed
// update queues nothing. The number of updated rows isn't checked: an id without a row still
// queues a deletion.
QCoro::Task<> IntentionLocalDatasource::softDelete(QString id) {
  auto store = store_;
  const auto &t = store->table();
  IntentionsCompanion deleted;
  deleted.isSynced = false;
  // Only the fields set on the companion are written; the row keeps its other values. The revision
  // is raised by an SQL expression because the row isn't read beforehand.
  deleted.isDeleted = true;
  // A deletion is a change like any other: its payload carries the raised revision.
  deleted.revision = decltype(IntentionsCompanion::revision)::expression(QStringLiteral("\"revision\" + 1"));
  auto writing = store->engine().database()->update(t, deleted, t.id().eq(id));
  co_await writing;
  Json payload = Json::object();
  payload["id"] = id.toStdString();
  payload["is_deleted"] = true;
  payload["is_synced"] = false;
  auto queuing = store->engine().outbox().enqueueOutbox(std::move(payload), id, store->description().table,
                                                        QStringLiteral("delete"));
  co_await queuing;
}

QCoro::Task<std::vector<sync::OutboxEntry>> IntentionLocalDatasource::outgoingEntries(QStringList ids) const {
  return store_->outgoingEntries(std::move(ids));
}

QCoro::Task<qint64> IntentionLocalDatasource::markDelivered(std::vector<sync::OutboxEntry> entries,
                                                            sync::Delivery delivery) const {
  return store_->markDelivered(std::move(entries), std::move(delivery));
}

// Works in three stages: filter the copies and fill in missing kinds, write them in one
// transaction, then ask for the missing parents of those the database refused. Copies of other
// parishes are dropped before the transaction starts.
QCoro::Task<> IntentionLocalDatasource::storeReceived(std::vector<Intention> received, QString parishId) const {
  auto store = store_;
  std::vector<Intention> intentions;
  std::optional<QString> defaultKind;
  for (auto &remote : received) {
    if (remote.parishId != parishId) continue;
    if (!remote.intentionTypeId || remote.intentionTypeId->trimmed().isEmpty()) {
      // Unset means not looked up yet, while an empty string means the parish has no default. The
      // lookup therefore runs at most once per call, even when it finds nothing.
      if (!defaultKind) {
        auto resolving = IntentionTypes::defaultTypeId(store->engine().database(), parishId);
        defaultKind = co_await resolving;
      }
      if (!defaultKind->isEmpty()) remote.intentionTypeId = defaultKind;
    }
    intentions.push_back(std::move(remote));
  }
  // The transaction reads the parish from the first row, so it must not be reached with an empty
  // list.
  if (intentions.empty()) co_return;
  // The whole event is one worker job: a parish sends thousands of rows, and a
  // round trip to the interface thread per row took seconds.
  auto rows = std::make_shared<const std::vector<Intention>>(std::move(intentions));
  auto database = store->engine().database();
  // Copies the local references refuse (a kind typed on another desk that has
  // not arrived yet): the others are stored, and the parents are fetched.
  auto orphans = std::make_shared<QStringList>();
  // A coroutine lambda reads its captures from the closure object, which has to outlive every
  // suspension; this named local holds it until the transaction has been awaited.
  const std::function<QCoro::Task<>(sql::Transaction &)> body = [store, rows,
                                                                 orphans](sql::Transaction &tx) -> QCoro::Task<> {
    auto writing = tx.runVoid([store, rows, orphans](sql::Connection &c) {
      const auto &t = store->table();
      // An unsent local change stays until it reaches the back end; a
      // deleted record is not revived by a copy, nor a newer one replaced.
      QSet<QString> kept;
      QHash<QString, registers::StoredVersion> stored;
      // One query fetches the parish's versions for all copies. The first row's parish stands for
      // the whole list because the filter above let only one parish through.
      const auto local = c.select(QStringLiteral("SELECT id, is_synced, is_deleted, revision, updated_at FROM intentions "
                                                 "WHERE parish_id = ?"),
                                  {rows->front().parishId});
      for (int i = 0; i < local.rowCount(); ++i) {
        const auto r = local.row(i);
        const QString id = r.at(0).text();
        // Two reasons to leave a row alone: is_synced 0 is a local change not yet delivered, and a
        // non-zero is_deleted is a local deletion.
        if (r.at(1).integer() == 0 || r.at(2).integer() != 0) kept.insert(id);
        stored.insert(id, registers::StoredVersion{r.at(3).isInteger() ? r.at(3).integer() : 0,
                                                   r.at(4).isInteger() ? r.at(4).integer() : qint64(0)});
      }
      // So does a change waiting in the outbox of a record whose row is gone.
      const auto queued = c.select(QStringLiteral("SELECT record_id FROM sync_outbox WHERE table_name = 'intentions' "
                                                  "AND status IN ('queued', 'error')"));
      // Only ids without a row under this parish are added here. For an id that has one, the row's
      // own marks have already decided.
      for (int i = 0; i < queued.rowCount(); ++i)
        if (queued.row(i).at(0).isText() && !stored.contains(queued.row(i).at(0).text()))
          kept.insert(queued.row(i).at(0).text());
      for (const auto &remote : *rows) {
        if (kept.contains(remote.id)) continue;
        const auto found = stored.constFind(remote.id);
        std::optional<registers::StoredVersion> version;
        if (found != stored.constEnd()) version = found.value();
        // Converted to the stored unit, seconds, so that it can be compared with updated_at. A
        // copy without a valid time passes none.
        const std::optional<qint64> copyTime =
            remote.updatedAt.isValid() ? std::optional<qint64>(sql::toStoredSeconds(remote.updatedAt)) : std::nullopt;
        // An intention carries no revision: its change time decides.
        if (registers::staleReceivedCopy(QStringLiteral("intentions"), remote.id, std::nullopt, copyTime, version))
          continue;
        auto companion = IntentionRegister::companion(remote);
        // Without this mark the next event would take the row for an unsent local change and
        // refuse newer copies of it.
        companion.isSynced = true;
        const auto columns = t.checkedForInsert(companion.toColumns(), [&] { return companion.toString(); });
        const sql::Statement statement = t.upsertStatement(t.withClientDefaults(columns), std::nullopt);
        // A savepoint per copy confines a refused row to itself. If the second of three breaks a
        // constraint, the first and third stay and the second's id goes to the orphans. Any other
        // error is thrown on and fails the whole transaction.
        c.execute(QStringLiteral("SAVEPOINT received_intention"));
        try {
          c.execute(statement.sql, statement.args);
          c.execute(QStringLiteral("RELEASE received_intention"));
        } catch (const sql::SqlError &e) {
          c.execute(QStringLiteral("ROLLBACK TO received_intention"));
          // Rolling back to a savepoint leaves it open, so it still has to be released before the
          // next copy opens one of the same name.
          c.execute(QStringLiteral("RELEASE received_intention"));
          if (!e.isConstraint()) throw;
          *orphans << remote.id;
        }
      }
    });
    co_await writing;
  };
  auto writing = database->transaction(body);
  co_await writing;
  if (orphans->isEmpty()) co_return;
  platform::system::printLine(QStringLiteral("{\"received_without_parent\":\"intentions\",\"ids\":\"") +
                              orphans->join(QLatin1Char(',')) + QStringLiteral("\"}"));
  // Both tables are requested: the kinds so that the missing parents arrive, and the intentions so
  // that the refused copies come again.
  OutboxWriter::requestFetch({QStringLiteral("intention_types"), QStringLiteral("intentions")});
}

// Kinds are filled in first, then all records are written in one transaction, and the outbox
// entries follow the commit. The counters and payloads are shared pointers because the transaction
// body fills them while this coroutine reads them afterwards.
QCoro::Task<ImportStats> IntentionLocalDatasource::importWithStats(std::vector<Intention> intentions, QString parishId,
                                                                   bool overwriteDuplicates) const {
  auto store = store_;
  const int total = int(intentions.size());
  auto stats = std::make_shared<ImportStats>();
  // Records without a kind get the parish's default kind, read before the transaction.
  const auto kindless = [](const Intention &i) { return !i.intentionTypeId || i.intentionTypeId->trimmed().isEmpty(); };
  if (std::any_of(intentions.begin(), intentions.end(), kindless)) {
    // A failed read leaves them without (caught here, not through attempt()).
    auto resolvingKind = IntentionTypes::defaultTypeId(store->engine().database(), parishId);
    QString defaultKind;
    try {
      defaultKind = co_await resolvingKind;
    } catch (...) {
      defaultKind.clear();
    }
    if (!defaultKind.isEmpty()) {
      for (auto &file : intentions)
        if (kindless(file)) file.intentionTypeId = defaultKind;
    }
  }
  // Queued after the commit: the outbox writer works on the database, which
  // waits for the transaction to end.
  auto payloads = std::make_shared<std::vector<std::pair<Json, QString>>>();
  const std::function<QCoro::Task<>(sql::Transaction &)> body =
      [store, intentions, overwriteDuplicates, stats, payloads, parishId](sql::Transaction &tx) -> QCoro::Task<> {
    const auto &t = store->table();
    for (const auto &file : intentions) {
      try {
        std::optional<IntentionRow> duplicate;
        // A record without a time isn't looked up at all and goes straight to the insert, whatever
        // the parish already holds for that day.
        if (file.time && !file.time->isEmpty()) {
          // The day's bounds take the clock part out of the comparison, so two dates on the same
          // day match; time and description must be equal exactly. Deleted intentions don't count
          // as duplicates.
          const sql::Where where = t.parishId().eq(parishId) &&
                                   t.intentionDate().ge(IntentionRegister::dayStart(file.intentionDate)) &&
                                   t.intentionDate().le(IntentionRegister::dayEnd(file.intentionDate)) &&
                                   t.time().eq(*file.time) && t.description().eq(file.description) &&
                                   t.isDeleted().eq(false);
          auto finding = tx.selectOne(t, sql::SelectQuery{where, {}, {}, {}});
          duplicate = co_await finding;
        }
        if (!duplicate) {
          // The record goes into the importing parish, and so does its payload.
          const Intention stored = file.copyWith({.parishId = parishId, .isSynced = false});
          auto inserting = tx.insert(t, IntentionRegister::companion(stored));
          co_await inserting;
          payloads->emplace_back(IntentionRegister::outboxPayload(stored), stored.id);
          ++stats->inserted;
        } else if (!overwriteDuplicates) {
          ++stats->duplicates;
        } else {
          IntentionsCompanion changes;
          changes.description = file.description;
          changes.orderedBy = file.orderedBy;
          changes.amount = file.amount;
          changes.isPaid = file.isPaid;
          // A file without notes empties the notes of the duplicate instead of keeping the old
          // ones.
          changes.notes = std::optional<QString>(file.notes.value_or(QString()));
          changes.updatedAt = platform::system::nowUtc().toLocalTime();
          changes.isSynced = false;
          // The duplicate was read in this same transaction, so its revision can be raised
          // directly: 4 becomes 5.
          changes.revision = duplicate->revision + 1;
          auto updating = tx.update(t, changes, t.id().eq(duplicate->id));
          co_await updating;
          // What is queued is the record as it is stored now, not the file's.
          auto reading = tx.selectOne(t, sql::SelectQuery{t.id().eq(duplicate->id), {}, {}, {}});
          const auto now = co_await reading;
          if (now) payloads->emplace_back(IntentionRegister::outboxPayload(IntentionRegister::fromRow(*now)), now->id);
          ++stats->updated;
        }
      } catch (...) {
        // Caught per record, so one bad record adds an error and the loop goes on; the records
        // written before it stay in the transaction.
        ++stats->errors;
      }
    }
  };
  auto database = store->engine().database();
  // attempt() turns a thrown error into a result, so a failed commit ends in the counts below and
  // not in an exception for the caller.
  auto running = platform::state::attempt(database->transaction(body));
  const auto committed = co_await running;
  // Nothing of the batch was kept, so nothing counts as written.
  if (!committed.ok()) co_return ImportStats{0, 0, total, 0};
  for (const auto &[payload, recordId] : *payloads) {
    // A failed entry leaves the row unsynced; the sync service's backfill queues it later.
    auto queuing = platform::state::attempt(store->engine().outbox().enqueueOutbox(payload, recordId, store->description().table));
    // The result is deliberately not looked at: one entry that can't be queued must not keep the
    // rest from being queued, and the counts stay those of the commit.
    co_await queuing;
  }
  co_return ImportStats(*stats);
}

}  // namespace sarvel
