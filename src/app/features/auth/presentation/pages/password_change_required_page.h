#pragma once

// Where an account that an operator created, with a password the operator
// chose, sets its own before any office page opens. The change goes through
// the account settings' password change; the server lifts the account's mark
// with it, and a fresh session then carries no mark.

#include <QWidget>
#include <qcoro/qcorotask.h>

#include "platform/state/widget_ref.h"

class QFrame;
class QLabel;
class QPushButton;

namespace sarvel {

class AuthButton;
class AuthTextField;

class PasswordChangeRequiredPage : public QWidget {
  Q_OBJECT
 public:
  explicit PasswordChangeRequiredPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~PasswordChangeRequiredPage() override;

  bool isSaving() const { return saving_; }
  QString errorText() const;

  QCoro::Task<> submit();

 protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  QCoro::Task<> backToSignIn();
  void setSaving(bool saving);
  void showError(const QString &text);

  platform::state::ProviderContainer &container_;
  bool saving_ = false;
  bool focused_ = false;
  QFrame *card_ = nullptr;
  AuthTextField *password_ = nullptr;
  AuthTextField *repeat_ = nullptr;
  QFrame *errorRow_ = nullptr;
  QLabel *error_ = nullptr;
  AuthButton *save_ = nullptr;
  QPushButton *back_ = nullptr;
};

}  // namespace sarvel
