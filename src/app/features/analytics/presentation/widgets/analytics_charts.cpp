/*
 * Each chart class turns analytics data into a plain figure of labels, values, colours and texts,
 * and hands it to its chart-layer base with setFigure as the last step of the constructor. The
 * dark flag and the empty text are read once, during construction. Tooltip callbacks outlive the
 * constructor, so they capture their own copies of the data. The free functions prepare what goes
 * in: points from monthly lists and display texts for the Polish keys of the statistics.
 */
#include "features/analytics/presentation/widgets/analytics_charts.h"

#include <QHash>

#include <QPalette>
#include <algorithm>
#include <QWidget>

#include "core/theme/app_theme.h"
#include "core/widgets/visuals/sacrament_visuals.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

// The order is a contract: the position of a name here is the series number used by the counting
// switch, the group colours and the tooltip of the comparison chart.
QStringList comparisonSeries() {
  return {QCoreApplication::translate("AnalyticsCharts", "Chrzty"), QCoreApplication::translate("AnalyticsCharts", "Śluby"),
          QCoreApplication::translate("AnalyticsCharts", "Pogrzeby"), QCoreApplication::translate("AnalyticsCharts", "Bierzmowania")};
}

// Trimming removes the space left behind by an empty unit, so "12" with no unit stays "12".
QString withUnit(const QString &value, const QString &unit) { return (value + QLatin1Char(' ') + unit).trimmed(); }

}  // namespace

bool analyticsDark() { return currentTheme().isDark(); }

// Matching is by lower-case word stems, so inflected and longer labels hit too: "Suma Ofiar i
// Wpływów" contains "ofiar" and becomes gold. New stems must be written in lower case. Gold is
// tested before navy, so a label with stems of both groups is gold; labels without a match go to
// the general sacrament colours unchanged.
QColor AnalyticsThemeColors::getColorForSacrament(const QString &label) {
  const QString l = label.toLower();
  for (const char *w : {"ofiar", "wpłat", "taca", "finan"})
    if (l.contains(QString::fromUtf8(w))) return gold;
  for (const char *w : {"kampan", "market", "newslett", "ogłoszen"})
    if (l.contains(QString::fromUtf8(w))) return navy;
  return SacramentVisuals::getColor(label);
}

QString InteractiveBarChart::valueLine(double value, const QString &unit) {
  return withUnit(analytics_format::compact(value, 1), unit);
}

QString SmoothAreaLineChart::valueLine(double value, const QString &unit) {
  return withUnit(analytics_format::compact(value, 2), unit);
}

InteractiveBarChart::InteractiveBarChart(std::vector<ChartDataPoint> data, QColor color,
                                         std::optional<QColor> baseColor, QString unit, QWidget *parent)
    : BarChartWidget(parent) {
  setObjectName(QStringLiteral("interactiveBarChart"));
  platform::charts::BarChartFigure figure;
  for (const ChartDataPoint &p : data) {
    figure.groupLabels << p.label;
    // Each point becomes a group of its own with a single bar, which is why the tooltip below
    // ignores the bar index and looks up the data by group.
    figure.values.push_back({p.value});
  }
  figure.barColors = {color};
  // Without a base colour the figure keeps its own default.
  if (baseColor) figure.baseColor = *baseColor;
  figure.emptyText = analyticsEmptyPeriod();
  figure.dark = analyticsDark();
  figure.tooltip = [data, unit](int group, int) {
    return std::pair<QString, QString>(data[group].label, valueLine(data[group].value, unit));
  };
  setFigure(std::move(figure));
}

SmoothAreaLineChart::SmoothAreaLineChart(std::vector<ChartDataPoint> data, QColor color, QString unit,
                                         QWidget *parent)
    : LineAreaChartWidget(parent) {
  setObjectName(QStringLiteral("smoothAreaLineChart"));
  platform::charts::LineChartFigure figure;
  for (const ChartDataPoint &p : data) {
    figure.labels << p.label;
    figure.values.push_back(p.value);
  }
  figure.color = color;
  figure.emptyText = analyticsEmptyPeriod();
  figure.dark = analyticsDark();
  // An index past the last point yields an empty text instead of reading beyond the data.
  figure.valueText = [data, unit](int index) {
    return index < int(data.size()) ? valueLine(data[index].value, unit) : QString();
  };
  setFigure(std::move(figure));
}

LuxuryPieDonutChart::LuxuryPieDonutChart(std::vector<PieSectionItem> sections, std::optional<QString> centerValue,
                                         std::optional<QString> centerLabel, QWidget *parent)
    : DonutChartWidget(parent) {
  setObjectName(QStringLiteral("luxuryPieDonutChart"));
  platform::charts::DonutChartFigure figure;
  for (const PieSectionItem &s : sections) figure.sections.push_back({s.label, s.value, s.color});
  figure.centerValue = std::move(centerValue);
  figure.centerLabel = std::move(centerLabel);
  figure.emptyText = analyticsEmptyPeriod();
  figure.dark = analyticsDark();
  setFigure(std::move(figure));
}

QColor ComparisonGroupedBarChart::yearColor(int position) {
  static const QColor palette[6] = {AnalyticsThemeColors::navy, AnalyticsThemeColors::navy, AnalyticsThemeColors::gold,
                                    AnalyticsThemeColors::gold, AnalyticsThemeColors::gold,
                                    AnalyticsThemeColors::deepBlue};
  // The double modulo keeps the index within 0 to 5 for any position, since % keeps the sign in
  // C++: -1 gives -1, then 5, then 5. Position 6 wraps to 0, so the seventh year takes the first
  // colour again.
  return palette[((position % 6) + 6) % 6];
}

ComparisonGroupedBarChart::ComparisonGroupedBarChart(const ComparativeAnalyticsData &comparison, QWidget *parent)
    : BarChartWidget(parent) {
  setObjectName(QStringLiteral("comparisonGroupedBarChart"));
  platform::charts::BarChartFigure figure;
  figure.grouped = true;
  figure.thousandsLabels = false;
  figure.leftAxisWidth = 36;
  figure.emptyText = QCoreApplication::translate("AnalyticsCharts", "Brak danych do porównania");
  figure.dark = analyticsDark();
  // With no snapshots the figure gets no groups, bars, legend or tooltip, only the empty text set
  // above.
  if (!comparison.snapshots.empty()) {
    std::vector<YearMetricSnapshot> perYear;
    // One pass fills the snapshots, bar colours and legend in the order of comparison.years, so
    // the same index means the same year in all three. The tooltip relies on this when it reads
    // years[bar].
    for (int i = 0; i < int(comparison.years.size()); ++i) {
      const int year = comparison.years[i];
      auto it = std::find_if(comparison.snapshots.begin(), comparison.snapshots.end(),
                             [year](const YearMetricSnapshot &s) { return s.year == year; });
      perYear.push_back(it != comparison.snapshots.end() ? *it : comparison.snapshots.front());
      figure.barColors.push_back(yearColor(i));
      figure.legend.emplace_back(yearColor(i), QCoreApplication::translate("AnalyticsCharts", "Rok %1").arg(QString::number(year)));
    }
    figure.groupLabels = comparisonSeries();
    figure.groupColors = {AnalyticsThemeColors::navy, AnalyticsThemeColors::deepBlue, AnalyticsThemeColors::slate,
                        AnalyticsThemeColors::gold};
    const auto count = [](const YearMetricSnapshot &s, int series) {
      switch (series) {
        case 0: return double(s.baptismsCount);
        case 1: return double(s.marriagesCount);
        case 2: return double(s.funeralsCount);
        default: return double(s.confirmationsCount);
      }
    };
    // This turns the data from per year to per series: values[series][year]. Years {2023, 2024}
    // give four groups of two bars, the first holding the baptisms of 2023 and then of 2024.
    for (int series = 0; series < 4; ++series) {
      std::vector<double> bars;
      for (const YearMetricSnapshot &s : perYear) bars.push_back(count(s, series));
      figure.values.push_back(bars);
    }
    const std::vector<int> years = comparison.years;
    // The copy is taken after the loop has filled the values and before the figure is moved away;
    // the callback cannot refer to the local figure, which ends with the constructor.
    const auto values = figure.values;
    const QStringList series = comparisonSeries();
    figure.tooltip = [years, values, series](int group, int bar) {
      // Both placeholders are filled in one call, so a percent sign in a series name is not taken
      // for a placeholder. The closing bracket is added outside the translated text, giving for
      // example "Chrzty (Rok 2024)".
      return std::pair<QString, QString>(QCoreApplication::translate("AnalyticsCharts", "%1 (Rok %2").arg(series[group], QString::number(years[bar])) + QStringLiteral(")"),
                                         QCoreApplication::translate("AnalyticsCharts", "%1 aktów").arg(analytics_format::cut(values[group][bar])));
    };
  }
  setFigure(std::move(figure));
}

QString analyticsEmptyPeriod() {
  return QCoreApplication::translate("AnalyticsCharts", "Brak danych w wybranym okresie");
}

// QT_TRANSLATE_NOOP only marks a text for extraction and leaves it as it is, so the table holds
// source texts, not translations. The static table therefore does not freeze a language; the text
// is picked at each call, on the last line. A new fixed key of the statistics needs a row here for
// its text to be collected under the "DescribedTexts" context.
QString analyticsKeyShown(const QString &key) {
  static const QHash<QString, QString> shown = {
      {QStringLiteral("Pon"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Pon"))},
      {QStringLiteral("Wt"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Wt"))},
      {QStringLiteral("Śr"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Śr"))},
      {QStringLiteral("Czw"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Czw"))},
      {QStringLiteral("Pt"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Pt"))},
      {QStringLiteral("Sob"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Sob"))},
      {QStringLiteral("Niedz"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Niedz"))},
      {QStringLiteral("Nieznany"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Nieznany"))},
      {QStringLiteral("Liczba Chrztów"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Liczba Chrztów"))},
      {QStringLiteral("Liczba Ślubów"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Liczba Ślubów"))},
      {QStringLiteral("Liczba Pogrzebów"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Liczba Pogrzebów"))},
      {QStringLiteral("Liczba Bierzmowań"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Liczba Bierzmowań"))},
      {QStringLiteral("Przyrost Naturalny Parafii"),
       QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Przyrost Naturalny Parafii"))},
      {QStringLiteral("Zamówione Intencje Mszalne"),
       QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Zamówione Intencje Mszalne"))},
      {QStringLiteral("Suma Ofiar i Wpływów"),
       QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Suma Ofiar i Wpływów"))},
      {QStringLiteral("aktów"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "aktów"))},
      {QStringLiteral("osób"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "osób"))},
      {QStringLiteral("bilans"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "bilans"))},
      {QStringLiteral("intencji"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "intencji"))},
  };
  // The key doubles as the default value, so names that come from the data, without a row in the
  // table, pass through the lookup instead of turning into an empty string.
  return pickDescribed(shown.value(key, key));
}

// The list order is the order on the axis; nothing is sorted and no absent month is filled in. An
// empty list gives no points.
std::vector<ChartDataPoint> monthlyPoints(const std::vector<MonthlyCount> &months) {
  std::vector<ChartDataPoint> out;
  for (const MonthlyCount &m : months) out.push_back({m.monthShortName(), double(m.count)});
  return out;
}

// Amounts go in unrounded; shortening them is left to the chart's valueLine.
std::vector<ChartDataPoint> monthlyPoints(const std::vector<MonthlyAmount> &months) {
  std::vector<ChartDataPoint> out;
  for (const MonthlyAmount &m : months) out.push_back({monthShortName(m.month), m.amount});
  return out;
}

}  // namespace sarvel
