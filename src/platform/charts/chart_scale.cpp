/*
 * Picks the top and grid step of a chart's value axis and writes its labels.
 */
#include "platform/charts/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace sarvel::platform::charts {

ChartScale chartScale(double largestValue) {
  const double largest = std::max(0.0, largestValue);
  ChartScale s;
  // The top stays above 0, so callers can divide by it. A largest value of 50 gives top 60 and
  // step 15; 5 gives top 6 and step 2.
  s.top = largest > 0 ? largest * 1.2 : 10;
  s.step = s.top > 10 ? s.top / 4 : 2;
  return s;
}

ChartScale chartScale(const std::vector<double> &values) {
  double largest = 0;
  for (double v : values) largest = std::max(largest, v);
  return chartScale(largest);
}

QString axisLabel(double value, double top, bool thousands, bool negativeEmpty) {
  if (value > top + 1e-9 || (negativeEmpty && value < 0)) return QString();
  if (!thousands) return QString::number(static_cast<long long>(std::trunc(value)));
  if (value >= 1000) return QString::number(value / 1000, 'f', 1) + QStringLiteral("k");
  return QString::number(static_cast<long long>(std::llround(value)));
}

}  // namespace sarvel::platform::charts
