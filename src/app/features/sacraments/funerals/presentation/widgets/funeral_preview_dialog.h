#pragma once

// One funeral entry shown read-only in the shared record preview, with the
// badge that sends an entry not yet synchronised to the back end at once.

#include <QDateTime>
#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "features/sacraments/funerals/domain/entities/funeral.h"

class QWidget;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class FuneralPreviewDialog {
 public:
  // Completes when the preview is closed; onEdit runs for "Edytuj pogrzeb".
  static QCoro::Task<> show(QWidget *context, platform::state::ProviderContainer &container, Funeral entry,
                            std::function<void()> onEdit);

  // Whole years from birth to death, "—" when the death comes first.
  static QString formatAge(const QDateTime &birth, const QDateTime &death);
  static QString title(const Funeral &f);
  static QString subtitle(const Funeral &f);
};

}  // namespace sarvel
