/*
 * Keeps the offerings book and its figures current and puts single edits into the undo history. A
 * month range and the active parish feed a watched list from the repository; the total, the period
 * totals and the breakdowns watch that list, so each new emission makes them compute again. Adding
 * or updating one offering runs as a command in the shared history, and the failure of its first
 * run goes back to the caller through a shared outcome. An import goes straight to the repository
 * and then invalidates the figures by hand.
 */
#include "features/offerings/presentation/providers/offering_providers.h"

#include "core/commands/command_history.h"
#include "core/commands/undoable_command.h"
#include "core/providers/repository_providers.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "data/local/app_database_provider.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/offerings/data/datasources/offering_local_datasource.h"
#include "features/offerings/data/datasources/offering_remote_datasource.h"
#include "features/offerings/data/repositories/offering_repository_impl.h"
#include "core/parish/setup_parish_listener.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;
using platform::state::Ref;

// The month is picked by local time, not by the zone of the moment. At UTC+1, 31 December 23:30
// UTC is already 1 January 00:30, so the result is January.
OfferingsDateRange OfferingsDateRange::monthOf(const QDateTime &moment) {
  const QDate today = moment.toLocalTime().date();
  const QDate first(today.year(), today.month(), 1);
  // Stepping one month on and one day back finds the last day without a table of month lengths:
  // from 1 February of a leap year to 1 March, then to 29 February. Both ends belong to the range.
  return {QDateTime(first, QTime(0, 0), Qt::LocalTime),
          QDateTime(first.addMonths(1).addDays(-1), QTime(23, 59, 59), Qt::LocalTime)};
}

// Building the state also starts the timer chain that moves it on, so no caller has to arm it.
OfferingsDateRange OfferingsDateRangeNotifier::build() {
  armForNextMonth();
  return OfferingsDateRange::monthOf(platform::system::nowUtc());
}

// A book left open over the turn of a month shows the new month.
void OfferingsDateRangeNotifier::armForNextMonth() {
  const QDateTime now = platform::system::nowUtc();
  // Midnight after the last day of the current month, taken as local time like the range itself.
  const QDateTime next(OfferingsDateRange::monthOf(now).end.date().addDays(1), QTime(0, 0), Qt::LocalTime);
  // The wait is at least one second. With 600 ms left before midnight the timer is set to 1000 ms,
  // and a zero or negative difference cannot make the timer fire in a tight loop.
  const qint64 wait = std::max<qint64>(1000, now.msecsTo(next));
  timer_.startSingleShot(wait, [this] {
    const auto month = OfferingsDateRange::monthOf(platform::system::nowUtc());
    // The state is touched only while the notifier is mounted, and an equal month is not set
    // again, which spares the list and totals a needless rebuild. Arming again happens in either
    // case; without it the chain would end after one month.
    if (mounted() && !(month == state())) setState(month);
    armForNextMonth();
  });
}

const platform::state::Provider<std::shared_ptr<OfferingLocalDatasourceImpl>> offeringLocalDatasourceProvider(
    "offeringLocalDatasourceProvider",
    [](const Ref &ref) { return std::make_shared<OfferingLocalDatasourceImpl>(ref.watch(appDatabaseProvider)); });

const platform::state::Provider<std::shared_ptr<OfferingRemoteDatasourceImpl>> offeringRemoteDatasourceProvider(
    "offeringRemoteDatasourceProvider", [](const Ref &ref) {
      return std::make_shared<OfferingRemoteDatasourceImpl>(
          ref.watch(postgrestApiProvider), ref.watch(supabaseProvider), ref.watch(deviceIdServiceProvider));
    });

const platform::state::Provider<std::shared_ptr<OfferingRepositoryImpl>> offeringRepositoryProvider(
    "offeringRepositoryProvider", [](const Ref &ref) {
      // The parish selected in the frame, never merely the configuration edited last.
      auto *container = &ref.container();
      // The parish source is stored in the repository and holds a raw container pointer, so it
      // checks this lifetime token before each use. A repository that outlives the container then
      // gets no parish instead of reading through a dangling pointer.
      std::weak_ptr<bool> alive = container->lifetime();
      OfferingRepositoryImpl::ParishSource parish = [container, alive]() -> std::optional<QString> {
        if (alive.expired()) return std::nullopt;
        auto parishId = container->read(activeParishIdProvider);
        // An empty id counts as no parish, so the repository never receives an empty string as a
        // selection.
        if (!parishId || parishId->isEmpty()) return std::nullopt;
        return parishId;
      };
      auto repository = std::make_shared<OfferingRepositoryImpl>(
          ref.watch(appDatabaseProvider), ref.watch(offeringRemoteDatasourceProvider), std::move(parish));
      // The listeners hold the repository weakly, so a registered callback does not keep it alive;
      // once it is gone they do nothing.
      std::weak_ptr<OfferingRepositoryImpl> weak = repository;
      onSetupParishChange(ref, [weak] {
        if (auto r = weak.lock()) r->clearCachedParishId();
      });
      ref.listen(activeParishIdProvider, [weak](const auto &, const auto &) {
        if (auto r = weak.lock()) r->clearCachedParishId();
      });
      return repository;
    });

const platform::state::NotifierProvider<OfferingsDateRangeNotifier> offeringsDateRangeProvider(
    "offeringsDateRangeProvider");

const platform::state::StreamProvider<std::vector<OfferingEntity>> offeringsListProvider(
    "offeringsListProvider",
    [](const Ref &ref) {
      using Out = platform::state::Stream<std::vector<OfferingEntity>>;
      // The value is not used, but the watch is needed: a parish switch merely clears the cached
      // id in the repository and does not rebuild it, so this line is what opens a new stream for
      // the new parish.
      ref.watch(activeParishIdProvider);
      const auto range = ref.watch(offeringsDateRangeProvider);
      auto repository = ref.watch(offeringRepositoryProvider);
      auto results = repository->watchOfferingsInRange(range.start, range.end);
      return Out([results](Out::DataFn onData, Out::ErrorFn onError) {
        return results.listen(
            [onData](const Result<std::vector<OfferingEntity>> &r) {
              // A failed result reaches the page as an empty list, not as an error; onError
              // carries just the errors of the stream itself.
              onData(r.isSuccess() ? r.value() : std::vector<OfferingEntity>{});
            },
            onError);
      });
    },
    true);

namespace {

// The totals follow every emission of the watched book.
void offeringsFollowBook(const Ref &ref) {
  ref.watch(activeParishIdProvider);
  ref.watch(offeringsListProvider);
}

// Turns a failed read into the fallback, so a figure shows 0.0 or an empty list and its provider
// does not end in an error.
template <typename T>
T offeringValueOr(const Result<T> &result, T fallback) {
  return result.isSuccess() ? result.value() : fallback;
}

}  // namespace

const platform::state::FutureProvider<double> offeringsTotalProvider(
    "offeringsTotalProvider",
    [](Ref ref) -> QCoro::Task<double> {
      offeringsFollowBook(ref);
      const auto range = ref.watch(offeringsDateRangeProvider);
      auto repository = ref.watch(offeringRepositoryProvider);
      auto reading = repository->getTotalForDateRange(range.start, range.end);
      co_return offeringValueOr(co_await reading, 0.0);
    },
    true);

const platform::state::FutureProvider<OfferingTotalsList> offeringsQuickStatsProvider(
    "offeringsQuickStatsProvider",
    [](Ref ref) -> QCoro::Task<OfferingTotalsList> {
      offeringsFollowBook(ref);
      auto repository = ref.watch(offeringRepositoryProvider);
      // The spans start from today's local date and not from the selected range, so "month" here
      // is the current month even when the book shows another one.
      const QDate today = platform::system::nowUtc().toLocalTime().date();
      const QDateTime endOfToday(today, QTime(23, 59, 59), Qt::LocalTime);
      const auto at = [](QDate d) { return QDateTime(d, QTime(0, 0), Qt::LocalTime); };
      // Days of the week run from 1 for Monday to 7 for Sunday, so 1 minus the day leads back to
      // Monday: Wednesday the 15th gives -2 and Monday the 13th, Sunday gives -6. "today" and
      // "week" stop at the end of today, while "month" and "year" run to their last day and so
      // include offerings dated ahead.
      const std::vector<std::pair<QString, std::pair<QDateTime, QDateTime>>> spans{
          {QStringLiteral("today"), {at(today), endOfToday}},
          {QStringLiteral("week"), {at(today.addDays(1 - today.dayOfWeek())), endOfToday}},
          {QStringLiteral("month"), {OfferingsDateRange::monthOf(endOfToday).start, OfferingsDateRange::monthOf(endOfToday).end}},
          {QStringLiteral("year"),
           {at(QDate(today.year(), 1, 1)), QDateTime(QDate(today.year(), 12, 31), QTime(23, 59, 59), Qt::LocalTime)}},
      };
      OfferingTotalsList out;
      // The reads are awaited one after another, which keeps the result in the order of the spans.
      // A failed read still leaves its key in the list, with 0.0.
      for (const auto &[key, span] : spans) {
        auto reading = repository->getTotalForDateRange(span.first, span.second);
        out.emplace_back(key, offeringValueOr(co_await reading, 0.0));
      }
      co_return out;
    },
    true);

const platform::state::FutureProvider<OfferingTotalsList> offeringsByCategoryProvider(
    "offeringsByCategoryProvider",
    [](Ref ref) -> QCoro::Task<OfferingTotalsList> {
      offeringsFollowBook(ref);
      const auto range = ref.watch(offeringsDateRangeProvider);
      auto repository = ref.watch(offeringRepositoryProvider);
      auto reading = repository->getTotalsByCategory(range.start, range.end);
      co_return offeringValueOr(co_await reading, OfferingTotalsList{});
    },
    true);

const platform::state::FutureProvider<OfferingTotalsList> offeringsByPaymentMethodProvider(
    "offeringsByPaymentMethodProvider",
    [](Ref ref) -> QCoro::Task<OfferingTotalsList> {
      offeringsFollowBook(ref);
      const auto range = ref.watch(offeringsDateRangeProvider);
      auto repository = ref.watch(offeringRepositoryProvider);
      auto reading = repository->getTotalsByPaymentMethod(range.start, range.end);
      co_return offeringValueOr(co_await reading, OfferingTotalsList{});
    },
    true);

const platform::state::FutureProvider<std::vector<OfferingCategoryEntity>> offeringCategoriesProvider(
    "offeringCategoriesProvider",
    [](Ref ref) -> QCoro::Task<std::vector<OfferingCategoryEntity>> {
      ref.watch(activeParishIdProvider);
      auto repository = ref.watch(offeringRepositoryProvider);
      // This has to finish before the read below, or a first load could return a list without the
      // system categories. Its result is not looked at: the categories are read either way.
      auto ensuring = repository->ensureSystemCategories();
      co_await ensuring;
      auto reading = repository->getCategories();
      co_return offeringValueOr(co_await reading, std::vector<OfferingCategoryEntity>{});
    },
    true);

// Covers the list and the figures made from it. The categories are left out, as they do not depend
// on which offerings are in the book.
void invalidateOfferingFigures(ProviderContainer &container) {
  container.invalidate(offeringsListProvider);
  container.invalidate(offeringsTotalProvider);
  container.invalidate(offeringsQuickStatsProvider);
  container.invalidate(offeringsByCategoryProvider);
  container.invalidate(offeringsByPaymentMethodProvider);
}

QCoro::Task<ImportStats> addMultipleOfferings(ProviderContainer &container, std::vector<OfferingEntity> offerings) {
  auto *c = &container;
  // The container may go away while the import is suspended. The token is taken before the wait
  // and tested after it, so the figures are invalidated on a living container, and the statistics
  // are returned in both cases.
  std::weak_ptr<bool> alive = container.lifetime();
  auto repository = container.read(offeringRepositoryProvider);
  auto importing = repository->addMultipleOfferingsWithStats(std::move(offerings), false);
  const ImportStats stats = co_await importing;
  if (!alive.expired()) invalidateOfferingFigures(*c);
  co_return stats;
}

namespace {

// Runs the command through the history and hands back what its first run reported.
QCoro::Task<std::optional<Failure>> offeringsExecuteCommand(ProviderContainer &container, CommandPtr command,
                                                            std::shared_ptr<std::optional<Failure>> outcome) {
  auto &history = container.notifier(commandHistoryProvider);
  auto running = history.execute(std::move(command));
  co_await running;
  // Returns a copy, because the command's closures share this outcome and write to it again
  // whenever they run later.
  co_return std::optional<Failure>(*outcome);
}

}  // namespace

// The offering needs its final id before this call: undo deletes by the id captured here, and none
// is read back from the repository.
QCoro::Task<std::optional<Failure>> undoableAddOffering(ProviderContainer &container, OfferingEntity offering) {
  std::shared_ptr<OfferingRepository> repository = container.read(offeringRepositoryProvider);
  auto outcome = std::make_shared<std::optional<Failure>>();
  // The captures live in the closure, not in the coroutine frame, so the command that owns the
  // closure must stay alive until the run has finished. A successful run resets the outcome, which
  // clears a failure left by an earlier one.
  AsyncAction add = [repository, offering, outcome]() -> QCoro::Task<> {
    auto adding = repository->addOffering(offering);
    const auto result = co_await adding;
    if (result.isFailure()) *outcome = result.failure();
    else outcome->reset();
  };
  AsyncAction remove = [repository, id = offering.id]() -> QCoro::Task<> {
    auto removing = repository->deleteOffering(id);
    co_await removing;
  };
  auto command = std::make_shared<AddCommand<OfferingEntity>>(QCoreApplication::translate("OfferingProviders", "Dodano ofiarę"), add, remove);
  auto running = offeringsExecuteCommand(container, command, outcome);
  co_return co_await running;
}

QCoro::Task<std::optional<Failure>> undoableUpdateOffering(ProviderContainer &container, OfferingEntity offering) {
  std::shared_ptr<OfferingRepository> repository = container.read(offeringRepositoryProvider);
  auto reading = repository->getOffering(offering.id);
  // The stored state must be read before anything is written, since it is the value the command
  // needs to go back to.
  const auto stored = co_await reading;
  if (stored.isFailure() || !stored.value()) {
    // Without a stored state there is nothing to go back to, so the update runs directly and
    // leaves no entry in the history. Its failure is still reported.
    auto updating = repository->updateOffering(std::move(offering));
    const auto result = co_await updating;
    if (result.isFailure()) co_return std::optional<Failure>(result.failure());
    co_return std::nullopt;
  }
  auto outcome = std::make_shared<std::optional<Failure>>();
  // One closure serves both directions: it writes whichever value it is given, the stored or the
  // edited one.
  UpdateCommand<OfferingEntity>::Apply apply = [repository, outcome](const OfferingEntity &value) -> QCoro::Task<> {
    auto updating = repository->updateOffering(value);
    const auto result = co_await updating;
    if (result.isFailure()) *outcome = result.failure();
    else outcome->reset();
  };
  // Dereferencing the stored value is valid here because the failed and the empty read have both
  // returned above.
  auto command = std::make_shared<UpdateCommand<OfferingEntity>>(QCoreApplication::translate("OfferingProviders", "Zaktualizowano ofiarę"),
                                                                 *stored.value(), offering, apply);
  auto running = offeringsExecuteCommand(container, command, outcome);
  co_return co_await running;
}

}  // namespace sarvel
