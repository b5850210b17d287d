#pragma once

// The four charts of the analytics screens on the chart layer: bars, a
// curved area line, a donut with its legend and the grouped bars of the
// multi-year comparison, with the analytics' scale, colour and label rules.

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "features/analytics/domain/entities/analytics_models.h"
#include "platform/charts/bar_chart_widget.h"
#include "platform/charts/donut_chart_widget.h"
#include "platform/charts/line_area_chart_widget.h"

namespace sarvel {

struct ChartDataPoint {
  QString label;
  double value = 0;
  bool operator==(const ChartDataPoint &) const = default;
};

struct PieSectionItem {
  QString label;
  double value = 0;
  QColor color;
};

class AnalyticsThemeColors {
 public:
  static QColor getColorForSacrament(const QString &label);
  static inline const QColor navy = QColor(0x10, 0x2C, 0x57);
  static inline const QColor gold = QColor(0xC5, 0xA0, 0x59);
  static inline const QColor deepBlue = QColor(0x1E, 0x3E, 0x6D);
  static inline const QColor slate = QColor(0x33, 0x41, 0x55);
  static inline const QColor green = QColor(0x16, 0xA3, 0x4A);
  static inline const QColor red = QColor(0xDC, 0x26, 0x26);
  static inline const QColor lightBlue = QColor(0x3B, 0x82, 0xC4);
};

// What an empty chart says, in the interface language.
QString analyticsEmptyPeriod();

// Whether the theme on show is the dark one (the views are built before they
// have a parent, so a widget's own palette cannot tell).
bool analyticsDark();

class InteractiveBarChart : public platform::charts::BarChartWidget {
  Q_OBJECT
 public:
  InteractiveBarChart(std::vector<ChartDataPoint> data, QColor color, std::optional<QColor> baseColor, QString unit,
                      QWidget *parent = nullptr);
  // The tooltip's value line: one decimal when not whole, then the unit.
  static QString valueLine(double value, const QString &unit);
};

class SmoothAreaLineChart : public platform::charts::LineAreaChartWidget {
  Q_OBJECT
 public:
  SmoothAreaLineChart(std::vector<ChartDataPoint> data, QColor color, QString unit, QWidget *parent = nullptr);
  // Two decimals when not whole, then the unit.
  static QString valueLine(double value, const QString &unit);
};

class LuxuryPieDonutChart : public platform::charts::DonutChartWidget {
  Q_OBJECT
 public:
  LuxuryPieDonutChart(std::vector<PieSectionItem> sections, std::optional<QString> centerValue,
                      std::optional<QString> centerLabel, QWidget *parent = nullptr);
};

class ComparisonGroupedBarChart : public platform::charts::BarChartWidget {
  Q_OBJECT
 public:
  explicit ComparisonGroupedBarChart(const ComparativeAnalyticsData &comparison, QWidget *parent = nullptr);
  static QColor yearColor(int position);
};

// Points of a monthly list and of a map, in their order.
std::vector<ChartDataPoint> monthlyPoints(const std::vector<MonthlyCount> &months);
std::vector<ChartDataPoint> monthlyPoints(const std::vector<MonthlyAmount> &months);
// A key the statistics keep in Polish (weekdays, "unknown", the multi-year
// rows and their units) in the interface language; any other key as it is.
QString analyticsKeyShown(const QString &key);
template <typename V>
std::vector<ChartDataPoint> mapPoints(const OrderedMap<QString, V> &map, bool shorten = false) {
  std::vector<ChartDataPoint> out;
  for (const auto &[key, value] : map)
    out.push_back({shorten ? analytics_format::shortLabel(key) : analyticsKeyShown(key), double(value)});
  return out;
}

}  // namespace sarvel
