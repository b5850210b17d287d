#pragma once

// The demographic picture of the families register: households and people,
// households that need attention, the living and the deceased, the age and
// function structure and the growth of the register over twelve months.
// Computed on the database worker, again whenever either table changes.

#include <QDateTime>
#include <QString>
#include <vector>

#include "features/analytics/domain/entities/analytics_models.h"
#include "platform/state/provider_container.h"

namespace sarvel::platform::sql {
class Database;
}

namespace sarvel {

struct MonthlyGrowthData {
  QDateTime month;  // local midnight of the month's first day
  int familyCount = 0;
  bool operator==(const MonthlyGrowthData &) const = default;
};

struct FamilyAnalyticsData {
  int totalFamilies = 0;
  int totalMembers = 0;
  int familiesNeedingAttention = 0;
  OrderedMap<QString, int> ageDistribution;
  OrderedMap<QString, int> functionDistribution;
  int livingMembers = 0;
  int deceasedMembers = 0;
  std::vector<MonthlyGrowthData> monthlyGrowth;
  bool operator==(const FamilyAnalyticsData &) const = default;
};

// The figures of a parish on a day (the current local date-time of the caller).
QCoro::Task<FamilyAnalyticsData> computeFamilyAnalytics(std::shared_ptr<platform::sql::Database> database,
                                                        QString parishId, QDateTime now);
// The age bucket of a birth year in a current year (months and days ignored).
QString familyAgeBucket(int birthYear, int currentYear);

extern const platform::state::FutureProvider<FamilyAnalyticsData> familyAnalyticsProvider;

}  // namespace sarvel
