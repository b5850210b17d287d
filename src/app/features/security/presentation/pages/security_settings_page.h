#pragma once

// The protection of the account on this device: second factor and backup
// codes, biometric sign-in, passkey records, automatic sign-out after
// inactivity, and the way to the audit log.

#include <QWidget>

#include "features/security/data/passkey_model.h"
#include "platform/state/widget_ref.h"

class QVBoxLayout;

namespace sarvel {

class SecuritySettingsPage : public QWidget {
  Q_OBJECT
 public:
  explicit SecuritySettingsPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~SecuritySettingsPage() override;

  static inline const QString kFallbackParishName = QStringLiteral("Kancelaria Parafialna");

 private:
  void scheduleRebuild();
  void rebuild();
  void buildTwoFactor();
  void buildBiometrics();
  void buildPasskeys();
  QString userId() const;
  QString email() const;
  QString parishName() const;

  QCoro::Task<> check2FAStatus();
  QCoro::Task<> disable2FA();
  QCoro::Task<> regenerateBackupCodes();
  // The confirmation, then the current one-time or backup code, before the second factor changes.
  QCoro::Task<bool> confirmSecondFactorChange(QString title, QString content, QString confirmText, bool destructive);
  QCoro::Task<> enableBiometrics();
  QCoro::Task<> disableBiometrics();
  QCoro::Task<> showAddPasskeyDialog();
  QCoro::Task<> removePasskey(PasskeyModel record);
  QCoro::Task<> configureSessionTimeout();

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  bool rebuildPending_ = false;
  QVBoxLayout *twoFactorBody_ = nullptr;
  QVBoxLayout *biometricBody_ = nullptr;
  QVBoxLayout *passkeyBody_ = nullptr;
};

}  // namespace sarvel
