#pragma once

// The page of a signed-out user: sign-in by e-mail or telephone and password,
// with Google or with stored biometric credentials, the password reset, and
// the way to the parish sign-up. It never navigates after a sign-in: the
// router's guard leaves the page once a user is signed in.

#include <QWidget>
#include <optional>

#include "platform/state/widget_ref.h"

class QFrame;
class QLabel;
class QPushButton;

namespace sarvel {

class AnimatedBackground;
class AuthButton;
class AuthTextField;

class SignInPage : public QWidget {
  Q_OBJECT
 public:
  explicit SignInPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~SignInPage() override;

  std::optional<QString> normalizedIdentifier() const { return normalizedIdentifier_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  std::optional<QString> validateIdentifier(const QString &text);
  QCoro::Task<> signIn();
  QCoro::Task<> showBiometricWhenSupported();
  void applyTexts();
  void showForgotPassword();
  void refresh();

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  std::optional<QString> normalizedIdentifier_;
  // The signed-out account last written into the identifier field.
  QString prefilled_;
  // The password takes the keyboard once the page is on screen.
  bool focusPasswordOnShow_ = false;
  bool passwordHidden_ = true;
  AnimatedBackground *background_;
  QFrame *card_;
  AuthTextField *identifier_;
  AuthTextField *password_;
  QPushButton *eye_;
  AuthButton *submit_;
  QPushButton *google_;
  QPushButton *biometric_;
  QFrame *errorPanel_;
  QLabel *errorText_;
  QLabel *notice_;
};


}  // namespace sarvel
