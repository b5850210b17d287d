#pragma once

// One confirmation shown read-only in the shared record preview.

#include <functional>
#include <qcoro/qcorotask.h>

#include "features/sacraments/confirmations/domain/entities/confirmation.h"

class QWidget;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class ConfirmationPreviewDialog {
 public:
  // Completes when the preview is closed; onEdit runs for "Edytuj bierzmowanie".
  static QCoro::Task<> show(QWidget *context, platform::state::ProviderContainer &container, Confirmation entry,
                            std::function<void()> onEdit);
  static QString title(const Confirmation &e);
};

}  // namespace sarvel
