#pragma once

// The typed face of a register's local store: the record's own mapping
// (a traits type) on top of the engine. A traits type gives
//   Entity, Table (the generated table class), description(), table(db),
//   columns(entity) (every local column of an add), fromRow(row),
//   keys(entity) (RecordRow without columns), outboxPayload(entity),
//   auditValues(entity), auditValues(row), withId(entity, id), where an
//   import queues another payload than an add, importPayload(entity), and
//   where an import writes other columns than an add, importColumns(entity).

#include <QDateTime>
#include <QHash>
#include <memory>
#include <mutex>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/error/exceptions.h"
#include "core/registers/register_search.h"
#include "core/registers/register_store.h"
#include "core/sync/act_number_clash.h"
#include "data/local/app_database.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/search_fold.h"
#include "platform/state/stream.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel::registers {

// A column map as a value the typed writes accept.
struct ColumnsValue {
  platform::sql::ColumnMap columns;
  QString text;
  platform::sql::ColumnMap toColumns() const { return columns; }
  QString toString() const { return text; }
};

// Lets go of what `held` holds on the database worker, after the work queued
// before it, so that a large answer is not freed on the interface thread; on
// a closed database, where it is.
inline void releaseOnWorker(const std::shared_ptr<data::local::AppDatabase> &database,
                            std::shared_ptr<const void> held) {
  // The job lets go of it itself: the awaiting side keeps a copy of a job's
  // work until the job is done, so the work's own captures die on this thread.
  struct Box {
    std::shared_ptr<const void> held;
  };
  const auto letGo = [](std::shared_ptr<data::local::AppDatabase> db, std::shared_ptr<Box> box) -> QCoro::Task<> {
    try {
      auto releasing = db->runVoid([box](platform::sql::Connection &) { box->held.reset(); });
      co_await releasing;
    } catch (...) {
      // Only a closed database fails here, and what it held goes with the job.
    }
  };
  platform::state::detach(letGo(database, std::make_shared<Box>(Box{std::move(held)})));
}

template <typename Traits>
class RegisterLocalStore : public std::enable_shared_from_this<RegisterLocalStore<Traits>> {
 public:
  using Entity = typename Traits::Entity;
  using Table = typename Traits::Table;
  using Row = typename Table::Row;

  RegisterLocalStore(std::shared_ptr<data::local::AppDatabase> database,
                     std::shared_ptr<data::local::DatabaseRequestQueue> queue = {},
                     std::shared_ptr<OutboxWriter> outbox = {})
      : store_(std::make_shared<RegisterStore>(Traits::description(), std::move(database), std::move(queue),
                                               std::move(outbox))) {}

  const RegisterStore &engine() const { return *store_; }
  const RegisterDescription &description() const { return store_->description(); }
  const Table &table() const { return Traits::table(*store_->database()); }

  static std::vector<Entity> entitiesOf(const std::vector<Row> &rows) {
    std::vector<Entity> out;
    out.reserve(rows.size());
    for (const auto &r : rows) out.push_back(Traits::fromRow(r));
    return out;
  }

  // The parish's live records, newest first; again after every change of the table.
  platform::state::Stream<std::vector<Entity>> watch(QString parishId) const {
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

  // The records a query selects, again after every change of the table.
  platform::state::Stream<std::vector<Entity>> watchQuery(platform::sql::SelectQuery query) const {
    auto store = store_;
    auto memo = memo_;
    return platform::state::Stream<std::vector<Entity>>(
        [store, memo, query](typename platform::state::Stream<std::vector<Entity>>::DataFn onData,
                             typename platform::state::Stream<std::vector<Entity>>::ErrorFn onError) {
          return watchRecords(*store, memo, query, std::move(onData), std::move(onError));
        });
  }

  QCoro::Task<std::vector<Entity>> before(QString parishId, QDateTime before, int limit) const {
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

  QCoro::Task<std::optional<Row>> findRow(QString id) const {
    auto self = this->shared_from_this();
    auto store = store_;
    const Table &table = Traits::table(*store->database());
    platform::sql::SelectQuery query;
    query.where = table.id().eq(id);
    auto reading = store->database()->selectOne(table, query);
    co_return co_await reading;
  }

  // Deleted or not; none when no row has the id.
  QCoro::Task<std::optional<Entity>> find(QString id) const {
    auto self = this->shared_from_this();
    auto reading = findRow(id);
    const auto row = co_await reading;
    std::optional<Entity> out;
    if (row) out.emplace(Traits::fromRow(*row));
    co_return out;
  }

  // The row, its audit entry and its outbox entry; refuses a number in use.
  QCoro::Task<> add(Entity entity) const {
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

  // The row with its revision raised, audited with its old values, and queued.
  QCoro::Task<> update(Entity entity) const {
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

  // Records written whole by one change each (an add, an edit, a deletion
  // marked in the record), with records of a child kind, all in one
  // transaction; every record's revision raised by one where it was stored.
  template <typename ChildTraits>
  QCoro::Task<> writeWith(std::vector<Entity> records, std::shared_ptr<const RegisterLocalStore<ChildTraits>> children,
                          std::vector<typename ChildTraits::Entity> childRecords) const {
    using Children = RegisterLocalStore<ChildTraits>;
    auto self = this->shared_from_this();
    std::vector<RegisterStore::ChildWrites> childWrites;
    if (!childRecords.empty())
      childWrites.push_back(RegisterStore::ChildWrites{children->store_, Children::wholeWrites(childRecords)});
    auto writing = store_->writeWithChildren(wholeWrites(records), std::move(childWrites));
    co_await writing;
  }
  QCoro::Task<> write(std::vector<Entity> records) const {
    auto self = this->shared_from_this();
    auto writing = store_->writeWithChildren(wholeWrites(records), {});
    co_await writing;
  }

  using SearchOver = RegisterSearchOver;
  // The parish's live records in whose texts, their own columns or a live
  // child's, every word of the search occurs, case and accents aside
  // ("wojcik" finds "Wójcik"; "Natalia Żurek" the family of that member).
  // The words are bound values, compared as plain text.
  QCoro::Task<std::vector<Entity>> searchWith(QString parishId, QString text, SearchOver over) const {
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
  // The same with the folded text each record was found by, for a later
  // search that narrows this one to be answered in memory.
  QCoro::Task<RegisterSearchAnswer<Entity>> searchAnswer(QString parishId, QString text, SearchOver over) const {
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

  QCoro::Task<bool> softDelete(QString id) const { return store_->softDelete(std::move(id)); }
  QCoro::Task<QStringList> bulkDelete(QString parishId, QStringList ids) const {
    return store_->bulkDelete(std::move(parishId), std::move(ids));
  }
  QCoro::Task<QStringList> actNumbers(QString parishId) const { return store_->actNumbers(std::move(parishId)); }

  // Brings the parish's deleted records back and queues them as they are stored now.
  QCoro::Task<int> restore(QString parishId, QStringList ids) const {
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

  // The revisions of stored records, to mark them synchronised after a send.
  QCoro::Task<std::vector<SyncedMark>> syncMarks(QStringList ids) const {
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
  QCoro::Task<int> markSynced(std::vector<SyncedMark> marks) const { return store_->markSynced(std::move(marks)); }

  // A file's records (or the back end's copies) in one transaction; the
  // written ones queued after the commit under the ids they are stored under.
  QCoro::Task<ImportOutcome> import(std::vector<Entity> records, ImportMode mode) const {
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

  // The same for records of this kind and of a kind that is its child (a
  // household's members), all in one transaction: both are stored or
  // neither. The outcomes of this kind's records and of the children's.
  template <typename ChildTraits>
  QCoro::Task<std::pair<ImportOutcome, ImportOutcome>> importWith(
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

 private:
  template <typename>
  friend class RegisterLocalStore;

  static std::vector<RegisterStore::WholeWrite> wholeWrites(const std::vector<Entity> &records) {
    std::vector<RegisterStore::WholeWrite> out;
    out.reserve(records.size());
    for (const auto &r : records) {
      RecordRow row = Traits::keys(r);
      row.columns = localChange(r);
      out.push_back(RegisterStore::WholeWrite{std::move(row), Traits::outboxPayload(r)});
    }
    return out;
  }

  // The records' keys, and the columns of each made on the worker as it is written.
  struct Prepared {
    std::shared_ptr<const std::vector<Entity>> given;
    std::vector<RecordRow> rows;
    RegisterStore::ColumnsOf columnsOf;
  };
  static Prepared prepared(std::vector<Entity> records, ImportMode mode) {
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

  // The stored ones, under the ids they are stored under; each payload is
  // made on the worker as it is written, so none of them is held for long.
  static QCoro::Task<> queueStored(std::shared_ptr<RegisterStore> store,
                                   std::shared_ptr<const std::vector<Entity>> given, const ImportOutcome &outcome) {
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

 private:
  // The records last made from the store's rows, by id, for its watches and
  // searches on the database worker. A row read again as it was stored gives
  // the record made for it before, its texts shared: only changed rows are
  // mapped anew, and a screen that compares a fresh answer with the records
  // it shows finds the unchanged ones by identity (a text compare ends at the
  // same data) instead of comparing every text of thousands.
  struct RecordMemo {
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

    std::vector<Entity> entitiesOf(const std::vector<Row> &rows) {
      std::lock_guard lock(mutex);
      const quint64 reading = ++readings;
      std::vector<Entity> out;
      out.reserve(rows.size());
      for (const auto &r : rows) {
        auto it = byId.find(r.id);
        if (it == byId.end()) {
          out.push_back(Traits::fromRow(r));
          byId.insert(r.id, Mapped{r, out.back(), reading});
          continue;
        }
        if (!(it->row == r)) {
          it->row = r;
          it->entity = Traits::fromRow(r);
        }
        it->seen = reading;
        out.push_back(it->entity);
      }
      if (byId.size() > 2 * qsizetype(rows.size()) + kSlack)
        byId.removeIf([reading](const auto &entry) { return reading - entry.value().seen >= kUnseenReadings; });
      return out;
    }
  };

  // A watch whose rows become records on the worker, through the store's
  // memo; the interface thread gets the finished list. Its last list is let
  // go on the worker when the watch ends: the whole parish's, say, when a
  // search takes its place.
  static platform::state::Subscription watchRecords(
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

  // The outbox payload of an imported record: the register's own import
  // payload where it has one, its outbox payload otherwise.
  static Json importPayload(const Entity &entity) {
    if constexpr (requires { Traits::importPayload(entity); })
      return Traits::importPayload(entity);
    else
      return Traits::outboxPayload(entity);
  }
  // The same as an outbox entry: written as text where the register writes
  // its outbox payload that way (outboxPayloadText), the same bytes.
  static void importUpsert(const Entity &entity, const QString &id, OutboxUpsert &out) {
    out.recordId = id;
    if constexpr (!requires { Traits::importPayload(entity); } &&
                  requires(QString &text) { Traits::outboxPayloadText(entity, text); }) {
      out.text.reserve(2048);
      Traits::outboxPayloadText(entity, out.text);
    } else {
      out.payload = importPayload(entity);
    }
  }

  // The kind's own action of a single write, else the given one.
  static QString auditAction(QString fallback) {
    const QString &own = Traits::description().policy.singleWriteAuditAction;
    return own.isEmpty() ? fallback : own;
  }

  // Every local change leaves the record unsynchronised.
  static platform::sql::ColumnMap localChange(const Entity &entity) {
    auto columns = Traits::columns(entity);
    columns.set(QStringLiteral("is_synced"), false);
    return columns;
  }

  std::shared_ptr<RegisterStore> store_;
  std::shared_ptr<RecordMemo> memo_ = std::make_shared<RecordMemo>();
};

}  // namespace sarvel::registers
