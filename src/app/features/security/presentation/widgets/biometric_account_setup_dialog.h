#pragma once

// Turns biometric sign-in on: the account password is typed, a biometric
// check passes, then the session's e-mail and that password go to the
// keychain and the in-memory flag is set.

#include <qcoro/qcorotask.h>

#include "core/utils/ui_language.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "platform/state/provider_container.h"

class QLineEdit;
class QLabel;
class QPushButton;

namespace sarvel {

class BiometricAccountSetupDialog : public AppDialog {
  Q_OBJECT
 public:
  explicit BiometricAccountSetupDialog(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  bool isSettingUp() const { return settingUp_; }

 private:
  // The widgets are made before the frame that holds them.
  struct Parts {
    AppDialog::Params params;
    QLineEdit *password;
    QLabel *passwordError;
    QPushButton *cancel;
    QPushButton *enable;
  };
  static Parts makeParts(platform::state::ProviderContainer &container, UiLang lang);
  BiometricAccountSetupDialog(platform::state::ProviderContainer &container, UiLang lang, Parts parts,
                              QWidget *parent);
  void finish(bool enabled);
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
