#pragma once

// One confirmation shown read-only in the shared record preview, with the
// badge that sends an entry not yet synchronised to the back end at once.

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
  // The full name, or "Akt Bierzmowania" when there is none.
  static QString title(const Confirmation &e);
  static QString subtitle(const Confirmation &e);
};

}  // namespace sarvel
