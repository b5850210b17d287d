/*
 * Asks for an e-mail address, starts the recovery request and swaps the form for a confirmation in
 * the same dialog. makeParts() builds the widgets first, because the AppDialog base needs them in
 * its parameters, and the private constructor then keeps the pointers and connects the signals.
 * The button and the Enter key both lead to send(), which moves the dialog one way from form to
 * confirmation; sent_ marks that step and is never set back.
 */
#include "features/auth/presentation/pages/forgot_password_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/feedback/error_handlers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/widgets/auth_metrics.h"
#include "features/auth/presentation/widgets/auth_ui.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace auth_m = auth_metrics;

namespace {
QString closeText() { return QCoreApplication::translate("ForgotPasswordDialog", "Zamknij"); }
}  // namespace

// The content and both buttons start without a parent and travel in the parameters. Parts also
// carries plain pointers to them, so that the constructor can still reach them once AppDialog has
// the parameters.
ForgotPasswordDialog::Parts ForgotPasswordDialog::makeParts() {
  const AppTheme &t = currentTheme();
  Parts p;
  auto *content = new QWidget;
  auto *body = new QVBoxLayout(content);
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(auth_m::kFieldGap);
  p.form = new QWidget(content);
  auto *col = new QVBoxLayout(p.form);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(auth_m::kFieldGap);
  col->addWidget(makeText(QCoreApplication::translate("ForgotPasswordDialog", "Adres e-mail"), t.labelLarge, t.fieldLabel, p.form,
                          QStringLiteral("forgotPasswordEmailLabel")));
  p.email = new QLineEdit(p.form);
  p.email->setObjectName(QStringLiteral("forgotPasswordEmail"));
  p.email->addAction(UiIcon(WidgetIcon::email).icon(24, t.scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
  col->addWidget(p.email);
  p.error = makeText(QString(), t.bodySmall, t.scheme.error, p.form, QStringLiteral("forgotPasswordEmailError"));
  p.error->hide();
  col->addWidget(p.error);
  body->addWidget(p.form);
  p.confirmation = makeText(QCoreApplication::translate("ForgotPasswordDialog", "Instrukcje resetowania hasła zostały wysłane na podany email."),
                            t.bodyLarge, t.scheme.onSurface, content, QStringLiteral("forgotPasswordSent"));
  p.confirmation->hide();
  body->addWidget(p.confirmation);

  p.close = makeButton(closeText(), ButtonLook::text, nullptr, QStringLiteral("forgotPasswordClose"),
                       AppIcon::close);
  p.send = makeButton(QCoreApplication::translate("ForgotPasswordDialog", "Wyślij"), ButtonLook::filled, nullptr, QStringLiteral("forgotPasswordSend"),
                      WidgetIcon::send);
  p.params.title = QCoreApplication::translate("ForgotPasswordDialog", "Resetuj hasło");
  p.params.subtitle = QCoreApplication::translate("ForgotPasswordDialog", "Wprowadź adres e-mail przypisany do Twojej parafii");
  p.params.leading = makeIconLabel(WidgetIcon::lockReset, auth_m::kIconMedium + 6, t.scheme.primary, nullptr);
  p.params.content = content;
  p.params.actions = std::vector<QWidget *>{p.close, p.send};
  p.params.width = auth_m::kResetDialogMax;
  return p;
}

// Delegation makes the widgets before the AppDialog base is constructed; a constructor body would
// run too late for that.
ForgotPasswordDialog::ForgotPasswordDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : ForgotPasswordDialog(container, makeParts(), parent) {}

ForgotPasswordDialog::ForgotPasswordDialog(platform::state::ProviderContainer &container, Parts parts,
                                           QWidget *parent)
    : AppDialog(parts.params, parent),
      container_(container),
      form_(parts.form),
      email_(parts.email),
      error_(parts.error),
      confirmation_(parts.confirmation),
      close_(parts.close),
      send_(parts.send) {
  setObjectName(QStringLiteral("forgotPasswordDialog"));
  connect(close_, &QPushButton::clicked, this, [this] {
    if (auto *route = ModalRoute::of(this)) route->pop();
  });
  connect(send_, &QPushButton::clicked, this, &ForgotPasswordDialog::send);
  connect(email_, &QLineEdit::returnPressed, this, &ForgotPasswordDialog::send);
  // The message goes once the address is corrected.
  connect(email_, &QLineEdit::textChanged, this, [this](const QString &text) {
    // isHidden() tells whether the label itself was hidden, whatever the state of its parents, so
    // the check also works before the dialog is on screen.
    if (!error_->isHidden() && text.contains(u'@')) error_->hide();
  });
}

void ForgotPasswordDialog::send() {
  // One request per dialog: a second click or Enter after the first accepted address does nothing.
  if (sent_) return;
  const QString text = email_->text();
  // A light check that looks for the @ sign alone: "parafia.pl" is stopped here, while "biuro@"
  // goes on to the back end.
  if (!text.contains(u'@')) {
    error_->setText(QCoreApplication::translate("ForgotPasswordDialog", "Podaj prawidłowy email"));
    error_->show();
    return;
  }
  error_->hide();
  // Not awaited: the confirmation stands whatever the back end answers.
  ErrorHandlers::runDetached(container_.notifier(authNotifierProvider).sendPasswordResetEmail(text.trimmed()));
  // Set without waiting for the request, so a failed one does not bring the form back.
  sent_ = true;
  form_->hide();
  confirmation_->show();
  send_->hide();
  restyleClose();
}

// Takes the filled look from a temporary button, so close_ stays the same widget and keeps its
// place in the dialog and its click connection.
void ForgotPasswordDialog::restyleClose() {
  // After sending, closing is the primary action.
  auto *primary = makeButton(closeText(), ButtonLook::filled, this, QString(), AppIcon::close);
  close_->setStyleSheet(primary->styleSheet());
  close_->setIcon(primary->icon());
  close_->setProperty("primary", true);
  // Only its style and icon were needed; it was never put in a layout and goes when control
  // returns to the event loop.
  primary->deleteLater();
}

}  // namespace sarvel
