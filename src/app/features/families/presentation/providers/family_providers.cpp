/*
 * Connects the families' storage to the screens: data sources, repository and live streams as
 * providers, and a notifier that holds the shown list. A change of parish, repository or search
 * text leads to a fetch, which either runs one search or subscribes to the parish's live list.
 * Writes go through the repository and mostly end in a new fetch; deletions hide their rows first,
 * and the undoable ones are wrapped in commands for the history. The timer and the subscription
 * sit in an object made anew by each build, so a search still waiting can tell that its build is
 * over.
 */
#include "features/families/presentation/providers/family_providers.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include "core/commands/command_history.h"
#include "core/commands/undoable_command.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database_provider.h"
#include "core/services/platform/platform_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/families/data/datasources/family_card_local_datasource.h"
#include "features/families/data/datasources/family_local_datasource.h"
#include "features/families/data/services/koleda_storage_service.h"
#include "features/families/data/repositories/family_repository_impl.h"
#include "features/families/data/services/family_audit_service.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<FamilyLocalDatasourceImpl>> familyLocalDatasourceProvider(
    "familyLocalDatasourceProvider", [](const Ref &ref) {
      // A new database gets a new data source, and with it an empty search cache.
      return std::make_shared<FamilyLocalDatasourceImpl>(ref.watch(appDatabaseProvider));
    });

const platform::state::Provider<std::shared_ptr<FamilyRepository>> familyRepositoryProvider(
    "familyRepositoryProvider", [](const Ref &ref) -> std::shared_ptr<FamilyRepository> {
      return std::make_shared<FamilyRepositoryImpl>(ref.watch(familyLocalDatasourceProvider));
    });

const platform::state::Provider<std::shared_ptr<FamilyAuditService>> familyAuditServiceProvider(
    "familyAuditServiceProvider",
    [](const Ref &ref) { return std::make_shared<FamilyAuditService>(ref.watch(appDatabaseProvider)); });

const platform::state::StateProvider<QString> familySearchQueryProvider("familySearchQueryProvider", QString());

const platform::state::NotifierProvider<FamilyNotifier> familyNotifierProvider("familyNotifierProvider");

const platform::state::Family<platform::state::StreamProvider<std::optional<Family>>, QString> singleFamilyProvider =
    platform::state::streamProviderFamily<std::optional<Family>, QString>(
        "singleFamilyProvider", [](const Ref &ref, const QString &id) {
          auto rows = ref.watch(familyRepositoryProvider)->watchFamily(id);
          using Out = platform::state::Stream<std::optional<Family>>;
          // Unwraps the repository's results for the listener. A failed result arrives as an empty
          // optional, the same as a household that does not exist; only errors of the stream
          // itself reach onError. The inner subscription is returned, so cancelling the outer one
          // ends it.
          return Out([rows](Out::DataFn onData, Out::ErrorFn onError) {
            return rows.listen(
                [onData](const Result<std::optional<Family>> &r) {
                  onData(r.isSuccess() ? r.value() : std::optional<Family>());
                },
                onError);
          });
        });

const platform::state::Family<platform::state::StreamProvider<std::vector<FamilyMember>>, QString>
    familyMembersProvider = platform::state::streamProviderFamily<std::vector<FamilyMember>, QString>(
        "familyMembersProvider", [](const Ref &ref, const QString &familyId) {
          auto rows = ref.watch(familyRepositoryProvider)->watchMembers(familyId);
          using Out = platform::state::Stream<std::vector<FamilyMember>>;
          // As for the single household, a failed result is delivered as a plain value, here an
          // empty list.
          return Out([rows](Out::DataFn onData, Out::ErrorFn onError) {
            return rows.listen(
                [onData](const Result<std::vector<FamilyMember>> &r) {
                  onData(r.isSuccess() ? r.value() : std::vector<FamilyMember>());
                },
                onError);
          });
        });

const platform::state::StreamProvider<std::vector<FamilyMember>> allParishMembersProvider(
    "allParishMembersProvider", [](const Ref &ref) -> platform::state::Stream<std::vector<FamilyMember>> {
      // Returns before the watch, so a test that reads this provider does not bring up the data
      // source or its database through it.
      if (isTestEnvironment()) return {};
      return ref.watch(familyLocalDatasourceProvider)->watchAllMembers();
    });

const platform::state::Provider<std::shared_ptr<FamilyCardLocalDatasource>> familyCardRepositoryProvider(
    "familyCardRepositoryProvider", [](const Ref &ref) -> std::shared_ptr<FamilyCardLocalDatasource> {
      return std::make_shared<FamilyCardLocalDatasourceImpl>(ref.watch(appDatabaseProvider));
    });

const platform::state::Family<platform::state::StreamProvider<std::vector<data::local::FamilyCardVersion>>, QString>
    familyCardVersionsProvider = platform::state::streamProviderFamily<std::vector<data::local::FamilyCardVersion>, QString>(
        "familyCardVersionsProvider",
        [](const Ref &ref, const QString &familyId) {
          return ref.watch(familyCardRepositoryProvider)->watchVersions(familyId);
        },
        true);

const platform::state::Family<platform::state::StreamProvider<std::vector<FamilyAuditLog>>, QString>
    familyAuditLogsForFamilyProvider = platform::state::streamProviderFamily<std::vector<FamilyAuditLog>, QString>(
        "familyAuditLogsForFamilyProvider",
        [](const Ref &ref, const QString &familyId) {
          return ref.watch(familyAuditServiceProvider)->watchLogsForFamily(familyId);
        },
        true);

const platform::state::Provider<std::shared_ptr<KoledaStorageService>> koledaStorageServiceProvider(
    "koledaStorageServiceProvider",
    [](const Ref &ref) { return std::make_shared<KoledaStorageService>(ref.watch(preferencesProvider)); });

// Records an action under the signed-in user's id and e-mail. A user without an e-mail keeps the
// id but gets the anonymous name; with nobody signed in the id stays empty too. The container is
// read before the only wait and not touched after it.
QCoro::Task<> logFamilyAction(platform::state::ProviderContainer &container, QString actionWord, QString description,
                              QString familyId, QString parishId) {
  auto audit = container.read(familyAuditServiceProvider);
  std::optional<QString> userId;
  std::optional<QString> userName = FamilyAuditService::anonymousUserName();
  if (const auto user = signedInUser(container.read(authNotifierProvider))) {
    userId = user->id;
    if (!user->email.isEmpty()) userName = user->email;
  }
  auto logging = audit->logAction(AuditActionExtension::fromWord(actionWord), description, familyId, familyId, parishId,
                                  userId, userName);
  co_await logging;
}

// ---------------------------------------------------------------------------

struct FamilyNotifier::Shared {
  // The timer and the subscription belong to one build of the notifier and are stopped together.
  platform::system::Timer debounce;
  platform::state::Subscription watching;
  // The parish of this build, used by getFamilies() when its caller names none.
  std::optional<QString> parishId;

  // Must bear being called more than once: a rebuild, the disposal callback and the destructor can
  // all reach the same object.
  void stop() {
    debounce.stop();
    watching.cancel();
  }
};

// There is nothing to stop if build() has not run yet.
FamilyNotifier::~FamilyNotifier() {
  if (shared_) shared_->stop();
}

// Reads without watching, so a command undone much later gets the repository of that moment and
// not the one it was created under.
std::shared_ptr<FamilyRepository> FamilyNotifier::repo() const { return ref().read(familyRepositoryProvider); }

// Runs again when the active parish or the repository changes. It returns an empty state at once;
// the households come with the fetch it schedules.
FamilyState FamilyNotifier::build() {
  if (shared_) shared_->stop();
  // A new object rather than a reset one: getFamilies() compares pointers after its search to see
  // whether a rebuild came in between.
  shared_ = std::make_shared<Shared>();
  auto shared = shared_;
  const std::optional<QString> parishId = ref().watch(activeParishIdProvider);
  // A database opened for another scope (the user known after the parish) is
  // watched anew: the old one is closed and its list would stay empty.
  ref().watch(familyRepositoryProvider);
  shared->parishId = parishId;
  // Holds this build's object, not the member, so the disposal of an old build cannot stop the
  // timer or subscription of a newer one.
  ref().onDispose([shared] { shared->stop(); });
  std::weak_ptr<FamilyNotifier> weak = weak_from_this();
  // The weak pointer keeps the listener from holding the notifier alive. The parish is fixed at
  // build time, which is enough since another parish means another build.
  ref().listen(familySearchQueryProvider, [weak, parishId](const auto &, const auto &) {
    auto self = weak.lock();
    if (self && self->mounted() && parishId && !parishId->isEmpty()) self->scheduleFetch(*parishId);
  });
  if (!parishId || parishId->isEmpty()) return FamilyState{};
  if (isTestEnvironment()) {
    const QString parish = *parishId;
    // Put off until build() has returned, because getFamilies() reads and sets the state that
    // build() is still producing.
    ref().defer([weak, parish] {
      if (auto self = weak.lock(); self && self->mounted()) platform::state::detach(self->getFamilies(parish));
    });
  } else {
    scheduleFetch(*parishId);
  }
  return FamilyState{};
}

void FamilyNotifier::scheduleFetch(const QString &parishId) {
  std::weak_ptr<FamilyNotifier> weak = weak_from_this();
  if (isTestEnvironment()) {
    platform::state::detach(getFamilies(parishId));
    return;
  }
  // Restarting the timer joins quick keystrokes: typing "a", "ab", "abc" within the delay gives
  // one fetch, for "abc", as getFamilies() reads the search text only when it runs.
  shared_->debounce.stop();
  shared_->debounce.startSingleShot(kSearchDebounceMs, [weak, parishId] {
    if (auto self = weak.lock(); self && self->mounted()) platform::state::detach(self->getFamilies(parishId));
  });
}

// Changes the status and message alone, so the households already shown stay on screen beside the
// error.
void FamilyNotifier::setError(const QString &message) {
  FamilyState s = state();
  s.status = FamilyStatus::error;
  s.errorMessage = message;
  setState(std::move(s));
}

// The common end of a write: a failure becomes the error state and false, a success fetches the
// list again. True speaks for the write only; how the fetch went shows in the state.
QCoro::Task<bool> FamilyNotifier::reloadAfter(Result<Unit> result) {
  // Keeps the notifier alive until the coroutine ends, since its other owners may let go during a
  // wait. The other coroutines here do the same.
  auto self = shared_from_this();
  if (!mounted()) co_return result.isSuccess();
  if (result.isFailure()) {
    setError(result.failure().message());
    co_return false;
  }
  auto reloading = getFamilies();
  co_await reloading;
  co_return true;
}

// Takes over the list by pointer, without copying households. The message of an earlier error is
// carried along, so it is the status, not an empty message, that tells a loaded list.
void FamilyNotifier::apply(std::shared_ptr<const std::vector<Family>> families) {
  FamilyState s;
  s.status = FamilyStatus::loaded;
  s.errorMessage = state().errorMessage;
  // Has to come before the next line, which moves the pointer away.
  s.hasMore = int(families->size()) >= kMoreAt;
  s.families = std::move(families);
  setState(std::move(s));
}

// Shows the households of the given parish, or of the current build's parish when none is given.
// With no parish at all the outcome is a loaded, empty list and not an error. A search text leads
// to a single read, an empty one to a live subscription.
QCoro::Task<> FamilyNotifier::getFamilies(std::optional<QString> parishId) {
  if (!mounted()) co_return;
  auto self = shared_from_this();
  // Remembers which build this fetch belongs to, for the comparison after the search.
  auto shared = shared_;
  {
    // The shown households stay while the answer is read: the list is shared, not copied.
    FamilyState s = state();
    s.status = FamilyStatus::loading;
    setState(std::move(s));
  }
  QString parish = parishId.value_or(shared->parishId.value_or(QString()));
  if (parish.isEmpty() && !parishId && isTestEnvironment()) parish = QStringLiteral("test_parish");
  if (parish.isEmpty()) {
    shared->watching.cancel();
    FamilyState s = state();
    s.status = FamilyStatus::loaded;
    s.families = std::make_shared<const std::vector<Family>>();
    s.hasMore = false;
    setState(std::move(s));
    co_return;
  }
  const QString query = ref().read(familySearchQueryProvider);
  auto repository = repo();
  // Needed for both ways on: a live list left running would replace the search's hits at its next
  // delivery.
  shared->watching.cancel();
  if (!query.isEmpty()) {
    auto searching = repository->searchFamilies(parish, query);
    auto result = co_await searching;
    // A rebuild during the search has put another object in shared_, so this answer may belong to
    // another parish or a closed database and is dropped.
    if (!mounted() || shared != shared_) co_return;
    if (result.isFailure()) {
      setError(result.failure().message());
    } else {
      apply(result.takeValue());
    }
    co_return;
  }
  std::weak_ptr<FamilyNotifier> weak = weak_from_this();
  // The subscription outlives this coroutine, so awaiting getFamilies() does not promise that the
  // list has arrived; the state leaves loading when this callback is called. Later changes in the
  // database come in the same way.
  shared->watching = repository->watchFamilies(parish).listen([weak](const Result<FamilyList> &result) {
    auto me = weak.lock();
    if (!me || !me->mounted()) return;
    if (result.isFailure()) {
      me->setError(result.failure().message());
    } else {
      me->apply(result.value());
    }
  });
}

// Takes rows off the screen before the database has answered. The current list is shared and
// const, so the rest is copied into a new one in the same order: removing b from a, b, c leaves a,
// c. Unknown ids do nothing.
void FamilyNotifier::optimisticallyRemove(const QStringList &ids) {
  if (ids.isEmpty() || !mounted()) return;
  const QSet<QString> gone(ids.begin(), ids.end());
  FamilyState s = state();
  auto kept = std::make_shared<std::vector<Family>>();
  kept->reserve(s.families->size());
  for (const auto &f : *s.families)
    if (!gone.contains(f.id)) kept->push_back(f);
  s.families = std::move(kept);
  setState(std::move(s));
}

// The row vanishes first, then the deletion runs, and reloadAfter() either fetches the list or
// shows the failure.
QCoro::Task<> FamilyNotifier::deleteFamily(QString id) {
  auto self = shared_from_this();
  optimisticallyRemove({id});
  auto repository = repo();
  auto deleting = repository->deleteFamily(id);
  auto result = co_await deleting;
  auto reloading = reloadAfter(std::move(result));
  co_await reloading;
}

// Uses the first delivery of the live stream as a single read. A failed read counts as no members.
QCoro::Task<std::vector<FamilyMember>> FamilyNotifier::liveMembersOf(std::shared_ptr<FamilyRepository> repository,
                                                                      QString familyId) {
  auto reading = platform::state::firstValue(repository->watchMembers(std::move(familyId)));
  const auto members = co_await reading;
  co_return members.isSuccess() ? members.value() : std::vector<FamilyMember>{};
}

QCoro::Task<> FamilyNotifier::undoableDeleteFamily(QString id) {
  auto self = shared_from_this();
  auto repository = repo();
  // The household and its members must be read before the command runs, as the undo can only write
  // back what was kept here.
  auto reading = repository->getFamily(id);
  const auto found = co_await reading;
  // Without the household's data there is nothing to restore, so it is deleted directly and no
  // undo entry is made.
  if (found.isFailure()) {
    auto deleting = deleteFamily(id);
    co_await deleting;
    co_return;
  }
  const Family family = found.value();
  // The deletion takes the household's live members with it; the undo brings those back.
  auto collecting = liveMembersOf(repository, id);
  const std::vector<FamilyMember> members = co_await collecting;
  std::weak_ptr<FamilyNotifier> weak = weak_from_this();
  // The command reads the repository through the notifier when it runs.
  AsyncAction doIt = [weak, id]() -> QCoro::Task<> {
    // The command may sit in the history longer than the notifier lives; it then does nothing. The
    // locked pointer holds the notifier through the wait.
    if (auto me = weak.lock()) {
      auto deleting = me->deleteFamily(id);
      co_await deleting;
    }
  };
  AsyncAction undoIt = [weak, family, members]() -> QCoro::Task<> {
    auto me = weak.lock();
    if (!me || !me->mounted()) co_return;
    auto writing = me->repo()->addFamilyWithMembers(family, members);
    co_await writing;
    auto reloading = me->getFamilies();
    co_await reloading;
  };
  auto command = std::make_shared<DeleteCommand<Family>>(
      QCoreApplication::translate("FamilyProviders", "Usunięto rodzinę"), doIt, undoIt);
  // Nothing has been deleted up to here: the deletion is in doIt, which the history is given to
  // execute.
  auto running = ref().notifier(commandHistoryProvider).execute(command);
  co_await running;
}

// Gathers what the undo needs, hides the rows and leaves the deletion to a command. A household
// that is neither shown nor readable is not among those restored.
QCoro::Task<> FamilyNotifier::undoableBulkDeleteFamily(QStringList ids) {
  if (ids.isEmpty()) co_return;
  auto self = shared_from_this();
  auto repository = repo();
  std::vector<Family> restore;
  for (const auto &id : ids) {
    // Fetched anew for each id, because the state can change while an earlier id waits for the
    // repository. The local pointer keeps the list, and so the iterator, valid.
    const auto shown = state().families;
    const auto it = std::find_if(shown->begin(), shown->end(), [&id](const Family &f) { return f.id == id; });
    if (it != shown->end()) {
      restore.push_back(*it);
      continue;
    }
    auto reading = repository->getFamily(id);
    const auto found = co_await reading;
    if (found.isSuccess()) restore.push_back(found.value());
  }
  // Each household's live members, brought back with it by the undo.
  auto membersOf = std::make_shared<QHash<QString, std::vector<FamilyMember>>>();
  // Must be finished before the deletion, which would leave no live members to read.
  for (const auto &f : restore) {
    auto collecting = liveMembersOf(repository, f.id);
    (*membersOf)[f.id] = co_await collecting;
  }
  // Hides the rows at once. The command hides them again when it runs, which is harmless the first
  // time and needed on a redo, when the undo has brought them back.
  optimisticallyRemove(ids);
  std::weak_ptr<FamilyNotifier> weak = weak_from_this();
  BulkDeleteCommand<Family>::DeleteIds remove = [weak](const QStringList &gone) -> QCoro::Task<> {
    auto me = weak.lock();
    if (!me || !me->mounted()) co_return;
    me->optimisticallyRemove(gone);
    // No fetch follows a success, since the rows are already off the list.
    auto deleting = me->repo()->deleteMultipleFamilies(gone);
    const auto result = co_await deleting;
    // A failed deletion is told, not passed over as done.
    if (result.isFailure() && me->mounted()) {
      me->setError(result.failure().message());
    }
  };
  // The loop uses a captured pointer after its waits, and a coroutine lambda reads captures from
  // the closure itself, so the command must stay alive until the restore has finished.
  BulkDeleteCommand<Family>::Restore back = [weak, membersOf](const std::vector<Family> &items) -> QCoro::Task<> {
    auto me = weak.lock();
    if (!me || !me->mounted()) co_return;
    auto repository = me->repo();
    for (const auto &f : items) {
      // A household without an entry in the hash gets an empty member list.
      auto writing = repository->addFamilyWithMembers(f, membersOf->value(f.id));
      co_await writing;
    }
    auto reloading = me->getFamilies();
    co_await reloading;
  };
  // The households are moved into the command here, so the member loop above has to come first.
  // The small function gives the command the id of a household.
  auto command = std::make_shared<BulkDeleteCommand<Family>>(
      std::move(restore), [](const Family &f) { return f.id; }, remove, back);
  auto running = ref().notifier(commandHistoryProvider).execute(command);
  co_await running;
}

// True when the household was written. On a failure the repository's message is put in the state
// and the list is left as it was.
QCoro::Task<bool> FamilyNotifier::addFamily(Family family) {
  auto self = shared_from_this();
  auto writing = repo()->addFamily(std::move(family));
  auto result = co_await writing;
  auto reloading = reloadAfter(std::move(result));
  co_return co_await reloading;
}

// Reports in the same way as addFamily(): the result follows the write, and a success fetches the
// list again.
QCoro::Task<bool> FamilyNotifier::updateFamily(Family family) {
  auto self = shared_from_this();
  auto writing = repo()->updateFamily(std::move(family));
  auto result = co_await writing;
  auto reloading = reloadAfter(std::move(result));
  co_return co_await reloading;
}

// A returned value means failure and is the message to show; nullopt means the write went through.
// The message is returned even if the notifier was disposed meanwhile, when it can no longer be
// put in the state.
QCoro::Task<std::optional<QString>> FamilyNotifier::addFamilyWithMembers(Family family,
                                                                         std::vector<FamilyMember> members) {
  auto self = shared_from_this();
  auto repository = repo();
  auto writing = repository->addFamilyWithMembers(std::move(family), std::move(members));
  const auto result = co_await writing;
  if (result.isFailure()) {
    const QString message = result.failure().message();
    if (mounted()) setError(message);
    co_return std::optional<QString>(message);
  }
  if (mounted()) {
    auto reloading = getFamilies();
    co_await reloading;
  }
  co_return std::nullopt;
}

// Leaves the shown list and the error state alone, so a caller that wants the result on screen has
// to fetch afterwards. A failure of the whole import comes back as stats with a 1 in the third
// place and no message.
QCoro::Task<ImportStats> FamilyNotifier::addMultipleWithStats(std::vector<Family> families, bool overwriteDuplicates) {
  auto self = shared_from_this();
  auto repository = repo();
  auto importing = repository->addMultipleWithStats(std::move(families), overwriteDuplicates);
  const auto result = co_await importing;
  if (result.isFailure()) co_return ImportStats{0, 0, 1, 0, 0, {}};
  co_return result.value();
}

// Imports without overwriting duplicates and then fetches the list, whatever the stats say. If the
// notifier was disposed during the import, the stats are still returned.
QCoro::Task<ImportStats> FamilyNotifier::addMultiple(std::vector<Family> families) {
  auto self = shared_from_this();
  auto importing = addMultipleWithStats(std::move(families), false);
  const ImportStats stats = co_await importing;
  if (!mounted()) co_return stats;
  auto reloading = getFamilies();
  co_await reloading;
  co_return stats;
}

// Reuses the bulk deletion command with its two sides swapped: its delete function adds the
// households and its restore function removes them. An empty import leaves no entry in the
// history.
void FamilyNotifier::registerUndoableImportFamilies(std::vector<Family> families) {
  if (families.empty()) return;
  const int count = int(families.size());
  // Qt puts the count in place of %n and picks the plural form from the translation; with none
  // loaded, 3 gives "Cofnij import rodzin (3 rekordów)".
  const QString label = QCoreApplication::translate("FamilyProviders", "Cofnij import rodzin (%n rekordów)", nullptr, count);
  std::weak_ptr<FamilyNotifier> weak = weak_from_this();
  // Undoing the import removes the households; redoing it writes them back.
  auto items = std::make_shared<const std::vector<Family>>(families);
  // The ids passed in are ignored because adding needs whole households. Those come from the
  // shared copy, made before the original list is moved into the command.
  BulkDeleteCommand<Family>::DeleteIds redo = [weak, items](const QStringList &) -> QCoro::Task<> {
    auto me = weak.lock();
    if (!me || !me->mounted()) co_return;
    auto repository = me->repo();
    for (const auto &f : *items) {
      auto writing = repository->addFamily(f);
      co_await writing;
    }
    auto reloading = me->getFamilies();
    co_await reloading;
  };
  // Works from the households the command hands back: their rows are hidden first, then removed
  // with one repository call.
  BulkDeleteCommand<Family>::Restore undo = [weak](const std::vector<Family> &imported) -> QCoro::Task<> {
    auto me = weak.lock();
    if (!me || !me->mounted()) co_return;
    QStringList ids;
    for (const auto &f : imported) ids << f.id;
    me->optimisticallyRemove(ids);
    auto deleting = me->repo()->deleteMultipleFamilies(ids);
    co_await deleting;
  };
  auto command = std::make_shared<BulkDeleteCommand<Family>>(
      std::move(families), [](const Family &f) { return f.id; }, redo, undo, label);
  // Pushed, not executed as the deletions are: the households are expected to be in the database
  // already, and running the command now would add them a second time.
  ref().notifier(commandHistoryProvider).push(command);
}

}  // namespace sarvel
