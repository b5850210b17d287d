#pragma once

// One first communion shown read-only in the shared record preview.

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
  static QCoro::Task<> show(QWidget *context, platform::state::ProviderContainer &container, FirstCommunion entry,
                            std::function<void()> onEdit, std::function<void()> onPrint = {});
};

}  // namespace sarvel
