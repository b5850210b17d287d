#pragma once

// The part of a register's local store that does not depend on the record's
// type: it works on column maps and the register's description, and is
// compiled once for every register. Typed facades (register_local_store.h)
// put the records' own mapping on top.
//
// Kinds unlike the sacrament registers: a kind without act numbers leaves
// RegisterDescription::actNumberColumn empty (nothing is refused, listed or
// matched by number; records meet stored ones by id only); a kind that is
// the child of another (a household's members) is imported with its parent
// in one transaction (importWithChildren; RegisterLocalStore::importWith).

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_description.h"
#include "core/sync/outbox_delivery.h"
#include "core/sync/outbox_writer.h"
#include "platform/json/json.h"
#include "platform/sql/sql_value.h"

namespace sarvel::platform::sql {
class Table;
class Session;
}  // namespace sarvel::platform::sql
namespace sarvel::data::local {
class AppDatabase;
class DatabaseRequestQueue;
}  // namespace sarvel::data::local

namespace sarvel {
class LocalDataSourceMixins;
}  // namespace sarvel

namespace sarvel::registers {

// One record as the engine writes it: every local column, and its keys.
struct RecordRow {
  platform::sql::ColumnMap columns;
  QString id;
  QString parishId;
  QString actNumber;
  bool isDeleted = false;
};

// A record's revision as the caller last saw it: marking it synchronised
// applies only while it still has that revision.
struct SyncedMark {
  QString id;
  qint64 revision = 0;
  bool isDeleted = false;
};

// The version a stored row has: its revision and change time (whole seconds).
struct StoredVersion {
  qint64 revision = 0;
  qint64 updatedAt = 0;
};

// True for a copy of the back end read before a local change of its record
// (stored is the row as it is now) or before the engine removed the record
// here (no row): storing it would bring back what that change replaced.
// Decided by the revision the copy carries (every local change raises it),
// or by its change time (seconds) where it carries none; never by its arrival.
bool staleReceivedCopy(const QString &table, const QString &id, std::optional<qint64> copyRevision,
                       std::optional<qint64> copyTime, const std::optional<StoredVersion> &stored);

enum class ImportMode {
  // A file's records: existing ones are overwritten, no counts.
  Overwrite,
  // A file's records, counted; existing ones are overwritten only on request.
  CountSkipDuplicates,
  CountOverwriteDuplicates,
  // Copies received from the back end: no audit, no outbox, never over an
  // unsent local change, their own times kept.
  Received,
};

struct ImportOutcome {
  ImportStats stats;
  // Per given record, the id it is stored under; empty when it was not written.
  std::vector<QString> storedIds;
  // Per given record, the revision its row was written with where the import
  // knows it (a row it inserted); the outbox looks up the others.
  std::vector<std::optional<qint64>> storedRevisions;
};

// Held by shared_ptr: every operation keeps the store alive across its waits.
class RegisterStore : public std::enable_shared_from_this<RegisterStore> {
 public:
  RegisterStore(const RegisterDescription &description, std::shared_ptr<data::local::AppDatabase> database,
                std::shared_ptr<data::local::DatabaseRequestQueue> queue, std::shared_ptr<OutboxWriter> outbox);
  ~RegisterStore();

  const RegisterDescription &description() const { return description_; }
  const std::shared_ptr<data::local::AppDatabase> &database() const { return database_; }
  const platform::sql::Table &table() const { return *table_; }
  const OutboxWriter &outbox() const { return *outbox_; }
  const LocalDataSourceMixins &mixins() const { return *mixins_; }

  // Refuses a number that another live record of the parish stores; the
  // empty number is never refused, as the partial unique index allows it.
  QCoro::Task<> checkActNumber(QString parishId, QString number, QString ownId) const;
  QCoro::Task<QStringList> actNumbers(QString parishId) const;
  QCoro::Task<> ensureParishes(QStringList parishIds) const;

  // The audit entry, the outbox entry and the log line of a stored add or update.
  QCoro::Task<> recordChange(QString action, const char *lineKind, QString id, QString parishId, Json payload,
                             std::optional<QString> oldValues, std::optional<QString> newValues) const;

  // Marks the row deleted, unsynchronised, its revision raised (a deletion is
  // a change: it outranks an older copy of the record); audits and queues the
  // deletion (best effort: the mark stands). False when no row has the id.
  QCoro::Task<bool> softDelete(QString id) const;
  // The marks of the parish's rows among the ids in one transaction; the
  // outbox entries after it; gives the ids marked. An id of another
  // parish's row is left alone.
  QCoro::Task<QStringList> bulkDelete(QString parishId, QStringList ids) const;
  // Brings the parish's deleted rows among the ids back, unsynchronised, and
  // audits each; gives their ids. The caller queues them as stored now.
  QCoro::Task<QStringList> restore(QString parishId, QStringList ids) const;
  QCoro::Task<> queueChange(Json payload, QString id) const;
  // The records' pending changes as a push sends them: their outbox entries,
  // or, for a kind that queues none for a single write, their rows not yet
  // synchronised, as the back-fill would queue them.
  QCoro::Task<std::vector<sync::OutboxEntry>> outgoingEntries(QStringList ids) const;
  // What the back end took of those, marked as after every push (sync::markDeliveredOn).
  QCoro::Task<qint64> markDelivered(std::vector<sync::OutboxEntry> entries, sync::Delivery delivery) const;

  // Many records in one transaction on the worker: per batch one look-up by
  // id and one by act number; audit rows in the transaction, and the outbox
  // entries of what was stored as `queueOf` gives them, so that the rows and
  // their entries are stored, or rolled back, together.
  // A row given without columns has them made by `columnsOf` (its index)
  // on the worker right before its write, so that the columns of a whole
  // file are never held at once.
  using ColumnsOf = std::function<platform::sql::ColumnMap(std::size_t)>;
  // The upserts an import queues of what it stored (called on the worker
  // with the outcome): how many, each made by `upsertOf` as it is written.
  struct ImportQueue {
    std::size_t count = 0;
    OutboxUpsertOf upsertOf;
  };
  using QueueOf = std::function<ImportQueue(const ImportOutcome &)>;
  QCoro::Task<ImportOutcome> importRows(std::vector<RecordRow> rows, ImportMode mode, ColumnsOf columnsOf = {},
                                        QueueOf queueOf = {}) const;
  // The records of a kind that is the child of this one (a household's
  // members), written in the same transaction as this kind's.
  struct ChildRows {
    std::shared_ptr<const RegisterStore> store;
    std::vector<RecordRow> rows;
    ColumnsOf columnsOf;
    QueueOf queueOf;
  };
  // The same as importRows for this kind's rows and its children's, all in
  // one transaction: they are stored, or rolled back, together (the outbox
  // entries after every kind's rows, this kind's first). The outcomes in
  // order: this kind's, then each child's.
  QCoro::Task<std::vector<ImportOutcome>> importWithChildren(std::vector<RecordRow> rows, ImportMode mode,
                                                             ColumnsOf columnsOf, QueueOf queueOf,
                                                             std::vector<ChildRows> children) const;
  // One record of a single change, written whole: every local column and
  // its outbox payload.
  struct WholeWrite {
    RecordRow row;
    Json payload;
  };
  struct ChildWrites {
    std::shared_ptr<const RegisterStore> store;
    std::vector<WholeWrite> records;
  };
  // Records of this kind and of its child kinds (a household and its
  // members; a deletion is a record marked deleted) in one transaction: a
  // new one inserted, a stored one replaced with its revision raised by one
  // and the moment of the write as its change time. Audit entries (where
  // the kind audits single writes) and one outbox entry per record follow
  // the commit; a failed write stores and queues nothing, a failed outbox
  // entry fails the call.
  QCoro::Task<> writeWithChildren(std::vector<WholeWrite> own, std::vector<ChildWrites> children) const;

  // The statement that looks up `count` act numbers of one parish (its
  // arguments: parish, numbers, parish, numbers).
  static QString actNumberLookupSql(const RegisterDescription &description, std::size_t count);
  // The same over another column (an import's match column).
  static QString actNumberLookupSql(const RegisterDescription &description, const QString &column, std::size_t count);
  // The deletion payload queued for a record.
  static Json deletePayload(const QString &id, const std::optional<QString> &parishId);

 private:
  RegisterDescription description_;
  std::shared_ptr<data::local::AppDatabase> database_;
  std::shared_ptr<data::local::DatabaseRequestQueue> queue_;
  std::shared_ptr<OutboxWriter> outbox_;
  std::shared_ptr<LocalDataSourceMixins> mixins_;
  const platform::sql::Table *table_ = nullptr;
};

// The text of a caught error: a CacheException's or ServerException's own
// message, the error's description otherwise.
QString registerErrorText(const std::exception_ptr &error);
// Rethrows a CacheException unchanged, anything else as the friendly one.
[[noreturn]] void rethrowAsRegisterCacheError(const std::exception_ptr &failure, const QString &defaultMessage);

// The value that `task` fills in, once it is done.
template <typename T>
QCoro::Task<T> valueAfter(QCoro::Task<> task, std::shared_ptr<T> value) {
  auto running = std::move(task);
  co_await running;
  co_return std::move(*value);
}

}  // namespace sarvel::registers
