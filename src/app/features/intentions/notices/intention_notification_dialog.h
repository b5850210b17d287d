#pragma once

// Prepares the notices of one intention: the reminder by SMS or WhatsApp,
// the booking confirmation by e-mail (mail program or the cloud) and the
// receipt.

#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/intentions/notices/intention_notification_service.h"
#include "platform/state/provider_container.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

namespace sarvel {

class IntentionNotificationDialog : public QWidget {
  Q_OBJECT
 public:
  IntentionNotificationDialog(platform::state::ProviderContainer &container, Intention intention,
                              QWidget *parent = nullptr);
  ~IntentionNotificationDialog() override;

  bool thermalReceipt() const { return thermal_; }

  // Where the receipt buttons hand the intention, the format flag (true for
  // the 80 mm strip) and whether a preview (else a direct print) is asked;
  // the shared printouts take it from here.
  using ReceiptHook = std::function<void(QWidget *context, const Intention &, bool thermal, bool preview)>;
  static ReceiptHook &receiptHook();

 private:
  void build();
  void regenerate();
  QWidget *previewBox(const QString &label, QLabel *&labelOut, QPlainTextEdit *&textOut, const QString &name);
  QCoro::Task<> sendThroughCloud();
  void toast(const QString &message);
  void close();

  platform::state::ProviderContainer &container_;
  Intention intention_;
  std::optional<ParishConfiguration> parish_;
  bool thermal_ = false;
  bool sending_ = false;
  QString sms_, whatsApp_;
  NoticeEmail email_;
  QLineEdit *phone_ = nullptr;
  QLineEdit *mail_ = nullptr;
  QLabel *subjectLabel_ = nullptr;
  QPlainTextEdit *smsPreview_ = nullptr;
  QPlainTextEdit *emailPreview_ = nullptr;
  platform::state::ProviderSubscription parishListen_;
};

QCoro::Task<> showIntentionNotificationDialog(QWidget *context, platform::state::ProviderContainer &container,
                                              Intention intention);

}  // namespace sarvel
