#pragma once

// The support contact dialog: the service's e-mail and telephone, and a
// ticket sent from the application with an optional diagnostic snapshot.

#include <QFrame>
#include <QUrl>
#include <functional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

class QCheckBox;
class QComboBox;

namespace sarvel {

class LiquidHoverExpandButton;
class ModalRoute;
class TextEditingController;
struct SupportTicketState;

class SupportContactDialog : public QFrame {
  Q_OBJECT
 public:
  SupportContactDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *parent = nullptr);
  ~SupportContactDialog() override;

  static QStringList categories();
  // 720 wide, or 95 % of a narrower screen.
  static int widthFor(int screenWidth);
  // The snapshot of the application's state appended to a ticket.
  static QString buildSystemSnapshot(platform::state::ProviderContainer &container);
  // The message sent: the trimmed text, a line break, and the snapshot when there is one.
  static QString composeMessage(const QString &text, const QString &snapshot);

  bool sending() const { return sending_; }
  void setUrlLauncher(std::function<bool(const QUrl &)> launcher) { launcher_ = std::move(launcher); }

  Q_INVOKABLE void fitToScreen(const QSize &screen);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void submitForm();
  void onSendState(const SupportTicketState &state);
  void setSending(bool sending);

  platform::state::ProviderContainer &container_;
  ModalRoute *route_;
  TextEditingController *name_;
  TextEditingController *subject_;
  TextEditingController *message_;
  QComboBox *category_ = nullptr;
  QCheckBox *snapshot_ = nullptr;
  LiquidHoverExpandButton *send_ = nullptr;
  LiquidHoverExpandButton *cancel_ = nullptr;
  QWidget *form_ = nullptr;
  bool sending_ = false;
  std::function<bool(const QUrl &)> launcher_;
  platform::state::ProviderSubscription sendSub_;
};

// Opens the dialog; completes when it closes.
QCoro::Task<> showSupportContactDialog(QWidget *context, platform::state::ProviderContainer &container);

}  // namespace sarvel
