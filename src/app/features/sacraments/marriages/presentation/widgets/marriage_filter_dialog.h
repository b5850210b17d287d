#pragma once

// The filter dialog of the marriage register: marriage dates, a spouse's
// surname and the act number.

#include <optional>
#include <qcoro/qcorotask.h>

#include "features/sacraments/marriages/presentation/providers/marriage_filter_params.h"

class QWidget;

namespace sarvel {

class MarriageFilterDialog {
 public:
  // The chosen filter, the empty one for "Wyczyść", or none when dismissed.
  static QCoro::Task<std::optional<MarriageFilterParams>> show(QWidget *context,
                                                               std::optional<MarriageFilterParams> current);
};

}  // namespace sarvel
