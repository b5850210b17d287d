#include "features/auth/presentation/pages/forgot_password_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/startup/error_handlers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/widgets/auth_metrics.h"

namespace sarvel {
namespace m = auth_metrics;

ForgotPasswordDialog::ForgotPasswordDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : AuthDialog(parent, QStringLiteral("forgotPasswordDialog"), QStringLiteral("Resetuj hasło"), AuthIcon::lockReset,
                 QStringLiteral("Wprowadź adres e-mail przypisany do Twojej parafii"), m::kResetDialogMax),
      container_(container) {
  const AppTheme &t = currentTheme();
  form_ = new QWidget(this);
  auto *col = new QVBoxLayout(form_);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(m::kFieldGap);
  col->addWidget(makeText(QStringLiteral("Adres e-mail"), t.labelLarge, t.fieldLabel, form_,
                          QStringLiteral("forgotPasswordEmailLabel")));
  email_ = new QLineEdit(form_);
  email_->setObjectName(QStringLiteral("forgotPasswordEmail"));
  email_->addAction(authIcon(AuthIcon::email, t.scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
  col->addWidget(email_);
  error_ = makeText(QString(), t.bodySmall, t.scheme.error, form_, QStringLiteral("forgotPasswordEmailError"));
  error_->hide();
  col->addWidget(error_);
  content()->addWidget(form_);
  confirmation_ = makeText(QStringLiteral("Instrukcje resetowania hasła zostały wysłane na podany email."), t.bodyLarge,
                           t.scheme.onSurface, this, QStringLiteral("forgotPasswordSent"));
  confirmation_->hide();
  content()->addWidget(confirmation_);

  close_ = makeButton(QStringLiteral("Zamknij"), ButtonLook::text, this, QStringLiteral("forgotPasswordClose"),
                      AuthIcon::close);
  send_ = makeButton(QStringLiteral("Wyślij"), ButtonLook::filled, this, QStringLiteral("forgotPasswordSend"),
                     AuthIcon::send);
  actions()->addWidget(close_);
  actions()->addWidget(send_);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(send_, &QPushButton::clicked, this, &ForgotPasswordDialog::send);
  connect(email_, &QLineEdit::returnPressed, this, &ForgotPasswordDialog::send);
}

void ForgotPasswordDialog::send() {
  if (sent_) return;
  const QString text = email_->text();
  if (!text.contains(u'@')) {
    error_->setText(QStringLiteral("Podaj prawidłowy email"));
    error_->show();
    return;
  }
  error_->hide();
  // Not awaited: the confirmation stands whatever the back end answers.
  ErrorHandlers::runDetached(container_.notifier(authNotifierProvider).sendPasswordResetEmail(text.trimmed()));
  sent_ = true;
  form_->hide();
  confirmation_->show();
  send_->hide();
  restyleClose();
}

void ForgotPasswordDialog::restyleClose() {
  // After sending, closing is the primary action.
  auto *primary = makeButton(QStringLiteral("Zamknij"), ButtonLook::filled, this, QString(), AuthIcon::close);
  close_->setStyleSheet(primary->styleSheet());
  close_->setIcon(primary->icon());
  close_->setProperty("primary", true);
  primary->deleteLater();
}

}  // namespace sarvel
