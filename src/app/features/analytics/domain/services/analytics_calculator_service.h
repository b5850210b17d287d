#pragma once

// Every figure of the parish statistics, read from the local database. The
// queries and the counting of one call run together on the database worker,
// so a computation never holds the interface thread; nothing is cached.

#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>
#include <utility>
#include <vector>

#include "features/analytics/domain/entities/analytics_models.h"
#include "features/marketing/domain/entities/marketing_campaign.h"

namespace sarvel::platform::sql {
class Database;
}

namespace sarvel {

class AnalyticsCalculatorService {
 public:
  explicit AnalyticsCalculatorService(std::shared_ptr<platform::sql::Database> database);

  QCoro::Task<SacramentAnalyticsData> calculateSacramentStats(QString parishId, int year,
                                                              AnalyticsPeriodType period = AnalyticsPeriodType::fullYear);
  QCoro::Task<IntentionAnalyticsData> calculateIntentionStats(QString parishId, int year,
                                                              AnalyticsPeriodType period = AnalyticsPeriodType::fullYear);
  QCoro::Task<OfferingAnalyticsData> calculateOfferingStats(QString parishId, int year,
                                                            AnalyticsPeriodType period = AnalyticsPeriodType::fullYear);
  static CampaignAnalyticsData calculateCampaignStats(const std::vector<MarketingCampaign> &campaigns);
  QCoro::Task<FamilyDemographicAnalyticsData> calculateDemographicStats(QString parishId);
  // Never fails: a read error ends the reading with the years found so far.
  QCoro::Task<std::vector<int>> getAvailableYears(QString parishId);
  QCoro::Task<ComparativeAnalyticsData> calculateMultiYearComparison(QString parishId, std::vector<int> years);

  // Local start and end (both included) of a period of a year.
  static std::pair<QDateTime, QDateTime> resolveDateRange(int year, AnalyticsPeriodType period);
  static std::pair<QDateTime, QDateTime> resolvePreviousDateRange(int year, AnalyticsPeriodType period);
  static MetricComparisonRow createComparisonRow(const std::function<double(const YearMetricSnapshot &)> &value,
                                                 const QString &label, const std::vector<YearMetricSnapshot> &snapshots,
                                                 const QString &unit, double base);

  const std::shared_ptr<platform::sql::Database> &database() const { return database_; }

 private:
  std::shared_ptr<platform::sql::Database> database_;
};

// The classification rules of the statistics, one text in, one key out.
namespace analytics_rules {
bool isGirlName(const QString &firstName);
QString marriageForm(const QString &notes, const QString &place);  // "dispensation", "canonical", "concordat"
QString intentionCategory(const QString &typeName, const QString &description);
QString offeringCategory(const QString &categoryName, const QString &description, bool hasIntention,
                         bool hasCampaign);
QString paymentMethod(const QString &method);
QString familyRole(const QString &function, const QString &memberRole);
QString ageGroup(int age);
QString householdSize(int members);
// Whole years from birth to the day, 0 for a birth after it.
int ageOn(const QDate &birth, const QDate &day);
}  // namespace analytics_rules

}  // namespace sarvel
