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
void releaseOnWorker(const std::shared_ptr<data::local::AppDatabase> &database, std::shared_ptr<const void> held);

// The rows a store's watches and searches mapped to records, and how many of
// them on the interface thread: a seam for tests (RegisterLocalStore::
// countMappedRows), so that they count without traits of their own per kind.
struct MappedRowsCount {
  std::atomic<int> mapped = 0;
  std::atomic<int> onInterfaceThread = 0;
  void add(int rows);
};

// The members are defined in register_local_store_impl.h and compiled once
// per kind: the header that defines a kind's traits declares its store with
// SARVEL_LOCAL_STORE_EXTERN, and one source of the kind's data layer includes
// the impl header and instantiates it with SARVEL_LOCAL_STORE_INSTANCE. Only
// one-line forwards stay in the class body (an inline member is compiled in
// every unit that calls it, extern or not).
template <typename Traits>
class RegisterLocalStore : public std::enable_shared_from_this<RegisterLocalStore<Traits>> {
 public:
  using Entity = typename Traits::Entity;
  using Table = typename Traits::Table;
  using Row = typename Table::Row;

  RegisterLocalStore(std::shared_ptr<data::local::AppDatabase> database,
                     std::shared_ptr<data::local::DatabaseRequestQueue> queue = {},
                     std::shared_ptr<OutboxWriter> outbox = {});

  const RegisterStore &engine() const { return *store_; }
  const RegisterDescription &description() const { return store_->description(); }
  const Table &table() const { return Traits::table(*store_->database()); }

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

  QCoro::Task<bool> softDelete(QString id) const { return store_->softDelete(std::move(id)); }
  QCoro::Task<QStringList> bulkDelete(QString parishId, QStringList ids) const {
    return store_->bulkDelete(std::move(parishId), std::move(ids));
  }
  QCoro::Task<QStringList> actNumbers(QString parishId) const { return store_->actNumbers(std::move(parishId)); }

  // Brings the parish's deleted records back and queues them as they are stored now.
  QCoro::Task<int> restore(QString parishId, QStringList ids) const;

  // The revisions of stored records, to mark them synchronised after a send.
  QCoro::Task<std::vector<SyncedMark>> syncMarks(QStringList ids) const;
  QCoro::Task<int> markSynced(std::vector<SyncedMark> marks) const { return store_->markSynced(std::move(marks)); }

  // A file's records (or the back end's copies) in one transaction; the
  // written ones queued after the commit under the ids they are stored under.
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
  void countMappedRows(std::shared_ptr<MappedRowsCount> count) const;

 private:
  template <typename>
  friend class RegisterLocalStore;

  static std::vector<RegisterStore::WholeWrite> wholeWrites(const std::vector<Entity> &records);

  // The records' keys, and the columns of each made on the worker as it is written.
  struct Prepared {
    std::shared_ptr<const std::vector<Entity>> given;
    std::vector<RecordRow> rows;
    RegisterStore::ColumnsOf columnsOf;
  };
  static Prepared prepared(std::vector<Entity> records, ImportMode mode);

  // The stored ones, under the ids they are stored under; each payload is
  // made on the worker as it is written, so none of them is held for long.
  static QCoro::Task<> queueStored(std::shared_ptr<RegisterStore> store,
                                   std::shared_ptr<const std::vector<Entity>> given, const ImportOutcome &outcome);

  // The records last made from the store's rows (register_local_store_impl.h).
  struct RecordMemo;

  // A watch whose rows become records on the worker, through the store's
  // memo; the interface thread gets the finished list. Its last list is let
  // go on the worker when the watch ends: the whole parish's, say, when a
  // search takes its place.
  static platform::state::Subscription watchRecords(
      const RegisterStore &store, std::shared_ptr<RecordMemo> memo, platform::sql::SelectQuery query,
      typename platform::state::Stream<std::vector<Entity>>::DataFn onData,
      typename platform::state::Stream<std::vector<Entity>>::ErrorFn onError);

  // The outbox payload of an imported record: the register's own import
  // payload where it has one, its outbox payload otherwise.
  static Json importPayload(const Entity &entity);
  // The same as an outbox entry: written as text where the register writes
  // its outbox payload that way (outboxPayloadText), the same bytes.
  static void importUpsert(const Entity &entity, const QString &id, OutboxUpsert &out);

  // The kind's own action of a single write, else the given one.
  static QString auditAction(QString fallback);

  // Every local change leaves the record unsynchronised.
  static platform::sql::ColumnMap localChange(const Entity &entity);

  std::shared_ptr<RegisterStore> store_;
  std::shared_ptr<RecordMemo> memo_;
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
