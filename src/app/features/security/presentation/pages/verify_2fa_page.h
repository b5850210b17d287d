#pragma once

// Where a signed-in user with a second factor proves it in this run: a
// one-time code from the authenticator, or a single-use backup code.

#include <QWidget>

#include "platform/state/widget_ref.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace sarvel {

class AuthButton;

class Verify2FAPage : public QWidget {
  Q_OBJECT
 public:
  explicit Verify2FAPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~Verify2FAPage() override;

  bool isBackupMode() const { return backupMode_; }
  bool isChecking() const { return checking_; }
  QString errorText() const;

 protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  QCoro::Task<> submit();
  QCoro::Task<> backToSignIn();
  void toggleMode();
  void applyMode();
  void applyTexts();
  void setChecking(bool checking);
  void showError(const QString &text);

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QString userId_;
  bool backupMode_ = false;
  bool checking_ = false;
  bool focused_ = false;
  QFrame *card_ = nullptr;
  QLabel *subtitle_ = nullptr;
  QLineEdit *code_ = nullptr;
  QFrame *errorRow_ = nullptr;
  QLabel *error_ = nullptr;
  AuthButton *confirm_ = nullptr;
  QPushButton *modeLink_ = nullptr;
  QPushButton *back_ = nullptr;
};

}  // namespace sarvel
