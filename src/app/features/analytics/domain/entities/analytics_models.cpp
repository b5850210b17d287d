/*
 * Gives the analytics records their behaviour: copying a filter with changes, mapping months to
 * period values and labels, deriving percentages from stored counts and sums, and writing numbers
 * as text. The percentages are computed from the record's current fields on every call, so no
 * cached result can go stale. Text that needs rounding passes through fixed and then roundTo,
 * which gives callers one shared rounding rule.
 */
#include "features/analytics/domain/entities/analytics_models.h"

#include "l10n/generated/app_localizations.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace sarvel {

// Relies on the month enumerators being consecutive and in calendar order: january has the value
// 5, so month 3 gives 5 + 3 - 1 = 7, march. Out-of-range months are clamped, 0 to january and 13
// to december.
AnalyticsPeriodType monthPeriod(int month) {
  return static_cast<AnalyticsPeriodType>(static_cast<int>(AnalyticsPeriodType::january) + std::clamp(month, 1, 12) - 1);
}

AnalyticsFilter AnalyticsFilter::copyWith(const Changes &changes) const {
  AnalyticsFilter next = *this;
  if (changes.activeTab) next.activeTab = *changes.activeTab;
  if (changes.comparisonYears) next.comparisonYears = *changes.comparisonYears;
  if (changes.periodType) next.periodType = *changes.periodType;
  if (changes.selectedYear) next.selectedYear = *changes.selectedYear;
  if (changes.showAiInsights) next.showAiInsights = *changes.showAiInsights;
  // Both are reset on every copy, whatever this filter held, and Changes has no field for them.
  next.chartType = AnalyticsChartVisualType::bar;
  next.metricUnit = AnalyticsMetricUnit::absolute;
  return next;
}

QString monthShortName(int month) {
  // Built on each call, so the labels follow the translator installed at that moment.
  const QStringList names = {QCoreApplication::translate("AnalyticsModels", "Sty"), QCoreApplication::translate("AnalyticsModels", "Lut"), QCoreApplication::translate("AnalyticsModels", "Mar"),
                             QCoreApplication::translate("AnalyticsModels", "Kwi"), QCoreApplication::translate("AnalyticsModels", "Maj"), QCoreApplication::translate("AnalyticsModels", "Cze"),
                             QCoreApplication::translate("AnalyticsModels", "Lip"), QCoreApplication::translate("AnalyticsModels", "Sie"), QCoreApplication::translate("AnalyticsModels", "Wrz"),
                             QCoreApplication::translate("AnalyticsModels", "Paź"), QCoreApplication::translate("AnalyticsModels", "Lis"), QCoreApplication::translate("AnalyticsModels", "Gru")};
  if (month >= 1 && month <= 12) return names.at(month - 1);
  return QString::number(month);
}

QString MonthlyCount::monthShortName() const { return sarvel::monthShortName(month); }

double SacramentAnalyticsData::sacramentCoveragePercent() const {
  if (funeralsCount < 1) return 0;
  return std::clamp(double(funeralsWithSacramentsCount) / funeralsCount * 100.0, 0.0, 100.0);
}

double IntentionAnalyticsData::fulfillmentRatePercent() const {
  if (intentionsCount < 1) return 0;
  return std::clamp(double(celebratedCount) / intentionsCount * 100.0, 0.0, 100.0);
}

std::optional<double> OfferingAnalyticsData::yoyGrowthPercent() const {
  // Without a previous total, or with one of zero, there is no base to divide by. From 200 to 250
  // gives 25.
  if (!previousPeriodTotal || *previousPeriodTotal == 0) return std::nullopt;
  return (totalAmount - *previousPeriodTotal) / *previousPeriodTotal * 100.0;
}

double CampaignAnalyticsData::overallFundraisingProgressPercent() const {
  if (!(totalGoal > 0)) return 0;
  // Capped, so a goal that was exceeded reads as exactly 100.
  return std::clamp(totalCollected / totalGoal * 100.0, 0.0, 100.0);
}

namespace analytics_format {

double roundTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // std::round rounds halves away from zero; the nudge keeps a decimal
  // half such as 2.675 (stored as 2.67499...) on its written side.
  const double scaled = value * scale;
  // The nudge grows with the value, since the floating-point error does too.
  const double nudged = scaled + (scaled >= 0 ? 1e-9 : -1e-9) * std::max(1.0, std::fabs(scaled));
  return std::round(nudged) / scale;
}

QString fixed(double value, int decimals) {
  QString text = QString::number(roundTo(value, decimals), 'f', decimals);
  // A small negative value keeps its sign when it rounds to zero (-0.4 is "-0").
  if (value < 0 && !text.startsWith(QLatin1Char('-'))) text.prepend(QLatin1Char('-'));
  return text;
}

QString whole(double value) { return fixed(value, 0); }

QString cut(double value) { return QString::number(static_cast<qint64>(std::trunc(value))); }

QString compact(double value, int decimalsWhenFractional) {
  if (value == std::floor(value)) return QString::number(static_cast<qint64>(value));
  return fixed(value, decimalsWhenFractional);
}

QString changeText(double change) {
  return (change >= 0 ? QStringLiteral("+") : QString()) + whole(change) + QStringLiteral("% r/r");
}

QString stamp(const QDateTime &time) { return time.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")); }

// A text of 13 characters becomes 10 plus two dots, so the result never exceeds 12.
QString shortLabel(const QString &text) { return text.size() > 12 ? text.left(10) + QStringLiteral("..") : text; }

}  // namespace analytics_format

}  // namespace sarvel
