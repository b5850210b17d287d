/*
 * Declares a widget that keeps its own view state in plain members and reaches application state
 * through the container given to the constructor. The text controllers, the flags beside them and
 * the two subscriptions live as long as the page does. Link opening can be replaced through
 * setUrlLauncher, and lastNotice and sideBySide expose results that can be read from outside.
 */
#pragma once

// "Wsparcie IT": the contact form that sends a support ticket, the support
// service's contact details, the account's own tickets and the frequent
// questions, on one scrolling page.

#include <QUrl>
#include <QWidget>
#include <functional>

#include "platform/state/provider_container.h"

class QBoxLayout;
class QComboBox;
class QLabel;

namespace sarvel {

class LiquidHoverExpandButton;
class TextEditingController;
struct SupportTicketState;

class HelpAndSupportPage : public QWidget {
  Q_OBJECT
 public:
  explicit HelpAndSupportPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~HelpAndSupportPage() override;

  static constexpr int kSideBySideWidth = 760;
  bool sideBySide() const { return sideBySide_; }
  // Returns a reference into the page, so copy the string if it has to outlive the page or a later
  // change of the notice.
  const QString &lastNotice() const { return lastNotice_; }
  // Tests answer the system's link handler.
  void setUrlLauncher(std::function<bool(const QUrl &)> launcher) { launcher_ = std::move(launcher); }
  static QStringList categories();

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void submitTicket();
  void applyEmail(const QString &email);
  void onSendState(const SupportTicketState &state);
  void applySendButton(const SupportTicketState &state);
  void openTicketsDialog();
  void launchUrl(const QString &link);
  void notify(bool success, const QString &text);
  void layOut(int width);

  // Held by reference: the container has to outlive the page.
  platform::state::ProviderContainer &container_;
  // These four pointers have no default value, unlike the widget pointers below, so the
  // constructor has to set them before anything reads them.
  TextEditingController *name_;
  TextEditingController *email_;
  TextEditingController *subject_;
  TextEditingController *message_;
  bool emailTypedByUser_ = false;
  bool pageWrites_ = false;
  QComboBox *category_ = nullptr;
  LiquidHoverExpandButton *send_ = nullptr;
  QWidget *form_ = nullptr;
  QWidget *panel_ = nullptr;
  QBoxLayout *split_ = nullptr;
  bool sideBySide_ = true;
  QString lastNotice_;
  // Empty until setUrlLauncher is called; calling an empty std::function throws, so test it first.
  std::function<bool(const QUrl &)> launcher_;
  // Members are destroyed in reverse order, so the subscriptions declared last go first, while the
  // fields above still exist.
  platform::state::ProviderSubscription authSub_;
  platform::state::ProviderSubscription sendSub_;
};

}  // namespace sarvel
