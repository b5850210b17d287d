/*
 * Connects the funeral list state to its storage. The providers build the repository access, the
 * restore, the sync-now and the older-page read, the last three as plain functions, and
 * FuneralListTraits passes the data operations to the shared RegisterListNotifier, which is
 * compiled at the end. Filtering takes one path: filterFunerals gives RegisterListQuery::apply the
 * accessors of description(), the predicate from filterPredicate and the search text. Read
 * failures travel as Result values through listAll and get, while allFuneralsProvider turns them
 * into an empty list.
 */
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "features/sacraments/presentation/register_list/register_list_notifier_impl.h"

#include "core/providers/repository_providers.h"
#include "features/sacraments/funerals/funeral_providers.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/register_field_roles.h"
#include "core/registers/register_local_store.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/sacrament_number_utils.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_request_queue_provider.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"
#include "platform/state/tasks.h"

namespace sarvel {

using platform::state::Ref;

// The list state, the act number proposal and allFuneralsProvider all take the repository from
// here, so they work on the same one.
const platform::state::Provider<std::shared_ptr<FuneralRepository>> funeralScreenRepositoryProvider(
    "funeralScreenRepositoryProvider",
    [](const Ref &ref) -> std::shared_ptr<FuneralRepository> { return ref.watch(funeralRepositoryProvider); });

const platform::state::Provider<FuneralRestore> funeralRestoreProvider(
    "funeralRestoreProvider", [](const Ref &ref) -> FuneralRestore {
      // The returned function shares ownership of the store, so the store lives as long as a copy
      // of that function is held.
      auto store = std::make_shared<registers::RegisterLocalStore<FuneralRegister>>(
          ref.watch(appDatabaseProvider), ref.watch(databaseRequestQueueProvider));
      return [store](QString parishId, QStringList ids) {
        return store->restore(std::move(parishId), std::move(ids));
      };
    });

const platform::state::Provider<FuneralSyncNow> funeralSyncNowProvider(
    "funeralSyncNowProvider", [](const Ref &ref) -> FuneralSyncNow {
      auto sync = ref.watch(improvedSyncServiceProvider);
      // The table name repeats FuneralListTraits::table.
      return [sync](QString id) { return sync->syncSingleRecord(id, QStringLiteral("funerals")); };
    });

const platform::state::Provider<FuneralPageBefore> funeralPageBeforeProvider(
    "funeralPageBeforeProvider", [](const Ref &ref) -> FuneralPageBefore {
      auto local = std::make_shared<FuneralLocalDatasourceImpl>(ref.watch(appDatabaseProvider));
      return [local](QString parishId, QDateTime before) { return local->fetchFuneralsBefore(parishId, before); };
    });

const platform::state::StateProvider<std::optional<FuneralFilterParams>> funeralFilterProvider(
    "funeralFilterProvider", std::optional<FuneralFilterParams>{});
const platform::state::StateProvider<QString> funeralSearchQueryProvider("funeralSearchQueryProvider", QString());

const platform::state::NotifierProvider<FuneralNotifier> funeralNotifierProvider("funeralNotifierProvider");

const platform::state::FutureProvider<std::vector<Funeral>> allFuneralsProvider(
    "allFuneralsProvider", [](Ref ref) -> QCoro::Task<std::vector<Funeral>> {
      // The current parish's book: the printouts name that parish over it.
      const auto parish = ref.watch(currentParishProvider);
      // Without a parish, or with one whose id is empty, the book is empty and the repository is
      // not asked.
      if (!parish || parish->id.isEmpty()) co_return std::vector<Funeral>{};
      auto repository = ref.watch(funeralScreenRepositoryProvider);
      // Only the first delivery of the stream is used, so this is a single reading of the book and
      // not a live view.
      auto first = platform::state::firstValue(repository->watchFunerals(parish->id));
      const Result<std::vector<Funeral>> value = co_await first;
      co_return value.isSuccess() ? value.value() : std::vector<Funeral>{};
    });

namespace {

// Bounds and dates of the same kind compare on the wall clock; others as instants.
bool funeralBefore(const QDateTime &a, const QDateTime &b) {
  using registers::RegisterListQuery;
  // Clock times say nothing across kinds: 10:00 in UTC and 11:00 at UTC+1 are the same instant, so
  // a wall-clock comparison would wrongly put one before the other.
  if (RegisterListQuery::sameKind(a, b)) return RegisterListQuery::wallClockMs(a) < RegisterListQuery::wallClockMs(b);
  return a < b;
}

using registers::FieldRole;

QString funeralText(const Funeral &f, FieldRole role) { return registers::roleText(FuneralKind::fields(), f, role); }
QDateTime funeralDateOf(const Funeral &f) { return registers::roleDate(FuneralKind::fields(), f); }

}  // namespace

const registers::RegisterListDescription<Funeral> &FuneralListTraits::description() {
  // Built on the first call and shared afterwards; the language makes sure of a single
  // initialisation even if threads arrive together. The entries are matched to the members by
  // position, so their order cannot be changed here alone, and the empty braces hold the places of
  // members this register leaves at their defaults. The lambdas capture nothing and read only the
  // entry they are given.
  static const registers::RegisterListDescription<Funeral> d{
      +[](const Funeral &f) { return f.id; },
      +[](const Funeral &f) { return funeralText(f, FieldRole::ActNumber); },
      +[](const Funeral &f) { return funeralDateOf(f); },
      +[](const Funeral &f) { return f.isSynced; },
      +[](const Funeral &f) { return f.updatedAt; },
      +[](const Funeral &f) {
        const auto &fields = FuneralKind::fields();
        // The name is listed whole and also as first and last name. Place and minister join only
        // when they have a value, so an entry gives four to six texts.
        QStringList texts{registers::personName(fields, f), funeralText(f, FieldRole::FirstName),
                          funeralText(f, FieldRole::LastName), funeralText(f, FieldRole::ActNumber)};
        for (const FieldRole role : {FieldRole::Place, FieldRole::Minister})
          if (const auto text = registers::roleOptional(fields, f, role)) texts << *text;
        return texts;
      },
      {},
      {},
      {},
      +[](const Funeral &f) { return f.revision; },
  };
  return d;
}

bool FuneralNotifier::matchesFilter(const Funeral &f, const FuneralFilterParams &filter) {
  const QDateTime date = funeralDateOf(f);
  // Only dates strictly outside the bounds are turned away. With a range ending on 31 May at
  // 23:59:59.999, a funeral on 31 May at 12:00 stays and one on 1 June at 00:00 drops out.
  if (filter.dateFrom && funeralBefore(date, *filter.dateFrom)) return false;
  if (filter.dateTo && funeralBefore(*filter.dateTo, date)) return false;
  // Matches part of the minister's text in any letter case, so "ADAM" finds "ks. Adam". An empty
  // text counts as no criterion.
  if (filter.priest && !filter.priest->isEmpty() &&
      !funeralText(f, FieldRole::Minister).toLower().contains(filter.priest->toLower()))
    return false;
  return true;
}

// Works only on what the task carries and reads no notifier or provider state, which lets it run
// away from the main thread.
std::vector<Funeral> FuneralNotifier::filterFunerals(const FilterTask &task) {
  return registers::RegisterListQuery::apply(FuneralListTraits::description(), task.list,
                                            FuneralListTraits::filterPredicate(task.filter), task.search)
      .rows;
}

std::function<bool(const Funeral &)> FuneralListTraits::filterPredicate(
    const std::optional<FuneralFilterParams> &filter) {
  // No filter gives an empty function, not one that accepts everything. Calling an empty
  // std::function throws, so the receiver has to test it first.
  if (!filter) return {};
  // The predicate outlives this call, so it holds its own copy of the filter and not the
  // reference.
  const FuneralFilterParams f = *filter;
  return [f](const Funeral &e) { return FuneralNotifier::matchesFilter(e, f); };
}

std::shared_ptr<FuneralRepository> FuneralListTraits::repository(platform::state::ProviderContainer &c) {
  return c.read(funeralScreenRepositoryProvider);
}

QCoro::Task<Result<std::vector<Funeral>>> FuneralListTraits::listAll(FuneralRepository &r, QString parish) {
  // The repository comes in by reference and the task is awaited, so the caller has to keep it
  // alive until the task ends.
  auto first = platform::state::firstValue(r.watchFunerals(std::move(parish)));
  co_return co_await first;
}

QCoro::Task<Result<Funeral>> FuneralListTraits::get(FuneralRepository &r, QString id) {
  auto reading = r.getFuneral(std::move(id));
  // A reading can succeed and still hold no entry. That case becomes a failure with its own
  // message below, so a successful result from here carries a funeral.
  const Result<std::optional<Funeral>> entry = co_await reading;
  if (entry.isFailure()) co_return Result<Funeral>::failure(entry.failure());
  if (!entry.value()) co_return Result<Funeral>::failure(DatabaseFailure(QStringLiteral("Nie znaleziono pogrzebu.")));
  co_return Result<Funeral>::success(*entry.value());
}

QCoro::Task<std::vector<Funeral>> FuneralListTraits::fetchBefore(platform::state::ProviderContainer &c, QString parish,
                                                                 QDateTime before, int) {
  // The copy stays in this coroutine's frame, keeping the datasource it captured alive until the
  // reading is done.
  FuneralPageBefore page = c.read(funeralPageBeforeProvider);
  // An invalid time means that no bound was given, and the present moment in local time takes its
  // place.
  auto reading = page(std::move(parish), before.isValid() ? before : platform::system::nowUtc().toLocalTime());
  co_return co_await reading;
}

QCoro::Task<int> FuneralListTraits::restore(platform::state::ProviderContainer &c, QString parish, QStringList ids) {
  return restoreRegisterEntries(c.read(funeralRestoreProvider), std::move(parish), std::move(ids));
}

QCoro::Task<QString> suggestNextFuneralNumber(platform::state::ProviderContainer &container) {
  auto repo = container.read(funeralScreenRepositoryProvider);
  // The function holds the repository by shared pointer and itself stays in this frame until the
  // proposal has finished.
  RegisterActNumbers read = [repo](QString parishId) { return repo->getAllActNumbers(parishId); };
  auto proposing = proposeRegisterActNumber(container, read);
  co_return co_await proposing;
}

// Provides the code that the header's extern template promises; without it, users of the notifier
// would fail to link. The member bodies come from the _impl header included above.
template class RegisterListNotifier<FuneralListTraits>;

}  // namespace sarvel
