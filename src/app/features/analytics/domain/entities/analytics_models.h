#pragma once

// The vocabulary of the parish statistics: the user's selection, the records
// one computation produces and the number formats every screen and export
// shares. Records are plain values; maps keep the order their keys were
// added in, which is the order the tabs, charts and exports show.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace sarvel {

// A map that keeps its keys in insertion order.
template <typename K, typename V>
class OrderedMap {
 public:
  OrderedMap() = default;
  OrderedMap(std::initializer_list<K> keys, V zero) {
    for (const K &k : keys) entries_.emplace_back(k, zero);
  }
  V value(const K &key, V fallback = V()) const {
    for (const auto &e : entries_)
      if (e.first == key) return e.second;
    return fallback;
  }
  bool contains(const K &key) const {
    for (const auto &e : entries_)
      if (e.first == key) return true;
    return false;
  }
  // Adds to the key's value, appending the key on first use.
  void add(const K &key, V delta) {
    for (auto &e : entries_)
      if (e.first == key) {
        e.second += delta;
        return;
      }
    entries_.emplace_back(key, delta);
  }
  void set(const K &key, V value) {
    for (auto &e : entries_)
      if (e.first == key) {
        e.second = value;
        return;
      }
    entries_.emplace_back(key, value);
  }
  bool isEmpty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const OrderedMap &) const = default;

 private:
  std::vector<std::pair<K, V>> entries_;
};

enum class AnalyticsPeriodType {
  fullYear,
  q1,
  q2,
  q3,
  q4,
  january,
  february,
  march,
  april,
  may,
  june,
  july,
  august,
  september,
  october,
  november,
  december
};
// The month value of a calendar month 1 to 12.
AnalyticsPeriodType monthPeriod(int month);

enum class AnalyticsChartVisualType { bar, line, pie };
enum class AnalyticsMetricUnit { absolute };
enum class AnalyticsTab { overview, sacraments, families, intentions, offerings, campaigns, multiYear };
enum class AiInsightType { positiveTrend, negativeTrend, anomaly, pastoralRecommendation, opportunity };

struct AnalyticsFilter {
  int selectedYear = 0;
  std::vector<int> comparisonYears;
  AnalyticsPeriodType periodType = AnalyticsPeriodType::fullYear;
  AnalyticsChartVisualType chartType = AnalyticsChartVisualType::bar;
  AnalyticsMetricUnit metricUnit = AnalyticsMetricUnit::absolute;
  AnalyticsTab activeTab = AnalyticsTab::overview;
  bool showAiInsights = true;

  struct Changes {
    std::optional<AnalyticsTab> activeTab;
    std::optional<std::vector<int>> comparisonYears;
    std::optional<AnalyticsPeriodType> periodType;
    std::optional<int> selectedYear;
    std::optional<bool> showAiInsights;
  };
  AnalyticsFilter copyWith(const Changes &changes) const;
  bool operator==(const AnalyticsFilter &) const = default;
};

struct MonthlyCount {
  int month = 0;
  int count = 0;
  QString monthShortName() const;
  bool operator==(const MonthlyCount &) const = default;
};

struct MonthlyAmount {
  int month = 0;
  double amount = 0;
  bool operator==(const MonthlyAmount &) const = default;
};

// The Polish short name of a month 1 to 12, else the number.
QString monthShortName(int month);

struct SacramentAnalyticsData {
  int year = 0;
  int baptismsCount = 0;
  int boysCount = 0;
  int girlsCount = 0;
  int infantBaptismsCount = 0;
  int childBaptismsCount = 0;
  int adultBaptismsCount = 0;
  std::vector<MonthlyCount> baptismsByMonth;
  int confirmationsCount = 0;
  std::vector<MonthlyCount> confirmationsByMonth;
  int marriagesCount = 0;
  int concordatMarriagesCount = 0;
  int canonicalMarriagesCount = 0;
  int dispensationMarriagesCount = 0;
  double averageGroomAge = 0;
  double averageBrideAge = 0;
  std::vector<MonthlyCount> marriagesByMonth;
  int funeralsCount = 0;
  int childFuneralsCount = 0;
  int adultFuneralsCount = 0;
  int seniorFuneralsCount = 0;
  int funeralsWithSacramentsCount = 0;
  std::vector<MonthlyCount> funeralsByMonth;
  std::optional<int> previousBaptismsCount;
  std::optional<int> previousMarriagesCount;
  std::optional<int> previousFuneralsCount;
  std::optional<int> previousConfirmationsCount;

  double sacramentCoveragePercent() const;
  bool operator==(const SacramentAnalyticsData &) const = default;
};

struct IntentionAnalyticsData {
  int year = 0;
  int intentionsCount = 0;
  int celebratedCount = 0;
  int pendingCount = 0;
  double totalStipends = 0;
  double averageStipend = 0;
  OrderedMap<QString, int> byCategory;
  OrderedMap<QString, int> byPriest;
  OrderedMap<QString, int> byWeekday;
  std::vector<MonthlyCount> byMonth;

  double fulfillmentRatePercent() const;
  bool operator==(const IntentionAnalyticsData &) const = default;
};

struct OfferingAnalyticsData {
  int year = 0;
  double totalAmount = 0;
  int offeringsCount = 0;
  double averageAmount = 0;
  std::optional<double> previousPeriodTotal;
  OrderedMap<QString, double> byCategory;
  OrderedMap<QString, double> byPaymentMethod;
  std::vector<MonthlyAmount> byMonth;

  std::optional<double> yoyGrowthPercent() const;
  bool operator==(const OfferingAnalyticsData &) const = default;
};

struct FundraisingCampaignItem {
  QString id;
  QString title;
  double goalAmount = 0;
  double currentAmount = 0;
  int donorsCount = 0;
  QString status;
  QDateTime createdAt;
  bool operator==(const FundraisingCampaignItem &) const = default;
};

struct CampaignAnalyticsData {
  int campaignsCount = 0;
  int activeCount = 0;
  int completedCount = 0;
  int totalRecipients = 0;
  double averageOpenRatePercent = 0;
  double averageClickRatePercent = 0;
  double totalCollected = 0;
  double totalGoal = 0;
  int totalDonors = 0;
  std::vector<FundraisingCampaignItem> fundraisingCampaigns;
  OrderedMap<QString, int> campaignsByType;

  double overallFundraisingProgressPercent() const;
  bool operator==(const CampaignAnalyticsData &) const = default;
};

struct StreetStat {
  QString street;
  int familiesCount = 0;
  int residentsCount = 0;
  bool operator==(const StreetStat &) const = default;
};

struct FamilyDemographicAnalyticsData {
  int familiesCount = 0;
  int membersCount = 0;
  int livingMembersCount = 0;
  int deceasedMembersCount = 0;
  int attentionFamiliesCount = 0;
  OrderedMap<QString, int> ageGroups;
  OrderedMap<QString, int> householdSizes;
  OrderedMap<QString, int> familyRoles;
  std::vector<StreetStat> topStreets;
  bool operator==(const FamilyDemographicAnalyticsData &) const = default;
};

struct YearMetricSnapshot {
  int year = 0;
  int baptismsCount = 0;
  int marriagesCount = 0;
  int funeralsCount = 0;
  int confirmationsCount = 0;
  int intentionsCount = 0;
  double offeringsTotal = 0;
  bool operator==(const YearMetricSnapshot &) const = default;
};

struct MetricComparisonRow {
  QString label;
  QString unit;
  OrderedMap<int, double> valuesByYear;
  OrderedMap<int, std::optional<double>> changePercentByYear;
  bool operator==(const MetricComparisonRow &) const = default;
};

struct ComparativeAnalyticsData {
  std::vector<int> years;
  int baseYear = 0;
  std::vector<YearMetricSnapshot> snapshots;
  std::vector<MetricComparisonRow> rows;
  bool operator==(const ComparativeAnalyticsData &) const = default;
};

struct AiInsightItem {
  QString id;
  QString title;
  QString description;
  QString category;
  AiInsightType type = AiInsightType::positiveTrend;
  int priority = 0;
  QString recommendation;
  QString metricValue;
  bool operator==(const AiInsightItem &) const = default;
};

struct ComprehensiveAnalyticsData {
  AnalyticsFilter filter;
  std::vector<int> availableYears;
  SacramentAnalyticsData sacraments;
  FamilyDemographicAnalyticsData demographics;
  IntentionAnalyticsData intentions;
  OfferingAnalyticsData offerings;
  CampaignAnalyticsData campaigns;
  ComparativeAnalyticsData comparison;
  std::vector<AiInsightItem> insights;
  QDateTime generatedAt;
  bool operator==(const ComprehensiveAnalyticsData &) const = default;
};

// Number formats of the analytics: a point as the decimal separator, no
// grouping, a fixed number of decimals rounding half away from zero.
namespace analytics_format {
double roundTo(double value, int decimals);
QString fixed(double value, int decimals);
// Rounded to a whole number, as text.
QString whole(double value);
// Cut to its whole part, as text.
QString cut(double value);
// One decimal when not whole, none when whole (the charts' value text).
QString compact(double value, int decimalsWhenFractional = 1);
// "+12% r/r" / "-20% r/r" of a count against a previous one.
QString changeText(double change);
// "dd.MM.yyyy HH:mm" in local time.
QString stamp(const QDateTime &time);
// A name cut to its first 10 characters and ".." when longer than 12.
QString shortLabel(const QString &text);
}  // namespace analytics_format

}  // namespace sarvel
