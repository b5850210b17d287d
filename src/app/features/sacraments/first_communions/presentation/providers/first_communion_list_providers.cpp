/*
 * Connects the first communion register to the shared list notifier: the traits describe, filter,
 * load, restore and import entries, and the providers supply the repository and state they work
 * on. The import, the printout list and the number proposal reach the register through
 * firstCommunionScreenRepositoryProvider, so replacing that one provider redirects them together.
 * fetchBefore and restore go to the local database layer instead and are not affected by such a
 * replacement. Provider bodies watch what they depend on, while the traits read from the container
 * at the moment of the call.
 */
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "features/sacraments/presentation/register_list/register_list_notifier_impl.h"

#include "core/providers/repository_providers.h"
#include "features/sacraments/first_communions/first_communion_providers.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/sacrament_number_utils.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_request_queue_provider.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"
#include "features/sacraments/first_communions/data/repositories/first_communion_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

// Holds nullopt while no filter is set; filterPredicate treats that the same as parameters with no
// criterion filled in.
const platform::state::StateProvider<std::optional<FirstCommunionFilterParams>> firstCommunionFilterProvider(
    "firstCommunionFilterProvider", std::optional<FirstCommunionFilterParams>{});
const platform::state::StateProvider<QString> firstCommunionSearchQueryProvider("firstCommunionSearchQueryProvider",
                                                                                QString());
const platform::state::Provider<std::shared_ptr<FirstCommunionRepository>> firstCommunionScreenRepositoryProvider(
    "firstCommunionScreenRepositoryProvider", [](const Ref &ref) -> std::shared_ptr<FirstCommunionRepository> {
      return ref.watch(firstCommunionRepositoryProvider);
    });
const platform::state::Provider<std::shared_ptr<AddMultipleFirstCommunionsWithStats>>
    addMultipleFirstCommunionsWithStatsProvider("addMultipleFirstCommunionsWithStatsProvider", [](const Ref &ref) {
      return std::make_shared<AddMultipleFirstCommunionsWithStats>(ref.watch(firstCommunionScreenRepositoryProvider));
    });
// The value is a function, so a caller reads it once and can then send entries by id. The closure
// keeps its own copy of the service handle, and the table name passed with the id must match
// FirstCommunionListTraits::table.
const platform::state::Provider<FirstCommunionSyncNow> firstCommunionSyncNowProvider(
    "firstCommunionSyncNowProvider", [](const Ref &ref) -> FirstCommunionSyncNow {
      auto sync = ref.watch(improvedSyncServiceProvider);
      return [sync](QString id) { return sync->syncSingleRecord(id, QStringLiteral("first_communions")); };
    });
const platform::state::NotifierProvider<FirstCommunionNotifier> firstCommunionNotifierProvider(
    "firstCommunionNotifierProvider");

const registers::RegisterListDescription<FirstCommunion> &FirstCommunionListTraits::description() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. The slots are filled by position, so their order must follow the struct; the three
  // empty braces leave slots this register doesn't fill. The unary plus turns each lambda into a
  // plain function pointer, which works only while the lambda captures nothing.
  static const registers::RegisterListDescription<FirstCommunion> d{
      +[](const FirstCommunion &e) { return e.id; },
      +[](const FirstCommunion &e) { return e.certificateNumber; },
      +[](const FirstCommunion &e) { return e.communionDate; },
      +[](const FirstCommunion &e) { return e.isSynced; },
      +[](const FirstCommunion &e) { return e.updatedAt; },
      +[](const FirstCommunion &e) {
        QStringList texts{e.firstName, e.lastName, e.certificateNumber};
        // The loop walks pointers to optional fields: *o tests whether the field has a value and
        // **o is its text. Absent fields add nothing to the searchable texts.
        for (const auto *o : {&e.schoolName, &e.fatherName, &e.motherName})
          if (*o) texts << **o;
        // The place the list shows.
        if (const auto place = registers::roleOptional(FirstCommunionKind::fields(), e, registers::FieldRole::Place)) texts << *place;
        return texts;
      },
      {},
      {},
      {},
      +[](const FirstCommunion &e) { return e.revision; },
  };
  return d;
}

// Returns an empty std::function when there is nothing to filter by, so it must be tested before
// it is called.
std::function<bool(const FirstCommunion &)> FirstCommunionListTraits::filterPredicate(
    const std::optional<FirstCommunionFilterParams> &filter) {
  if (!filter || (!filter->dateFrom && !filter->dateTo && !filter->school && !filter->schoolClass && !filter->celebrant))
    return {};
  // The predicate owns a copy, because it can outlive the reference passed in.
  const FirstCommunionFilterParams f = *filter;
  // An unset criterion lets everything through; a set one needs a value that contains it, ignoring
  // case. The part "podst" matches "Szkoła Podstawowa", while an entry without a school fails as
  // soon as a school is asked for.
  const auto holds = [](const std::optional<QString> &value, const std::optional<QString> &part) {
    if (!part) return true;
    return value && value->toLower().contains(part->toLower());
  };
  return [f, holds](const FirstCommunion &e) {
    // Both bounds are inclusive: an entry dated exactly at dateFrom or dateTo stays in the list.
    // The end of the range therefore has to carry the last moment of its day, as the filter dialog
    // sets it.
    if (f.dateFrom && e.communionDate < *f.dateFrom) return false;
    if (f.dateTo && e.communionDate > *f.dateTo) return false;
    return holds(e.schoolName, f.school) && holds(e.className, f.schoolClass) && holds(e.celebrantName, f.celebrant);
  };
}

std::shared_ptr<FirstCommunionRepository> FirstCommunionListTraits::repository(platform::state::ProviderContainer &c) {
  return c.read(firstCommunionScreenRepositoryProvider);
}

// A one-time read made from the live query: it waits for the first value of the stream and returns
// that, errors included. The repository is held by reference, so the caller must keep it alive
// until the task ends.
QCoro::Task<Result<std::vector<FirstCommunion>>> FirstCommunionListTraits::listAll(FirstCommunionRepository &r,
                                                                                 QString parish) {
  auto stream = r.watchFirstCommunions(parish);
  auto first = platform::state::firstValue(stream);
  co_return co_await first;
}

QCoro::Task<std::vector<FirstCommunion>> FirstCommunionListTraits::fetchBefore(platform::state::ProviderContainer &c,
                                                                             QString parish, QDateTime before,
                                                                             int limit) {
  auto local = c.read(firstCommunionLocalDatasourceProvider);
  auto fetching = local->fetchFirstCommunionsBefore(parish, before, limit);
  co_return co_await fetching;
}

// Builds a store over the shared database and request queue for this call; the local shared_ptr
// keeps it alive until the restoring task has finished.
QCoro::Task<int> FirstCommunionListTraits::restore(platform::state::ProviderContainer &c, QString parish,
                                                   QStringList ids) {
  auto store =
      std::make_shared<FirstCommunionLocalStore>(c.read(appDatabaseProvider), c.read(databaseRequestQueueProvider));
  auto restoring = store->restore(std::move(parish), std::move(ids));
  co_return co_await restoring;
}

// Watches the parish and the repository, so the snapshot is computed again when either changes.
// The Ref is taken by value because the coroutine outlives the call that starts it.
const platform::state::FutureProvider<std::vector<FirstCommunion>> allFirstCommunionsProvider(
    "allFirstCommunionsProvider", [](Ref ref) -> QCoro::Task<std::vector<FirstCommunion>> {
      // The current parish's book: the printouts name that parish over it.
      QString parish;
      if (const auto current = ref.watch(currentParishProvider)) parish = current->id;
      // The configured parish is only a fallback, used when there is no current parish or its id
      // is empty.
      if (parish.isEmpty())
        if (const auto config = ref.watch(parishConfigurationProvider)) parish = config->id();
      if (parish.isEmpty()) co_return std::vector<FirstCommunion>{};
      auto repo = ref.watch(firstCommunionScreenRepositoryProvider);
      auto reading = FirstCommunionListTraits::listAll(*repo, parish);
      const Result<std::vector<FirstCommunion>> all = co_await reading;
      // A failed read gives the same empty list as a missing parish; the error itself is not
      // passed on.
      if (all.isFailure()) co_return std::vector<FirstCommunion>{};
      // Sorted through the same description the list uses, so both share one definition of number
      // and date.
      co_return registers::RegisterListQuery::sort(FirstCommunionListTraits::description(), all.value());
    });

QCoro::Task<QString> suggestNextFirstCommunionNumber(platform::state::ProviderContainer &container) {
  auto repo = container.read(firstCommunionScreenRepositoryProvider);
  // The closure holds the repository by shared_ptr, which keeps it alive for as long as the
  // proposal may still read numbers.
  RegisterActNumbers read = [repo](QString parishId) { return repo->getAllActNumbers(parishId); };
  auto proposing = proposeRegisterActNumber(container, read);
  co_return co_await proposing;
}

// Pairs with the extern template in the header: other sources rely on this instantiation, and
// without it they would fail to link.
template class RegisterListNotifier<FirstCommunionListTraits>;

// Takes the entries by value and moves them on, so a large import isn't copied here. The local use
// case pointer stays in the coroutine until storing is done.
QCoro::Task<Result<ImportStats>> FirstCommunionListTraits::addManyWithStats(platform::state::ProviderContainer &c,
                                                          std::vector<FirstCommunion> e, bool overwrite) {
  const auto add = c.read(addMultipleFirstCommunionsWithStatsProvider);
  auto storing = add->call(std::move(e), overwrite);
  co_return co_await storing;
}

}  // namespace sarvel
