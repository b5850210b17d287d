/*
 * Computes the dashboard's figures and short lists. The futures read a repository once per run and
 * watch table ticks, sync moments and parish ids, whose changes call for a new run; a failed
 * result becomes a log line and a zero or empty value. The month's intentions are instead a stream
 * fed by a watch query. In the futures, watches come before the first co_await, so the
 * dependencies are known before the coroutine can suspend. The selected year is shared state that
 * the yearly figures depend on.
 */
#include "features/dashboard_data/presentation/providers/dashboard_providers.h"

#include <QDate>
#include <QDateTime>

#include "core/providers/repository_providers.h"
#include "features/intentions/intention_providers.h"
#include "features/sacraments/sacrament_providers.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "features/data_sync/domain/services/sync_status.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "features/sacraments/data/repositories/sacrament_repository_impl.h"
#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::state::Ref;

namespace {

void dashboardLine(const QString &text) { platform::system::printLine(QStringLiteral("[Dashboard] ") + text); }

// Month and year are taken from local time, not UTC: at 23:30 UTC on 31 December a clock one hour
// ahead is already in the new year.
QDateTime localNow() { return platform::system::nowUtc().toLocalTime(); }

// The two moments of the sync status that move the figures: a completed
// pull and a realtime event.
struct SyncMoments {
  std::optional<QDateTime> pull;
  std::optional<QDateTime> realtime;
  // Two values are equal when both moments are, and two absent moments also compare equal.
  bool operator==(const SyncMoments &) const = default;
};

// Narrows the sync status to the two moments, so that its other fields are not part of the value
// the figures depend on.
const platform::state::Provider<SyncMoments> dashboardSyncMomentsProvider(
    "dashboardSyncMomentsProvider", [](const Ref &ref) {
      const auto status = ref.watch(syncStatusProvider);
      return SyncMoments{status.lastPullAt, status.lastRealtimeAt};
    });

// The parish configuration's id of the set-up state, or of its last value
// while it reloads or failed.
const platform::state::Provider<QString> dashboardSetupParishProvider(
    "dashboardSetupParishProvider", [](const Ref &ref) {
      const auto setup = ref.watch(parishSetupNotifierProvider);
      const auto &value = setup.valueOrNull();
      // Both the state and the configuration inside it may be absent; either case gives the empty
      // string.
      return value && value->parishConfiguration ? value->parishConfiguration->id() : QString();
    });

// The values are dropped on purpose: the watches only tie the calling provider to these three
// sources. A new source placed here reaches every future that calls this function.
void commonTriggers(const Ref &ref) {
  ref.watch(dashboardSyncMomentsProvider);
  ref.watch(activeParishIdProvider);
  ref.watch(dashboardSetupParishProvider);
}

// The four registers of the month's figure; the year's adds first communions.
void watchSacramentTicks(const Ref &ref, bool firstCommunions) {
  ref.watch(baptismsTableTickProvider);
  ref.watch(confirmationsTableTickProvider);
  ref.watch(marriagesTableTickProvider);
  ref.watch(funeralsTableTickProvider);
  if (firstCommunions) ref.watch(firstCommunionsTableTickProvider);
}

}  // namespace

const platform::state::FutureProvider<int> monthlySacramentsCountProvider(
    "monthlySacramentsCountProvider", [](Ref ref) -> QCoro::Task<int> {
      auto repository = ref.watch(sacramentRepositoryProvider);
      commonTriggers(ref);
      watchSacramentTicks(ref, false);
      // The date is read once, so the year and the month of all five reads agree even if midnight
      // passes meanwhile.
      const QDate today = localNow().date();
      const std::array<SacramentType, 5> order = {SacramentType::baptism, SacramentType::confirmation,
                                                  SacramentType::marriage, SacramentType::funeral,
                                                  SacramentType::firstCommunion};
      std::vector<QCoro::Task<Result<int>>> counts;
      // A QCoro task starts running when it is called, so all five reads are under way before the
      // first one is awaited.
      for (const auto type : order) counts.push_back(repository->getMonthlySacramentCount(type, today.year(), today.month()));
      int sum = 0;
      // A failed register adds nothing and the rest still count: 4, a failure, 2, 1 and 0 give 7.
      for (auto &count : counts) {
        const auto result = co_await count;
        if (result.isSuccess()) sum += result.value();
        else dashboardLine(QStringLiteral("monthlySacramentsCountProvider failure: ") + result.failure().message() +
                           QStringLiteral(" -> +0"));
      }
      co_return sum;
    });

const platform::state::StreamProvider<int> monthlyIntentionsCountProvider(
    "monthlyIntentionsCountProvider", [](const Ref &ref) {
      auto database = ref.watch(appDatabaseProvider);
      const QString parish = ref.watch(activeParishIdProvider).value_or(QString());
      const QDate today = localNow().date();
      // The window covers the whole local month, both ends included. In February 2024 daysInMonth
      // is 29, so it ends on the 29th at 23:59:59.999.
      const QDateTime from(QDate(today.year(), today.month(), 1), QTime(0, 0), Qt::LocalTime);
      const QDateTime to(QDate(today.year(), today.month(), today.daysInMonth()), QTime(23, 59, 59, 999), Qt::LocalTime);
      const qint64 fromSeconds = platform::sql::toStoredSeconds(from);
      const qint64 toSeconds = platform::sql::toStoredSeconds(to);
      // The bounds and the parish are captured by value, and each rerun of the query uses the same
      // ones until the provider builds another stream.
      return platform::state::Stream<int>([database, parish, fromSeconds, toSeconds](auto onData, auto onError) {
        // Unlike liveCount, nothing here compares a result with the one before, so an equal count
        // is passed on too.
        auto watching = std::make_shared<platform::sql::WatchSubscription>(database->watch<int>(
            {QStringLiteral("intentions")},
            [parish, fromSeconds, toSeconds](platform::sql::Connection &c) {
              QString sql = QStringLiteral(
                  "SELECT COUNT(*) FROM intentions WHERE is_deleted = 0 AND intention_date >= ? AND intention_date <= ?");
              // The order matches the placeholders: the two bounds first, then the parish if its
              // condition is added.
              std::vector<platform::sql::SqlValue> args{fromSeconds, toSeconds};
              if (!parish.isEmpty()) {
                // The parentheses keep the deleted and date conditions in force for rows without a
                // parish, since AND binds tighter than OR.
                sql += QStringLiteral(" AND (parish_id = ? OR parish_id = '' OR parish_id IS NULL)");
                args.emplace_back(parish);
              }
              const auto rows = c.select(sql, args);
              return rows.empty() || rows.row(0).at(0).isNull() ? 0 : int(rows.row(0).at(0).integer());
            },
            [onData](const int &n) { onData(n); }, [onError](std::exception_ptr e) { onError(e); }));
        // The closure owns a share of the watch, which keeps it alive until the subscription lets
        // the closure go.
        return platform::state::Subscription([watching] { watching->cancel(); });
      });
    });

namespace {

// Shared body of the two upcoming lists. The Ref is taken by value so that the coroutine frame
// holds its own copy. The name is only a pointer that is read after the suspension, so it must
// outlive the call, as the string literals passed below do.
QCoro::Task<std::vector<Intention>> upcoming(Ref ref, bool withMasses, const char *name) {
  auto repository = ref.watch(intentionRepositoryProvider);
  commonTriggers(ref);
  ref.watch(intentionsTableTickProvider);
  // Only the variant with masses depends on the masses table; for the other a written mass is no
  // reason to run again.
  if (withMasses) ref.watch(massesTableTickProvider);
  auto reading = repository->getUpcomingIntentions(3);
  const auto result = co_await reading;
  if (result.isFailure()) {
    dashboardLine(QString::fromLatin1(name) + QStringLiteral(" failure: ") + result.failure().message() +
                  QStringLiteral(" -> []"));
    co_return std::vector<Intention>{};
  }
  auto list = result.value();
  // Only the variant with masses is cut. Of five intentions it keeps the first three in the
  // repository's order, while the other variant returns all five.
  if (withMasses && list.size() > 3) list.resize(3);
  co_return list;
}

}  // namespace

const platform::state::FutureProvider<std::vector<Intention>> upcomingIntentionsUiProvider(
    "upcomingIntentionsUiProvider", [](Ref ref) { return upcoming(ref, true, "upcomingIntentionsUiProvider"); });
const platform::state::FutureProvider<std::vector<Intention>> upcomingIntentionsProvider(
    "upcomingIntentionsProvider", [](Ref ref) { return upcoming(ref, false, "upcomingIntentionsProvider"); });

// Each register type gets its own provider, which follows the tick of its own table alone: a
// written funeral does not renew the list of baptisms. The common triggers still apply to every
// type.
const platform::state::Family<platform::state::FutureProvider<QList<SacramentInfo>>, SacramentType>
    recentSacramentsProvider = platform::state::futureProviderFamily<QList<SacramentInfo>, SacramentType>(
        "recentSacramentsProvider", [](Ref ref, SacramentType type) -> QCoro::Task<QList<SacramentInfo>> {
          auto repository = ref.watch(sacramentRepositoryProvider);
          commonTriggers(ref);
          switch (type) {
            case SacramentType::baptism: ref.watch(baptismsTableTickProvider); break;
            case SacramentType::firstCommunion: ref.watch(firstCommunionsTableTickProvider); break;
            case SacramentType::confirmation: ref.watch(confirmationsTableTickProvider); break;
            case SacramentType::marriage: ref.watch(marriagesTableTickProvider); break;
            case SacramentType::funeral: ref.watch(funeralsTableTickProvider); break;
          }
          auto reading = repository->getRecentSacraments(type, 3);
          const auto result = co_await reading;
          if (result.isFailure()) {
            // A failure ends as an empty list, so a reader of this provider can tell it from a
            // register without acts only by the log line.
            dashboardLine(QStringLiteral("recentSacramentsProvider(") + toString(type) +
                          QStringLiteral(") failure: ") + result.failure().message() + QStringLiteral(" -> []"));
            co_return QList<SacramentInfo>{};
          }
          co_return result.value();
        });

// The clock gives only the starting value. The yearly counts here and the dated count streams
// watch this one state, so they move to another year together.
const platform::state::StateProvider<int> selectedSacramentYearProvider(
    "selectedSacramentYearProvider", [](const Ref &) { return localNow().date().year(); });

const platform::state::FutureProvider<SacramentCounts> yearlySacramentCountsProvider(
    "yearlySacramentCountsProvider", [](Ref ref) -> QCoro::Task<SacramentCounts> {
      auto repository = ref.watch(sacramentRepositoryProvider);
      commonTriggers(ref);
      watchSacramentTicks(ref, true);
      // Watching the year, not just reading it, makes a changed selection run this future again.
      const int year = ref.watch(selectedSacramentYearProvider);
      auto reading = repository->getYearlySacramentCounts(year);
      const auto result = co_await reading;
      if (result.isSuccess()) co_return result.value();
      dashboardLine(QStringLiteral("yearlySacramentCountsProvider failure: ") + result.failure().message() +
                    QStringLiteral(" -> zeros"));
      // The substitute carries an explicit 0 for each type in allSacramentTypes, so a lookup by
      // type finds an entry after a failure as well.
      SacramentCounts zeros;
      for (const auto type : allSacramentTypes) zeros.insert(type, 0);
      co_return zeros;
    });

}  // namespace sarvel
