#pragma once

// The notification channel dialog: the three delivery ways, the parish's own
// SMTP server and SMS gateway, the pastoral footer and a test of the mailing
// server.

#include <QFrame>
#include <memory>
#include <qcoro/qcorotask.h>

#include "core/utils/ui_language.h"
#include "platform/state/widget_ref.h"

class QLineEdit;
class QVBoxLayout;

namespace sarvel {

class ModalRoute;

class NotificationSettingsDialog : public QFrame {
  Q_OBJECT
 public:
  NotificationSettingsDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *parent = nullptr);
  ~NotificationSettingsDialog() override;

  // The dialog's texts: Polish, Italian and French, English for every other language.
  static QString text(UiLang lang, const char *key);
  // The port field's value, 587 when it is no decimal number.
  static int parsePort(const QString &text);

  QCoro::Task<> save();
  QCoro::Task<> testConnection();

 private:
  void rebuild();
  UiLang lang() const;

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  ModalRoute *route_;
  QVBoxLayout *body_ = nullptr;
  QLineEdit *smtpHost_ = nullptr;
  QLineEdit *smtpPort_ = nullptr;
  QLineEdit *smtpUser_ = nullptr;
  QLineEdit *smtpPassword_ = nullptr;
  QLineEdit *smsApiKey_ = nullptr;
  QLineEdit *smsSender_ = nullptr;
  bool useTls_ = true;
  bool rebuildPending_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

QCoro::Task<> showNotificationSettingsDialog(QWidget *context, platform::state::ProviderContainer &container);

}  // namespace sarvel
