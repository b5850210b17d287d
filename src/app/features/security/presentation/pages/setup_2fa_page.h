#pragma once

// Turns the second factor on: a QR code of a fresh secret for an
// authenticator application, one code checked from it, and only then the
// secret and ten backup codes stored in the keychain.

#include <QStringList>
#include <QWidget>

#include "platform/state/widget_ref.h"

class QLabel;
class QLineEdit;

namespace sarvel {

class AuthButton;
class QrCodeView;

class Setup2FAPage : public QWidget {
  Q_OBJECT
 public:
  explicit Setup2FAPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  // The page's own secret and codes (tests make valid codes from the secret).
  QString secret() const { return secret_; }
  QString provisioningUri() const { return uri_; }
  QStringList backupCodes() const { return codes_; }
  bool isChecking() const { return checking_; }

 private:
  QCoro::Task<> verifyAndEnable();
  void copyCodes();
  void setChecking(bool checking);

  platform::state::ProviderContainer &container_;
  QString userId_;
  QString secret_;
  QString uri_;
  QStringList codes_;
  bool checking_ = false;
  QLineEdit *code_ = nullptr;
  QLabel *counter_ = nullptr;
  AuthButton *verify_ = nullptr;
};

// The account name of the provisioning address when the user has no e-mail.
inline const QString kProvisioningPlaceholderAccount = QStringLiteral("konto@sarvel.pl");

}  // namespace sarvel
