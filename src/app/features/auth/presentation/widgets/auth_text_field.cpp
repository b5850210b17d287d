/*
 * Stacks a label, a line edit and an error label, and ties validation and the Enter key to the
 * edit. validate() is what brings up a message; typing only runs it again while a message is
 * showing, so a field never turns red before its first check. Callbacks and the validator are read
 * from options_ at the time of the event, so a validator set later takes effect at the next check.
 */
#include "features/auth/presentation/widgets/auth_text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "core/theme/app_theme.h"
#include "features/auth/presentation/widgets/auth_metrics.h"

namespace sarvel {
namespace auth_m = auth_metrics;

AuthTextField::AuthTextField(const QString &name, Options options, QWidget *parent)
    : QWidget(parent), options_(std::move(options)) {
  // The options parameter has been moved from, so the body reads options_. A name of "email" gives
  // the objects emailField, emailLabel, email and emailError.
  setObjectName(name + QStringLiteral("Field"));
  const AppTheme &theme = currentTheme();
  auto *col = new QVBoxLayout(this);
  col->setContentsMargins(0, auth_m::kFieldGap, 0, auth_m::kFieldGap);
  col->setSpacing(auth_m::kFieldGap);

  label_ = new QLabel(options_.label, this);
  label_->setObjectName(name + QStringLiteral("Label"));
  label_->setFont(appFont(theme.labelLarge));
  label_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(theme.fieldLabel)));
  col->addWidget(label_);

  edit_ = new QLineEdit(this);
  edit_->setObjectName(name);
  edit_->setPlaceholderText(options_.hint);
  edit_->setAccessibleName(options_.label);
  if (options_.obscured) edit_->setEchoMode(QLineEdit::Password);
  switch (keyboard()) {
    case AuthKeyboard::email: edit_->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase); break;
    case AuthKeyboard::number: edit_->setInputMethodHints(Qt::ImhDigitsOnly); break;
    case AuthKeyboard::phone: edit_->setInputMethodHints(Qt::ImhDialableCharactersOnly); break;
    case AuthKeyboard::text: break;
  }
  // The suffix sits inside the input, at its right end.
  suffixRow_ = new QHBoxLayout(edit_);
  suffixRow_->setContentsMargins(0, 0, auth_m::kFieldGap * 2, 0);
  suffixRow_->addStretch(1);
  col->addWidget(edit_);

  error_ = new QLabel(this);
  error_->setObjectName(name + QStringLiteral("Error"));
  error_->setWordWrap(true);
  error_->setFont(appFont(theme.bodySmall));
  error_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(theme.scheme.error)));
  error_->hide();
  col->addWidget(error_);
  col->addStretch(1);  // side by side with a taller field, keep to the top

  connect(edit_, &QLineEdit::textChanged, this, [this](const QString &t) {
    // Runs before the repeated check, so a validator that depends on state updated by this
    // callback sees the new value.
    if (options_.onChanged) options_.onChanged(t);
    // A shown message follows the corrections, so it does not outlive its cause.
    if (!error_->isHidden()) validate();
  });
  connect(edit_, &QLineEdit::returnPressed, this, [this] {
    if (inputAction() == InputAction::done) {
      emit submitted();
    } else {
      // The focus chain is a ring, so the walk ends back at edit_ if nothing else can take the
      // focus.
      for (QWidget *w = edit_->nextInFocusChain(); w && w != edit_; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window()) && w->isEnabled()) {
          w->setFocus(Qt::TabFocusReason);
          break;
        }
      }
    }
  });
}

QString AuthTextField::text() const { return edit_->text(); }
void AuthTextField::setText(const QString &text) { edit_->setText(text); }

void AuthTextField::setObscured(bool obscured) {
  edit_->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
}

void AuthTextField::setSuffix(QWidget *suffix) {
  // Without this, passing the current suffix again would schedule it for deletion and then put it
  // back in use.
  if (suffix_ == suffix) return;
  if (suffix_) {
    suffix_->hide();
    suffix_->setParent(nullptr);
    // Deferred, so that a suffix may be replaced from within its own signal handler.
    suffix_->deleteLater();
  }
  suffix_ = suffix;
  if (suffix_) {
    suffix_->setParent(edit_);
    suffixRow_->addWidget(suffix_, 0, Qt::AlignVCenter);
    suffix_->show();
    // Keeps typed text from running under the suffix: a hint 24 wide reserves 32. The width is
    // measured only here, not when the suffix later changes size.
    edit_->setTextMargins(0, 0, suffix_->sizeHint().width() + auth_m::kFieldGap * 2, 0);
  } else {
    edit_->setTextMargins(0, 0, 0, 0);
  }
}

bool AuthTextField::validate() {
  // Without a validator any text is valid. A returned message counts as an error even if it is
  // empty.
  const std::optional<QString> message = options_.validator ? options_.validator(edit_->text()) : std::nullopt;
  error_->setText(message.value_or(QString()));
  error_->setVisible(message.has_value());
  edit_->setProperty("error", message.has_value());
  // Style sheet rules that select on a property are not evaluated again when it changes; unpolish
  // and polish force that.
  edit_->style()->unpolish(edit_);
  edit_->style()->polish(edit_);
  return !message;
}

std::optional<QString> AuthTextField::errorText() const {
  // isHidden() tells whether the label itself was hidden, so an error is reported even while the
  // page is not on screen.
  if (error_->isHidden() && error_->text().isEmpty()) return std::nullopt;
  return error_->text();
}

void AuthTextField::clearError() {
  error_->clear();
  error_->hide();
  edit_->setProperty("error", false);
  edit_->style()->unpolish(edit_);
  edit_->style()->polish(edit_);
}

QStringList AuthTextField::autofillHints() const {
  // A list given in the options wins even when empty, which turns off the default for email
  // fields.
  if (options_.autofillHints) return *options_.autofillHints;
  if (keyboard() == AuthKeyboard::email) return {QStringLiteral("email")};
  return {};
}

}  // namespace sarvel
