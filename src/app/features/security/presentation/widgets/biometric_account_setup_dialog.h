#pragma once

// Turns biometric sign-in on: the account password is typed, a biometric
// check passes, then the session's e-mail and that password go to the
// keychain and the in-memory flag is set.

#include <QDialog>

#include "core/utils/ui_language.h"
#include "features/auth/presentation/widgets/auth_ui.h"
#include "platform/state/provider_container.h"

class QLineEdit;
class QLabel;
class QPushButton;

namespace sarvel {

class BiometricAccountSetupDialog : public AuthDialog {
  Q_OBJECT
 public:
  BiometricAccountSetupDialog(platform::state::ProviderContainer &container, QWidget *parent);
  bool isSettingUp() const { return settingUp_; }

 private:
  QCoro::Task<> setUp();
  void setSettingUp(bool on);

  platform::state::ProviderContainer &container_;
  UiLang lang_;
  bool settingUp_ = false;
  QLineEdit *password_;
  QLabel *passwordError_;
  QPushButton *cancel_;
  QPushButton *enable_;
};

}  // namespace sarvel
