#pragma once

// The parishioner's Mass intentions and certificate requests, both sent to
// the parish office as requests through the back end. Both lists live only
// as long as the page.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/parishioner/domain/services/parishioner_request_service.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;

namespace sarvel {

namespace platform::state {
class ProviderContainer;
}
class ModalRoute;

class ParishionerIntentionsAndSacramentsPage : public QWidget {
  Q_OBJECT
 public:
  struct IntentionEntry {
    QString dateText;
    QString intentionText;
    QString statusText;
    bool isConfirmed = false;
  };
  struct CertificateEntry {
    QString id;
    QString type;
    QString candidateName;
    QString status;
    QString date;
  };
  // Opens the intention request; the stored request, none when cancelled.
  using IntentionFormOpener = std::function<QCoro::Task<std::optional<ParishionerRequest>>(QWidget *context)>;

  explicit ParishionerIntentionsAndSacramentsPage(platform::state::ProviderContainer &container,
                                                  QWidget *parent = nullptr);

  QTabWidget *tabs() const { return tabs_; }
  const std::vector<IntentionEntry> &intentions() const { return intentions_; }
  const std::vector<CertificateEntry> &requests() const { return requests_; }
  // The last notice shown to the user (toasts are silent under tests).
  const QString &lastNotice() const { return lastNotice_; }
  void setIntentionFormOpener(IntentionFormOpener opener) { openIntentionForm_ = std::move(opener); }

  QCoro::Task<> orderIntention();
  void openRequestDialog();

  // The certificate types: shown text and the stored value.
  static std::vector<std::pair<QString, QString>> certificateTypes();

 private:
  QCoro::Task<> submitRequest(QPointer<ModalRoute> route, QComboBox *type, QLineEdit *name, QWidget *button);
  void rebuildIntentions();
  void rebuildRequests();
  void notify(bool success, const QString &text, int durationMs);

  platform::state::ProviderContainer &container_;
  QTabWidget *tabs_ = nullptr;
  QVBoxLayout *intentionList_ = nullptr;
  QVBoxLayout *requestList_ = nullptr;
  QLabel *requestsHeading_ = nullptr;
  std::vector<IntentionEntry> intentions_;
  std::vector<CertificateEntry> requests_;
  IntentionFormOpener openIntentionForm_;
  QString lastNotice_;
  bool submitting_ = false;
};

}  // namespace sarvel
