/*
 * Makes an account with a temporary password choose its own before going on. The save button and
 * Enter in the repeat field both start submit(), which validates the two fields, changes the
 * password through AccountSettingsContent and then refreshes the session. A successful refresh
 * leads to "/"; without one the user is signed out and sent to the sign-in page, since the
 * password has changed all the same. While saving_ is set, the page's own controls start no second
 * change, and after each wait the coroutine checks that the page still exists.
 */
#include "features/auth/presentation/pages/password_change_required_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/error/exceptions.h"
#include "core/providers/supabase_provider.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/router/app_router.h"
#include "core/validation/input_validator.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/widgets/auth_button.h"
#include "features/auth/presentation/widgets/auth_metrics.h"
#include "features/auth/presentation/widgets/auth_text_field.h"
#include "features/auth/presentation/widgets/auth_ui.h"
#include "features/settings/presentation/dialogs/account_settings_content.h"
#include "l10n/generated/app_localizations.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/supabase_client.h"
#include <QCoreApplication>

namespace sarvel {
namespace auth_m = auth_metrics;

namespace {

// Follows the application's default locale at the moment of the call, so the language is worked
// out anew each time.
UiLang passwordPageLang() { return byLanguageCode(languageCodeOf(QLocale())); }

QString passwordMismatchText() { return AccountSettingsContent::text(passwordPageLang(), "passwordsRejected"); }

// The service's refusal in the office's words where it has a known reason.
QString passwordRefusalText(const std::exception_ptr &error) {
  // Rethrowing is how the type behind an exception_ptr is found. An AuthError with another code,
  // like an exception of another type, falls through to the general sentence at the end.
  try {
    std::rethrow_exception(error);
  } catch (const platform::backend::AuthError &e) {
    if (e.code() == QLatin1String("same_password"))
      return QCoreApplication::translate("PasswordChangeRequiredPage", "Nowe hasło musi się różnić od hasła otrzymanego od administratora.");
    if (e.code() == QLatin1String("weak_password"))
      return QCoreApplication::translate("PasswordChangeRequiredPage", "Hasło jest zbyt słabe: %1").arg(e.message());
  } catch (...) {
  }
  return QCoreApplication::translate("PasswordChangeRequiredPage", "Nie udało się zmienić hasła: %1").arg(describeError(error));
}

}  // namespace

PasswordChangeRequiredPage::PasswordChangeRequiredPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("passwordChangeRequiredPage"));
  setAttribute(Qt::WA_StyledBackground);
  const AppTheme &t = currentTheme();
  setStyleSheet(
      QStringLiteral("QWidget#passwordChangeRequiredPage { background: %1; }").arg(cssColor(t.scaffoldBackground)));
  // Read once and not watched: the address on the card stays as it was when the page was built.
  const auto user = signedInUser(container.read(authNotifierProvider));

  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(16, 16, 16, 16);
  outer->addStretch(1);
  card_ = makeCard(this, QStringLiteral("passwordChangeCard"), auth_m::kCardPad * 3 / 4);
  card_->setFixedWidth(auth_m::kVerifyCardMax);
  card_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  // The cast relies on makeCard giving the card a vertical layout.
  auto *col = static_cast<QVBoxLayout *>(card_->layout());
  col->setSpacing(14);

  auto *badge = new QLabel(card_);
  badge->setObjectName(QStringLiteral("passwordChangeBadge"));
  badge->setFixedSize(auth_m::kShieldBadge, auth_m::kShieldBadge);
  badge->setAlignment(Qt::AlignCenter);
  badge->setPixmap(UiIcon(WidgetIcon::lock).pixmap(auth_m::kIconLarge, t.scheme.primary, devicePixelRatioF()));
  // A radius of half the side turns the square badge into a circle.
  badge->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                           .arg(cssColor(withOpacity(t.scheme.primary, 0.1)))
                           .arg(auth_m::kShieldBadge / 2));
  col->addWidget(badge, 0, Qt::AlignHCenter);
  auto *title = makeText(QCoreApplication::translate("PasswordChangeRequiredPage", "Ustaw własne hasło"),
                         t.headlineSmall, t.scheme.onSurface, card_, QStringLiteral("passwordChangeTitle"), 700);
  title->setAlignment(Qt::AlignHCenter);
  col->addWidget(title);
  auto *subtitle = makeText(
      QCoreApplication::translate("PasswordChangeRequiredPage", "Konto zostało założone przez administratora z hasłem tymczasowym. Zanim zaczniesz pracę, ustaw własne "
          "hasło, znane tylko Tobie."),
      t.bodyMedium, t.scheme.onSurfaceVariant, card_, QStringLiteral("passwordChangeSubtitle"));
  subtitle->setAlignment(Qt::AlignHCenter);
  col->addWidget(subtitle);
  if (user && !user->email.isEmpty()) {
    auto *account = makeText(user->email, t.labelLarge, t.scheme.primary, card_, QStringLiteral("passwordChangeAccount"), 600);
    account->setAlignment(Qt::AlignHCenter);
    col->addWidget(account);
  }

  const UiLang l = passwordPageLang();
  AuthTextField::Options first;
  first.label = AccountSettingsContent::text(l, "newPassword");
  first.hint = QCoreApplication::translate("PasswordChangeRequiredPage", "Minimum 8 znaków, wielka i mała litera oraz cyfra");
  first.obscured = true;
  first.autofillHints = QStringList{QStringLiteral("newPassword")};
  // Trimmed as in submit(), so the text that is checked is the text that is sent.
  first.validator = [](const QString &text) { return InputValidator::passwordProblem(text.trimmed()); };
  password_ = new AuthTextField(QStringLiteral("passwordChangeNew"), first, card_);
  col->addWidget(password_);
  AuthTextField::Options second;
  second.label = AccountSettingsContent::text(l, "repeatPassword");
  second.hint = AccountSettingsContent::text(l, "repeatPassword");
  second.obscured = true;
  second.inputAction = InputAction::done;
  second.autofillHints = QStringList{QStringLiteral("newPassword")};
  // Reads the first field at the time of validation, not when the page is built. Surrounding
  // spaces do not count, so "Haslo123 " matches "Haslo123". Two empty fields are equal but are
  // still refused here.
  second.validator = [this](const QString &text) -> std::optional<QString> {
    if (text.trimmed().isEmpty() || text.trimmed() != password_->text().trimmed()) return passwordMismatchText();
    return std::nullopt;
  };
  repeat_ = new AuthTextField(QStringLiteral("passwordChangeRepeat"), second, card_);
  col->addWidget(repeat_);
  // Enter does not pass through the save button, so this handler checks saving_ for itself.
  connect(repeat_, &AuthTextField::submitted, this, [this] {
    if (!saving_) ErrorHandlers::runDetached(submit());
  });

  errorRow_ = new QFrame(card_);
  errorRow_->setObjectName(QStringLiteral("passwordChangeErrorRow"));
  auto *errRow = new QHBoxLayout(errorRow_);
  errRow->setContentsMargins(0, 0, 0, 0);
  errRow->setSpacing(6);
  errRow->addWidget(makeIconLabel(WidgetIcon::errorOutline, auth_m::kIconSmall, t.scheme.error, errorRow_), 0, Qt::AlignTop);
  error_ = makeText(QString(), t.bodyMedium, t.scheme.error, errorRow_, QStringLiteral("passwordChangeError"));
  errRow->addWidget(error_, 1);
  // Hidden until showError(); errorText() takes this row's state as the sign of whether there is
  // an error.
  errorRow_->hide();
  col->addWidget(errorRow_);

  save_ = new AuthButton(QStringLiteral("passwordChangeSave"),
                         QCoreApplication::translate("PasswordChangeRequiredPage", "Zapisz hasło i wejdź"),
                         card_);
  connect(save_, &QPushButton::clicked, this, [this] {
    if (!saving_) ErrorHandlers::runDetached(submit());
  });
  col->addWidget(save_);
  col->addWidget(makeDivider(card_));
  back_ = makeButton(QCoreApplication::translate("PasswordChangeRequiredPage", "Wróć do logowania"),
                     ButtonLook::text, card_, QStringLiteral("passwordChangeBack"), AppIcon::logout);
  // Needs no saving_ check, because setSaving() disables this button during a change.
  connect(back_, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(backToSignIn()); });
  col->addWidget(back_, 0, Qt::AlignHCenter);

  addCentred(outer, card_);
  outer->addStretch(1);
}

PasswordChangeRequiredPage::~PasswordChangeRequiredPage() = default;

void PasswordChangeRequiredPage::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Focus goes to the new password on the first show only; when the page is shown again, the
  // user's place is left alone.
  if (!focused_) {
    focused_ = true;
    password_->edit()->setFocus(Qt::OtherFocusReason);
  }
}

void PasswordChangeRequiredPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // The card has a fixed width, so it is fitted again to the page on every resize, with
  // kVerifyCardMax as the limit.
  card_->setFixedWidth(fittedCardWidth(width(), auth_m::kVerifyCardMax));
}

// isHidden() looks at the row's own state, so the text can be read even when the page itself is
// not on screen.
QString PasswordChangeRequiredPage::errorText() const { return errorRow_->isHidden() ? QString() : error_->text(); }

// Leaving is blocked along with saving, so that a sign-out cannot cut into a password change under
// way.
void PasswordChangeRequiredPage::setSaving(bool saving) {
  saving_ = saving;
  save_->setLoading(saving);
  back_->setEnabled(!saving);
}

void PasswordChangeRequiredPage::showError(const QString &text) {
  error_->setText(text);
  errorRow_->show();
}

// The saving_ check lies with the callers: code that calls this directly must make sure that no
// change is already running.
QCoro::Task<> PasswordChangeRequiredPage::submit() {
  // Becomes null if the page is destroyed during a wait; members may be touched after a co_await
  // only once this has been checked.
  QPointer<PasswordChangeRequiredPage> self(this);
  errorRow_->hide();
  // Both results are taken before the test, so that each field shows its own message; a direct ||
  // would skip the second check when the first fails.
  const bool firstValid = password_->validate();
  const bool secondValid = repeat_->validate();
  if (!firstValid || !secondValid) co_return;
  const QString password = password_->text().trimmed();
  setSaving(true);
  platform::state::ProviderContainer *container = &container_;
  auto changing = AccountSettingsContent::applyPasswordChange(this, AccountSettingsContent::actionsFor(*container), password);
  const AccountSettingsContent::PasswordChange outcome = co_await changing;
  if (!self) co_return;
  // The page becomes editable again with what was typed still in place. An outcome with neither a
  // change nor an error ends quietly, without a message.
  if (!outcome.changed) {
    setSaving(false);
    if (outcome.error) showError(passwordRefusalText(outcome.error));
    co_return;
  }
  // The server lifted the mark with the change; a fresh session carries the
  // account without it, and the guard lets it in.
  bool refreshed = false;
  // With no client, refreshed stays false and the flow takes the same path as after a failed
  // refresh: sign out, then sign in with the new password.
  if (auto client = currentSupabaseClient()) {
    try {
      auto refreshing = client->auth().refreshSession();
      co_await refreshing;
      refreshed = true;
    } catch (const std::exception &) {
      refreshed = false;
    }
  }
  // Covers the wait for the refresh, including the case where it ended in an exception.
  if (!self) co_return;
  if (!refreshed) {
    // The new password holds; a new sign-in gives the session without the mark.
    SarvelToast::info(self, QCoreApplication::translate("PasswordChangeRequiredPage", "Hasło zostało zmienione. Zaloguj się nowym hasłem."));
    // Ends the session that could not be refreshed before the sign-in page opens, so the next one
    // starts from the new password.
    auto signingOut = container->notifier(authNotifierProvider).signOut();
    co_await signingOut;
    if (!self) co_return;
    setSaving(false);
    container->read(routerProvider)->go(kSignInRoute);
    co_return;
  }
  SarvelToast::success(self, AccountSettingsContent::text(passwordPageLang(), "passwordChanged"));
  setSaving(false);
  container->read(routerProvider)->go(QStringLiteral("/"));
}

// The way out for someone who will not set a password now: the session ends first and the sign-in
// page opens after it. If the page goes during the wait, the navigation is dropped.
QCoro::Task<> PasswordChangeRequiredPage::backToSignIn() {
  QPointer<PasswordChangeRequiredPage> self(this);
  platform::state::ProviderContainer *container = &container_;
  auto signOut = container->notifier(authNotifierProvider).signOut();
  co_await signOut;
  if (!self) co_return;
  container->read(routerProvider)->go(kSignInRoute);
}

}  // namespace sarvel
