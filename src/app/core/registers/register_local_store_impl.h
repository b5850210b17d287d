/*
 * Turns a kind's records into rows, audit texts and outbox payloads and back, and runs the steps
 * of each read, write, import and watch around the engine. The typed store forwards to its core,
 * which builds the query or the columns and hands them to RegisterStore or to the database worker,
 * where the rows become records. Watches and searches share one memo of records behind a mutex,
 * while the other reads map their rows afresh. A single write first reads what is stored under the
 * id, since the revision, the number check and the old audit values depend on it, then writes the
 * row, and only then records the change. Imports hand over functions instead of finished columns
 * and payloads, so that these are made one record at a time.
 */
#pragma once

// The members of RegisterLocalStore<Traits> and of its LocalStoreCore<Traits>,
// included only where a kind's store is instantiated (its data layer's
// SARVEL_LOCAL_STORE_INSTANCE, or a test's own traits), so that every other
// unit that uses a kind compiles none of them. The record stays typed all
// the way down; what does not depend on it is RegisterStore's and
// local_store's, compiled once.

#include <algorithm>
#include <concepts>
#include <utility>

#include "core/registers/register_audit.h"
#include "core/registers/register_local_store.h"

namespace sarvel::registers {

// ---- the record's conversions ---------------------------------------------

template <typename Traits>
platform::sql::ColumnMap LocalStoreCore<Traits>::localChange(const Entity &record) {
  // Set after the traits' columns, so that every local write leaves the row marked as unsent
  // whatever the record itself says.
  auto columns = Traits::columns(record);
  columns.set(QStringLiteral("is_synced"), false);
  return columns;
}

// What the record offers decides at compile time: a kind with an importColumns of its own uses it,
// any other writes the columns of an add. The later steps touch received copies only; a file's
// records keep what the traits gave.
template <typename Traits>
platform::sql::ColumnMap LocalStoreCore<Traits>::importColumns(const Entity &r, bool received) {
  platform::sql::ColumnMap columns;
  if constexpr (requires { Traits::importColumns(r); })
    columns = Traits::importColumns(r);
  else
    columns = Traits::columns(r);
  // A copy carries the back end's revision: it decides against a later local change.
  if (received) {
    // Takes either shape of record, one with an accessor or one with a plain field. A kind with
    // neither compiles too and keeps the revision its columns hold.
    if constexpr (requires { r.revision(); })
      columns.set(QStringLiteral("revision"), r.revision());
    else if constexpr (requires { qint64(r.revision); })
      columns.set(QStringLiteral("revision"), qint64(r.revision));
    // And the back end's change time, where a register's columns stamp the time of the write.
    QDateTime changed;
    // Both shapes again. A record without a change time leaves `changed` invalid, which the check
    // below relies on.
    if constexpr (requires { r.updatedAt(); })
      changed = r.updatedAt();
    else if constexpr (requires { r.updatedAt; })
      changed = r.updatedAt;
    // An invalid time is not written, so the column keeps the value the traits gave it instead of
    // being blanked.
    if (changed.isValid()) columns.set(QStringLiteral("updated_at"), platform::sql::SqlValue(changed.toUTC()));
  }
  return columns;
}

// The register's audit values with every field of the record after them.
template <typename Traits>
QString LocalStoreCore<Traits>::versionOf(const QString &summary, const Entity &r) {
  // The fields come from Traits::columns, so a column added to a kind's traits reaches its audit
  // values without a change here.
  return recordVersion(summary, Traits::columns(r), Traits::Table::schema());
}

// The new side of an audit entry. It goes through versionOf just as rowAuditValues does, so that
// the old and the new values have one form and can be compared field by field.
template <typename Traits>
QString LocalStoreCore<Traits>::auditValues(const Entity &record) {
  return versionOf(Traits::auditValues(record), record);
}

// The old side of an audit entry. The row is mapped to a record first, because versionOf takes its
// columns from a record; the summary is still made from the row.
template <typename Traits>
QString LocalStoreCore<Traits>::rowAuditValues(const Row &row) {
  return versionOf(Traits::auditValues(row), Traits::fromRow(row));
}

// The register's own import payload where it has one, its outbox payload
// otherwise; written as text where the register writes its outbox payload
// that way (outboxPayloadText), the same bytes.
template <typename Traits>
void LocalStoreCore<Traits>::upsertOf(const Entity &entity, const QString &id, OutboxUpsert &out) {
  // Set before the branches, as none of the payload forms below sets it.
  out.recordId = id;
  // The order of the branches matters: a kind that has both an import payload and a text form
  // queues its import payload. Only imports come through here; add, update, write and restore call
  // outboxPayload themselves.
  if constexpr (requires { Traits::importPayload(entity); }) {
    out.payload = Traits::importPayload(entity);
  } else if constexpr (requires(QString &text) { Traits::outboxPayloadText(entity, text); }) {
    // Room set aside so that a usual payload is appended without regrowing the text; it is no
    // limit.
    out.text.reserve(2048);
    Traits::outboxPayloadText(entity, out.text);
    // Only kinds that declare the constant set the flag; for the others the default of
    // OutboxUpsert stands.
    if constexpr (requires { bool(Traits::outboxTextNamesRevision); })
      out.textMayNameRevision = Traits::outboxTextNamesRevision;
  } else {
    out.payload = Traits::outboxPayload(entity);
  }
}

// The record's own id, without making all of its keys where it keeps one.
template <typename Traits>
QString LocalStoreCore<Traits>::ownId(const Entity &r) {
  // Asks for an id() that gives a QString, so a record whose id is a plain field, or of another
  // type, falls back to its keys.
  if constexpr (requires { { r.id() } -> std::convertible_to<const QString &>; })
    return r.id();
  else
    return Traits::keys(r).id;
}

// The outbox entry of an imported record stored under `id`.
template <typename Traits>
void LocalStoreCore<Traits>::importUpsert(const Entity &r, const QString &id, OutboxUpsert &out) {
  // An import may store a record under another id than it came with. Given as "a" and stored as
  // "b", it is copied with the id "b" first, so that the payload names the same record as the row.
  // The usual case, the same id, makes no copy.
  if (id == ownId(r))
    upsertOf(r, id, out);
  else
    upsertOf(Traits::withId(r, id), id, out);
}

// The records of a select's first `count` rows (all: -1), made through the memo where given.
template <typename Traits>
auto LocalStoreCore<Traits>::records(RecordMemo<Traits> *memo, const platform::sql::QueryResult &result,
                                     const platform::sql::TableInfo &info, int count) -> std::shared_ptr<Entities> {
  // All rows are mapped, also those past `count`, which are cut off at the end. With 51 rows and a
  // count of 50, the last one still enters the memo.
  auto rows = Traits::Table::mapAll(result, info);
  auto out = std::make_shared<Entities>();
  out->reserve(rows.size());
  if (memo)
    memo->recordsOf(rows, *out);
  else
    *out = RegisterLocalStore<Traits>::entitiesOf(rows);
  // A negative count keeps everything, and a count above the number of rows changes nothing.
  if (count >= 0 && int(out->size()) > count) out->erase(out->begin() + count, out->end());
  return out;
}

// Keeps the order of the rows. The lock is held for the whole reading, since `readings`, `byId`
// and `count` must change together: the store's watches and searches use one memo, and
// countMappedRows sets `count` from outside.
template <typename Traits>
void RecordMemo<Traits>::recordsOf(const std::vector<Row> &rows, std::vector<Entity> &records) {
  std::lock_guard lock(mutex);
  // Numbers the readings from 1. Each record met in this one is stamped with it, which is how the
  // sweep at the end tells old entries from current ones.
  const quint64 reading = ++readings;
  int mapped = 0;
  for (const Row &r : rows) {
    auto it = byId.find(r.id);
    if (it == byId.end()) {
      // The row is kept beside its record, as it is what the next reading compares with. The
      // record is copied out before `m` is moved into the hash; after the move `m` no longer holds
      // it.
      Mapped m{std::make_shared<const Row>(r), std::make_shared<const Entity>(Traits::fromRow(r)), reading};
      records.push_back(*m.record);
      ++mapped;
      byId.insert(r.id, std::move(m));
      continue;
    }
    // The whole row is compared, not its revision or change time alone, so a change in any column
    // makes a new record. The entry is replaced in place and keeps its key.
    if (!(*it->row == r)) {
      it->row = std::make_shared<const Row>(r);
      it->record = std::make_shared<const Entity>(Traits::fromRow(r));
      ++mapped;
    }
    // Stamped for reused and remapped records alike; without it, a record that is read constantly
    // but never changes would be swept as unseen.
    it->seen = reading;
    records.push_back(*it->record);
  }
  // Counts only the rows mapped in this reading: 1000 rows of which 3 changed add 3, and a
  // repeated reading without changes adds 0.
  if (count) count->add(mapped);
  // Sweeps only once the memo far outgrows the reading. For 100 rows that is above 2 * 100 + 1000
  // = 1200 entries; at reading 40, those last seen at reading 24 or earlier go (40 - 24 = 16) and
  // those seen at 25 stay. The rows just read have a difference of 0, so they always stay. `seen`
  // is never above `reading`, so the unsigned subtraction cannot wrap.
  if (byId.size() > 2 * qsizetype(rows.size()) + kSlack)
    byId.removeIf([reading](const auto &entry) { return reading - entry.value().seen >= kUnseenReadings; });
}

// ---- the core's steps ------------------------------------------------------

template <typename Traits>
LocalStoreCore<Traits>::LocalStoreCore(std::shared_ptr<data::local::AppDatabase> database,
                                       std::shared_ptr<data::local::DatabaseRequestQueue> queue,
                                       std::shared_ptr<OutboxWriter> outbox)
    : store_(std::make_shared<RegisterStore>(Traits::description(), std::move(database), std::move(queue),
                                             std::move(outbox))),
      memo_(std::make_shared<RecordMemo<Traits>>()) {}

// Const because only the shared memo changes, not the core. It takes the memo's lock, as a reading
// on the worker may be using the counter at that moment.
template <typename Traits>
void LocalStoreCore<Traits>::countMappedRows(std::shared_ptr<MappedRowsCount> count) const {
  std::lock_guard lock(memo_->mutex);
  memo_->count = std::move(count);
}

template <typename Traits>
platform::state::Subscription LocalStoreCore<Traits>::watchParish(QString parishId, RecordsFn onData,
                                                                  ErrorFn onError) const {
  // The call is qualified because the local `table` hides the static function of that name,
  // already within its own initializer.
  const platform::sql::Table &table = LocalStoreCore::table(*store_->database());
  platform::sql::SelectQuery query;
  query.where = table.columnNamed(QStringLiteral("parish_id"))->eq(parishId) &&
                table.columnNamed(QStringLiteral("is_deleted"))->eq(false);
  // The column that orders the list is the register's own date column, named by its description.
  // before() cuts and orders by the same one, so its older records continue this list.
  query.orderBy = table.columnNamed(store_->description().dateColumn)->desc();
  return watchRecords(std::move(query), std::move(onData), std::move(onError));
}

// The query runs as it is given: no parish and no deleted filter is added, so a caller that wants
// live records only has to say so in it.
template <typename Traits>
platform::state::Subscription LocalStoreCore<Traits>::watchQuery(platform::sql::SelectQuery query, RecordsFn onData,
                                                                 ErrorFn onError) const {
  return watchRecords(std::move(query), std::move(onData), std::move(onError));
}

// A watch whose rows become records on the worker, through the store's
// memo; the interface thread gets the finished list. Its last list is let
// go on the worker when the watch ends: the whole parish's, say, when a
// search takes its place.
template <typename Traits>
platform::state::Subscription LocalStoreCore<Traits>::watchRecords(platform::sql::SelectQuery query,
                                                                   RecordsFn onData, ErrorFn onError) const {
  using Records = std::shared_ptr<const Entities>;
  const platform::sql::Table &table = LocalStoreCore::table(*store_->database());
  // Set and read on the worker only.
  struct Last {
    Records records;
  };
  // Shared by the reader, which fills it at each run, and by the closure that ends the watch,
  // which hands it over for release.
  auto last = std::make_shared<Last>();
  // The statement and its arguments are built once here and run again whenever the named table
  // changes. The reader owns copies of them and a share of the memo, but `info` is a bare pointer
  // into the table, which therefore has to outlive the watch.
  auto watching = std::make_shared<platform::sql::WatchSubscription>(store_->database()->template watch<Records>(
      {table.actualTableName()},
      [memo = memo_, last, sql = table.selectSql(query), args = query.where.args,
       info = &table.info()](platform::sql::Connection &c) {
        // Taking the new list lets go of this hold on the previous one here, on the worker.
        last->records = records(memo.get(), c.select(sql, args), *info, -1);
        return last->records;
      },
      [onData](const Records &records) { onData(*records); },
      [onError](std::exception_ptr error) {
        // The error handler may be empty, and the error is then dropped. onData is called
        // unchecked and must be set.
        if (onError) onError(error);
      }));
  // Cancels first, so that the release is queued after the watch's own work. The closure holds the
  // database, which the release needs even if the store is gone by then, and is mutable so that
  // `last` can be moved out of it.
  return platform::state::Subscription([watching, last, database = store_->database()]() mutable {
    watching->cancel();
    releaseOnWorker(database, std::move(last));
  });
}

// The comparison is strict: a record dated exactly `before` is left out, so the date of the last
// record shown can be passed without getting that record again.
template <typename Traits>
auto LocalStoreCore<Traits>::before(QString parishId, QDateTime before, int limit) const -> QCoro::Task<Entities> {
  // A member coroutine holds only a bare `this`. This copy keeps the core alive until the
  // coroutine ends, even if the store is let go during a co_await; the other coroutines here do
  // the same.
  auto self = this->shared_from_this();
  const platform::sql::Table &table = LocalStoreCore::table(*store_->database());
  const auto date = *table.columnNamed(store_->description().dateColumn);
  platform::sql::SelectQuery query;
  query.where = table.columnNamed(QStringLiteral("parish_id"))->eq(parishId) &&
                table.columnNamed(QStringLiteral("is_deleted"))->eq(false) && date.lt(before);
  query.orderBy = date.desc();
  query.limit = limit;
  auto reading = store_->database()->template run<std::shared_ptr<Entities>>(
      [sql = table.selectSql(query), args = query.where.args, info = &table.info()](platform::sql::Connection &c) {
        // No memo is passed: older records are mapped for this answer alone and neither fill the
        // memo nor count as mapped.
        return records(nullptr, c.select(sql, args), *info, -1);
      });
  const std::shared_ptr<Entities> found = co_await reading;
  // The worker's list came in a shared pointer; its content is moved out, so the records are not
  // copied on the interface thread.
  co_return std::move(*found);
}

// Filters by id alone, so a deleted row is found too. add needs that to revive or overwrite it,
// and update to raise its revision.
template <typename Traits>
auto LocalStoreCore<Traits>::findRow(QString id) const -> QCoro::Task<std::optional<Row>> {
  auto self = this->shared_from_this();
  const platform::sql::Table &table = LocalStoreCore::table(*store_->database());
  platform::sql::SelectQuery query;
  query.where = table.columnNamed(QStringLiteral("id"))->eq(id);
  query.limit = 1;
  auto reading = store_->database()->template run<std::optional<Row>>(
      [sql = table.selectSql(query), args = query.where.args,
       info = &table.info()](platform::sql::Connection &c) -> std::optional<Row> {
        auto rows = Traits::Table::mapAll(c.select(sql, args), *info);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
      });
  co_return co_await reading;
}

template <typename Traits>
auto LocalStoreCore<Traits>::find(QString id) const -> QCoro::Task<std::optional<Entity>> {
  auto self = this->shared_from_this();
  auto reading = findRow(std::move(id));
  const std::optional<Row> row = co_await reading;
  if (!row) co_return std::nullopt;
  co_return Traits::fromRow(*row);
}

template <typename Traits>
QCoro::Task<> LocalStoreCore<Traits>::add(Entity entity) const {
  auto self = this->shared_from_this();
  auto store = store_;
  const RecordRow keys = Traits::keys(entity);
  // Comes before any write: a refused number throws here and leaves the row, the audit and the
  // outbox as they were.
  auto checking = store->checkActNumber(keys.parishId, keys.actNumber, keys.id);
  co_await checking;
  if (store->description().policy.mirrorParishOnAdd) {
    auto ensuring = store->ensureParishes({keys.parishId});
    co_await ensuring;
  }
  // The mark decides how writeAdded writes. A deleted row at revision 4, under a policy that
  // revives, is updated to revision 5 with its deletion time cleared; with nothing stored the mark
  // stays empty and the record's own revision is written.
  auto finding = findRow(keys.id);
  const std::optional<Row> found = co_await finding;
  std::optional<SyncedMark> stored;
  if (found) stored = SyncedMark{found->id, found->revision, found->isDeleted};
  auto writing = local_store::writeAdded(store, table(*store->database()), ColumnsValue{localChange(entity), keys.id},
                                         stored);
  co_await writing;
  // Runs only after the row is written, so a failed write leaves no audit or outbox entry. No old
  // values are given, even where the add went over a stored row.
  auto recording = store->recordChange(local_store::auditAction(*store, QStringLiteral("create")), "local_insert",
                                       keys.id, keys.parishId, Traits::outboxPayload(entity), std::nullopt,
                                       auditValues(entity));
  co_await recording;
}

template <typename Traits>
QCoro::Task<> LocalStoreCore<Traits>::update(Entity entity) const {
  auto self = this->shared_from_this();
  auto store = store_;
  const RecordRow keys = Traits::keys(entity);
  // Read before the write, as the number check, the next revision and the old audit values all
  // come from this state of the row.
  auto finding = findRow(keys.id);
  const std::optional<Row> stored = co_await finding;
  // Only a number the record did not hold is checked: two devices may have
  // given one number (flagged as a clash), and either record must stay open
  // to edits, a renumbering and its deletion. A deletion is never refused
  // for its number.
  const bool numberKept =
      stored && keys.actNumber.trimmed() == Traits::keys(Traits::fromRow(*stored)).actNumber.trimmed();
  // Numbers are compared trimmed, so " 12" stored and "12" given count as kept, while 12 changed
  // to 13 is checked. With no stored row the number counts as new. writeUpdated gets the same
  // value and clears the shared-number flag by it, which is right only because the check has
  // passed by then.
  const bool checksNumber = !keys.isDeleted && !numberKept;
  if (checksNumber) {
    auto checking = store->checkActNumber(keys.parishId, keys.actNumber, keys.id);
    co_await checking;
  }
  // Made from the row read above, before it is overwritten. It stays empty when nothing was stored
  // under the id.
  std::optional<QString> oldValues;
  if (stored) oldValues = rowAuditValues(*stored);
  // A stored revision of 7 is written as 8, whatever revision the record carries; the typed record
  // itself is not changed.
  auto writing = local_store::writeUpdated(store, table(*store->database()), ColumnsValue{localChange(entity), keys.id},
                                           stored ? std::optional<qint64>(stored->revision) : std::nullopt,
                                           checksNumber);
  co_await writing;
  auto recording = store->recordChange(local_store::auditAction(*store, QStringLiteral("update")), "local_update",
                                       keys.id, keys.parishId, Traits::outboxPayload(entity), oldValues,
                                       auditValues(entity));
  co_await recording;
}

// The rows are marked unsent and paired with their outbox payloads here, in the order given.
// Revisions are left as the records have them, for the engine to raise.
template <typename Traits>
std::vector<RegisterStore::WholeWrite> LocalStoreCore<Traits>::wholeWrites(const Entities &records) const {
  std::vector<RegisterStore::WholeWrite> out;
  out.reserve(records.size());
  for (const Entity &r : records) {
    RecordRow row = Traits::keys(r);
    row.columns = localChange(r);
    out.push_back(RegisterStore::WholeWrite{std::move(row), Traits::outboxPayload(r)});
  }
  return out;
}

template <typename Traits>
QCoro::Task<> LocalStoreCore<Traits>::write(Entities records) const {
  auto self = this->shared_from_this();
  auto writing = store_->writeWithChildren(wholeWrites(records), {});
  co_await writing;
}

template <typename Traits>
template <typename ChildTraits>
QCoro::Task<> LocalStoreCore<Traits>::writeWith(Entities records,
                                                std::shared_ptr<const LocalStoreCore<ChildTraits>> children,
                                                std::vector<typename ChildTraits::Entity> childRecords) const {
  auto self = this->shared_from_this();
  std::vector<RegisterStore::ChildWrites> childWrites;
  // Without child records no entry is added and the call equals write(). The other kind's private
  // store_ and wholeWrites are open to this one through the friend declaration.
  if (children && !childRecords.empty())
    childWrites.push_back(RegisterStore::ChildWrites{children->store_, children->wholeWrites(childRecords)});
  auto writing = store_->writeWithChildren(wholeWrites(records), std::move(childWrites));
  co_await writing;
}

template <typename Traits>
auto LocalStoreCore<Traits>::searchWith(QString parishId, QString text, RegisterSearchOver over) const
    -> QCoro::Task<Entities> {
  auto self = this->shared_from_this();
  const platform::sql::Table &table = LocalStoreCore::table(*store_->database());
  platform::sql::SelectQuery query;
  // The text is split into words before the condition is built, and the order and limit come from
  // `over`. The answer goes through the memo, so records that a watch already shows are reused.
  query.where = registerSearchWhere(store_->description().table, parishId, platform::sql::searchWords(text), over);
  query.orderBy = over.orderBy;
  query.limit = over.limit;
  // The rows become records on the worker: a search per keystroke hands
  // the interface thread only the finished list.
  auto reading = store_->database()->template run<std::shared_ptr<Entities>>(
      [memo = memo_, sql = table.selectSql(query), args = query.where.args,
       info = &table.info()](platform::sql::Connection &c) { return records(memo.get(), c.select(sql, args), *info, -1); });
  const std::shared_ptr<Entities> found = co_await reading;
  co_return std::move(*found);
}

template <typename Traits>
auto LocalStoreCore<Traits>::searchAnswer(QString parishId, QString text, RegisterSearchOver over) const
    -> QCoro::Task<RegisterSearchAnswer<Entity>> {
  auto self = this->shared_from_this();
  const platform::sql::Table &table = LocalStoreCore::table(*store_->database());
  const QStringList words = platform::sql::searchWords(text);
  platform::sql::SelectQuery query;
  query.where = registerSearchWhere(store_->description().table, parishId, words, over);
  query.orderBy = over.orderBy;
  // One row over the limit tells whether the limit cut the answer.
  query.limit = over.limit + 1;
  // The lambda runs on the worker and takes its own copies of `words` and `over`.
  auto reading = store_->database()->template run<RegisterSearchAnswer<Entity>>(
      [memo = memo_, sql = table.selectSql(query), args = query.where.args, info = &table.info(), over,
       words](platform::sql::Connection &c) {
        const auto result = c.select(sql, args);
        // With a limit of 50, 51 rows give a count of 50 and an answer that is not whole, while
        // exactly 50 rows give a whole one.
        const int count = std::min(result.rowCount(), over.limit);
        RegisterSearchAnswer<Entity> answer;
        answer.words = words;
        answer.whole = result.rowCount() <= over.limit;
        // Texts and records get the same count and come from the same result, so the extra row
        // appears in neither and the two lists stay in step.
        answer.texts = std::make_shared<const std::vector<QString>>(registerSearchTexts(c, result, count, over));
        answer.records = records(memo.get(), result, *info, count);
        return answer;
      });
  co_return co_await reading;
}

template <typename Traits>
QCoro::Task<int> LocalStoreCore<Traits>::restore(QString parishId, QStringList ids) const {
  auto self = this->shared_from_this();
  auto store = store_;
  // Gives the ids that were really brought back, which may be fewer than those asked for; only
  // these are queued.
  auto reviving = store->restore(std::move(parishId), std::move(ids));
  const QStringList revivedIds = co_await reviving;
  const int revived = int(revivedIds.size());
  for (const auto &id : revivedIds) {
    // Read again for each id, since the payload has to show the record as it is stored now and
    // other work may have run during the awaits.
    auto finding = find(id);
    const std::optional<Entity> record = co_await finding;
    // A record that is gone or deleted again by its turn is not queued, but it still counts: of 3
    // revived with one deleted meanwhile, 2 are queued and 3 is returned.
    if (record && !Traits::keys(*record).isDeleted) {
      auto queuing = store->queueChange(Traits::outboxPayload(*record), id);
      co_await queuing;
    }
  }
  co_return revived;
}

template <typename Traits>
auto LocalStoreCore<Traits>::prepared(Entities records, ImportMode mode) const -> Prepared {
  Prepared p;
  // Shared and const, because the columns function and the queue function both read these records
  // after this method has returned.
  p.given = std::make_shared<const Entities>(std::move(records));
  p.rows.reserve(p.given->size());
  // rows[i] belongs to given[i]. The columns function and the outcome's ids go by this index, so
  // nothing may be skipped or reordered here.
  for (const Entity &r : *p.given) p.rows.push_back(Traits::keys(r));
  const bool received = mode == ImportMode::Received;
  // The columns are left out of the rows and made on demand. The function holds the records, not
  // the core.
  p.columnsOf = [given = p.given, received](std::size_t i) { return importColumns((*given)[i], received); };
  return p;
}

// The stored ones, under the ids they are stored under; each payload is
// made on the worker as it is written, so none of them is held for long.
template <typename Traits>
RegisterStore::QueueOf LocalStoreCore<Traits>::queueOfStored(Given given) {
  // Called with the outcome, as the ids and revisions are known only then. Stored ids "a", "" and
  // "c" give two entries: k = 0 for record 0 and k = 1 for record 2.
  return [given](const ImportOutcome &outcome) {
    auto stored = std::make_shared<std::vector<local_store::StoredImport>>(
        local_store::storedImports(outcome, given->size()));
    OutboxUpsertOf upsertOf = [given, stored](std::size_t k, OutboxUpsert &out) {
      // `k` counts the stored records, not the given ones; `index` leads back to the record.
      const local_store::StoredImport &s = (*stored)[k];
      importUpsert((*given)[s.index], s.id, out);
      // The revision the row was stored with, or none where the outcome names none, not the one
      // the record came with.
      out.revision = s.revision;
    };
    return RegisterStore::ImportQueue{stored->size(), std::move(upsertOf)};
  };
}

template <typename Traits>
QCoro::Task<ImportOutcome> LocalStoreCore<Traits>::import(Entities records, ImportMode mode) const {
  auto self = this->shared_from_this();
  auto store = store_;
  Prepared p = prepared(std::move(records), mode);
  // Copies from the back end are not sent back.
  auto queueOf = mode == ImportMode::Received ? RegisterStore::QueueOf() : queueOfStored(p.given);
  // Only the rows and the columns function are moved out of `p`; the queue function already holds
  // its own share of the records.
  auto importing = store->importRows(std::move(p.rows), mode, std::move(p.columnsOf), std::move(queueOf));
  ImportOutcome outcome = co_await importing;
  co_return outcome;
}

template <typename Traits>
template <typename ChildTraits>
QCoro::Task<std::pair<ImportOutcome, ImportOutcome>> LocalStoreCore<Traits>::importWith(
    Entities records, std::shared_ptr<const LocalStoreCore<ChildTraits>> children,
    std::vector<typename ChildTraits::Entity> childRecords, ImportMode mode) const {
  auto self = this->shared_from_this();
  auto store = store_;
  Prepared p = prepared(std::move(records), mode);
  auto c = children->prepared(std::move(childRecords), mode);
  const bool received = mode == ImportMode::Received;
  std::vector<RegisterStore::ChildRows> childRows;
  // Each kind queues its own stored records from its own outcome; for received copies both queue
  // functions are empty.
  childRows.push_back(RegisterStore::ChildRows{children->store_, std::move(c.rows), std::move(c.columnsOf),
                                               received ? RegisterStore::QueueOf()
                                                        : LocalStoreCore<ChildTraits>::queueOfStored(c.given)});
  auto importing = store->importWithChildren(std::move(p.rows), mode, std::move(p.columnsOf),
                                             received ? RegisterStore::QueueOf() : queueOfStored(p.given),
                                             std::move(childRows));
  auto outcomes = co_await importing;
  // The first outcome is this kind's and the second that of the only ChildRows entry, so a further
  // child kind would need more than this pair.
  co_return std::pair<ImportOutcome, ImportOutcome>(std::move(outcomes[0]), std::move(outcomes[1]));
}

// ---- the typed store: forwards to its core ---------------------------------

template <typename Traits>
RegisterLocalStore<Traits>::RegisterLocalStore(std::shared_ptr<data::local::AppDatabase> database,
                                               std::shared_ptr<data::local::DatabaseRequestQueue> queue,
                                               std::shared_ptr<OutboxWriter> outbox)
    : core_(std::make_shared<LocalStoreCore<Traits>>(std::move(database), std::move(queue), std::move(outbox))) {}

// Maps every row anew, without the memo.
template <typename Traits>
auto RegisterLocalStore<Traits>::entitiesOf(const std::vector<Row> &rows) -> std::vector<Entity> {
  std::vector<Entity> out;
  out.reserve(rows.size());
  for (const auto &r : rows) out.push_back(Traits::fromRow(r));
  return out;
}

template <typename Traits>
auto RegisterLocalStore<Traits>::watch(QString parishId) const -> platform::state::Stream<std::vector<Entity>> {
  using Stream = platform::state::Stream<std::vector<Entity>>;
  // The stream captures the core, so it goes on working after the typed store is gone. Each run of
  // the function starts a watch of its own.
  return Stream([core = core_, parishId](typename Stream::DataFn onData, typename Stream::ErrorFn onError) {
    return core->watchParish(parishId, std::move(onData), std::move(onError));
  });
}

template <typename Traits>
auto RegisterLocalStore<Traits>::watchQuery(platform::sql::SelectQuery query) const
    -> platform::state::Stream<std::vector<Entity>> {
  using Stream = platform::state::Stream<std::vector<Entity>>;
  // The query is passed on as a copy, so the captured one stays intact for another listener.
  return Stream([core = core_, query](typename Stream::DataFn onData, typename Stream::ErrorFn onError) {
    return core->watchQuery(query, std::move(onData), std::move(onError));
  });
}

template <typename Traits>
auto RegisterLocalStore<Traits>::before(QString parishId, QDateTime before, int limit) const
    -> QCoro::Task<std::vector<Entity>> {
  return core_->before(std::move(parishId), std::move(before), limit);
}

template <typename Traits>
auto RegisterLocalStore<Traits>::findRow(QString id) const -> QCoro::Task<std::optional<Row>> {
  return core_->findRow(std::move(id));
}

template <typename Traits>
auto RegisterLocalStore<Traits>::find(QString id) const -> QCoro::Task<std::optional<Entity>> {
  return core_->find(std::move(id));
}

template <typename Traits>
QCoro::Task<> RegisterLocalStore<Traits>::add(Entity entity) const {
  return core_->add(std::move(entity));
}

template <typename Traits>
QCoro::Task<> RegisterLocalStore<Traits>::update(Entity entity) const {
  return core_->update(std::move(entity));
}

template <typename Traits>
template <typename ChildTraits>
QCoro::Task<> RegisterLocalStore<Traits>::writeWith(std::vector<Entity> records,
                                                    std::shared_ptr<const RegisterLocalStore<ChildTraits>> children,
                                                    std::vector<typename ChildTraits::Entity> childRecords) const {
  // The conversion is written out because ChildTraits is deduced from this argument, and deduction
  // does not turn a pointer to a non-const core into one to a const core. `children` is
  // dereferenced here, so it must not be null even with no child records.
  return core_->writeWith(std::move(records), std::shared_ptr<const LocalStoreCore<ChildTraits>>(children->core_),
                          std::move(childRecords));
}

template <typename Traits>
QCoro::Task<> RegisterLocalStore<Traits>::write(std::vector<Entity> records) const {
  return core_->write(std::move(records));
}

template <typename Traits>
auto RegisterLocalStore<Traits>::searchWith(QString parishId, QString text, SearchOver over) const
    -> QCoro::Task<std::vector<Entity>> {
  return core_->searchWith(std::move(parishId), std::move(text), std::move(over));
}

template <typename Traits>
auto RegisterLocalStore<Traits>::searchAnswer(QString parishId, QString text, SearchOver over) const
    -> QCoro::Task<RegisterSearchAnswer<Entity>> {
  return core_->searchAnswer(std::move(parishId), std::move(text), std::move(over));
}

template <typename Traits>
QCoro::Task<ImportOutcome> RegisterLocalStore<Traits>::import(std::vector<Entity> records, ImportMode mode) const {
  return core_->import(std::move(records), mode);
}

template <typename Traits>
template <typename ChildTraits>
QCoro::Task<std::pair<ImportOutcome, ImportOutcome>> RegisterLocalStore<Traits>::importWith(
    std::vector<Entity> records, std::shared_ptr<const RegisterLocalStore<ChildTraits>> children,
    std::vector<typename ChildTraits::Entity> childRecords, ImportMode mode) const {
  // Converted for the same deduction as in writeWith, and `children` must be set here too.
  return core_->importWith(std::move(records), std::shared_ptr<const LocalStoreCore<ChildTraits>>(children->core_),
                           std::move(childRecords), mode);
}

}  // namespace sarvel::registers

// In one source of a kind's data layer: its store compiled there, once.
#define SARVEL_LOCAL_STORE_INSTANCE(Traits) template class ::sarvel::registers::RegisterLocalStore<Traits>
// The counterpart of SARVEL_LOCAL_STORE_CHILD_EXTERN: units that see that declaration do not
// compile writeWith for the pair themselves and link to this one. It covers writeWith only, not
// importWith.
#define SARVEL_LOCAL_STORE_CHILD_INSTANCE(Traits, ChildTraits) template SARVEL_LOCAL_STORE_WRITES_WITH(Traits, ChildTraits)
