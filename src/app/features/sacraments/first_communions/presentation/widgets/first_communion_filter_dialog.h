#pragma once

// The filter dialog of the first communion list: a range of communion dates,
// a school, a class and a celebrant, given back to the page.

#include <optional>
#include <qcoro/qcorotask.h>

#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"

class QWidget;

namespace sarvel {

class FirstCommunionFilterDialog {
 public:
  static QCoro::Task<std::optional<FirstCommunionFilterParams>> show(QWidget *context,
                                                                     std::optional<FirstCommunionFilterParams> current);
};

}  // namespace sarvel
