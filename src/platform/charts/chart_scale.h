#pragma once

// The vertical scale shared by the axis charts: from 0 to the largest value
// and a fifth more (10 when nothing is above 0), grid lines every quarter
// of a top above 10, else every 2; and the texts of the left axis.

#include <QString>
#include <vector>

namespace sarvel::platform::charts {

struct ChartScale {
  double top = 10;
  double step = 2;
};

ChartScale chartScale(double largestValue);
ChartScale chartScale(const std::vector<double> &values);

// A left-axis label: empty above the top (and below 0 when negativeEmpty);
// with `thousands` 1000 or more as "1.5k", else rounded; without it cut.
QString axisLabel(double value, double top, bool thousands, bool negativeEmpty = false);

}  // namespace sarvel::platform::charts
