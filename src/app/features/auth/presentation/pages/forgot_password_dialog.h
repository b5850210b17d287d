#pragma once

// Sends the password-recovery e-mail for an address; the confirmation shows
// whatever the back end answers.

#include "core/widgets/dialogs/app_dialog.h"
#include "platform/state/provider_container.h"

class QLineEdit;
class QLabel;
class QPushButton;
class QWidget;

namespace sarvel {

class ForgotPasswordDialog : public AppDialog {
  Q_OBJECT
 public:
  ForgotPasswordDialog(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  bool isSent() const { return sent_; }

 private:
  // The widgets are made before the frame that holds them.
  struct Parts {
    AppDialog::Params params;
    QWidget *form;
    QLineEdit *email;
    QLabel *error;
    QLabel *confirmation;
    QPushButton *close;
    QPushButton *send;
  };
  static Parts makeParts();
  ForgotPasswordDialog(platform::state::ProviderContainer &container, Parts parts, QWidget *parent);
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
