#pragma once

// One first communion shown read-only in the shared record preview, with the
// badge that sends an entry not yet synchronised to the back end at once.

#include <functional>
#include <qcoro/qcorotask.h>

#include "features/sacraments/first_communions/domain/entities/first_communion.h"

class QWidget;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class FirstCommunionPreviewDialog {
 public:
  // Completes when the preview is closed; without onPrint there is no memento button.
  static QCoro::Task<> show(QWidget *context, platform::state::ProviderContainer &container, FirstCommunion entry,
                            std::function<void()> onEdit, std::function<void()> onPrint = {});
  // The child's name, or "Akt I Komunii Świętej" when there is none.
  static QString title(const FirstCommunion &e);
  static QString subtitle(const FirstCommunion &e);
  // The school badge's text, empty when there is no school.
  static QString schoolBadge(const FirstCommunion &e);
  // "Szkoła i klasa": the school with ", kl. " and the class; empty when there is no school.
  static QString schoolAndClass(const FirstCommunion &e);
};

}  // namespace sarvel
