#pragma once

// The list state of a register, compiled once for every register: one
// subscription to the repository's live list, each delivery narrowed, ordered
// and fingerprinted, the older pages, the undoable deletions and the import
// command through the command history. A register gives it a
// `RegisterListKind`: its switches and texts as data, and a few calls on its
// own rows and repository. The typed notifier over it
// (`register_list_notifier.h`) holds the register's own state.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "core/registers/ui/register_list_status.h"
#include "core/registers/ui/register_record.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"
#include "platform/system/time_source.h"

namespace sarvel {

// A register's rows: its own `std::vector<Entity>`, shared, read through its kind's calls.
using RegisterRows = std::shared_ptr<const void>;

// What narrows a delivery: the register's filter (its own type, shared; none
// when no filter is set) and the search text.
struct RegisterListNarrowing {
  std::shared_ptr<const void> filter;
  QString search;
};

// The rows shown after one delivery, and their fingerprint.
struct RegisterShownRows {
  RegisterRows rows;
  std::size_t count = 0;
  QString fingerprint;
};

// A list state's status and messages, whatever the register's own state type.
struct RegisterListMeta {
  RegisterListStatus status = RegisterListStatus::initial;
  std::optional<QString> errorMessage;
  std::optional<QString> error;
  bool hasMore = false;
  bool isRefreshing = false;
  std::optional<QString> dataHash;
};

// The text of a failure as the list shows it: the act-number refusals as
// they are, other failures prefixed by their kind.
QString registerListFailureText(const Failure &f);

struct RegisterListKind {
  using Container = platform::state::ProviderContainer;
  using RowsListener = std::function<void(const void *rows)>;
  using FailureListener = std::function<void(const Failure &)>;
  using ErrorListener = std::function<void(std::exception_ptr)>;

  // The local table: its deleted rows stay while an undo can bring them back.
  const char *table = "";
  bool pages = false;               // a full delivery offers the next page
  bool waitsForParish = false;      // no first fetch for an empty parish
  bool noParishIsError = false;     // the no-parish text is also the passing error
  bool noParishShowsEmpty = false;  // no parish is an empty loaded list
  bool offThread = false;           // each delivery is narrowed and ordered on a worker
  bool redoRewritesImport = false;  // an import's redo writes the file's values again over what it overwrote
  bool emptyParishLoads = false;    // only a missing parish is refused
  bool keepsErrors = false;         // a write's error text stays until the next one
  bool quietBatchSave = false;      // a batch save neither marks the list loading nor reloads it
  int pageSize = 500;
  qint64 debounceMs = 300;

  // Texts; an empty call takes the default named.
  QString (*noParishText)() = nullptr;
  QString (*failureText)(const Failure &) = nullptr;  // registerListFailureText
  QString (*deletedLabel)() = nullptr;
  QString (*undoFailedText)() = nullptr;
  QString (*importUndoFailedText)() = nullptr;  // undoFailedText
  QString (*importLabel)(int count) = nullptr;
  // The parish read in the test mode when none is given (none: the active one).
  QString (*testModeParish)() = nullptr;
  // The parish whose older page is read (none: as a reload reads it).
  std::optional<QString> (*pageParish)(Container &) = nullptr;

  // The rows.
  std::size_t (*count)(const void *rows) = nullptr;
  QString (*idAt)(const void *rows, std::size_t at) = nullptr;
  QDateTime (*dateAt)(const void *rows, std::size_t at) = nullptr;
  RegisterRecord (*recordAt)(const void *rows, std::size_t at) = nullptr;
  QString (*idOf)(const RegisterRecord &) = nullptr;
  QString (*parishOf)(const RegisterRecord &) = nullptr;
  QString (*parishAt)(const void *rows, std::size_t at) = nullptr;
  // The rows at the positions given, in their order; the rows followed by more.
  RegisterRows (*pick)(const void *rows, const std::vector<std::size_t> &at) = nullptr;
  RegisterRows (*join)(const void *rows, const void *more) = nullptr;
  RegisterRows (*copy)(const void *rows) = nullptr;

  // The filter and the search as the list reads and follows them, and the rows they keep.
  RegisterListNarrowing (*narrowing)(Container &) = nullptr;
  void (*followNarrowing)(const platform::state::Ref &, std::function<void()> onChange) = nullptr;
  RegisterShownRows (*narrowAndOrder)(const void *rows, const RegisterListNarrowing &) = nullptr;
  RegisterRows (*narrow)(const void *rows, const RegisterListNarrowing &) = nullptr;

  // The repository, shared, and its calls.
  std::shared_ptr<void> (*repository)(Container &) = nullptr;
  platform::state::Subscription (*watch)(void *repository, QString parish, RowsListener, FailureListener,
                                         ErrorListener) = nullptr;
  QCoro::Task<Result<RegisterRows>> (*listAll)(void *repository, QString parish) = nullptr;
  QCoro::Task<Result<RegisterRecord>> (*get)(void *repository, QString id) = nullptr;
  QCoro::Task<Result<Unit>> (*add)(void *repository, RegisterRecord) = nullptr;
  QCoro::Task<Result<Unit>> (*update)(void *repository, RegisterRecord) = nullptr;
  QCoro::Task<Result<Unit>> (*remove)(void *repository, QString id) = nullptr;
  QCoro::Task<Result<Unit>> (*removeMany)(void *repository, QString parish, QStringList ids) = nullptr;
  QCoro::Task<Result<Unit>> (*addMany)(Container &, void *repository, RegisterRows rows) = nullptr;
  QCoro::Task<Result<ImportStats>> (*addManyWithStats)(Container &, void *repository, RegisterRows rows,
                                                       bool overwrite) = nullptr;
  QCoro::Task<RegisterRows> (*fetchBefore)(Container &, QString parish, QDateTime before, int limit) = nullptr;
  QCoro::Task<int> (*restore)(Container &, QString parish, QStringList ids) = nullptr;
};

// Restores the entries with the register's restoring function, held until it is
// done: the registers' `restore` read their provider and return this.
QCoro::Task<int> restoreRegisterEntries(std::function<QCoro::Task<int>(QString parishId, QStringList ids)> restore,
                                        QString parish, QStringList ids);

class RegisterListCore : public std::enable_shared_from_this<RegisterListCore> {
 public:
  static constexpr qint64 kErrorLifetimeMs = 5000;

  explicit RegisterListCore(const RegisterListKind &kind);
  virtual ~RegisterListCore();

  // (Re)subscribes to the repository's live list of the parish.
  QCoro::Task<> reload(std::optional<QString> parishId = std::nullopt);

  // Appends the next page of older entries that are not shown yet.
  QCoro::Task<> loadMore();

  QCoro::Task<> remove(QString id);

  void optimisticallyRemove(const QStringList &ids);

  // True when the entry was deleted; only then is there something to undo or to announce.
  QCoro::Task<bool> undoableDelete(QString id);

  QCoro::Task<bool> undoableBulkDelete(QStringList ids);

  // Worker runs whose result was dropped because a newer one had started.
  int discardedRuns() const { return discarded_; }

  // Entries stored outside an import (a scan) are no part of the next import's undo.
  void discardImportTracking();

  void clearError();

  QString failureText(const Failure &f) const;

  RegisterListStatus status() const { return meta().status; }
  // What the list shows of its last failure, if any.
  QString errorText() const {
    const RegisterListMeta m = meta();
    return m.error.value_or(m.errorMessage.value_or(QString()));
  }

  QCoro::Task<> addMultipleRows(RegisterRows records);

 protected:
  // The typed notifier's build: follows the parish, the filter and the search.
  void buildList();

  QCoro::Task<> addRecord(RegisterRecord entry);
  QCoro::Task<> updateRecord(RegisterRecord entry);
  // Records a finished import of count entries into the parish (nothing of
  // another parish is touched) as one command: its undo deletes only what the
  // import inserted and writes back what it overwrote, by the ids the store
  // reported; its redo brings the inserted entries back.
  void registerUndoableImportOf(int count, const QString &parish);
  QCoro::Task<ImportStats> addMultipleRowsWithStats(RegisterRows records, bool overwriteDuplicates);

  // The typed notifier: its element and the register's own state.
  virtual const platform::state::NotifierBase &element() const = 0;
  virtual RegisterListMeta meta() const = 0;
  virtual RegisterRows rows() const = 0;
  // The state with these status and messages, and these rows when given.
  virtual void put(const RegisterListMeta &meta, const RegisterRows *rows) = 0;

 private:
  const platform::state::Ref &listRef() const;
  bool listMounted() const;
  bool testMode() const;
  std::size_t rowCount() const;
  // The parish the list shows, as a reload reads it.
  QString currentParish();
  QString importUndoFailedText() const;
  // An add or an update of one entry; a refusal shows as the list's error.
  QCoro::Task<> writeRecord(RegisterRecord entry, QCoro::Task<Result<Unit>> (*write)(void *, RegisterRecord));
  void scheduleFetch(const QString &parishId);
  void setStatus(RegisterListStatus status);
  void setLoadError(const QString &message);
  void writeFailed(const Failure &failure) { writeFailedText(failureText(failure)); }
  void writeFailedText(const QString &message);
  void deliver(const void *rows, const RegisterListNarrowing &narrowing, quint64 generation);
  void applyShown(RegisterShownRows shown);

  const RegisterListKind &kind_;
  std::unique_ptr<platform::system::Timer> fetchTimer_;
  std::unique_ptr<platform::system::Timer> errorTimer_;
  std::optional<platform::state::Subscription> subscription_;
  bool disposalRegistered_ = false;
  bool lastDeleteFailed_ = false;
  quint64 generation_ = 0;
  quint64 run_ = 0;
  int discarded_ = 0;
  // What the import under way stored, by the ids the store gave: the
  // inserted ids, the overwritten records as they were and as they became.
  QStringList importInserted_;
  RegisterRecords importOverwritten_;
  RegisterRecords importRewritten_;
};

}  // namespace sarvel
