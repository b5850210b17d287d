#include "core/registers/register_local_store.h"

#include <algorithm>
#include <utility>

namespace sarvel::registers {

using Held = LocalStoreCore::Held;
using Taken = LocalStoreCore::Taken;

LocalStoreCore::LocalStoreCore(const LocalStoreKind &kind, std::shared_ptr<data::local::AppDatabase> database,
                               std::shared_ptr<data::local::DatabaseRequestQueue> queue,
                               std::shared_ptr<OutboxWriter> outbox)
    : kind_(&kind),
      store_(std::make_shared<RegisterStore>(kind.description(), std::move(database), std::move(queue),
                                             std::move(outbox))),
      memo_(std::make_shared<RecordMemo>()) {}

void RecordMemo::recordsOf(const LocalStoreKind &kind, const void *rows, void *records) {
  std::lock_guard lock(mutex);
  const quint64 reading = ++readings;
  int mapped = 0;
  const std::size_t n = kind.rowCount(rows);
  for (std::size_t i = 0; i < n; ++i) {
    const void *r = kind.rowAt(rows, i);
    const QString &id = kind.rowId(r);
    auto it = byId.find(id);
    if (it == byId.end()) {
      Mapped m{kind.keptRow(r), kind.recordOfRow(r), reading};
      kind.append(records, m.record.get());
      ++mapped;
      byId.insert(id, std::move(m));
      continue;
    }
    if (!kind.sameRow(it->row.get(), r)) {
      it->row = kind.keptRow(r);
      it->record = kind.recordOfRow(r);
      ++mapped;
    }
    it->seen = reading;
    kind.append(records, it->record.get());
  }
  if (count) count->add(mapped);
  if (byId.size() > 2 * qsizetype(n) + kSlack)
    byId.removeIf([reading](const auto &entry) { return reading - entry.value().seen >= kUnseenReadings; });
}

void LocalStoreCore::countMappedRows(std::shared_ptr<MappedRowsCount> count) const {
  std::lock_guard lock(memo_->mutex);
  memo_->count = std::move(count);
}

platform::state::Subscription LocalStoreCore::watchParish(QString parishId, RecordsFn onData, ErrorFn onError) const {
  const platform::sql::Table &table = kind_->table(*store_->database());
  platform::sql::SelectQuery query;
  query.where = table.columnNamed(QStringLiteral("parish_id"))->eq(parishId) &&
                table.columnNamed(QStringLiteral("is_deleted"))->eq(false);
  query.orderBy = table.columnNamed(store_->description().dateColumn)->desc();
  return watchRecords(std::move(query), std::move(onData), std::move(onError));
}

platform::state::Subscription LocalStoreCore::watchQuery(platform::sql::SelectQuery query, RecordsFn onData,
                                                         ErrorFn onError) const {
  return watchRecords(std::move(query), std::move(onData), std::move(onError));
}

// A watch whose rows become records on the worker, through the store's
// memo; the interface thread gets the finished list. Its last list is let
// go on the worker when the watch ends: the whole parish's, say, when a
// search takes its place.
platform::state::Subscription LocalStoreCore::watchRecords(platform::sql::SelectQuery query, RecordsFn onData,
                                                           ErrorFn onError) const {
  const platform::sql::Table &table = kind_->table(*store_->database());
  // Set and read on the worker only.
  struct Last {
    Held records;
  };
  auto last = std::make_shared<Last>();
  auto watching = std::make_shared<platform::sql::WatchSubscription>(store_->database()->template watch<Held>(
      {table.actualTableName()},
      [kind = kind_, memo = memo_, last, sql = table.selectSql(query), args = query.where.args,
       info = &table.info()](platform::sql::Connection &c) {
        last->records = kind->records(memo.get(), c.select(sql, args), *info, -1);
        return last->records;
      },
      [onData](const Held &records) { onData(records); },
      [onError](std::exception_ptr error) {
        if (onError) onError(error);
      }));
  return platform::state::Subscription([watching, last, database = store_->database()]() mutable {
    watching->cancel();
    releaseOnWorker(database, std::move(last));
  });
}

QCoro::Task<Taken> LocalStoreCore::before(QString parishId, QDateTime before, int limit) const {
  auto self = shared_from_this();
  const platform::sql::Table &table = kind_->table(*store_->database());
  const auto date = *table.columnNamed(store_->description().dateColumn);
  platform::sql::SelectQuery query;
  query.where = table.columnNamed(QStringLiteral("parish_id"))->eq(parishId) &&
                table.columnNamed(QStringLiteral("is_deleted"))->eq(false) && date.lt(before);
  query.orderBy = date.desc();
  query.limit = limit;
  auto reading = store_->database()->template run<Taken>(
      [kind = kind_, sql = table.selectSql(query), args = query.where.args,
       info = &table.info()](platform::sql::Connection &c) { return kind->records(nullptr, c.select(sql, args), *info, -1); });
  co_return co_await reading;
}

QCoro::Task<Taken> LocalStoreCore::findRow(QString id) const {
  auto self = shared_from_this();
  const platform::sql::Table &table = kind_->table(*store_->database());
  platform::sql::SelectQuery query;
  query.where = table.columnNamed(QStringLiteral("id"))->eq(id);
  query.limit = 1;
  auto reading = store_->database()->template run<Taken>(
      [kind = kind_, sql = table.selectSql(query), args = query.where.args,
       info = &table.info()](platform::sql::Connection &c) { return kind->firstRow(c.select(sql, args), *info); });
  co_return co_await reading;
}

QCoro::Task<Taken> LocalStoreCore::find(QString id) const {
  auto self = shared_from_this();
  auto reading = findRow(std::move(id));
  const Taken row = co_await reading;
  if (!row) co_return Taken();
  co_return kind_->recordOfRow(row.get());
}

QString LocalStoreCore::auditAction(QString fallback) const {
  const QString &own = store_->description().policy.singleWriteAuditAction;
  return own.isEmpty() ? fallback : own;
}

QCoro::Task<> LocalStoreCore::add(Held entity) const {
  auto self = shared_from_this();
  auto store = store_;
  const RecordRow keys = kind_->keys(entity.get());
  auto checking = store->checkActNumber(keys.parishId, keys.actNumber, keys.id);
  co_await checking;
  if (store->description().policy.mirrorParishOnAdd) {
    auto ensuring = store->ensureParishes({keys.parishId});
    co_await ensuring;
  }
  auto finding = findRow(keys.id);
  const Taken found = co_await finding;
  const std::optional<SyncedMark> stored = found ? std::optional(kind_->rowMarks(found.get())) : std::nullopt;
  const platform::sql::Table &table = kind_->table(*store->database());
  ColumnsValue value{kind_->localChange(entity.get()), keys.id};
  const WritePolicy &policy = store->description().policy;
  if (policy.addStampsChangeTime)
    value.columns.set(QStringLiteral("updated_at"), platform::sql::SqlValue(platform::system::nowUtc().toUTC()));
  if (stored && stored->isDeleted && policy.reviveDeletedOnAdd) {
    // The undo of a deletion brings the record back under its own id.
    value.columns.set(QStringLiteral("deleted_at"), platform::sql::SqlValue());
    value.columns.set(QStringLiteral("revision"), stored->revision + 1);
    auto writing = store->database()->update(table, value, table.columnNamed(QStringLiteral("id"))->eq(keys.id));
    co_await writing;
  } else if (policy.upsertOnAdd) {
    // Written over a stored row (the re-add of an undo, a deleted row among
    // them) it is a change of that row: its revision goes above the stored
    // one, so that it outranks the deletion everywhere.
    if (stored) value.columns.set(QStringLiteral("revision"), stored->revision + 1);
    auto writing = store->database()->insertOnConflictUpdate(table, value);
    co_await writing;
  } else {
    auto writing = store->database()->insert(table, value);
    co_await writing;
  }
  auto recording = store->recordChange(auditAction(QStringLiteral("create")), "local_insert", keys.id, keys.parishId,
                                       kind_->outboxPayload(entity.get()), std::nullopt,
                                       kind_->auditValues(entity.get()));
  co_await recording;
}

QCoro::Task<> LocalStoreCore::update(Held entity) const {
  auto self = shared_from_this();
  auto store = store_;
  const RecordRow keys = kind_->keys(entity.get());
  auto finding = findRow(keys.id);
  const Taken stored = co_await finding;
  // Only a number the record did not hold is checked: two devices may have
  // given one number (flagged as a clash), and either record must stay open
  // to edits, a renumbering and its deletion. A deletion is never refused
  // for its number.
  const bool numberKept =
      stored && keys.actNumber.trimmed() == kind_->keys(kind_->recordOfRow(stored.get()).get()).actNumber.trimmed();
  const bool checksNumber = !keys.isDeleted && !numberKept;
  if (checksNumber) {
    auto checking = store->checkActNumber(keys.parishId, keys.actNumber, keys.id);
    co_await checking;
  }
  std::optional<QString> oldValues;
  if (stored) oldValues = kind_->rowAuditValues(stored.get());
  const platform::sql::Table &table = kind_->table(*store->database());
  ColumnsValue value{kind_->localChange(entity.get()), keys.id};
  value.columns.set(QStringLiteral("revision"), stored ? kind_->rowMarks(stored.get()).revision + 1 : qint64(1));
  value.columns.set(QStringLiteral("updated_at"), platform::sql::SqlValue(platform::system::nowUtc().toUTC()));
  // Its new number was checked above: a record flagged for a shared act
  // number holds its own now. One that kept its number keeps its flag, which
  // the unique index of live numbers leaves out.
  if (checksNumber && !store->description().actNumberColumn.isEmpty() &&
      table.info().column(QLatin1String(sync::kActNumberClashColumn)))
    value.columns.set(QLatin1String(sync::kActNumberClashColumn), false);
  auto writing = store->database()->update(table, value, table.columnNamed(QStringLiteral("id"))->eq(keys.id));
  co_await writing;
  auto recording = store->recordChange(auditAction(QStringLiteral("update")), "local_update", keys.id, keys.parishId,
                                       kind_->outboxPayload(entity.get()), oldValues, kind_->auditValues(entity.get()));
  co_await recording;
}

std::vector<RegisterStore::WholeWrite> LocalStoreCore::wholeWrites(const Held &records) const {
  std::vector<RegisterStore::WholeWrite> out;
  const std::size_t count = kind_->size(records.get());
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const void *r = kind_->at(records.get(), i);
    RecordRow row = kind_->keys(r);
    row.columns = kind_->localChange(r);
    out.push_back(RegisterStore::WholeWrite{std::move(row), kind_->outboxPayload(r)});
  }
  return out;
}

QCoro::Task<> LocalStoreCore::write(Held records, std::shared_ptr<const LocalStoreCore> children,
                                    Held childRecords) const {
  auto self = shared_from_this();
  std::vector<RegisterStore::ChildWrites> childWrites;
  if (children && childRecords && children->kind_->size(childRecords.get()) > 0)
    childWrites.push_back(RegisterStore::ChildWrites{children->store_, children->wholeWrites(childRecords)});
  auto writing = store_->writeWithChildren(wholeWrites(records), std::move(childWrites));
  co_await writing;
}

QCoro::Task<Taken> LocalStoreCore::searchWith(QString parishId, QString text, RegisterSearchOver over) const {
  auto self = shared_from_this();
  const platform::sql::Table &table = kind_->table(*store_->database());
  platform::sql::SelectQuery query;
  query.where = registerSearchWhere(store_->description().table, parishId, platform::sql::searchWords(text), over);
  query.orderBy = over.orderBy;
  query.limit = over.limit;
  // The rows become records on the worker: a search per keystroke hands
  // the interface thread only the finished list.
  auto reading = store_->database()->template run<Taken>(
      [kind = kind_, memo = memo_, sql = table.selectSql(query), args = query.where.args,
       info = &table.info()](platform::sql::Connection &c) {
        return kind->records(memo.get(), c.select(sql, args), *info, -1);
      });
  co_return co_await reading;
}

QCoro::Task<LocalStoreCore::SearchAnswer> LocalStoreCore::searchAnswer(QString parishId, QString text,
                                                                       RegisterSearchOver over) const {
  auto self = shared_from_this();
  const platform::sql::Table &table = kind_->table(*store_->database());
  const QStringList words = platform::sql::searchWords(text);
  platform::sql::SelectQuery query;
  query.where = registerSearchWhere(store_->description().table, parishId, words, over);
  query.orderBy = over.orderBy;
  // One row over the limit tells whether the limit cut the answer.
  query.limit = over.limit + 1;
  auto reading = store_->database()->template run<SearchAnswer>(
      [kind = kind_, memo = memo_, sql = table.selectSql(query), args = query.where.args, info = &table.info(), over,
       words](platform::sql::Connection &c) {
        const auto result = c.select(sql, args);
        const int count = std::min(result.rowCount(), over.limit);
        SearchAnswer answer;
        answer.words = words;
        answer.whole = result.rowCount() <= over.limit;
        answer.texts = std::make_shared<const std::vector<QString>>(registerSearchTexts(c, result, count, over));
        answer.records = kind->records(memo.get(), result, *info, count);
        return answer;
      });
  co_return co_await reading;
}

QCoro::Task<int> LocalStoreCore::restore(QString parishId, QStringList ids) const {
  auto self = shared_from_this();
  auto store = store_;
  auto reviving = store->restore(std::move(parishId), std::move(ids));
  const QStringList revivedIds = co_await reviving;
  const int revived = int(revivedIds.size());
  for (const auto &id : revivedIds) {
    auto finding = find(id);
    const Taken record = co_await finding;
    if (record && !kind_->keys(record.get()).isDeleted) {
      auto queuing = store->queueChange(kind_->outboxPayload(record.get()), id);
      co_await queuing;
    }
  }
  co_return revived;
}

auto LocalStoreCore::prepared(Held records, ImportMode mode) const -> Prepared {
  Prepared p;
  p.given = std::move(records);
  const std::size_t count = kind_->size(p.given.get());
  p.rows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) p.rows.push_back(kind_->keys(kind_->at(p.given.get(), i)));
  const bool received = mode == ImportMode::Received;
  p.columnsOf = [kind = kind_, given = p.given, received](std::size_t i) {
    return kind->importColumns(kind->at(given.get(), i), received);
  };
  return p;
}

// The stored ones, under the ids they are stored under; each payload is
// made on the worker as it is written, so none of them is held for long.
RegisterStore::QueueOf LocalStoreCore::queueOfStored(const LocalStoreKind *kind, Held given) {
  struct Stored {
    std::size_t index;
    QString id;
    std::optional<qint64> revision;
  };
  return [kind, given](const ImportOutcome &outcome) {
    auto stored = std::make_shared<std::vector<Stored>>();
    const std::size_t count = std::min(kind->size(given.get()), outcome.storedIds.size());
    for (std::size_t i = 0; i < count; ++i) {
      if (outcome.storedIds[i].isEmpty()) continue;
      stored->push_back(Stored{i, outcome.storedIds[i],
                               i < outcome.storedRevisions.size() ? outcome.storedRevisions[i] : std::nullopt});
    }
    OutboxUpsertOf upsertOf = [kind, given, stored](std::size_t k, OutboxUpsert &out) {
      const Stored &s = (*stored)[k];
      kind->importUpsert(kind->at(given.get(), s.index), s.id, out);
      out.revision = s.revision;
    };
    return RegisterStore::ImportQueue{stored->size(), std::move(upsertOf)};
  };
}

QCoro::Task<ImportOutcome> LocalStoreCore::import(Held records, ImportMode mode) const {
  auto self = shared_from_this();
  auto store = store_;
  Prepared p = prepared(std::move(records), mode);
  // Copies from the back end are not sent back.
  auto queueOf = mode == ImportMode::Received ? RegisterStore::QueueOf() : queueOfStored(kind_, p.given);
  auto importing = store->importRows(std::move(p.rows), mode, std::move(p.columnsOf), std::move(queueOf));
  ImportOutcome outcome = co_await importing;
  co_return outcome;
}

QCoro::Task<std::pair<ImportOutcome, ImportOutcome>> LocalStoreCore::importWith(
    Held records, std::shared_ptr<const LocalStoreCore> children, Held childRecords, ImportMode mode) const {
  auto self = shared_from_this();
  auto store = store_;
  Prepared p = prepared(std::move(records), mode);
  auto c = children->prepared(std::move(childRecords), mode);
  const bool received = mode == ImportMode::Received;
  std::vector<RegisterStore::ChildRows> childRows;
  childRows.push_back(RegisterStore::ChildRows{children->store_, std::move(c.rows), std::move(c.columnsOf),
                                               received ? RegisterStore::QueueOf()
                                                        : queueOfStored(children->kind_, c.given)});
  auto importing = store->importWithChildren(std::move(p.rows), mode, std::move(p.columnsOf),
                                             received ? RegisterStore::QueueOf() : queueOfStored(kind_, p.given),
                                             std::move(childRows));
  auto outcomes = co_await importing;
  co_return std::pair<ImportOutcome, ImportOutcome>(std::move(outcomes[0]), std::move(outcomes[1]));
}

}  // namespace sarvel::registers
