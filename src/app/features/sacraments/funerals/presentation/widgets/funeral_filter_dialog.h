#pragma once

// The filter dialog of the funeral register: funeral dates and the priest.

#include <optional>
#include <qcoro/qcorotask.h>

#include "features/sacraments/funerals/presentation/providers/funeral_filter_params.h"

class QWidget;

namespace sarvel {

class FuneralFilterDialog {
 public:
  // The chosen filter, the empty one for "Wyczyść", or none when dismissed.
  static QCoro::Task<std::optional<FuneralFilterParams>> show(QWidget *context, std::optional<FuneralFilterParams> current);
  // The picked days as the list compares them: from the first day's midnight
  // to the last instant of the end day.
  static FuneralFilterParams paramsOf(const std::optional<QDate> &from, const std::optional<QDate> &to,
                                      const std::optional<QString> &priest);
};

}  // namespace sarvel
