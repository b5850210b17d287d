#pragma once

// The filter dialog of the confirmation list: a range of dates and part of
// the minister's name, given back to the page.

#include <optional>
#include <qcoro/qcorotask.h>

#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"

class QWidget;

namespace sarvel {

class ConfirmationFilterDialog {
 public:
  // The chosen filter ("Wyczyść" gives one with every field absent), or none when dismissed.
  static QCoro::Task<std::optional<ConfirmationFilterParams>> show(QWidget *context,
                                                                   std::optional<ConfirmationFilterParams> current);
};

}  // namespace sarvel
