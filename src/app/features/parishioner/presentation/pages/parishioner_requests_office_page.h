#pragma once

// The parish office's list of what parishioners asked for (Mass intentions
// and certificates), newest first, with the office's answer to each.

#include <QSet>
#include <QWidget>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/parishioner/domain/services/parishioner_request_service.h"
#include "platform/state/provider_container.h"

class QLabel;
class QVBoxLayout;

namespace sarvel {

class ParishionerRequestsOfficePage : public QWidget {
  Q_OBJECT
 public:
  explicit ParishionerRequestsOfficePage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  QCoro::Task<> reload();
  QCoro::Task<> answer(QString id, QString status);
  const std::vector<StoredParishionerRequest> &requests() const { return requests_; }
  const QString &lastNotice() const { return lastNotice_; }
  bool loaded() const { return loaded_; }

 private:
  void rebuild();
  void notify(bool success, const QString &text);
  void showAnswering();

  platform::state::ProviderContainer &container_;
  QVBoxLayout *list_ = nullptr;
  QLabel *heading_ = nullptr;
  std::vector<StoredParishionerRequest> requests_;
  QString error_;
  QString lastNotice_;
  // Requests whose answer is on its way: their buttons stay off until the
  // list shows the answer, so one request cannot be answered twice.
  QSet<QString> answering_;
  bool loaded_ = false;
};

}  // namespace sarvel
