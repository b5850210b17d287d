/*
 * Builds the providers behind the intention screens: use cases, one day's mass times, the
 * collision check and the parish's kinds of intention. The objects here are set up at program
 * start, but the lambdas read other providers only when run, so definition order among files does
 * not matter. The asynchronous ones share a pattern: watch the database and the parish first,
 * settle the cases that need no query, then await one or two data calls. Only the creation of a
 * custom kind writes, and it then invalidates the list of kinds.
 */
#include "features/intentions/presentation/providers/intention_providers.h"

#include "core/providers/repository_providers.h"
#include "features/masses/mass_providers.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "data/local/app_database_provider.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/intentions/data/services/intention_collision_detector.h"
#include "features/intentions/data/services/intention_types.h"
#include "features/intentions/domain/usecases/delete_intention.h"
#include "features/intentions/domain/usecases/get_intentions.h"
#include "features/intentions/domain/usecases/get_monthly_intentions.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "features/intentions/domain/usecases/watch_monthly_intentions.h"
#include "features/masses/data/repositories/mass_repository_impl.h"
#include "features/masses/data/services/mass_times_for_date.h"
#include "features/masses/domain/usecases/get_masses.h"

namespace sarvel {

using platform::state::Ref;

// The use cases work on the screens' repository, which is the shared one
// unless a test puts another in its place.
const platform::state::Provider<std::shared_ptr<GetIntentions>> getIntentionsProvider(
    "getIntentionsProvider",
    [](const Ref &ref) { return std::make_shared<GetIntentions>(ref.watch(intentionScreenRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<GetMonthlyIntentions>> getMonthlyIntentionsProvider(
    "getMonthlyIntentionsProvider",
    [](const Ref &ref) { return std::make_shared<GetMonthlyIntentions>(ref.watch(intentionScreenRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<WatchMonthlyIntentions>> watchMonthlyIntentionsProvider(
    "watchMonthlyIntentionsProvider",
    [](const Ref &ref) { return std::make_shared<WatchMonthlyIntentions>(ref.watch(intentionScreenRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<DeleteIntention>> deleteIntentionProvider(
    "deleteIntentionProvider",
    [](const Ref &ref) { return std::make_shared<DeleteIntention>(ref.watch(intentionScreenRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<CreateIntention>> createIntentionProvider(
    "createIntentionProvider",
    [](const Ref &ref) { return std::make_shared<CreateIntention>(ref.watch(intentionScreenRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<UpdateIntention>> updateIntentionProvider(
    "updateIntentionProvider",
    [](const Ref &ref) { return std::make_shared<UpdateIntention>(ref.watch(intentionScreenRepositoryProvider)); });
// Masses come from their own repository, so replacing the intention screens' repository leaves
// this one as it was.
const platform::state::Provider<std::shared_ptr<GetMasses>> getMassesProvider(
    "getMassesProvider", [](const Ref &ref) { return std::make_shared<GetMasses>(ref.watch(massRepositoryProvider)); });
// Works on the database directly, so a repository put in place for the screens does not change
// what the collision check reads.
const platform::state::Provider<std::shared_ptr<IntentionCollisionDetector>> intentionCollisionDetectorProvider(
    "intentionCollisionDetectorProvider",
    [](const Ref &ref) { return std::make_shared<IntentionCollisionDetector>(ref.watch(appDatabaseProvider)); });

namespace {

// The watch is made through the caller's ref, so the dependency on the active parish belongs to
// the calling provider. No parish stays nullopt, and each caller decides what that means.
std::optional<QString> watchedParishId(const Ref &ref) { return ref.watch(activeParishIdProvider); }

using DayReader = QCoro::Task<QStringList> (*)(std::shared_ptr<data::local::AppDatabase>, std::optional<QString>,
                                               QDateTime);

// The reader is a plain function pointer copied into the lambda, so nothing captured can expire
// before a later read. A missing parish is passed on as nullopt for the reader to deal with.
MassTimesFamily massTimesFamily(std::string name, DayReader reader) {
  return platform::state::futureProviderFamily<QStringList, QDateTime>(
      std::move(name),
      [reader](Ref ref, QDateTime date) -> QCoro::Task<QStringList> {
        auto database = ref.watch(appDatabaseProvider);
        const auto parish = watchedParishId(ref);
        // Held in a local, the task stays in this coroutine's frame until the await below has
        // finished.
        auto reading = reader(database, parish, date);
        co_return co_await reading;
      },
      true);
}

}  // namespace

// This family and the next two differ only in name and reader. Each has its own members, so
// invalidating a day in one leaves the same day in the others untouched.
const MassTimesFamily massTimesForDateProvider = massTimesFamily("massTimesForDateProvider", &massTimesForDate);
const MassTimesFamily storedMassTimesForDateProvider =
    massTimesFamily("storedMassTimesForDateProvider", &storedMassTimesForDate);
const MassTimesFamily combinedMassTimesForDateProvider =
    massTimesFamily("combinedMassTimesForDateProvider", &combinedMassTimesForDate);
// Written out in full because its result is a set, while massTimesFamily takes only readers that
// return a QStringList.
const platform::state::Family<platform::state::FutureProvider<QSet<QString>>, QDateTime>
    occupiedMassTimesForDateProvider = platform::state::futureProviderFamily<QSet<QString>, QDateTime>(
        "occupiedMassTimesForDateProvider",
        [](Ref ref, QDateTime date) -> QCoro::Task<QSet<QString>> {
          auto database = ref.watch(appDatabaseProvider);
          const auto parish = watchedParishId(ref);
          auto reading = occupiedMassTimesForDate(database, parish, date);
          co_return co_await reading;
        },
        true);

IntentionCollisionCheckFamily::IntentionCollisionCheckFamily()
    : members_(platform::state::futureProviderFamily<IntentionCollisionResult, std::pair<QDate, QString>>(
          "intentionCollisionCheckProvider",
          [](Ref ref, std::pair<QDate, QString> key) -> QCoro::Task<IntentionCollisionResult> {
            // All three watches come before the early return, so a check that ended for want of a
            // parish still depends on the active parish.
            auto detector = ref.watch(intentionCollisionDetectorProvider);
            auto database = ref.watch(appDatabaseProvider);
            // No parish and an empty identifier become the same case here, and one test covers
            // both.
            const QString parish = watchedParishId(ref).value_or(QString());
            // A time of only spaces is clear without any query. Trimming serves this test alone:
            // the detector receives the text as typed.
            if (parish.isEmpty() || key.second.trimmed().isEmpty()) co_return IntentionCollisionResult::clear();
            // The key holds only a date, so the day is rebuilt as local midnight, and the schedule
            // is read for that moment.
            const QDateTime day(key.first, QTime(0, 0), Qt::LocalTime);
            // Calls the reader itself instead of watching combinedMassTimesForDateProvider, so
            // invalidating that family does not rerun this check.
            auto times = combinedMassTimesForDate(database, parish, day);
            const QStringList scheduled = co_await times;
            auto checking = detector->checkCollision(day, parish, scheduled, key.second);
            co_return co_await checking;
          },
          true)) {}

// Drops the time of day from the date, so 9 March 08:15 and 9 March 18:00, both with "10:00"
// typed, share one check. The typed text is kept exactly: " 10:00" is a different key.
const IntentionCollisionCheckFamily::Member &IntentionCollisionCheckFamily::operator()(
    const CollisionCheckParams &params) const {
  return members_({params.date.date(), params.time});
}

// The header's extern declaration gives this const object external linkage; without it the object
// would be private to this file.
const IntentionCollisionCheckFamily intentionCollisionCheckProvider;

const platform::state::FutureProvider<std::vector<data::local::IntentionType>> intentionTypesListProvider(
    "intentionTypesListProvider",
    [](Ref ref) -> QCoro::Task<std::vector<data::local::IntentionType>> {
      auto database = ref.watch(appDatabaseProvider);
      const auto parish = watchedParishId(ref);
      // Must come before the call below, which dereferences the optional.
      if (!parish) co_return std::vector<data::local::IntentionType>{};
      auto listing = IntentionTypes::listForParish(database, *parish);
      co_return co_await listing;
    },
    true);

// Computing a member is what performs the write, with the name as its key. The key is not trimmed,
// so "Jubilee" and "Jubilee " are two members.
const platform::state::Family<platform::state::FutureProvider<QString>, QString> createCustomIntentionTypeProvider =
    platform::state::futureProviderFamily<QString, QString>(
        "createCustomIntentionTypeProvider",
        [](Ref ref, QString name) -> QCoro::Task<QString> {
          auto database = ref.watch(appDatabaseProvider);
          const auto parish = watchedParishId(ref);
          if (!parish || name.trimmed().isEmpty()) co_return QString();
          auto creating = IntentionTypes::createCustom(database, *parish, name);
          // The member may be gone by the time this await ends, so the ref is asked whether it is
          // still mounted before it is used again. An empty identifier skips the refresh.
          const QString id = co_await creating;
          // Every open list shows the new kind.
          if (!id.isEmpty() && ref.mounted()) ref.invalidate(intentionTypesListProvider);
          // Returned even when the refresh was skipped, so the caller still gets the identifier of
          // the kind.
          co_return id;
        },
        true);

}  // namespace sarvel
