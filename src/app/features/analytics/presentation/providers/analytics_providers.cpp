/*
 * Two asynchronous computations, one for all figures and one for the years on offer, read the
 * parish, the calculator service and, for the figures, the user's filter through watched
 * providers, so a change in those inputs makes them run again. Both also hook themselves to table
 * changes and sync events, which invalidate the running provider instead of patching its result.
 * Watches are registered before the first suspension, and the figures check that the provider is
 * still mounted between database steps. The filter notifier replaces its whole state at each
 * change.
 */
#include "features/analytics/presentation/providers/analytics_providers.h"

#include <algorithm>

#include "data/local/app_database_provider.h"
#include "features/analytics/domain/services/ai_insights_engine.h"
#include "features/analytics/domain/services/analytics_calculator_service.h"
#include "features/data_sync/domain/services/sync_status.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "core/parish/providers/parish_context_providers.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::state::Ref;

namespace {

// The year follows local time: at 23:30 UTC on 31 December 2024, a machine at UTC+1 already gets
// 2025.
int currentYear() { return platform::system::nowUtc().toLocalTime().date().year(); }

// Watching the configuration makes the calling computation depend on it, so switching parish
// reruns the figures. A missing configuration and one with an empty id both fall back to the same
// fixed id.
QString analyticsParishId(const Ref &ref) {
  const auto configuration = ref.watch(parishConfigurationProvider);
  if (!configuration || configuration->id().isEmpty()) return QStringLiteral("default_parish");
  return configuration->id();
}

// Marks the computation stale on a change of one of the tables and on the
// end of a pull or a realtime event; the triggers of one step give one run.
void recomputeOnChanges(const Ref &ref, const std::shared_ptr<AnalyticsCalculatorService> &service,
                        const QStringList &tables) {
  // The mounted check is done twice because the deferred part runs later, when the provider may
  // already be gone.
  const auto stale = [ref] {
    if (!ref.mounted()) return;
    ref.defer([ref] {
      if (ref.mounted()) ref.invalidateSelf();
    });
  };
  ref.listen(
      syncStatusProvider, [stale](const std::optional<SyncStatus> &before, const SyncStatus &now) {
        // A missing earlier status counts as a change. Other fields of the status may change
        // without making the figures stale.
        if (!before || before->lastPullAt != now.lastPullAt || before->lastRealtimeAt != now.lastRealtimeAt) stale();
      });
  // The flag is shared because the callback's captures are const, and it has to be cleared at the
  // first delivery.
  auto first = std::make_shared<bool>(true);
  // The query returns a constant: only the delivery matters, as a signal that one of the tables
  // changed. The figures themselves are read by the rerun.
  auto watching = std::make_shared<platform::sql::WatchSubscription>(service->database()->watch<int>(
      tables, [](platform::sql::Connection &) { return 0; },
      [first, stale](const int &) {
        // The watch also delivers once at its start, which is no change.
        if (std::exchange(*first, false)) return;
        stale();
      },
      [](std::exception_ptr) {}));
  // The dispose callback holds the subscription and cancels it, so each run drops its own watch
  // and reruns do not pile up watchers.
  ref.onDispose([watching] { watching->cancel(); });
}

QCoro::Task<ComprehensiveAnalyticsData> computeAnalytics(Ref ref) {
  const QString parishId = analyticsParishId(ref);
  const AnalyticsFilter filter = ref.watch(analyticsFilterNotifierProvider);
  const std::shared_ptr<AnalyticsCalculatorService> service = ref.watch(analyticsCalculatorServiceProvider);
  recomputeOnChanges(ref, service, analyticsWatchedTables());
  // This is the last watch, and it stands before the first co_await so that all dependencies are
  // known even if the run is abandoned while suspended.
  const MarketingHubState hub = ref.watch(marketingHubProvider);

  ComprehensiveAnalyticsData data;
  data.filter = filter;
  auto years = service->getAvailableYears(parishId);
  data.availableYears = co_await years;
  // A provider disposed during the wait no longer needs a full result, so the partly filled data
  // is returned without further queries.
  if (!ref.mounted()) co_return data;

  // QCoro tasks start when called, so the four calculations are all under way before the first one
  // is awaited.
  auto sacraments = service->calculateSacramentStats(parishId, filter.selectedYear, filter.periodType);
  auto demographics = service->calculateDemographicStats(parishId);
  auto intentions = service->calculateIntentionStats(parishId, filter.selectedYear, filter.periodType);
  auto offerings = service->calculateOfferingStats(parishId, filter.selectedYear, filter.periodType);
  data.sacraments = co_await sacraments;
  data.demographics = co_await demographics;
  data.intentions = co_await intentions;
  data.offerings = co_await offerings;
  if (!ref.mounted()) co_return data;

  data.campaigns = AnalyticsCalculatorService::calculateCampaignStats(hub.sentCampaigns);
  // An empty list is compared as the selected year and the one before it: with 2024 selected, that
  // is 2023 and 2024. The filter itself stays empty.
  std::vector<int> compared = filter.comparisonYears;
  if (compared.empty()) compared = {filter.selectedYear - 1, filter.selectedYear};
  auto comparison = service->calculateMultiYearComparison(parishId, compared);
  data.comparison = co_await comparison;
  // The insights are derived from figures already filled in above, so this must come after those
  // awaits.
  data.insights = AiInsightsEngine::generateInsights(data.campaigns, data.intentions, data.offerings, data.sacraments);
  data.generatedAt = platform::system::nowUtc().toLocalTime();
  co_return data;
}

QCoro::Task<std::vector<int>> computeYears(Ref ref) {
  const QString parishId = analyticsParishId(ref);
  const std::shared_ptr<AnalyticsCalculatorService> service = ref.watch(analyticsCalculatorServiceProvider);
  recomputeOnChanges(ref, service, analyticsYearTables());
  auto years = service->getAvailableYears(parishId);
  co_return co_await years;
}

}  // namespace

AnalyticsFilter initialAnalyticsFilter(int year) {
  AnalyticsFilter f;
  f.selectedYear = year;
  f.comparisonYears = {year - 1, year};
  return f;
}

AnalyticsFilter AnalyticsFilterNotifier::build() { return initialAnalyticsFilter(currentYear()); }

void AnalyticsFilterNotifier::setTab(AnalyticsTab tab) { setState(state().copyWith({.activeTab = tab})); }
void AnalyticsFilterNotifier::setShowAiInsights(bool show) { setState(state().copyWith({.showAiInsights = show})); }
void AnalyticsFilterNotifier::setPeriod(AnalyticsPeriodType period) { setState(state().copyWith({.periodType = period})); }
void AnalyticsFilterNotifier::setYear(int year) { setState(state().copyWith({.selectedYear = year})); }

// From {2023, 2024}, toggling 2022 gives {2022, 2023, 2024} and toggling 2023 gives {2024};
// toggling 2024 then changes nothing, so this method cannot empty the list. The sort covers the
// whole list, so one stored unordered by setComparisonYears is put in order at the next addition.
void AnalyticsFilterNotifier::toggleComparisonYear(int year) {
  std::vector<int> years = state().comparisonYears;
  const auto it = std::find(years.begin(), years.end(), year);
  if (it == years.end()) {
    years.push_back(year);
    std::sort(years.begin(), years.end());
  } else if (years.size() > 1) {
    years.erase(it);
  }
  setState(state().copyWith({.comparisonYears = years}));
}

void AnalyticsFilterNotifier::setComparisonYears(std::vector<int> years) {
  setState(state().copyWith({.comparisonYears = std::move(years)}));
}

const QStringList &analyticsWatchedTables() {
  static const QStringList tables = {
      QStringLiteral("baptisms"),  QStringLiteral("marriages"),       QStringLiteral("funerals"),
      QStringLiteral("confirmations"), QStringLiteral("intentions"),  QStringLiteral("offerings"),
      QStringLiteral("masses"),    QStringLiteral("families"),        QStringLiteral("family_members"),
      QStringLiteral("parish_configurations")};
  return tables;
}

// The year list depends on fewer tables than the figures: a change in families or masses
// recomputes the figures but leaves the years alone.
const QStringList &analyticsYearTables() {
  static const QStringList tables = {QStringLiteral("baptisms"),      QStringLiteral("marriages"),
                                     QStringLiteral("funerals"),      QStringLiteral("confirmations"),
                                     QStringLiteral("intentions"),    QStringLiteral("offerings")};
  return tables;
}

const platform::state::NotifierProvider<AnalyticsFilterNotifier> analyticsFilterNotifierProvider(
    "analyticsFilterNotifierProvider");

const platform::state::Provider<std::shared_ptr<AnalyticsCalculatorService>> analyticsCalculatorServiceProvider(
    "analyticsCalculatorServiceProvider", [](const Ref &ref) {
      return std::make_shared<AnalyticsCalculatorService>(ref.watch(appDatabaseProvider));
    });

// The Ref is taken by value and moved into the coroutine, whose frame then owns it across
// suspensions; a reference to the lambda's parameter would dangle after the first one.
const platform::state::FutureProvider<ComprehensiveAnalyticsData> comprehensiveAnalyticsProvider(
    "comprehensiveAnalyticsProvider", [](Ref ref) { return computeAnalytics(std::move(ref)); });

const platform::state::FutureProvider<std::vector<int>> availableAnalyticsYearsProvider(
    "availableAnalyticsYearsProvider", [](Ref ref) { return computeYears(std::move(ref)); });

}  // namespace sarvel
