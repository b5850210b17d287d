#pragma once

// The filter dialog of the baptism register: baptism dates and the minister.

#include <optional>
#include <qcoro/qcorotask.h>

#include "features/sacraments/baptisms/presentation/providers/baptism_filter_params.h"

class QWidget;

namespace sarvel {

class BaptismFilterDialog {
 public:
  // The chosen filter, the empty one for "Wyczyść", or none when dismissed.
  static QCoro::Task<std::optional<BaptismFilterParams>> show(QWidget *context, std::optional<BaptismFilterParams> current);
};

}  // namespace sarvel
