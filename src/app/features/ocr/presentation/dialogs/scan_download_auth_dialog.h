#pragma once

// The proof of identity asked before a plain copy of an archived scan is
// saved: the signed-in user's account password (checked by the back end,
// or, when it cannot be reached, against the password that user stored for
// biometric sign-in, compared in constant time) or the device's biometrics.
// Without a session nothing is accepted; after five failed tries further
// tries wait, longer each time.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/ocr/data/uploaded_scans_history_service.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sarvel {

namespace platform::state {
class ProviderContainer;
}
class LiquidHoverExpandButton;

struct ScanDownloadCredentials {
  // The signed-in user's e-mail, none without a session.
  std::function<std::optional<QString>()> sessionEmail;
  // True when the back end signs the user in; throws platform::backend::AuthError
  // when it refuses, anything else when it cannot be asked.
  std::function<QCoro::Task<bool>(QString email, QString password)> signIn;
  // The password stored for biometric sign-in and whose it is (none, none when never stored).
  std::function<QCoro::Task<std::pair<std::optional<QString>, std::optional<QString>>>()> storedPassword;
  std::function<QCoro::Task<bool>()> biometricsAvailable;
  std::function<QCoro::Task<bool>(QString reason)> biometricCheck;

  static ScanDownloadCredentials of(platform::state::ProviderContainer &container);
};

class ScanDownloadAuthDialog : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kFreeTries = 5;

  ScanDownloadAuthDialog(UploadedScanRecord record, ScanDownloadCredentials credentials, std::function<void()> onProven,
                         std::function<void()> onCancel, QWidget *parent = nullptr);
  // "Anuluj" and the confirming button, for the dialog frame's action row.
  std::vector<QWidget *> actions() const;
  ~ScanDownloadAuthDialog() override;

  QCoro::Task<> authenticateWithPassword();
  QCoro::Task<> authenticateWithBiometrics();
  QString errorText() const;
  bool isVerifying() const { return verifying_; }
  QLineEdit *passwordField() const { return password_; }

  // Failed tries of the user and when the next try is allowed (ms since the epoch).
  static void forgetFailures();

  // The widget's own show() stays beside the dialog's opener.
  using QWidget::show;
  // True only when the proof succeeded.
  static QCoro::Task<bool> show(QWidget *context, UploadedScanRecord record, ScanDownloadCredentials credentials);

 private:
  void setError(const std::optional<QString> &text);
  void setVerifying(bool on);
  void failed(const QString &email, const QString &text);

  UploadedScanRecord record_;
  ScanDownloadCredentials credentials_;
  std::function<void()> onProven_;
  std::shared_ptr<bool> alive_;
  bool verifying_ = false;
  QLineEdit *password_ = nullptr;
  QLabel *error_ = nullptr;
  QPushButton *biometric_ = nullptr;
  QPushButton *eye_ = nullptr;
  LiquidHoverExpandButton *cancel_ = nullptr;
  LiquidHoverExpandButton *confirm_ = nullptr;
};

}  // namespace sarvel
