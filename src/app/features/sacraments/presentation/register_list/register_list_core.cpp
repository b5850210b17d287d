/*
 * Keeps a register's list state in step with its repository and turns deletions and imports into
 * undoable commands. buildList watches the parish and the database and leads to reload, which
 * opens the live subscription; each delivery goes through deliver and applyShown and reaches the
 * typed notifier by put. State changes copy meta(), alter it and put it back, with a null rows
 * pointer when the rows stay as they are. generation_ marks the current subscription and run_ the
 * newest worker run, so late results can be told apart and dropped. Callbacks that may outlive the
 * list hold a weak pointer and lock it before touching the list.
 */
#include "features/sacraments/presentation/register_list/register_list_core.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QThreadPool>

#include "core/commands/command_history.h"
#include "core/commands/undoable_command.h"
#include "core/error/exceptions.h"
#include "core/providers/test_mode_provider.h"
#include "core/sync/local_record_marks.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database_provider.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "platform/state/tasks.h"

namespace sarvel {

// The message test comes before the kind, so a database failure whose text starts with "Numer" or
// contains "istnieje" is shown without a prefix. The match is case-sensitive and tied to the
// wording: a reworded refusal would fall through to the prefixed texts. Kinds outside the three
// cases get a general text that drops the message.
QString registerListFailureText(const Failure &f) {
  const QString m = f.message();
  if (!m.isEmpty() && (m.startsWith(QLatin1String("Numer")) || m.contains(QLatin1String("istnieje")))) return m;
  switch (f.kind()) {
    case Failure::Kind::Database: return QCoreApplication::translate("RegisterListCore", "Błąd bazy danych: %1").arg(m);
    case Failure::Kind::Cache: return QCoreApplication::translate("RegisterListCore", "Błąd pamięci podręcznej: %1").arg(m);
    case Failure::Kind::Server: return QCoreApplication::translate("RegisterListCore", "Błąd serwera: %1").arg(m);
    default: return QCoreApplication::translate("RegisterListCore", "Nieoczekiwany błąd");
  }
}

// The kind is kept by reference, and undo commands and worker runs keep its address as well, so it
// must outlive this object and any command still in the history.
RegisterListCore::RegisterListCore(const RegisterListKind &kind) : kind_(kind) {}

RegisterListCore::~RegisterListCore() = default;

const platform::state::Ref &RegisterListCore::listRef() const { return element().ref(); }

bool RegisterListCore::listMounted() const { return element().mounted(); }

// The provider is read and not watched, so a change of the test mode does not by itself rebuild
// the list.
bool RegisterListCore::testMode() const { return isTestEnvironment() || listRef().container().read(testModeProvider); }

std::size_t RegisterListCore::rowCount() const { return kind_.count(rows().get()); }

void RegisterListCore::buildList() {
  // Raised before anything else, so a delivery or worker result that belongs to the former
  // subscription no longer matches and cannot reach the rebuilt list.
  ++generation_;
  subscription_.reset();
  const std::optional<QString> parishId = listRef().watch(activeParishIdProvider);
  // The user's database may open after the parish is known (a restored
  // session): the list is watched anew there, not on the closed guest file.
  listRef().watch(appDatabaseProvider);
  std::weak_ptr<RegisterListCore> weak = weak_from_this();
  // Rebuilds pass here again, and the flag keeps them from adding a second callback. The callback
  // clears the flag, so a build after a disposal registers anew.
  if (!disposalRegistered_) {
    disposalRegistered_ = true;
    listRef().onDispose([weak] {
      if (auto self = weak.lock()) {
        self->fetchTimer_.reset();
        self->errorTimer_.reset();
        self->subscription_.reset();
        self->disposalRegistered_ = false;
      }
    });
  }
  // The watched parish is the one fetched, whatever the test mode reads by default.
  const bool fetches = parishId && (!kind_.waitsForParish || !parishId->isEmpty());
  // reload reads the filter and the search once and binds them to its subscription, so a change of
  // either has to end in a new reload. The closure keeps the parish of this build; a change of
  // parish rebuilds and follows again with the new one.
  kind_.followNarrowing(listRef(), [weak, fetches, parishId] {
    auto self = weak.lock();
    if (self && fetches) self->scheduleFetch(*parishId);
  });
  // reload writes the state as soon as it starts, so it is handed to defer and not run in the
  // middle of the build. With waitsForParish set and an empty parish id nothing is scheduled here.
  if (fetches) {
    listRef().defer([weak, parishId] {
      if (auto self = weak.lock()) platform::state::detach(self->reload(parishId));
    });
  }
}

// Picks the parish, drops the old subscription and opens a new one; it returns once the watch is
// set up, and the rows arrive later through deliver. The parish comes from the argument, then from
// the test mode's parish, then from the active one.
QCoro::Task<> RegisterListCore::reload(std::optional<QString> parishId) {
  auto self = shared_from_this();
  if (!listMounted()) co_return;
  RegisterListMeta next = meta();
  // A list that already shows rows stays loaded and is only marked as refreshing, which also lets
  // applyShown recognise an unchanged delivery. From any other status the list goes to loading,
  // and the next delivery is then put in full.
  if (next.status == RegisterListStatus::loaded) next.isRefreshing = true;
  else next.status = RegisterListStatus::loading;
  put(next, nullptr);
  if (kind_.testModeParish && !parishId && testMode()) parishId = kind_.testModeParish();
  auto &container = listRef().container();
  if (!parishId) parishId = container.read(activeParishIdProvider);
  // An empty id counts as no parish unless emptyParishLoads is set: with the id "" such a kind
  // goes on to subscribe, while the others end in one of the three branches below.
  if (!parishId || (!kind_.emptyParishLoads && parishId->isEmpty())) {
    if (kind_.noParishShowsEmpty) {
      subscription_.reset();
      // Dropping the subscription does not stop a worker run already started; the new generation
      // makes its result stale, so it cannot refill the emptied list.
      ++generation_;
      RegisterListMeta empty = meta();
      empty.status = RegisterListStatus::loaded;
      empty.isRefreshing = false;
      // Picking no positions gives an empty list of the register's own row type, which this code
      // cannot build itself because it sees rows only as untyped pointers.
      const RegisterRows none = kind_.pick(rows().get(), {});
      put(empty, &none);
    } else if (kind_.noParishIsError) {
      RegisterListMeta failed = meta();
      failed.isRefreshing = false;
      // isRefreshing is cleared here because writeFailedText clears it only for kinds that keep
      // their errors.
      put(failed, nullptr);
      writeFailedText(kind_.noParishText());
    } else {
      // Only errorMessage is set in this branch, not the passing error, so no timer is started and
      // the text stays with the error status.
      RegisterListMeta failed = meta();
      failed.status = RegisterListStatus::error;
      failed.errorMessage = kind_.noParishText();
      failed.isRefreshing = false;
      put(failed, nullptr);
    }
    co_return;
  }
  const RegisterListNarrowing narrowing = kind_.narrowing(container);
  subscription_.reset();
  // Taken before the watch is opened, so a delivery made while watch is still running already
  // carries the current generation and is accepted.
  const quint64 generation = ++generation_;
  std::weak_ptr<RegisterListCore> weak = weak_from_this();
  const auto repository = kind_.repository(container);
  // Guards the three listeners: it gives the list only while it exists, is mounted and still has
  // this subscription's generation. If one reload took generation 4 and a later one took 5, a call
  // from the first gets null and does nothing.
  const auto live = [weak, generation]() -> std::shared_ptr<RegisterListCore> {
    auto s = weak.lock();
    if (!s || !s->listMounted() || generation != s->generation_) return nullptr;
    return s;
  };
  subscription_ = kind_.watch(
      repository.get(), *parishId,
      [live, narrowing, generation](const void *delivered) {
        if (auto s = live()) s->deliver(delivered, narrowing, generation);
      },
      [live](const Failure &failure) {
        if (auto s = live()) s->setLoadError(s->failureText(failure));
      },
      [live](std::exception_ptr error) {
        if (auto s = live()) s->setLoadError(describeError(error));
      });
}

// Used by the bulk deletion, which needs a plain string: with neither a test parish nor an active
// one the result is empty, not missing.
QString RegisterListCore::currentParish() {
  std::optional<QString> parishId;
  if (kind_.testModeParish && testMode()) parishId = kind_.testModeParish();
  if (!parishId) parishId = listRef().container().read(activeParishIdProvider);
  return parishId.value_or(QString());
}

// Reads the page that lies before the date of the last row shown and appends the entries not yet
// on screen. Nothing happens without a parish, before the list is loaded or while it is empty,
// since there is then no date to page from.
QCoro::Task<> RegisterListCore::loadMore() {
  auto self = shared_from_this();
  auto &container = listRef().container();
  std::optional<QString> parishId;
  if (kind_.pageParish) {
    parishId = kind_.pageParish(container);
  } else {
    if (kind_.testModeParish && testMode()) parishId = kind_.testModeParish();
    if (!parishId) parishId = container.read(activeParishIdProvider);
  }
  if (!parishId || parishId->isEmpty()) co_return;
  const RegisterRows held = rows();
  const std::size_t heldCount = kind_.count(held.get());
  if (meta().status != RegisterListStatus::loaded || heldCount == 0) co_return;
  const QDateTime cursor = kind_.dateAt(held.get(), heldCount - 1);
  auto fetching = kind_.fetchBefore(container, *parishId, cursor, kind_.pageSize);
  const RegisterRows page = co_await fetching;
  const std::size_t pageCount = page ? kind_.count(page.get()) : 0;
  if (!listMounted() || pageCount == 0) co_return;
  const RegisterRows narrowed = kind_.narrow(page.get(), kind_.narrowing(listRef().container()));
  // The rows are read again because a live delivery may have changed them during the wait; joining
  // onto the rows held before it would undo that change.
  const RegisterRows now = rows();
  QSet<QString> shown;
  for (std::size_t i = 0, n = kind_.count(now.get()); i < n; ++i) shown.insert(kind_.idAt(now.get(), i));
  // The live list already holds every entry; paging only adds what is not shown.
  std::vector<std::size_t> fresh;
  for (std::size_t i = 0, n = kind_.count(narrowed.get()); i < n; ++i)
    if (!shown.contains(kind_.idAt(narrowed.get(), i))) fresh.push_back(i);
  const RegisterRows added = kind_.pick(narrowed.get(), fresh);
  const RegisterRows joined = kind_.join(now.get(), added.get());
  RegisterListMeta next = meta();
  next.status = RegisterListStatus::loaded;
  // The page is measured before narrowing. With a page size of 500, a page of 500 of which the
  // filter keeps 20 still offers more, while a page of 499 ends the paging.
  next.hasMore = int(pageCount) == kind_.pageSize;
  put(next, &joined);
}

QCoro::Task<> RegisterListCore::addRecord(RegisterRecord entry) { return writeRecord(std::move(entry), kind_.add); }

QCoro::Task<> RegisterListCore::updateRecord(RegisterRecord entry) { return writeRecord(std::move(entry), kind_.update); }

// Success puts nothing: the list stays in loading until the live subscription delivers, and
// applyShown then sets it to loaded. The local self keeps the object alive across the wait.
QCoro::Task<> RegisterListCore::writeRecord(RegisterRecord entry,
                                            QCoro::Task<Result<Unit>> (*write)(void *, RegisterRecord)) {
  auto self = shared_from_this();
  setStatus(RegisterListStatus::loading);
  const auto repository = kind_.repository(listRef().container());
  auto writing = write(repository.get(), std::move(entry));
  const Result<Unit> result = co_await writing;
  if (listMounted() && result.isFailure()) writeFailed(result.failure());
}

QCoro::Task<> RegisterListCore::remove(QString id) {
  auto self = shared_from_this();
  optimisticallyRemove({id});
  const auto repository = kind_.repository(listRef().container());
  auto deleting = kind_.remove(repository.get(), id);
  const Result<Unit> result = co_await deleting;
  // Recorded even when the list is no longer mounted, because undoableDelete reads it after this
  // coroutine to learn the outcome, which the task itself does not return.
  lastDeleteFailed_ = result.isFailure();
  if (listMounted() && result.isFailure()) writeFailed(result.failure());
}

// Takes the rows off the screen ahead of the store. The status and the fingerprint stay as they
// were; ids that are not shown are ignored.
void RegisterListCore::optimisticallyRemove(const QStringList &ids) {
  if (ids.isEmpty()) return;
  const QSet<QString> gone(ids.begin(), ids.end());
  const RegisterRows held = rows();
  std::vector<std::size_t> kept;
  const std::size_t n = kind_.count(held.get());
  kept.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    if (!gone.contains(kind_.idAt(held.get(), i))) kept.push_back(i);
  const RegisterRows remaining = kind_.pick(held.get(), kept);
  put(meta(), &remaining);
}

// The record is read first because the undo needs its parish. If it cannot be read, the entry is
// still deleted, but directly and without a command, so that deletion has no undo.
QCoro::Task<bool> RegisterListCore::undoableDelete(QString id) {
  auto self = shared_from_this();
  auto &container = listRef().container();
  const auto repository = kind_.repository(container);
  auto reading = kind_.get(repository.get(), id);
  const Result<RegisterRecord> record = co_await reading;
  if (!listMounted()) co_return false;
  if (record.isFailure()) {
    auto deleting = remove(id);
    co_await deleting;
    co_return !lastDeleteFailed_;
  }
  std::weak_ptr<RegisterListCore> weak = weak_from_this();
  // Also serves as the redo, so it finds the list through the weak pointer each time it runs.
  AsyncAction run = [weak, id]() -> QCoro::Task<> {
    if (auto s = weak.lock()) {
      auto deleting = s->remove(id);
      co_await deleting;
      // A refused delete is not recorded as a command.
      if (s->lastDeleteFailed_) throw AppError(s->meta().error.value_or(QString()));
    }
  };
  const QString parish = kind_.parishOf(record.value());
  // While the command can be undone its row stays stored, marked deleted,
  // whatever the synchronisation sends and receives meanwhile.
  auto held = sync::holdDeletedRows(QString::fromLatin1(kind_.table), QStringList{id});
  const RegisterListKind *kind = &kind_;
  // The body never uses held; capturing it ties the hold on the deleted row to the life of the
  // undo. The container is captured by reference and must still exist when the undo runs.
  AsyncAction undo = [weak, id, parish, &container, held, kind]() -> QCoro::Task<> {
    // The row is still stored, marked deleted: bring it back as it was.
    auto restoring = kind->restore(container, parish, QStringList{id});
    const int revived = co_await restoring;
    if (auto s = weak.lock()) {
      auto reloading = s->reload();
      co_await reloading;
    }
    // Checked after the reload, so the list is brought up to date even when the undo is about to
    // report failure.
    if (revived < 1) throw AppError(kind->undoFailedText());
  };
  auto command = std::make_shared<DeleteCommand<RegisterRecord>>(kind_.deletedLabel(), run, undo);
  auto history = container.notifier(commandHistoryProvider).shared_from_this();
  // attempt turns an exception thrown by the command into a result, so a refused deletion ends as
  // false here and does not escape to the caller.
  auto executing = platform::state::attempt(history->execute(command));
  const auto executed = co_await executing;
  co_return executed.ok();
}

// Collects the records before anything is deleted, from the rows on screen where possible and
// otherwise from the repository. An id found in neither place is left out of the command: of three
// ids with one unreadable, two records are gathered.
QCoro::Task<bool> RegisterListCore::undoableBulkDelete(QStringList ids) {
  auto self = shared_from_this();
  if (ids.isEmpty()) co_return false;
  auto &container = listRef().container();
  const std::shared_ptr<void> repository = kind_.repository(container);
  RegisterRecords gathered;
  for (const auto &id : ids) {
    bool found = false;
    // Read anew for each id, since the wait for a record missing from the screen leaves room for a
    // delivery to replace the rows.
    const RegisterRows held = rows();
    for (std::size_t i = 0, n = kind_.count(held.get()); i < n; ++i)
      if (kind_.idAt(held.get(), i) == id) {
        gathered.push_back(kind_.recordAt(held.get(), i));
        found = true;
        break;
      }
    if (found) continue;
    auto reading = kind_.get(repository.get(), id);
    const Result<RegisterRecord> record = co_await reading;
    if (!listMounted()) co_return false;
    if (record.isSuccess()) gathered.push_back(record.value());
  }
  optimisticallyRemove(ids);
  std::weak_ptr<RegisterListCore> weak = weak_from_this();
  // Only the records of the parish on screen are deleted and restored.
  const QString parish = currentParish();
  const RegisterListKind *kind = &kind_;
  BulkDeleteCommand<RegisterRecord>::DeleteIds onDelete = [weak, repository, parish,
                                                           kind](const QStringList &which) -> QCoro::Task<> {
    // Rows were already taken off before the first run; this call matters for a redo, when the
    // undo has brought them back.
    if (auto s = weak.lock()) s->optimisticallyRemove(which);
    auto deleting = kind->removeMany(repository.get(), parish, which);
    const Result<Unit> result = co_await deleting;
    if (result.isFailure()) {
      // The text is worked out from the kind and not through the list, because the command can run
      // after the list is gone and must still throw a readable message.
      const QString message = kind->failureText ? kind->failureText(result.failure())
                                                : registerListFailureText(result.failure());
      if (auto s = weak.lock()) s->writeFailedText(message);
      throw AppError(message);
    }
  };
  auto held = sync::holdDeletedRows(QString::fromLatin1(kind_.table), ids);
  BulkDeleteCommand<RegisterRecord>::Restore onRestore = [weak, parish, &container, held,
                                                          kind](const RegisterRecords &records) -> QCoro::Task<> {
    QStringList which;
    for (const auto &e : records) which << kind->idOf(e);
    auto restoring = kind->restore(container, parish, which);
    const int revived = co_await restoring;
    if (auto s = weak.lock()) {
      auto reloading = s->reload();
      co_await reloading;
    }
    // A partial restore counts as failure: with three ids and two revived the undo throws, though
    // the two stay restored and the reload has already run.
    if (revived < int(which.size())) throw AppError(kind->undoFailedText());
  };
  auto command = std::make_shared<BulkDeleteCommand<RegisterRecord>>(gathered, kind_.idOf, onDelete, onRestore);
  auto history = container.notifier(commandHistoryProvider).shared_from_this();
  auto executing = platform::state::attempt(history->execute(command));
  const auto executed = co_await executing;
  co_return executed.ok();
}

void RegisterListCore::registerUndoableImportOf(int count, const QString &parish) {
  if (count < 1) return;
  // Exactly what the store says it stored: the ids it inserted under (a
  // file's id may have been replaced) and the records it overwrote.
  const QStringList inserted = std::exchange(importInserted_, {});
  const RegisterRecords overwritten = std::exchange(importOverwritten_, {});
  const RegisterRecords rewritten = std::exchange(importRewritten_, {});
  std::weak_ptr<RegisterListCore> weak = weak_from_this();
  auto &container = listRef().container();
  const std::shared_ptr<void> repository = kind_.repository(container);
  const RegisterListKind *kind = &kind_;
  AsyncAction undo = [weak, repository, parish, inserted, overwritten, kind]() -> QCoro::Task<> {
    if (auto s = weak.lock()) s->optimisticallyRemove(inserted);
    // A failure is remembered and not thrown at once, so the remaining records are still written
    // back and the list reloaded before the undo reports it.
    bool failed = false;
    if (!inserted.isEmpty()) {
      auto deleting = kind->removeMany(repository.get(), parish, inserted);
      const Result<Unit> removed = co_await deleting;
      failed = removed.isFailure();
    }
    for (const auto &old : overwritten) {
      auto writing = kind->update(repository.get(), old);
      const Result<Unit> written = co_await writing;
      if (written.isFailure()) failed = true;
    }
    if (auto s = weak.lock()) {
      auto reloading = s->reload();
      co_await reloading;
    }
    if (failed) throw AppError(kind->importUndoFailedText ? kind->importUndoFailedText() : kind->undoFailedText());
  };
  // What the undo deletes stays stored, marked deleted, for the redo.
  auto held = sync::holdDeletedRows(QString::fromLatin1(kind_.table), inserted);
  AsyncAction redo = [weak, parish, inserted, rewritten, repository, &container, held, kind]() -> QCoro::Task<> {
    // The inserted rows are stored, marked deleted: they come back with their values.
    auto restoring = kind->restore(container, parish, inserted);
    co_await restoring;
    // Runs after the restore. Without this switch a redo brings back the inserted entries only,
    // and the overwritten records keep the values the undo gave them.
    if (kind->redoRewritesImport) {
      // The overwritten records get the values the import gave them, under their own ids.
      for (const auto &after : rewritten) {
        auto writing = kind->update(repository.get(), after);
        co_await writing;
      }
    }
    if (auto s = weak.lock()) {
      auto reloading = s->reload();
      co_await reloading;
    }
  };
  auto command = std::make_shared<CallbackCommand>(kind_.importLabel(count), redo, undo);
  // The import has already been carried out, so its command is pushed as done and not executed,
  // unlike the deletions.
  container.notifier(commandHistoryProvider).push(command);
}

// A quiet kind leaves the list's status untouched and relies on the live subscription to show the
// new rows. For the others the loading status set here makes the next delivery count as new even
// if its fingerprint is unchanged.
QCoro::Task<> RegisterListCore::addMultipleRows(RegisterRows records) {
  auto self = shared_from_this();
  if (!kind_.quietBatchSave) setStatus(RegisterListStatus::loading);
  auto &container = listRef().container();
  const auto repository = kind_.repository(container);
  auto storing = kind_.addMany(container, repository.get(), std::move(records));
  const Result<Unit> result = co_await storing;
  if (!listMounted()) co_return;
  if (result.isFailure()) {
    writeFailed(result.failure());
    co_return;
  }
  if (kind_.quietBatchSave) co_return;
  auto reloading = reload();
  co_await reloading;
}

// May run several times for one import: the tracking members grow with each call until
// registerUndoableImportOf takes them or discardImportTracking clears them. A failure is shown if
// the list is mounted and is thrown to the caller in either case.
QCoro::Task<ImportStats> RegisterListCore::addMultipleRowsWithStats(RegisterRows records, bool overwriteDuplicates) {
  auto self = shared_from_this();
  auto &container = listRef().container();
  const std::shared_ptr<void> repository = kind_.repository(container);
  // The stored values an overwrite may change, read before it runs: its undo writes them back.
  QHash<QString, RegisterRecord> before;
  if (overwriteDuplicates) {
    QSet<QString> parishes;
    // The parishes must be gathered before the rows are moved into the store call below.
    for (std::size_t i = 0, n = kind_.count(records.get()); i < n; ++i) parishes.insert(kind_.parishAt(records.get(), i));
    for (const auto &parish : parishes) {
      auto reading = kind_.listAll(repository.get(), parish);
      const Result<RegisterRows> stored = co_await reading;
      if (stored.isFailure()) continue;
      const void *list = stored.value().get();
      for (std::size_t i = 0, n = kind_.count(list); i < n; ++i) before.insert(kind_.idAt(list, i), kind_.recordAt(list, i));
    }
  }
  auto storing = kind_.addManyWithStats(container, repository.get(), std::move(records), overwriteDuplicates);
  Result<ImportStats> result = co_await storing;
  if (result.isFailure()) {
    const QString message = failureText(result.failure());
    if (listMounted()) writeFailedText(message);
    throw AppError(message);
  }
  const ImportStats &stats = result.value();
  importInserted_ << stats.idsOf(ImportedRecord::Outcome::inserted);
  // Holds what earlier calls tracked as well as this one's insertions. If one batch inserts an
  // entry and the next updates it, the id is already known, so undo only deletes it and does not
  // write it back first.
  QSet<QString> known(importInserted_.begin(), importInserted_.end());
  for (const auto &o : importOverwritten_) known.insert(kind_.idOf(o));
  for (const auto &id : stats.idsOf(ImportedRecord::Outcome::updated)) {
    // A record this import inserted is undone by its deletion; one overwritten twice keeps its first values.
    if (known.contains(id)) continue;
    known.insert(id);
    if (auto it = before.constFind(id); it != before.constEnd()) importOverwritten_.push_back(it.value());
    if (kind_.redoRewritesImport) {
      // Read back from the store after the import, so the redo writes the values the store ended
      // up with and not those of the file.
      auto reading = kind_.get(repository.get(), id);
      const Result<RegisterRecord> after = co_await reading;
      if (after.isSuccess()) importRewritten_.push_back(after.value());
    }
  }
  co_return stats;
}

void RegisterListCore::discardImportTracking() {
  importInserted_.clear();
  importOverwritten_.clear();
  importRewritten_.clear();
}

// Clears only the passing error. The status and errorMessage remain, so errorText goes on to
// return errorMessage if there is one.
void RegisterListCore::clearError() {
  RegisterListMeta next = meta();
  next.error.reset();
  put(next, nullptr);
}

QString RegisterListCore::failureText(const Failure &f) const {
  return kind_.failureText ? kind_.failureText(f) : registerListFailureText(f);
}

QString RegisterListCore::importUndoFailedText() const {
  return kind_.importUndoFailedText ? kind_.importUndoFailedText() : kind_.undoFailedText();
}

// Each call replaces the pending timer, so a burst of changes ends in one reload. With the default
// 300 ms, changes at 0, 100 and 200 ms lead to a single fetch at about 500 ms. The test mode
// reloads at once and does not wait.
void RegisterListCore::scheduleFetch(const QString &parishId) {
  if (testMode()) {
    platform::state::detach(reload(parishId));
    return;
  }
  std::weak_ptr<RegisterListCore> weak = weak_from_this();
  fetchTimer_ = std::make_unique<platform::system::Timer>();
  fetchTimer_->startSingleShot(kind_.debounceMs, [weak, parishId] {
    if (auto self = weak.lock()) platform::state::detach(self->reload(parishId));
  });
}

void RegisterListCore::setStatus(RegisterListStatus status) {
  RegisterListMeta next = meta();
  next.status = status;
  put(next, nullptr);
}

// A failure of the subscription, as opposed to a write: no timer is started, so the error is not
// cleared after a while.
void RegisterListCore::setLoadError(const QString &message) {
  RegisterListMeta next = meta();
  next.status = RegisterListStatus::error;
  next.errorMessage = message;
  next.error = message;
  next.isRefreshing = false;
  put(next, nullptr);
}

void RegisterListCore::writeFailedText(const QString &message) {
  RegisterListMeta next = meta();
  next.error = message;
  next.status = RegisterListStatus::error;
  next.errorMessage = message;
  if (kind_.keepsErrors) next.isRefreshing = false;
  put(next, nullptr);
  if (kind_.keepsErrors) return;
  std::weak_ptr<RegisterListCore> weak = weak_from_this();
  // Compares the text before clearing, so a check left over from one message cannot remove a
  // different one that has replaced it.
  const auto check = [weak, message] {
    auto self = weak.lock();
    if (self && self->listMounted() && self->meta().error == message) self->clearError();
  };
  // The former timer goes first, giving the new message its full lifetime: after errors at 0 and
  // 3000 ms, the second is cleared at about 8000 ms.
  errorTimer_.reset();
  if (testMode()) {
    listRef().defer(check);
    return;
  }
  errorTimer_ = std::make_unique<platform::system::Timer>();
  errorTimer_->startSingleShot(kErrorLifetimeMs, check);
}

void RegisterListCore::deliver(const void *delivered, const RegisterListNarrowing &narrowing, quint64 generation) {
  if (!kind_.offThread) {
    applyShown(kind_.narrowAndOrder(delivered, narrowing));
    return;
  }
  // Pool runs can finish in any order. If run 5 has been started when run 4 reports back, 4 no
  // longer equals run_ and its rows are dropped and counted, whichever of the two finished first.
  const quint64 run = ++run_;
  std::weak_ptr<RegisterListCore> weak = weak_from_this();
  // The worker works on its own copy and hands a new list back to the interface thread.
  const RegisterRows copy = kind_.copy(delivered);
  const RegisterListKind *kind = &kind_;
  QThreadPool::globalInstance()->start([weak, copy, narrowing, generation, run, kind] {
    auto shown = std::make_shared<RegisterShownRows>(kind->narrowAndOrder(copy.get(), narrowing));
    // The result is queued to the application object's thread. The weak pointer is locked only
    // there, so the worker neither touches the list nor becomes its last owner.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak, shown, generation, run] {
          auto s = weak.lock();
          if (!s || !s->listMounted()) return;
          // A result of an older delivery or subscription never replaces a newer one.
          if (generation != s->generation_ || run != s->run_) {
            ++s->discarded_;
            return;
          }
          s->applyShown(std::move(*shown));
        },
        Qt::QueuedConnection);
  });
}

void RegisterListCore::applyShown(RegisterShownRows shown) {
  RegisterListMeta next = meta();
  const bool more = int(shown.count) >= kind_.pageSize && kind_.pages;
  // An unchanged delivery to a loaded list keeps the rows in place, including older pages that
  // loadMore appended. A changed one replaces all rows, and appended pages go with them.
  if (next.status == RegisterListStatus::loaded && next.dataHash == shown.fingerprint) {
    next.isRefreshing = false;
    next.hasMore = more;
    put(next, nullptr);
    return;
  }
  next.status = RegisterListStatus::loaded;
  next.hasMore = more;
  next.isRefreshing = false;
  next.dataHash = std::move(shown.fingerprint);
  put(next, &shown.rows);
}

// The function is taken by value so that it lives in this coroutine's frame. A lambda coroutine
// reads its captures from the lambda object, which has to exist until the awaited task ends.
QCoro::Task<int> restoreRegisterEntries(std::function<QCoro::Task<int>(QString parishId, QStringList ids)> restore,
                                        QString parish, QStringList ids) {
  auto running = restore(std::move(parish), std::move(ids));
  co_return co_await running;
}

}  // namespace sarvel
