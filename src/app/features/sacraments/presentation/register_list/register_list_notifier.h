#pragma once

// The list state of a register page, written once for the registers whose
// pages share it (confirmations, first communions). A Traits type gives the
// entity, its filter, the repository calls and the register's texts; the
// notifier holds one subscription to the repository's live list, narrows,
// orders and fingerprints each delivery, and runs the undoable deletions and
// the import command through the command history.
//
// Optional traits, each absent by default (the registers without them stay as
// they are): `waitsForParish` (constexpr bool, no first fetch for an empty
// parish), `noParishIsError` (constexpr bool, the no-parish text is also the
// passing error), `testModeParish()` (the parish read in the test mode when
// none is given), `failureText(Failure)` (how the list words a failure),
// `searchAsTyped` (constexpr bool, the search is lower-cased, not trimmed) and
// `importUndoFailedText()` (the text of a failed import undo),
// `noParishShowsEmpty` (constexpr bool, no parish is an empty loaded list),
// `offThread` (constexpr bool, each delivery is narrowed and ordered on a
// worker; a result overtaken by a newer one is dropped and counted) and
// `redoRewritesImport` (constexpr bool, an import's redo also writes the
// file's values again over the entries it had overwritten), `State` with
// `rowsField` (the register's own state type and the member holding its rows;
// the state has the fields of `RegisterListState` and a `rows()`),
// `pageSize` and `debounceMs` (constexpr numbers), `emptyParishLoads`
// (constexpr bool, only a missing parish is refused, an empty one is loaded
// as given), `keepsErrors` (constexpr bool, a write's error text stays until
// the next one), `quietBatchSave` (constexpr bool, a batch save neither marks
// the list loading nor reloads it) and `pageParish(container)` (the parish
// whose older page is read).
//
// The members are defined in `register_list_notifier_impl.h`; each register
// declares its notifier `extern template` beside its traits and instantiates
// it in its providers file.

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QThreadPool>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/commands/command_history.h"
#include "core/commands/undoable_command.h"
#include "core/domain/import_record.h"
#include "core/error/exceptions.h"
#include "core/error/result.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/register_list_status.h"
#include "core/registers/ui/register_list_query.h"
#include "core/sync/local_record_marks.h"
#include "core/utils/test_environment.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

template <typename E>
struct RegisterListState {
  RegisterListStatus status = RegisterListStatus::initial;
  std::shared_ptr<const std::vector<E>> entries = std::make_shared<const std::vector<E>>();
  std::optional<QString> errorMessage;
  std::optional<QString> error;
  bool hasMore = false;
  bool isRefreshing = false;
  std::optional<QString> dataHash;

  const std::vector<E> &rows() const { return *entries; }
};

// The text of a failure as the list shows it: the act-number refusals as
// they are, other failures prefixed by their kind.
inline QString registerListFailureText(const Failure &f) {
  const QString m = f.message();
  if (!m.isEmpty() && (m.startsWith(QLatin1String("Numer")) || m.contains(QLatin1String("istnieje")))) return m;
  switch (f.kind()) {
    case Failure::Kind::Database: return QStringLiteral("Błąd bazy danych: ") + m;
    case Failure::Kind::Cache: return QStringLiteral("Błąd pamięci podręcznej: ") + m;
    case Failure::Kind::Server: return QStringLiteral("Błąd serwera: ") + m;
    default: return QStringLiteral("Nieoczekiwany błąd");
  }
}

template <typename T>
constexpr bool registerListWaitsForParish() {
  if constexpr (requires { T::waitsForParish; }) return T::waitsForParish;
  else return false;
}
template <typename T>
constexpr bool registerListNoParishIsError() {
  if constexpr (requires { T::noParishIsError; }) return T::noParishIsError;
  else return false;
}
template <typename T>
constexpr bool registerListNoParishShowsEmpty() {
  if constexpr (requires { T::noParishShowsEmpty; }) return T::noParishShowsEmpty;
  else return false;
}
template <typename T>
constexpr bool registerListOffThread() {
  if constexpr (requires { T::offThread; }) return T::offThread;
  else return false;
}
template <typename T>
constexpr bool registerListRedoRewritesImport() {
  if constexpr (requires { T::redoRewritesImport; }) return T::redoRewritesImport;
  else return false;
}
template <typename T>
constexpr bool registerListSearchAsTyped() {
  if constexpr (requires { T::searchAsTyped; }) return T::searchAsTyped;
  else return false;
}

template <typename T>
constexpr bool registerListEmptyParishLoads() {
  if constexpr (requires { T::emptyParishLoads; }) return T::emptyParishLoads;
  else return false;
}
template <typename T>
constexpr bool registerListKeepsErrors() {
  if constexpr (requires { T::keepsErrors; }) return T::keepsErrors;
  else return false;
}
template <typename T>
constexpr bool registerListQuietBatchSave() {
  if constexpr (requires { T::quietBatchSave; }) return T::quietBatchSave;
  else return false;
}
template <typename T>
constexpr int registerListPageSize() {
  if constexpr (requires { T::pageSize; }) return T::pageSize;
  else return 500;
}
template <typename T>
constexpr qint64 registerListDebounceMs() {
  if constexpr (requires { T::debounceMs; }) return T::debounceMs;
  else return 300;
}

template <typename T>
struct RegisterListStateOf {
  using type = RegisterListState<typename T::Entity>;
};
template <typename T>
  requires requires { typename T::State; }
struct RegisterListStateOf<T> {
  using type = typename T::State;
};

template <typename Traits>
class RegisterListNotifier : public platform::state::Notifier<typename RegisterListStateOf<Traits>::type>,
                             public std::enable_shared_from_this<RegisterListNotifier<Traits>> {
 public:
  using Entity = typename Traits::Entity;
  using Filter = typename Traits::Filter;
  using State = typename RegisterListStateOf<Traits>::type;
  using Status = decltype(State::status);
  using Entities = std::vector<Entity>;
  static constexpr int kPageSize = registerListPageSize<Traits>();
  static constexpr qint64 kDebounceMs = registerListDebounceMs<Traits>();
  static constexpr qint64 kErrorLifetimeMs = 5000;

  State build() override;

  // (Re)subscribes to the repository's live list of the parish.
  QCoro::Task<> reload(std::optional<QString> parishId = std::nullopt);

  // Appends the next page of older entries that are not shown yet.
  QCoro::Task<> loadMore();

  QCoro::Task<> add(Entity entry);

  QCoro::Task<> update(Entity entry);

  QCoro::Task<> remove(QString id);

  void optimisticallyRemove(const QStringList &ids);

  // True when the entry was deleted; only then is there something to undo or to announce.
  QCoro::Task<bool> undoableDelete(QString id);

  QCoro::Task<bool> undoableBulkDelete(QStringList ids);

  // Records a finished import as one command: its undo deletes only what the
  // import inserted and writes back what it overwrote, by the ids the store
  // reported; its redo brings the inserted entries back.
  void registerUndoableImport(const Entities &records);

  QCoro::Task<> addMultiple(Entities records);

  QCoro::Task<ImportStats> addMultipleWithStats(Entities records, bool overwriteDuplicates);

  // Worker runs whose result was dropped because a newer one had started.
  int discardedRuns() const { return discarded_; }

  // Entries stored outside an import (a scan) are no part of the next import's undo.
  void discardImportTracking() {
    importInserted_.clear();
    importOverwritten_.clear();
    importRewritten_.clear();
  }

  void clearError() {
    State next = this->state();
    next.error.reset();
    this->setState(std::move(next));
  }

  static std::function<bool(const Entity &)> filterPredicate(const std::optional<Filter> &f) {
    return Traits::filterPredicate(f);
  }

  static QString failureText(const Failure &f);

  // How the page names one entry to the user.
  static QString actNumberOf(const Entity &e) { return Traits::description().actNumber(e); }

 private:
  std::shared_ptr<typename Traits::Repository> repository() const { return Traits::repository(this->ref().container()); }

  static auto &rowsOf(State &s) {
    if constexpr (requires { Traits::rowsField; }) return s.*(Traits::rowsField);
    else return s.entries;
  }

  bool testMode() const { return isTestEnvironment() || this->ref().container().read(testModeProvider); }

  // The parish the list shows, as a reload reads it.
  QString currentParish();

  static QString importUndoFailedText();

  // The filter's predicate; a register that searches the text as typed gets
  // the search folded into it (and `search` emptied for the shared query).
  static std::function<bool(const Entity &)> shownBy(const std::optional<Filter> &filter, QString &search);

  void scheduleFetch(const QString &parishId);

  void setStatus(Status status) {
    State next = this->state();
    next.status = status;
    this->setState(std::move(next));
  }

  void setLoadError(const QString &message);

  void writeFailed(const Failure &failure) { writeFailedText(failureText(failure)); }

  void writeFailedText(const QString &message);

  using Shown = registers::RegisterListQuery::Shown<Entity>;

  static Shown narrowAndOrder(const Entities &rows, const std::optional<Filter> &filter, QString search);

  void deliver(const Entities &rows, const std::optional<Filter> &filter, const QString &search, quint64 generation);

  void applyShown(Shown shown);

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
  Entities importOverwritten_;
  Entities importRewritten_;
};

}  // namespace sarvel
