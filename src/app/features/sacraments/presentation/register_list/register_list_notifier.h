#pragma once

// The list state of a register: the shared list logic (`RegisterListCore`,
// compiled once) over the register's own state type. A Traits type gives the
// entity, its filter, the repository calls and the register's texts;
// `register_list_notifier_impl.h` turns them into the register's
// `RegisterListKind`, data and a few calls on its own rows.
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
// Each register declares its notifier `extern template` beside its traits and
// instantiates it in its providers file, the only one that includes
// `register_list_notifier_impl.h`.

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>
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
#include "core/registers/ui/register_list_query.h"
#include "core/registers/ui/register_list_status.h"
#include "core/sync/local_record_marks.h"
#include "core/utils/test_environment.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "features/sacraments/presentation/register_list/register_list_core.h"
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

template <typename T>
struct RegisterListStateOf {
  using type = RegisterListState<typename T::Entity>;
};
template <typename T>
  requires requires { typename T::State; }
struct RegisterListStateOf<T> {
  using type = typename T::State;
};

// A register's own status enum (the same steps) as the shared list and the page read it.
template <typename S>
RegisterListStatus registerListStatusOf(S s) {
  if (s == S::loaded) return RegisterListStatus::loaded;
  if (s == S::loading) return RegisterListStatus::loading;
  if (s == S::error) return RegisterListStatus::error;
  return RegisterListStatus::initial;
}

// The register's kind, made once from its traits (register_list_notifier_impl.h).
template <typename Traits>
const RegisterListKind &registerListKind();

template <typename Traits>
class RegisterListNotifier : public platform::state::Notifier<typename RegisterListStateOf<Traits>::type>,
                             public RegisterListCore {
 public:
  using Entity = typename Traits::Entity;
  using Filter = typename Traits::Filter;
  using State = typename RegisterListStateOf<Traits>::type;
  using Status = decltype(State::status);
  using Entities = std::vector<Entity>;

  RegisterListNotifier();

  State build() override;

  QCoro::Task<> add(Entity entry) { return addRecord(RegisterRecord(std::move(entry))); }

  QCoro::Task<> update(Entity entry) { return updateRecord(RegisterRecord(std::move(entry))); }

  // Records a finished import as one command: its undo deletes only what the
  // import inserted and writes back what it overwrote, by the ids the store
  // reported; its redo brings the inserted entries back.
  void registerUndoableImport(const Entities &records) {
    // The parish the file was imported into.
    if (!records.empty()) registerUndoableImportOf(int(records.size()), Traits::parishOf(records.front()));
  }

  QCoro::Task<> addMultiple(Entities records) {
    return addMultipleRows(std::make_shared<const Entities>(std::move(records)));
  }

  QCoro::Task<ImportStats> addMultipleWithStats(Entities records, bool overwriteDuplicates) {
    return addMultipleRowsWithStats(std::make_shared<const Entities>(std::move(records)), overwriteDuplicates);
  }

  static std::function<bool(const Entity &)> filterPredicate(const std::optional<Filter> &f) {
    return Traits::filterPredicate(f);
  }

  // How the page names one entry to the user.
  static QString actNumberOf(const Entity &e) { return Traits::description().actNumber(e); }

 protected:
  const platform::state::NotifierBase &element() const override { return *this; }
  RegisterListMeta meta() const override;
  RegisterRows rows() const override;
  void put(const RegisterListMeta &meta, const RegisterRows *rows) override;
};

}  // namespace sarvel
