#pragma once

// One baptism shown read-only in the shared record preview, with the badge
// that sends a record not yet synchronised to the back end at once.

#include <QPointer>
#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/sacraments/baptisms/domain/entities/baptism.h"

class QWidget;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class RecordBadgePill;

class BaptismPreviewDialog {
 public:
  // Completes when the preview is closed; onEdit runs for "Edytuj chrzest".
  static QCoro::Task<> show(QWidget *context, platform::state::ProviderContainer &container, Baptism record,
                            std::function<void()> onEdit);

  static QString formatParentsConnection(ParentsConnectionType value, const std::optional<QString> &other);
  static QString title(const Baptism &b);
  static QString subtitle(const Baptism &b);
  static QString ageAndReligion(const std::optional<int> &age, const QString &religion);
  static QString motherName(const Baptism &b);
  static QString ministerText(const Baptism &b);
};

}  // namespace sarvel
