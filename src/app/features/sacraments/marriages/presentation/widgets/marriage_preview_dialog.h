#pragma once

// One marriage shown read-only in the shared record preview, with the badge
// that sends an entry not yet synchronised to the back end at once.

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "features/sacraments/marriages/domain/entities/marriage_with_spouses.h"

class QWidget;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class MarriagePreviewDialog {
 public:
  // Completes when the preview is closed; onEdit runs for "Edytuj małżeństwo".
  static QCoro::Task<> show(QWidget *context, platform::state::ProviderContainer &container, Marriage record,
                            std::function<void()> onEdit);
  static QCoro::Task<> withSpouses(QWidget *context, platform::state::ProviderContainer &container,
                                   MarriageWithSpouses row, std::function<void()> onEdit);

  static QString title(const Marriage &m);
  static QString subtitle(const Marriage &m);
  static QString bannsText(const Marriage &m);
};

}  // namespace sarvel
