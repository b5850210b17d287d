#pragma once

// Turns the second factor on: a QR code of a fresh secret for an
// authenticator application, one code checked from it, and only then the
// secret and ten backup codes stored in the keychain. With a back-end session
// the secret is the one of a factor enrolled on the back end, and the check
// verifies it there (the session becomes aal2; the backup codes are stored
// hashed on the server too).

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
  // The back end's factor being set up (empty without a back-end session).
  QString factorId() const { return factorId_; }

 private:
  QCoro::Task<> enrollOnBackend();
  void showSecret(const QString &secret);
  QCoro::Task<> verifyAndEnable();
  void copyCodes();
  void setChecking(bool checking);

  platform::state::ProviderContainer &container_;
  QString userId_;
  QString secret_;
  QString uri_;
  QString account_;
  QString factorId_;
  QStringList codes_;
  bool checking_ = false;
  QLineEdit *code_ = nullptr;
  QLabel *counter_ = nullptr;
  AuthButton *verify_ = nullptr;
  QrCodeView *qr_ = nullptr;
  QWidget *qrWaiting_ = nullptr;
};

// The account name of the provisioning address when the user has no e-mail.
inline const QString kProvisioningPlaceholderAccount = QStringLiteral("konto@sarvel.pl");

}  // namespace sarvel
