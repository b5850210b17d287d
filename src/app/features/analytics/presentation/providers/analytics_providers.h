#pragma once

// The analytics state of the provider container: the user's selection, the
// calculator of the open database, one computation of every figure for the
// current parish and selection, and the years the year selector offers.
// Both computations run again by themselves when their tables change, when
// a pull ends or a realtime change arrives; a newer run replaces an older one.

#include <memory>
#include <vector>

#include "features/analytics/domain/entities/analytics_models.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class AnalyticsCalculatorService;

class AnalyticsFilterNotifier : public platform::state::Notifier<AnalyticsFilter> {
 public:
  AnalyticsFilter build() override;
  void setTab(AnalyticsTab tab);
  void setShowAiInsights(bool show);
  void setPeriod(AnalyticsPeriodType period);
  void setYear(int year);
  // Adds a missing year (kept ascending); removes a present one unless it is the only one.
  void toggleComparisonYear(int year);
  // Stores the list as given.
  void setComparisonYears(std::vector<int> years);
};

// The initial selection for a given current year.
AnalyticsFilter initialAnalyticsFilter(int currentYear);

extern const platform::state::NotifierProvider<AnalyticsFilterNotifier> analyticsFilterNotifierProvider;
extern const platform::state::Provider<std::shared_ptr<AnalyticsCalculatorService>> analyticsCalculatorServiceProvider;
extern const platform::state::FutureProvider<ComprehensiveAnalyticsData> comprehensiveAnalyticsProvider;
extern const platform::state::FutureProvider<std::vector<int>> availableAnalyticsYearsProvider;

// The tables whose changes recompute the figures, and those of the years.
const QStringList &analyticsWatchedTables();
const QStringList &analyticsYearTables();

}  // namespace sarvel
