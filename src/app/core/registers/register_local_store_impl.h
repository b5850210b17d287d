#pragma once

// The members of RegisterLocalStore<Traits>, included only where a kind's
// store is instantiated (its data layer's SARVEL_LOCAL_STORE_INSTANCE, or a
// test's own traits), so that every other unit that uses a kind compiles
// none of them.

#include <algorithm>
#include <utility>

#include "core/registers/register_local_store.h"

namespace sarvel::registers {

template <typename Traits>
RegisterLocalStore<Traits>::RegisterLocalStore(std::shared_ptr<data::local::AppDatabase> database,
                                               std::shared_ptr<data::local::DatabaseRequestQueue> queue,
                                               std::shared_ptr<OutboxWriter> outbox)
    : store_(std::make_shared<RegisterStore>(Traits::description(), std::move(database), std::move(queue),
                                             std::move(outbox))),
      memo_(std::make_shared<RecordMemo>()) {}

// The records last made from the store's rows, by id, for its watches and
// searches on the database worker. A row read again as it was stored gives
// the record made for it before, its texts shared: only changed rows are
// mapped anew, and a screen that compares a fresh answer with the records
// it shows finds the unchanged ones by identity (a text compare ends at the
// same data) instead of comparing every text of thousands.
template <typename Traits>
struct RegisterLocalStore<Traits>::RecordMemo {
  struct Mapped {
    Row row;
    Entity entity;
    quint64 seen = 0;
  };
  // Records no reading met in this many are let go once the memo holds far
  // more of them than the reading at hand.
  static constexpr quint64 kUnseenReadings = 16;
  static constexpr qsizetype kSlack = 1000;

  std::mutex mutex;
  QHash<QString, Mapped> byId;
  quint64 readings = 0;
  std::shared_ptr<MappedRowsCount> count;

  std::vector<Entity> entitiesOf(const std::vector<Row> &rows) {
    std::lock_guard lock(mutex);
    const quint64 reading = ++readings;
    int mapped = 0;
    std::vector<Entity> out;
    out.reserve(rows.size());
    for (const auto &r : rows) {
      auto it = byId.find(r.id);
      if (it == byId.end()) {
        out.push_back(Traits::fromRow(r));
        ++mapped;
        byId.insert(r.id, Mapped{r, out.back(), reading});
        continue;
      }
      if (!(it->row == r)) {
        it->row = r;
        it->entity = Traits::fromRow(r);
        ++mapped;
      }
      it->seen = reading;
      out.push_back(it->entity);
    }
    if (count) count->add(mapped);
    if (byId.size() > 2 * qsizetype(rows.size()) + kSlack)
      byId.removeIf([reading](const auto &entry) { return reading - entry.value().seen >= kUnseenReadings; });
    return out;
  }
};

template <typename Traits>
void RegisterLocalStore<Traits>::countMappedRows(std::shared_ptr<MappedRowsCount> count) const {
  std::lock_guard lock(memo_->mutex);
  memo_->count = std::move(count);
}

template <typename Traits>
auto RegisterLocalStore<Traits>::entitiesOf(const std::vector<Row> &rows) -> std::vector<Entity> {
  std::vector<Entity> out;
  out.reserve(rows.size());
  for (const auto &r : rows) out.push_back(Traits::fromRow(r));
  return out;
}

template <typename Traits>
auto RegisterLocalStore<Traits>::watch(QString parishId) const -> platform::state::Stream<std::vector<Entity>> {
  auto store = store_;
  auto memo = memo_;
  return platform::state::Stream<std::vector<Entity>>(
      [store, memo, parishId](typename platform::state::Stream<std::vector<Entity>>::DataFn onData,
                              typename platform::state::Stream<std::vector<Entity>>::ErrorFn onError) {
        const Table &table = Traits::table(*store->database());
        platform::sql::SelectQuery query;
        query.where = table.parishId().eq(parishId) && table.isDeleted().eq(false);
        query.orderBy = table.columnNamed(store->description().dateColumn)->desc();
        return watchRecords(*store, memo, std::move(query), std::move(onData), std::move(onError));
      });
}

template <typename Traits>
auto RegisterLocalStore<Traits>::watchQuery(platform::sql::SelectQuery query) const
    -> platform::state::Stream<std::vector<Entity>> {
  auto store = store_;
  auto memo = memo_;
  return platform::state::Stream<std::vector<Entity>>(
      [store, memo, query](typename platform::state::Stream<std::vector<Entity>>::DataFn onData,
                           typename platform::state::Stream<std::vector<Entity>>::ErrorFn onError) {
        return watchRecords(*store, memo, query, std::move(onData), std::move(onError));
      });
}

template <typename Traits>
auto RegisterLocalStore<Traits>::before(QString parishId, QDateTime before, int limit) const
    -> QCoro::Task<std::vector<Entity>> {
  auto self = this->shared_from_this();
  auto store = store_;
  const Table &table = Traits::table(*store->database());
  const auto date = *table.columnNamed(store->description().dateColumn);
  platform::sql::SelectQuery query;
  query.where = table.parishId().eq(parishId) && table.isDeleted().eq(false) && date.lt(before);
  query.orderBy = date.desc();
  query.limit = limit;
  auto reading = store->database()->select(table, query);
  const auto rows = co_await reading;
  co_return entitiesOf(rows);
}

template <typename Traits>
auto RegisterLocalStore<Traits>::findRow(QString id) const -> QCoro::Task<std::optional<Row>> {
  auto self = this->shared_from_this();
  auto store = store_;
  const Table &table = Traits::table(*store->database());
  platform::sql::SelectQuery query;
  query.where = table.id().eq(id);
  auto reading = store->database()->selectOne(table, query);
  co_return co_await reading;
}

template <typename Traits>
auto RegisterLocalStore<Traits>::find(QString id) const -> QCoro::Task<std::optional<Entity>> {
  auto self = this->shared_from_this();
  auto reading = findRow(id);
  const auto row = co_await reading;
  std::optional<Entity> out;
  if (row) out.emplace(Traits::fromRow(*row));
  co_return out;
}

template <typename Traits>
QCoro::Task<> RegisterLocalStore<Traits>::add(Entity entity) const {
  auto self = this->shared_from_this();
  auto store = store_;
  const RecordRow keys = Traits::keys(entity);
  auto checking = store->checkActNumber(keys.parishId, keys.actNumber, keys.id);
  co_await checking;
  if (store->description().policy.mirrorParishOnAdd) {
    auto ensuring = store->ensureParishes({keys.parishId});
    co_await ensuring;
  }
  auto finding = findRow(keys.id);
  const auto stored = co_await finding;
  const Table &table = Traits::table(*store->database());
  ColumnsValue value{localChange(entity), keys.id};
  const WritePolicy &policy = store->description().policy;
  if (policy.addStampsChangeTime)
    value.columns.set(QStringLiteral("updated_at"), platform::sql::SqlValue(platform::system::nowUtc().toUTC()));
  if (stored && stored->isDeleted && policy.reviveDeletedOnAdd) {
    // The undo of a deletion brings the record back under its own id.
    value.columns.set(QStringLiteral("deleted_at"), platform::sql::SqlValue());
    value.columns.set(QStringLiteral("revision"), stored->revision + 1);
    auto writing = store->database()->update(table, value, table.id().eq(keys.id));
    co_await writing;
  } else if (policy.upsertOnAdd) {
    auto writing = store->database()->insertOnConflictUpdate(table, value);
    co_await writing;
  } else {
    auto writing = store->database()->insert(table, value);
    co_await writing;
  }
  auto recording = store->recordChange(auditAction(QStringLiteral("create")), "local_insert", keys.id, keys.parishId,
                                       Traits::outboxPayload(entity), std::nullopt, Traits::auditValues(entity));
  co_await recording;
}

template <typename Traits>
QCoro::Task<> RegisterLocalStore<Traits>::update(Entity entity) const {
  auto self = this->shared_from_this();
  auto store = store_;
  const RecordRow keys = Traits::keys(entity);
  auto checking = store->checkActNumber(keys.parishId, keys.actNumber, keys.id);
  co_await checking;
  auto finding = findRow(keys.id);
  const auto stored = co_await finding;
  std::optional<QString> oldValues;
  if (stored) oldValues = Traits::auditValues(*stored);
  const Table &table = Traits::table(*store->database());
  ColumnsValue value{localChange(entity), keys.id};
  value.columns.set(QStringLiteral("revision"), stored ? stored->revision + 1 : qint64(1));
  value.columns.set(QStringLiteral("updated_at"), platform::sql::SqlValue(platform::system::nowUtc().toUTC()));
  // Its number was checked above: a record flagged for a shared act number holds its own now.
  if (!store->description().actNumberColumn.isEmpty() && table.info().column(QLatin1String(sync::kActNumberClashColumn)))
    value.columns.set(QLatin1String(sync::kActNumberClashColumn), false);
  auto writing = store->database()->update(table, value, table.id().eq(keys.id));
  co_await writing;
  auto recording = store->recordChange(auditAction(QStringLiteral("update")), "local_update", keys.id, keys.parishId,
                                       Traits::outboxPayload(entity), oldValues, Traits::auditValues(entity));
  co_await recording;
}

template <typename Traits>
template <typename ChildTraits>
QCoro::Task<> RegisterLocalStore<Traits>::writeWith(std::vector<Entity> records,
                                                    std::shared_ptr<const RegisterLocalStore<ChildTraits>> children,
                                                    std::vector<typename ChildTraits::Entity> childRecords) const {
  using Children = RegisterLocalStore<ChildTraits>;
  auto self = this->shared_from_this();
  std::vector<RegisterStore::ChildWrites> childWrites;
  if (!childRecords.empty())
    childWrites.push_back(RegisterStore::ChildWrites{children->store_, Children::wholeWrites(childRecords)});
  auto writing = store_->writeWithChildren(wholeWrites(records), std::move(childWrites));
  co_await writing;
}

template <typename Traits>
QCoro::Task<> RegisterLocalStore<Traits>::write(std::vector<Entity> records) const {
  auto self = this->shared_from_this();
  auto writing = store_->writeWithChildren(wholeWrites(records), {});
  co_await writing;
}

template <typename Traits>
auto RegisterLocalStore<Traits>::searchWith(QString parishId, QString text, SearchOver over) const
    -> QCoro::Task<std::vector<Entity>> {
  auto self = this->shared_from_this();
  auto store = store_;
  const Table &table = Traits::table(*store->database());
  platform::sql::SelectQuery query;
  query.where = registerSearchWhere(store->description().table, parishId, platform::sql::searchWords(text), over);
  query.orderBy = over.orderBy;
  query.limit = over.limit;
  // The rows become records on the worker: a search per keystroke hands
  // the interface thread only the finished list.
  auto reading = store->database()->template run<std::vector<Entity>>(
      [memo = memo_, sql = table.selectSql(query), args = query.where.args,
       info = &table.info()](platform::sql::Connection &c) {
        return memo->entitiesOf(Table::mapAll(c.select(sql, args), *info));
      });
  co_return co_await reading;
}

template <typename Traits>
auto RegisterLocalStore<Traits>::searchAnswer(QString parishId, QString text, SearchOver over) const
    -> QCoro::Task<RegisterSearchAnswer<Entity>> {
  auto self = this->shared_from_this();
  auto store = store_;
  const Table &table = Traits::table(*store->database());
  const QStringList words = platform::sql::searchWords(text);
  platform::sql::SelectQuery query;
  query.where = registerSearchWhere(store->description().table, parishId, words, over);
  query.orderBy = over.orderBy;
  // One row over the limit tells whether the limit cut the answer.
  query.limit = over.limit + 1;
  auto reading = store->database()->template run<RegisterSearchAnswer<Entity>>(
      [memo = memo_, sql = table.selectSql(query), args = query.where.args, info = &table.info(), over,
       words](platform::sql::Connection &c) {
        const auto result = c.select(sql, args);
        const int count = std::min(result.rowCount(), over.limit);
        RegisterSearchAnswer<Entity> answer;
        answer.words = words;
        answer.whole = result.rowCount() <= over.limit;
        answer.texts = std::make_shared<const std::vector<QString>>(registerSearchTexts(c, result, count, over));
        auto records = memo->entitiesOf(Table::mapAll(result, *info));
        if (int(records.size()) > count) records.erase(records.begin() + count, records.end());
        answer.records = std::make_shared<const std::vector<Entity>>(std::move(records));
        return answer;
      });
  co_return co_await reading;
}

template <typename Traits>
QCoro::Task<int> RegisterLocalStore<Traits>::restore(QString parishId, QStringList ids) const {
  auto self = this->shared_from_this();
  auto store = store_;
  auto reviving = store->restore(std::move(parishId), std::move(ids));
  const QStringList revivedIds = co_await reviving;
  const int revived = int(revivedIds.size());
  for (const auto &id : revivedIds) {
    auto finding = find(id);
    const auto record = co_await finding;
    if (record && !Traits::keys(*record).isDeleted) {
      auto queuing = store->queueChange(Traits::outboxPayload(*record), id);
      co_await queuing;
    }
  }
  co_return revived;
}

template <typename Traits>
QCoro::Task<std::vector<SyncedMark>> RegisterLocalStore<Traits>::syncMarks(QStringList ids) const {
  auto self = this->shared_from_this();
  auto store = store_;
  std::vector<SyncedMark> out;
  for (const auto &id : ids) {
    auto finding = findRow(id);
    const auto row = co_await finding;
    if (row) out.push_back(SyncedMark{row->id, row->revision, row->isDeleted});
  }
  co_return out;
}

template <typename Traits>
QCoro::Task<ImportOutcome> RegisterLocalStore<Traits>::import(std::vector<Entity> records, ImportMode mode) const {
  auto self = this->shared_from_this();
  auto store = store_;
  Prepared p = prepared(std::move(records), mode);
  auto importing = store->importRows(std::move(p.rows), mode, std::move(p.columnsOf));
  ImportOutcome outcome = co_await importing;
  if (mode != ImportMode::Received) {
    auto queuing = queueStored(store, p.given, outcome);
    co_await queuing;
  }
  co_return outcome;
}

template <typename Traits>
template <typename ChildTraits>
QCoro::Task<std::pair<ImportOutcome, ImportOutcome>> RegisterLocalStore<Traits>::importWith(
    std::vector<Entity> records, std::shared_ptr<const RegisterLocalStore<ChildTraits>> children,
    std::vector<typename ChildTraits::Entity> childRecords, ImportMode mode) const {
  using Children = RegisterLocalStore<ChildTraits>;
  auto self = this->shared_from_this();
  auto store = store_;
  Prepared p = prepared(std::move(records), mode);
  auto c = Children::prepared(std::move(childRecords), mode);
  std::vector<RegisterStore::ChildRows> childRows;
  childRows.push_back(RegisterStore::ChildRows{children->store_, std::move(c.rows), std::move(c.columnsOf)});
  auto importing = store->importWithChildren(std::move(p.rows), mode, std::move(p.columnsOf), std::move(childRows));
  auto outcomes = co_await importing;
  if (mode != ImportMode::Received) {
    auto queuing = queueStored(store, p.given, outcomes[0]);
    co_await queuing;
    auto queuingChildren = Children::queueStored(children->store_, c.given, outcomes[1]);
    co_await queuingChildren;
  }
  co_return std::pair<ImportOutcome, ImportOutcome>(std::move(outcomes[0]), std::move(outcomes[1]));
}

template <typename Traits>
std::vector<RegisterStore::WholeWrite> RegisterLocalStore<Traits>::wholeWrites(const std::vector<Entity> &records) {
  std::vector<RegisterStore::WholeWrite> out;
  out.reserve(records.size());
  for (const auto &r : records) {
    RecordRow row = Traits::keys(r);
    row.columns = localChange(r);
    out.push_back(RegisterStore::WholeWrite{std::move(row), Traits::outboxPayload(r)});
  }
  return out;
}

template <typename Traits>
auto RegisterLocalStore<Traits>::prepared(std::vector<Entity> records, ImportMode mode) -> Prepared {
  Prepared p;
  p.given = std::make_shared<const std::vector<Entity>>(std::move(records));
  p.rows.reserve(p.given->size());
  for (const auto &r : *p.given) p.rows.push_back(Traits::keys(r));
  const bool received = mode == ImportMode::Received;
  p.columnsOf = [given = p.given, received](std::size_t i) {
    const Entity &r = (*given)[i];
    platform::sql::ColumnMap columns;
    if constexpr (requires { Traits::importColumns(r); })
      columns = Traits::importColumns(r);
    else
      columns = Traits::columns(r);
    // A copy carries the back end's revision: it decides against a later local change.
    if (received) {
      if constexpr (requires { r.revision(); })
        columns.set(QStringLiteral("revision"), r.revision());
      else if constexpr (requires { qint64(r.revision); })
        columns.set(QStringLiteral("revision"), qint64(r.revision));
      // And the back end's change time, where a register's columns stamp the time of the write.
      QDateTime changed;
      if constexpr (requires { r.updatedAt(); })
        changed = r.updatedAt();
      else if constexpr (requires { r.updatedAt; })
        changed = r.updatedAt;
      if (changed.isValid()) columns.set(QStringLiteral("updated_at"), platform::sql::SqlValue(changed.toUTC()));
    }
    return columns;
  };
  return p;
}

template <typename Traits>
QCoro::Task<> RegisterLocalStore<Traits>::queueStored(std::shared_ptr<RegisterStore> store,
                                                      std::shared_ptr<const std::vector<Entity>> given,
                                                      const ImportOutcome &outcome) {
  auto stored = std::make_shared<std::vector<std::pair<std::size_t, QString>>>();
  const std::size_t count = std::min(given->size(), outcome.storedIds.size());
  for (std::size_t i = 0; i < count; ++i)
    if (!outcome.storedIds[i].isEmpty()) stored->emplace_back(i, outcome.storedIds[i]);
  OutboxUpsertOf upsertOf = [given, stored](std::size_t k, OutboxUpsert &out) {
    const auto &[i, id] = (*stored)[k];
    const Entity &r = (*given)[i];
    if (id == Traits::keys(r).id)
      importUpsert(r, id, out);
    else
      importUpsert(Traits::withId(r, id), id, out);
  };
  auto queuing = store->queueAfterImport(stored->size(), std::move(upsertOf));
  co_await queuing;
}

template <typename Traits>
platform::state::Subscription RegisterLocalStore<Traits>::watchRecords(
    const RegisterStore &store, std::shared_ptr<RecordMemo> memo, platform::sql::SelectQuery query,
    typename platform::state::Stream<std::vector<Entity>>::DataFn onData,
    typename platform::state::Stream<std::vector<Entity>>::ErrorFn onError) {
  using Records = std::shared_ptr<const std::vector<Entity>>;
  const Table &table = Traits::table(*store.database());
  // Set and read on the worker only.
  struct Last {
    Records records;
  };
  auto last = std::make_shared<Last>();
  auto watching = std::make_shared<platform::sql::WatchSubscription>(store.database()->template watch<Records>(
      {table.actualTableName()},
      [memo, last, sql = table.selectSql(query), args = query.where.args,
       info = &table.info()](platform::sql::Connection &c) {
        last->records = std::make_shared<const std::vector<Entity>>(memo->entitiesOf(Table::mapAll(c.select(sql, args), *info)));
        return last->records;
      },
      [onData](const Records &records) { onData(*records); },
      [onError](std::exception_ptr error) {
        if (onError) onError(error);
      }));
  return platform::state::Subscription([watching, last, database = store.database()]() mutable {
    watching->cancel();
    releaseOnWorker(database, std::move(last));
  });
}

template <typename Traits>
Json RegisterLocalStore<Traits>::importPayload(const Entity &entity) {
  if constexpr (requires { Traits::importPayload(entity); })
    return Traits::importPayload(entity);
  else
    return Traits::outboxPayload(entity);
}

template <typename Traits>
void RegisterLocalStore<Traits>::importUpsert(const Entity &entity, const QString &id, OutboxUpsert &out) {
  out.recordId = id;
  if constexpr (!requires { Traits::importPayload(entity); } &&
                requires(QString &text) { Traits::outboxPayloadText(entity, text); }) {
    out.text.reserve(2048);
    Traits::outboxPayloadText(entity, out.text);
  } else {
    out.payload = importPayload(entity);
  }
}

template <typename Traits>
QString RegisterLocalStore<Traits>::auditAction(QString fallback) {
  const QString &own = Traits::description().policy.singleWriteAuditAction;
  return own.isEmpty() ? fallback : own;
}

template <typename Traits>
platform::sql::ColumnMap RegisterLocalStore<Traits>::localChange(const Entity &entity) {
  auto columns = Traits::columns(entity);
  columns.set(QStringLiteral("is_synced"), false);
  return columns;
}

}  // namespace sarvel::registers

// In one source of a kind's data layer: its store compiled there, once.
#define SARVEL_LOCAL_STORE_INSTANCE(Traits) template class ::sarvel::registers::RegisterLocalStore<Traits>
#define SARVEL_LOCAL_STORE_CHILD_INSTANCE(Traits, ChildTraits) template SARVEL_LOCAL_STORE_WRITES_WITH(Traits, ChildTraits)
