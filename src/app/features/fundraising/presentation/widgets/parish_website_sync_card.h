#pragma once

// The web-site card of the offerings dashboard: whether the parish web site
// answers, this month's online offerings, and the integration dialog with
// the two parish codes.

#include <QDateTime>
#include <QWidget>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

class QLabel;

namespace sarvel {
namespace platform::backend {
class HttpClient;
}
namespace platform::state {
class WidgetRef;
}

class ParishWebsiteSyncCard : public QWidget {
  Q_OBJECT
 public:
  ParishWebsiteSyncCard(platform::state::ProviderContainer &container, bool wideLayout, QWidget *parent = nullptr,
                        int checkTimeoutMs = 4000);
  ~ParishWebsiteSyncCard() override;

  // One web-site check; the wide layout's button ignores a press while one runs.
  void checkStatus();
  void showIntegrationDialog();

  std::optional<bool> online() const { return online_; }
  bool checking() const { return checking_; }
  int checksStarted() const { return checksStarted_; }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  static QCoro::Task<> runCheck(ParishWebsiteSyncCard *card, std::shared_ptr<platform::backend::HttpClient> http,
                                std::weak_ptr<bool> alive, QString address, int timeoutMs);
  void refresh();
  std::optional<QString> parishWebsite() const;
  QString shownSite() const;

  platform::state::ProviderContainer &container_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  std::shared_ptr<platform::backend::HttpClient> http_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool wide_;
  int checkTimeoutMs_;
  bool shownOnce_ = false;
  std::optional<bool> online_;
  bool checking_ = false;
  int checksStarted_ = 0;
  std::optional<QDateTime> lastCheck_;
  QLabel *badge_;
  QLabel *siteLine_;
  QLabel *onlineCount_;
  QLabel *onlineSum_;
};

// Counted as online: card, BLIK, or a transfer with a payment reference (even an empty one).
struct OfferingEntity;
bool isOnlineOffering(const OfferingEntity &offering);

}  // namespace sarvel
