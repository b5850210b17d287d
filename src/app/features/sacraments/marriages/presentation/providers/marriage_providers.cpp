/*
 * Connects the marriage register to the application's state. Providers build the use cases and the
 * functions for restoring, synchronising and paging, while MarriageListTraits adapts them to the
 * generic RegisterListNotifier instantiated at the end. Reads arrive as plain Marriage records and
 * are wrapped into MarriageWithSpouses rows; bulk writes are unwrapped again before they reach a
 * use case. The traits pass repository failures on to the notifier, whereas the two providers of
 * the whole register turn them into an empty list.
 */
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "features/sacraments/presentation/register_list/register_list_notifier_impl.h"

#include "core/providers/repository_providers.h"
#include "features/sacraments/marriages/marriage_providers.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/register_local_store.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/sacrament_number_utils.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_request_queue_provider.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"
#include "platform/state/tasks.h"

namespace sarvel {

using platform::state::Ref;

// The use cases, the synchronisation check, the full lists and the number proposal all reach the
// repository through this provider, so replacing it redirects them together. Restoring and paging
// do not: they work on the local store and the local data source.
const platform::state::Provider<std::shared_ptr<MarriageRepository>> marriageScreenRepositoryProvider(
    "marriageScreenRepositoryProvider",
    [](const Ref &ref) -> std::shared_ptr<MarriageRepository> { return ref.watch(marriageRepositoryProvider); });

// The four use cases from here on take the same repository provider, so single and bulk writes end
// up in one place.
const platform::state::Provider<std::shared_ptr<AddMarriage>> addMarriageProvider(
    "addMarriageProvider",
    [](const Ref &ref) { return std::make_shared<AddMarriage>(ref.watch(marriageScreenRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<UpdateMarriage>> updateMarriageProvider(
    "updateMarriageProvider",
    [](const Ref &ref) { return std::make_shared<UpdateMarriage>(ref.watch(marriageScreenRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<AddMultipleMarriages>> addMultipleMarriagesProvider(
    "addMultipleMarriagesProvider",
    [](const Ref &ref) { return std::make_shared<AddMultipleMarriages>(ref.watch(marriageScreenRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<AddMultipleMarriagesWithStats>> addMultipleMarriagesWithStatsProvider(
    "addMultipleMarriagesWithStatsProvider", [](const Ref &ref) {
      return std::make_shared<AddMultipleMarriagesWithStats>(ref.watch(marriageScreenRepositoryProvider));
    });

const platform::state::Provider<MarriageRestore> marriageRestoreProvider(
    "marriageRestoreProvider", [](const Ref &ref) -> MarriageRestore {
      // The store is built once per provider value. The returned function holds it by shared
      // pointer, so it lives as long as some copy of that function does.
      auto store = std::make_shared<registers::RegisterLocalStore<MarriageRegister>>(
          ref.watch(appDatabaseProvider), ref.watch(databaseRequestQueueProvider));
      return [store](QString parishId, QStringList ids) {
        return store->restore(std::move(parishId), std::move(ids));
      };
    });

const platform::state::Provider<MarriageSyncNow> marriageSyncNowProvider(
    "marriageSyncNowProvider", [](const Ref &ref) -> MarriageSyncNow {
      auto sync = ref.watch(improvedSyncServiceProvider);
      auto repo = ref.watch(marriageScreenRepositoryProvider);
      // A run of the synchronisation sends the outbox; the stored flag says whether this record went.
      return [sync, repo](QString id) -> QCoro::Task<bool> {
        // The outcome of the run itself is not looked at. The record must be read after this wait,
        // since an earlier read could still show the flag from before the run.
        auto running = sync->synchronizeAll(false);
        co_await running;
        // The captured repo lives in the function object, not in the coroutine frame, so whoever
        // calls this must keep that object alive until the task has finished.
        auto reading = repo->getMarriage(id);
        const Result<Marriage> stored = co_await reading;
        // A failed read gives false just like an unsent record, so false means only that sending
        // is not confirmed. The order of the test matters: value() is read only after success.
        co_return stored.isSuccess() && stored.value().isSynced;
      };
    });

const platform::state::Provider<MarriagesBefore> marriagesBeforeProvider(
    "marriagesBeforeProvider", [](const Ref &ref) -> MarriagesBefore {
      auto local = ref.watch(marriageLocalDatasourceProvider);
      // Hands back the data source's own task without awaiting it; the limit goes through
      // unchanged.
      return [local](QString parishId, QDateTime before, int limit) {
        return local->fetchMarriagesBefore(std::move(parishId), std::move(before), limit);
      };
    });

// Starts with no filter at all. This differs from a filter whose fields are all absent: both keep
// every row, but only the first gives the list an empty predicate.
const platform::state::StateProvider<std::optional<MarriageFilterParams>> marriageFilterProvider(
    "marriageFilterProvider", std::optional<MarriageFilterParams>{});
const platform::state::StateProvider<QString> marriageSearchQueryProvider("marriageSearchQueryProvider", QString());
const platform::state::StateProvider<std::optional<QString>> marriagesTestMessageProvider(
    "marriagesTestMessageProvider", std::optional<QString>{});

const platform::state::NotifierProvider<MarriageNotifier> marriageNotifierProvider("marriageNotifierProvider");

namespace {

// The current parish, else the one configured on this desk: the printouts
// name that parish over its book.
QString marriageCurrentParish(const Ref &ref) {
  // A current parish with an empty id counts as none. With a current id of "" and a configured id
  // of "p7" the result is "p7"; with neither the result is an empty string, which marriageReadAll
  // accepts.
  const auto parish = ref.watch(currentParishProvider);
  if (parish && !parish->id.isEmpty()) return parish->id;
  const auto config = ref.watch(parishConfigurationProvider);
  return config ? config->id() : QString();
}

// An empty parish returns at once without asking the repository. A failed read also gives an empty
// list, so callers cannot tell a failure from an empty register. The parameters are values because
// the coroutine may outlive its caller's variables.
QCoro::Task<std::vector<Marriage>> marriageReadAll(std::shared_ptr<MarriageRepository> repo, QString parish) {
  if (parish.isEmpty()) co_return std::vector<Marriage>{};
  auto reading = repo->getMarriages(parish);
  const Result<std::vector<Marriage>> all = co_await reading;
  co_return all.isSuccess() ? all.value() : std::vector<Marriage>{};
}

}  // namespace

// Ref is taken by value here, unlike in the plain providers, because a reference parameter would
// not be kept alive by the coroutine frame.
const platform::state::FutureProvider<std::vector<Marriage>> allMarriagesProvider(
    "allMarriagesProvider", [](platform::state::Ref ref) -> QCoro::Task<std::vector<Marriage>> {
      auto repo = ref.watch(marriageScreenRepositoryProvider);
      // The dependencies are watched before the first wait; after it only local copies are used.
      const QString parish = marriageCurrentParish(ref);
      auto reading = marriageReadAll(repo, parish);
      co_return co_await reading;
    });

// Reads the repository itself instead of building on allMarriagesProvider, so the two lists load
// independently of each other.
const platform::state::FutureProvider<std::vector<MarriageWithSpouses>> allMarriagesWithSpousesProvider(
    "allMarriagesWithSpousesProvider", [](platform::state::Ref ref) -> QCoro::Task<std::vector<MarriageWithSpouses>> {
      auto repo = ref.watch(marriageScreenRepositoryProvider);
      const QString parish = marriageCurrentParish(ref);
      auto reading = marriageReadAll(repo, parish);
      const std::vector<Marriage> all = co_await reading;
      std::vector<MarriageWithSpouses> out;
      out.reserve(all.size());
      for (const auto &m : all) out.emplace_back(m);
      co_return out;
    });

// Order and length are kept, so record i belongs to row i. Only the record is carried over, not
// anything else a row may hold.
std::vector<Marriage> MarriageListTraits::plain(const std::vector<MarriageWithSpouses> &rows) {
  std::vector<Marriage> out;
  out.reserve(rows.size());
  for (const auto &r : rows) out.push_back(r.marriage);
  return out;
}

// The counterpart of plain, also keeping the order; each row is constructed from its record alone.
std::vector<MarriageWithSpouses> MarriageListTraits::withSpouses(const std::vector<Marriage> &rows) {
  std::vector<MarriageWithSpouses> out;
  out.reserve(rows.size());
  for (const auto &m : rows) out.emplace_back(m);
  return out;
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const registers::RegisterListDescription<MarriageWithSpouses> &MarriageListTraits::description() {
  // The entries are matched by position, not by name. Id and certificate number have the same
  // type, so swapping them would still compile. The three empty braces hold the places of unused
  // entries and keep revision in its own slot.
  static const registers::RegisterListDescription<MarriageWithSpouses> d{
      +[](const MarriageWithSpouses &m) { return m.marriage.id; },
      +[](const MarriageWithSpouses &m) { return m.marriage.certificateNumber; },
      +[](const MarriageWithSpouses &m) { return m.marriage.marriageDate; },
      +[](const MarriageWithSpouses &m) { return m.marriage.isSynced; },
      +[](const MarriageWithSpouses &m) { return m.marriage.updatedAt; },
      +[](const MarriageWithSpouses &m) {
        const Marriage &r = m.marriage;
        QStringList texts{r.husbandFirstName, r.husbandLastName, r.wifeFirstName, r.wifeLastName, r.certificateNumber};
        // The place is optional and joins only when present: a record without it offers five texts
        // to the search, one with it six.
        if (r.marriagePlace) texts << *r.marriagePlace;
        return texts;
      },
      {},
      {},
      {},
      +[](const MarriageWithSpouses &m) { return m.marriage.revision; },
  };
  return d;
}

// Without a filter the result is an empty function, which throws when called, so the caller has to
// test it first. Otherwise a row must pass each condition that is set.
std::function<bool(const MarriageWithSpouses &)> MarriageListTraits::filterPredicate(
    const std::optional<MarriageFilterParams> &filter) {
  if (!filter) return {};
  // Copied because the predicate can outlive the filter it was made from. The two texts are
  // lowered once here instead of again for each row.
  const MarriageFilterParams f = *filter;
  const QString surname = f.surname ? f.surname->toLower() : QString();
  const QString act = f.actNumber ? f.actNumber->toLower() : QString();
  // Bounds compared as moments: a bound at midnight leaves out later hours of that day.
  const auto before = [](const QDateTime &a, const QDateTime &b) {
    // Pairs of the same kind are compared by their wall clock, others as points in time: 12:00 at
    // UTC+2 then comes before 11:00 UTC, although its clock shows the later hour.
    if (registers::RegisterListQuery::sameKind(a, b))
      return registers::RegisterListQuery::wallClockMs(a) < registers::RegisterListQuery::wallClockMs(b);
    return a < b;
  };
  return [f, surname, act, before](const MarriageWithSpouses &row) {
    const Marriage &m = row.marriage;
    // Both bounds are inclusive, since a row is dropped only when strictly outside. With dateTo at
    // 10 May 00:00, a marriage stored at 10 May 00:00 stays and one at 15:00 that day goes.
    if (f.dateFrom && before(m.marriageDate, *f.dateFrom)) return false;
    if (f.dateTo && before(*f.dateTo, m.marriageDate)) return false;
    // One matching spouse is enough: "kow" keeps the couple Nowak and Kowalska. An empty surname
    // in the filter acts like an absent one.
    if (!surname.isEmpty() && !m.husbandLastName.toLower().contains(surname) &&
        !m.wifeLastName.toLower().contains(surname))
      return false;
    // Matches a part anywhere in the number, so "12" also finds "112/2020".
    if (!act.isEmpty() && !m.certificateNumber.toLower().contains(act)) return false;
    return true;
  };
}

std::shared_ptr<MarriageRepository> MarriageListTraits::repository(platform::state::ProviderContainer &c) {
  return c.read(marriageScreenRepositoryProvider);
}

QCoro::Task<Result<Unit>> MarriageListTraits::addMany(platform::state::ProviderContainer &c,
                                                      std::vector<MarriageWithSpouses> e) {
  // The local pointer keeps the use case alive until storing ends, even if the provider drops its
  // own in the meantime.
  const auto add = c.read(addMultipleMarriagesProvider);
  auto storing = add->call(plain(e));
  co_return co_await storing;
}

QCoro::Task<Result<ImportStats>> MarriageListTraits::addManyWithStats(platform::state::ProviderContainer &c,
                                                                      std::vector<MarriageWithSpouses> e,
                                                                      bool overwrite) {
  const auto add = c.read(addMultipleMarriagesWithStatsProvider);
  // The overwrite choice goes to the use case as given; nothing is compared or skipped here.
  auto storing = add->call(plain(e), overwrite);
  co_return co_await storing;
}

platform::state::Stream<Result<std::vector<MarriageWithSpouses>>> MarriageListTraits::watch(MarriageRepository &r,
                                                                                           QString parish) {
  using Rows = Result<std::vector<MarriageWithSpouses>>;
  // The repository reference is used only here, before the function returns. The stream captures
  // the source by value and so does not depend on that reference later.
  auto source = r.watchMarriages(std::move(parish));
  return platform::state::Stream<Rows>(
      [source](platform::state::Stream<Rows>::DataFn onData, platform::state::Stream<Rows>::ErrorFn onError) {
        // The source is listened to only inside the new stream's own listen function, and its
        // subscription is what that function returns.
        return source.listen(
            [onData](const Result<std::vector<Marriage>> &event) {
              // A failed read is an ordinary event and goes out through onData as a failure;
              // errors of the stream itself take the separate onError path.
              if (event.isFailure()) onData(Rows::failure(event.failure()));
              else onData(Rows::success(withSpouses(event.value())));
            },
            onError);
      });
}

QCoro::Task<Result<std::vector<MarriageWithSpouses>>> MarriageListTraits::listAll(MarriageRepository &r, QString parish) {
  auto reading = r.getMarriages(std::move(parish));
  const Result<std::vector<Marriage>> all = co_await reading;
  // The failure is rebuilt because the two Result types differ. Unlike marriageReadAll, this keeps
  // a failed read distinct from an empty register.
  if (all.isFailure()) co_return Result<std::vector<MarriageWithSpouses>>::failure(all.failure());
  co_return Result<std::vector<MarriageWithSpouses>>::success(withSpouses(all.value()));
}

QCoro::Task<Result<MarriageWithSpouses>> MarriageListTraits::get(MarriageRepository &r, QString id) {
  auto reading = r.getMarriage(std::move(id));
  const Result<Marriage> record = co_await reading;
  // Checked before value() is touched, so a failed read reaches the caller with its original
  // failure.
  if (record.isFailure()) co_return Result<MarriageWithSpouses>::failure(record.failure());
  co_return Result<MarriageWithSpouses>::success(MarriageWithSpouses(record.value()));
}

QCoro::Task<std::vector<MarriageWithSpouses>> MarriageListTraits::fetchBefore(platform::state::ProviderContainer &c,
                                                                             QString parish, QDateTime before,
                                                                             int limit) {
  // The function is held in a local so that it and its captures last until the page has been read.
  MarriagesBefore fetch = c.read(marriagesBeforeProvider);
  // An invalid date, such as a default-constructed one, means there is no starting point yet; the
  // current UTC time takes its place.
  auto reading = fetch(std::move(parish), before.isValid() ? before : platform::system::nowUtc(), limit);
  const std::vector<Marriage> page = co_await reading;
  co_return withSpouses(page);
}

QCoro::Task<int> MarriageListTraits::restore(platform::state::ProviderContainer &c, QString parish, QStringList ids) {
  // The restore function is read from the container right at the call, and the helper's task is
  // returned without a wait here.
  return restoreRegisterEntries(c.read(marriageRestoreProvider), std::move(parish), std::move(ids));
}

QCoro::Task<QString> suggestNextMarriageNumber(platform::state::ProviderContainer &container) {
  auto repo = container.read(marriageScreenRepositoryProvider);
  // Supplies the shared helper with this register's way of reading act numbers. It is a named
  // local, so it stays alive while the proposal is awaited, and it holds the repository by value.
  RegisterActNumbers read = [repo](QString parishId) { return repo->getAllActNumbers(parishId); };
  auto proposing = proposeRegisterActNumber(container, read);
  co_return co_await proposing;
}

// Generates the notifier's members for these traits in this unit, using the definitions from
// register_list_notifier_impl.h. Units that see only the declarations link against them.
template class RegisterListNotifier<MarriageListTraits>;

}  // namespace sarvel
