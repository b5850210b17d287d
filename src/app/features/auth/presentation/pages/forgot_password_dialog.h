#pragma once

// Sends the password-recovery e-mail for an address; the confirmation shows
// whatever the back end answers.

#include "features/auth/presentation/widgets/auth_ui.h"
#include "platform/state/provider_container.h"

class QLineEdit;
class QLabel;
class QPushButton;
class QWidget;

namespace sarvel {

class ForgotPasswordDialog : public AuthDialog {
  Q_OBJECT
 public:
  ForgotPasswordDialog(platform::state::ProviderContainer &container, QWidget *parent);
  bool isSent() const { return sent_; }

 private:
  void send();
  void restyleClose();

  platform::state::ProviderContainer &container_;
  bool sent_ = false;
  QWidget *form_;
  QLineEdit *email_;
  QLabel *error_;
  QLabel *confirmation_;
  QPushButton *close_;
  QPushButton *send_;
};

}  // namespace sarvel
