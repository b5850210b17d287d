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
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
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

// Lets go of what `keptAlive` holds on the database worker, after the work
// queued before it, so that a large answer is not freed on the interface
// thread; on a closed database, where it is. It is never read, only let go.
void releaseOnWorker(const std::shared_ptr<data::local::AppDatabase> &database,
                     std::shared_ptr<const void> keptAlive);

// The rows a store's watches and searches mapped to records, and how many of
// them on the interface thread: a seam for tests (RegisterLocalStore::
// countMappedRows), so that they count without traits of their own per kind.
struct MappedRowsCount {
  std::atomic<int> mapped = 0;
  std::atomic<int> onInterfaceThread = 0;
  void add(int rows);
};

// The steps of LocalStoreCore that do not depend on the record's type,
// compiled once (register_local_store.cpp).
namespace local_store {
// The row of an add (value: every local column, unsynchronised) over what is
// stored under its id: the undo of a deletion revives it, an upsert writes
// over it with its revision raised, anything else inserts.
QCoro::Task<> writeAdded(std::shared_ptr<RegisterStore> store, const platform::sql::Table &table, ColumnsValue value,
                         std::optional<SyncedMark> stored);
// The row of an update, its revision above the stored one (1 for none), its
// change time now and, where checksNumber, its shared-number flag cleared.
QCoro::Task<> writeUpdated(std::shared_ptr<RegisterStore> store, const platform::sql::Table &table, ColumnsValue value,
                           std::optional<qint64> storedRevision, bool checksNumber);
// The audit action of a single write: the description's own, else fallback.
QString auditAction(const RegisterStore &store, QString fallback);
// A record an import stored: its place among those given, the id and revision it is stored under.
struct StoredImport {
  std::size_t index;
  QString id;
  std::optional<qint64> revision;
};
// Those of an import's first `count` records that it stored.
std::vector<StoredImport> storedImports(const ImportOutcome &outcome, std::size_t count);
}  // namespace local_store

// The records last made from the store's rows, by id, for its watches and
// searches on the database worker. A row read again as it was stored gives
// the record made for it before, its texts shared: only changed rows are
// mapped anew, and a screen that compares a fresh answer with the records
// it shows finds the unchanged ones by identity (a text compare ends at the
// same data) instead of comparing every text of thousands.
template <typename Traits>
struct RecordMemo {
  using Entity = typename Traits::Entity;
  using Row = typename Traits::Table::Row;
  struct Mapped {
    std::shared_ptr<const Row> row;
    std::shared_ptr<const Entity> record;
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

  // Appends to records the records of rows (register_local_store_impl.h).
  void recordsOf(const std::vector<Row> &rows, std::vector<Entity> &records);
};

// Every query, write, import and watch of RegisterLocalStore over the kind's
// traits, on the engine that does not depend on the record's type
// (RegisterStore, compiled once). Its coroutines hold the core, never the
// typed store. The members are in register_local_store_impl.h, compiled
// with the kind's store.
template <typename Traits>
class LocalStoreCore : public std::enable_shared_from_this<LocalStoreCore<Traits>> {
 public:
  using Entity = typename Traits::Entity;
  using Entities = std::vector<Entity>;
  using Row = typename Traits::Table::Row;
  using RecordsFn = std::function<void(const Entities &records)>;
  using ErrorFn = std::function<void(std::exception_ptr)>;

  LocalStoreCore(std::shared_ptr<data::local::AppDatabase> database,
                 std::shared_ptr<data::local::DatabaseRequestQueue> queue, std::shared_ptr<OutboxWriter> outbox);

  const std::shared_ptr<RegisterStore> &store() const { return store_; }

  platform::state::Subscription watchParish(QString parishId, RecordsFn onData, ErrorFn onError) const;
  platform::state::Subscription watchQuery(platform::sql::SelectQuery query, RecordsFn onData, ErrorFn onError) const;
  QCoro::Task<Entities> before(QString parishId, QDateTime before, int limit) const;
  // None when no row has the id.
  QCoro::Task<std::optional<Row>> findRow(QString id) const;
  QCoro::Task<std::optional<Entity>> find(QString id) const;

  QCoro::Task<> add(Entity record) const;
  QCoro::Task<> update(Entity record) const;
  QCoro::Task<> write(Entities records) const;
  template <typename ChildTraits>
  QCoro::Task<> writeWith(Entities records, std::shared_ptr<const LocalStoreCore<ChildTraits>> children,
                          std::vector<typename ChildTraits::Entity> childRecords) const;

  QCoro::Task<Entities> searchWith(QString parishId, QString text, RegisterSearchOver over) const;
  QCoro::Task<RegisterSearchAnswer<Entity>> searchAnswer(QString parishId, QString text, RegisterSearchOver over) const;

  QCoro::Task<int> restore(QString parishId, QStringList ids) const;
  QCoro::Task<ImportOutcome> import(Entities records, ImportMode mode) const;
  template <typename ChildTraits>
  QCoro::Task<std::pair<ImportOutcome, ImportOutcome>> importWith(
      Entities records, std::shared_ptr<const LocalStoreCore<ChildTraits>> children,
      std::vector<typename ChildTraits::Entity> childRecords, ImportMode mode) const;
  void countMappedRows(std::shared_ptr<MappedRowsCount> count) const;

 private:
  template <typename>
  friend class LocalStoreCore;
  using Given = std::shared_ptr<const Entities>;

  struct Prepared {
    Given given;
    std::vector<RecordRow> rows;
    RegisterStore::ColumnsOf columnsOf;
  };
  Prepared prepared(Entities records, ImportMode mode) const;
  std::vector<RegisterStore::WholeWrite> wholeWrites(const Entities &records) const;
  static RegisterStore::QueueOf queueOfStored(Given given);
  platform::state::Subscription watchRecords(platform::sql::SelectQuery query, RecordsFn onData,
                                             ErrorFn onError) const;
  QString auditAction(QString fallback) const;

  // The record's conversions, from its traits.
  static platform::sql::ColumnMap localChange(const Entity &record);
  static platform::sql::ColumnMap importColumns(const Entity &record, bool received);
  static QString versionOf(const QString &summary, const Entity &record);
  static QString auditValues(const Entity &record);
  static QString rowAuditValues(const Row &row);
  static void upsertOf(const Entity &record, const QString &id, OutboxUpsert &out);
  static QString ownId(const Entity &record);
  static void importUpsert(const Entity &record, const QString &id, OutboxUpsert &out);
  static std::shared_ptr<Entities> records(RecordMemo<Traits> *memo, const platform::sql::QueryResult &result,
                                           const platform::sql::TableInfo &info, int count);
  static const platform::sql::Table &table(const data::local::AppDatabase &database) { return Traits::table(database); }

  std::shared_ptr<RegisterStore> store_;
  std::shared_ptr<RecordMemo<Traits>> memo_;
};

// The members are defined in register_local_store_impl.h and compiled once
// per kind: the header that defines a kind's traits declares its store with
// SARVEL_LOCAL_STORE_EXTERN, and one source of the kind's data layer includes
// the impl header and instantiates it with SARVEL_LOCAL_STORE_INSTANCE (its
// LocalStoreCore with it). Only one-line forwards stay in the class body (an
// inline member is compiled in every unit that calls it, extern or not).
template <typename Traits>
class RegisterLocalStore : public std::enable_shared_from_this<RegisterLocalStore<Traits>> {
 public:
  using Entity = typename Traits::Entity;
  using Table = typename Traits::Table;
  using Row = typename Table::Row;

  RegisterLocalStore(std::shared_ptr<data::local::AppDatabase> database,
                     std::shared_ptr<data::local::DatabaseRequestQueue> queue = {},
                     std::shared_ptr<OutboxWriter> outbox = {});

  const RegisterStore &engine() const { return *core_->store(); }
  const std::shared_ptr<LocalStoreCore<Traits>> &core() const { return core_; }
  const RegisterDescription &description() const { return core_->store()->description(); }
  const Table &table() const { return Traits::table(*core_->store()->database()); }

  static std::vector<Entity> entitiesOf(const std::vector<Row> &rows);

  // The parish's live records, newest first; again after every change of the table.
  platform::state::Stream<std::vector<Entity>> watch(QString parishId) const;
  // The records a query selects, again after every change of the table.
  platform::state::Stream<std::vector<Entity>> watchQuery(platform::sql::SelectQuery query) const;

  QCoro::Task<std::vector<Entity>> before(QString parishId, QDateTime before, int limit) const;
  QCoro::Task<std::optional<Row>> findRow(QString id) const;
  // Deleted or not; none when no row has the id.
  QCoro::Task<std::optional<Entity>> find(QString id) const;

  // The row, its audit entry and its outbox entry; refuses a number in use.
  QCoro::Task<> add(Entity entity) const;
  // The row with its revision raised, audited with its old values, and queued.
  QCoro::Task<> update(Entity entity) const;

  // Records written whole by one change each (an add, an edit, a deletion
  // marked in the record), with records of a child kind, all in one
  // transaction; every record's revision raised by one where it was stored.
  template <typename ChildTraits>
  QCoro::Task<> writeWith(std::vector<Entity> records, std::shared_ptr<const RegisterLocalStore<ChildTraits>> children,
                          std::vector<typename ChildTraits::Entity> childRecords) const;
  QCoro::Task<> write(std::vector<Entity> records) const;

  using SearchOver = RegisterSearchOver;
  // The parish's live records in whose texts, their own columns or a live
  // child's, every word of the search occurs, case and accents aside
  // ("wojcik" finds "Wójcik"; "Natalia Żurek" the family of that member).
  // The words are bound values, compared as plain text.
  QCoro::Task<std::vector<Entity>> searchWith(QString parishId, QString text, SearchOver over) const;
  // The same with the folded text each record was found by, for a later
  // search that narrows this one to be answered in memory.
  QCoro::Task<RegisterSearchAnswer<Entity>> searchAnswer(QString parishId, QString text, SearchOver over) const;

  QCoro::Task<bool> softDelete(QString id) const { return core_->store()->softDelete(std::move(id)); }
  QCoro::Task<QStringList> bulkDelete(QString parishId, QStringList ids) const {
    return core_->store()->bulkDelete(std::move(parishId), std::move(ids));
  }
  QCoro::Task<QStringList> actNumbers(QString parishId) const {
    return core_->store()->actNumbers(std::move(parishId));
  }

  // Brings the parish's deleted records back and queues them as they are stored now.
  QCoro::Task<int> restore(QString parishId, QStringList ids) const {
    return core_->restore(std::move(parishId), std::move(ids));
  }

  // The records' pending changes as a push sends them, and the marks of what went.
  QCoro::Task<std::vector<sync::OutboxEntry>> outgoingEntries(QStringList ids) const {
    return core_->store()->outgoingEntries(std::move(ids));
  }
  QCoro::Task<qint64> markDelivered(std::vector<sync::OutboxEntry> entries, sync::Delivery delivery) const {
    return core_->store()->markDelivered(std::move(entries), std::move(delivery));
  }

  // A file's records (or the back end's copies) in one transaction, the
  // written ones queued in it under the ids they are stored under.
  QCoro::Task<ImportOutcome> import(std::vector<Entity> records, ImportMode mode) const;

  // The same for records of this kind and of a kind that is its child (a
  // household's members), all in one transaction: both are stored or
  // neither. The outcomes of this kind's records and of the children's.
  template <typename ChildTraits>
  QCoro::Task<std::pair<ImportOutcome, ImportOutcome>> importWith(
      std::vector<Entity> records, std::shared_ptr<const RegisterLocalStore<ChildTraits>> children,
      std::vector<typename ChildTraits::Entity> childRecords, ImportMode mode) const;

  // From now on counts into `count` the rows this store's watches and
  // searches map to records (none when null).
  void countMappedRows(std::shared_ptr<MappedRowsCount> count) const { core_->countMappedRows(std::move(count)); }

 private:
  template <typename>
  friend class RegisterLocalStore;

  std::shared_ptr<LocalStoreCore<Traits>> core_;
};

}  // namespace sarvel::registers

// After a kind's traits: its store is compiled in the kind's data layer only.
#define SARVEL_LOCAL_STORE_EXTERN(Traits) extern template class ::sarvel::registers::RegisterLocalStore<Traits>

// The same for a kind whose records are written with a child kind's in one
// transaction (writeWith, a member template, is not part of the class's instance).
#define SARVEL_LOCAL_STORE_WRITES_WITH(Traits, ChildTraits)                                                        \
  QCoro::Task<void> sarvel::registers::RegisterLocalStore<Traits>::writeWith<ChildTraits>(                        \
      std::vector<Traits::Entity>, std::shared_ptr<const sarvel::registers::RegisterLocalStore<ChildTraits>>,       \
      std::vector<ChildTraits::Entity>) const
#define SARVEL_LOCAL_STORE_CHILD_EXTERN(Traits, ChildTraits) extern template SARVEL_LOCAL_STORE_WRITES_WITH(Traits, ChildTraits)
