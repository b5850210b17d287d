/*
 * Asks for a one-time or backup code and opens the app once it is accepted. submit lets the back
 * end decide when it reports a factor for this user and otherwise uses the copy on this device. An
 * accepted code marks the session as verified, while a backup code redeemed on the back end
 * switches the second factor off; both then go to the start route. backupMode_ drives the texts
 * and input limits through applyMode, and a watched provider reruns applyTexts when the appearance
 * changes.
 */
#include "features/security/presentation/pages/verify_2fa_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/providers/supabase_provider.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/theme/theme_providers.h"
#include "core/router/app_router.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/widgets/auth_button.h"
#include "features/auth/presentation/widgets/auth_metrics.h"
#include "features/auth/presentation/widgets/auth_ui.h"
#include "features/security/data/two_factor_auth_service.h"
#include "features/security/data/two_factor_backend_flag.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace auth_m = auth_metrics;

namespace {

// Backup codes are 8 characters; a shorter entry is never sent as one.
constexpr int kVerify2faBackupCodeLength = 8;

}  // namespace

// The callback handed to ref_ touches the labels and buttons, so the first watch is made by the
// applyTexts call at the end, when all of them exist.
Verify2FAPage::Verify2FAPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { applyTexts(); }) {
  setObjectName(QStringLiteral("verify2FAPage"));
  setAttribute(Qt::WA_StyledBackground);
  const AppTheme &t = currentTheme();
  setStyleSheet(QStringLiteral("QWidget#verify2FAPage { background: %1; }").arg(cssColor(t.scaffoldBackground)));
  const auto user = signedInUser(container.read(authNotifierProvider));
  userId_ = user ? user->id : QString::fromLatin1(TwoFactorAuthService::kFallbackUserId);

  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(16, 16, 16, 16);
  outer->addStretch(1);
  QFrame *card = makeCard(this, QStringLiteral("verify2faCard"), auth_m::kCardPad * 3 / 4);
  card_ = card;
  card->setFixedWidth(auth_m::kVerifyCardMax);
  // Maximum keeps the card from growing taller than its content; the stretches above and below
  // take the spare height and centre it.
  card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto *col = static_cast<QVBoxLayout *>(card->layout());
  col->setSpacing(14);

  auto *badge = new QLabel(card);
  badge->setObjectName(QStringLiteral("verify2faShield"));
  badge->setFixedSize(auth_m::kShieldBadge, auth_m::kShieldBadge);
  badge->setAlignment(Qt::AlignCenter);
  badge->setPixmap(UiIcon(AppIcon::security).pixmap(auth_m::kIconLarge, t.scheme.primary, devicePixelRatioF()));
  badge->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                           .arg(cssColor(withOpacity(t.scheme.primary, 0.1)))
                           .arg(auth_m::kShieldBadge / 2));
  col->addWidget(badge, 0, Qt::AlignHCenter);
  auto *title = makeText(QCoreApplication::translate("Verify2faPage", "Weryfikacja dwuskładnikowa"), t.headlineSmall, t.scheme.onSurface, card,
                         QStringLiteral("verify2faTitle"), 700);
  title->setAlignment(Qt::AlignHCenter);
  col->addWidget(title);
  // Starts empty because its text depends on the mode; applyMode fills it, as it does the label of
  // modeLink_.
  subtitle_ = makeText(QString(), t.bodyMedium, t.scheme.onSurfaceVariant, card, QStringLiteral("verify2faSubtitle"));
  subtitle_->setAlignment(Qt::AlignHCenter);
  col->addWidget(subtitle_);

  code_ = new QLineEdit(card);
  code_->setObjectName(QStringLiteral("verify2faCode"));
  code_->setAlignment(Qt::AlignCenter);
  col->addWidget(code_);
  // Enter bypasses the button, so a running check has to be tested here. Both validators accept
  // empty text, which means Enter in an empty field still reaches submit and shows its message.
  connect(code_, &QLineEdit::returnPressed, this, [this] {
    if (!checking_) ErrorHandlers::runDetached(submit());
  });

  errorRow_ = new QFrame(card);
  errorRow_->setObjectName(QStringLiteral("verify2faErrorRow"));
  auto *errRow = new QHBoxLayout(errorRow_);
  errRow->setContentsMargins(0, 0, 0, 0);
  errRow->setSpacing(6);
  errRow->addWidget(makeIconLabel(WidgetIcon::errorOutline, auth_m::kIconSmall, t.scheme.error, errorRow_), 0, Qt::AlignTop);
  error_ = makeText(QString(), t.bodyMedium, t.scheme.error, errorRow_, QStringLiteral("verify2faError"));
  errRow->addWidget(error_, 1);
  errorRow_->hide();
  col->addWidget(errorRow_);

  confirm_ = new AuthButton(QStringLiteral("verify2faConfirm"), QCoreApplication::translate("Verify2faPage", "Potwierdź i wejdź"), card);
  connect(confirm_, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(submit()); });
  col->addWidget(confirm_);
  modeLink_ = makeButton(QString(), ButtonLook::text, card, QStringLiteral("verify2faModeLink"));
  // The longer of its two texts must fit the card's width.
  modeLink_->setStyleSheet(modeLink_->styleSheet() + QStringLiteral("QPushButton { font-size: 12px; padding: 6px 0; }"));
  connect(modeLink_, &QPushButton::clicked, this, &Verify2FAPage::toggleMode);
  col->addWidget(modeLink_, 0, Qt::AlignHCenter);
  col->addWidget(makeDivider(card));
  back_ = makeButton(QCoreApplication::translate("Verify2faPage", "Wróć do logowania"), ButtonLook::text, card, QStringLiteral("verify2faBack"),
                     AppIcon::logout);
  connect(back_, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(backToSignIn()); });
  col->addWidget(back_, 0, Qt::AlignHCenter);

  addCentred(outer, card);
  outer->addStretch(1);
  applyTexts();
}

// Stops watching first, so a provider change cannot call applyTexts on a page that is being torn
// down.
Verify2FAPage::~Verify2FAPage() { ref_.unwatchAll(); }

// Renews the watch and sets the translated texts again. It can run while the user is typing, so
// neither it nor applyMode clears the field.
void Verify2FAPage::applyTexts() {
  // This can be the first screen, built before the stored language is read.
  ref_.watch(appliedAppearanceProvider);
  // The title has no member and is found by its object name, which must stay the same as in the
  // constructor.
  if (auto *title = findChild<QLabel *>(QStringLiteral("verify2faTitle")))
    title->setText(QCoreApplication::translate("Verify2faPage", "Weryfikacja dwuskładnikowa"));
  confirm_->setLabel(QCoreApplication::translate("Verify2faPage", "Potwierdź i wejdź"));
  back_->setText(QCoreApplication::translate("Verify2faPage", "Wróć do logowania"));
  applyMode();
}

void Verify2FAPage::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Focus is given on the first show; later shows leave it where the user put it.
  if (!focused_) {
    focused_ = true;
    code_->setFocus(Qt::OtherFocusReason);
  }
}

void Verify2FAPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // A fixed width does not follow the window by itself, so it is worked out again from the page's
  // width on every resize.
  card_->setFixedWidth(fittedCardWidth(width(), auth_m::kVerifyCardMax));
}

// isHidden() tells whether the row itself was hidden. isVisible() would also be false while the
// page is not on screen, and an existing error would read as empty.
QString Verify2FAPage::errorText() const { return errorRow_->isHidden() ? QString() : error_->text(); }

// Sets everything that depends on backupMode_ in one place: texts, length limit, allowed
// characters, keyboard hint and letter spacing. A new difference between the modes belongs here,
// so that toggling and a language change both apply it.
void Verify2FAPage::applyMode() {
  subtitle_->setText(backupMode_ ? QCoreApplication::translate("Verify2faPage", "Wprowadź 8-znakowy kod zapasowy")
                                 : QCoreApplication::translate("Verify2faPage", "Wprowadź 6-cyfrowy kod z aplikacji uwierzytelniającej (Google "
                                                  "Authenticator, Authy)"));
  code_->setPlaceholderText(backupMode_ ? QStringLiteral("ABCD1234") : QStringLiteral("000000"));
  code_->setMaxLength(backupMode_ ? auth_m::kBackupMaxLength : auth_m::kTotpLength);
  code_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(backupMode_ ? QStringLiteral("[a-zA-Z0-9]*") : QStringLiteral("[0-9]*")), code_));
  code_->setInputMethodHints(backupMode_ ? Qt::ImhNone : Qt::ImhDigitsOnly);
  QFont f = appFont(auth_m::kCodeFont, 700);
  f.setLetterSpacing(QFont::AbsoluteSpacing, backupMode_ ? auth_m::kBackupLetterSpacing : auth_m::kTotpLetterSpacing);
  code_->setFont(f);
  modeLink_->setText(backupMode_ ? QCoreApplication::translate("Verify2faPage", "Użyj kodu z aplikacji TOTP")
                                 : QCoreApplication::translate("Verify2faPage", "Nie masz dostępu do telefonu? Użyj kodu zapasowego"));
}

void Verify2FAPage::toggleMode() {
  backupMode_ = !backupMode_;
  // Cleared before applyMode, because setMaxLength cuts text that is too long: with a limit of 6,
  // "ABCD1234" would stay behind as "ABCD12".
  code_->clear();
  errorRow_->hide();
  error_->clear();
  applyMode();
}

void Verify2FAPage::setChecking(bool checking) {
  checking_ = checking;
  confirm_->setLoading(checking);
}

void Verify2FAPage::showError(const QString &text) {
  error_->setText(text);
  errorRow_->show();
}

// Validates the entry, picks who checks it, and gathers the result in accepted, recovered and
// failure. The page is not touched between the first await and the test of self; the outcome is
// shown after that.
QCoro::Task<> Verify2FAPage::submit() {
  QPointer<Verify2FAPage> self(this);
  QString code = code_->text().trimmed();
  // Spaces go before the length is measured, so the tests below count the characters of the code
  // alone.
  code.remove(u' ');
  if (code.isEmpty()) {
    showError(QCoreApplication::translate("Verify2faPage", "Wprowadź kod uwierzytelniający"));
    co_return;
  }
  // The exact length is demanded in one-time mode. In backup mode the length decides later which
  // check a back-end user gets.
  if (!backupMode_ && code.size() != auth_m::kTotpLength) {
    showError(QCoreApplication::translate("Verify2faPage", "Kod TOTP musi mieć 6 cyfr"));
    co_return;
  }
  setChecking(true);
  errorRow_->hide();
  platform::state::ProviderContainer *container = &container_;
  auto service = container->read(twoFactorAuthServiceProvider);
  // Remembers the mode at submission: the user can toggle it during the check, and the final
  // message must fit the code that was sent.
  const bool backup = backupMode_;
  const QString userId = userId_;
  bool accepted = false;
  bool recovered = false;
  QString failure;
  // A factor on the back end is checked there: the session becomes aal2. A
  // recovery code removes that factor, and the user sets it up again.
  const auto client = currentSupabaseClient();
  // Empty means no back-end session or no answer, false means the back end reports no factor.
  // value_or(false) treats both alike and sends them to the check on this device.
  std::optional<bool> onBackend;
  if (hasBackendSession(client, userId)) {
    try {
      auto read = readBackendTwoFactorFlag(client, userId);
      onBackend = co_await read;
    } catch (const std::exception &) {
      onBackend.reset();  // unreachable: this device's copy decides
    }
  }
  try {
    if (onBackend.value_or(false)) {
      // The length picks the check, not the mode. Six characters are tried as a one-time code and
      // eight or more as a recovery code; seven match neither and end in the ordinary rejection.
      if (code.size() == auth_m::kTotpLength) {
        // This page knows no factor id, so it passes an empty one, whereas set-up passes the id it
        // was given at enrolment.
        auto check = verifyBackendFactor(client, QString(), code);
        accepted = co_await check;
      }
      if (!accepted && code.size() >= kVerify2faBackupCodeLength) {
        auto recover = recoverWithBackendCode(client, code);
        recovered = co_await recover;
      }
      // The back end's factor is gone by now, so the secret kept for it on this device is deleted
      // too.
      if (recovered) {
        auto forget = service->deleteSecret(userId);
        co_await forget;
      }
    } else {
      auto check = service->verifyCodeForUser(userId, code);
      accepted = co_await check;
    }
  } catch (const TwoFactorThrottledError &e) {
    failure = QCoreApplication::translate("Verify2faPage", "Zbyt wiele nieudanych prób. Spróbuj ponownie za %1 s.").arg(e.secondsLeft());
  } catch (const std::exception &e) {
    failure = QString::fromUtf8(e.what());
  }
  if (!self) co_return;
  // Tested before failure on purpose of order: if deleting the local secret threw, failure is set,
  // yet the recovery code is already spent and the user must still get in.
  if (recovered) {
    setChecking(false);
    // Both states change before the navigation, so whatever reads them on the way to the start
    // route sees the new values.
    container->notifier(is2FAEnabledProvider).set(TwoFactorState::off);
    container->notifier(is2FAVerifiedInSessionProvider).set(false);
    SarvelToast::info(self, QCoreApplication::translate("Verify2faPage", "Kod zapasowy przyjęty. Weryfikacja dwuetapowa została wyłączona – włącz ją ponownie w ustawieniach bezpieczeństwa."));
    container->read(routerProvider)->go(QStringLiteral("/"));
    co_return;
  }
  if (!failure.isEmpty()) {
    setChecking(false);
    showError(QCoreApplication::translate("Verify2faPage", "Błąd podczas weryfikacji: %1").arg(failure));
    co_return;
  }
  // The button stays in its checking state here, since the page is being left; the paths that
  // remain on the page reset it.
  if (accepted) {
    container->notifier(is2FAVerifiedInSessionProvider).set(true);
    container->read(routerProvider)->go(QStringLiteral("/"));
    co_return;
  }
  setChecking(false);
  showError(backup ? QCoreApplication::translate("Verify2faPage", "Niepoprawny lub zużyty kod zapasowy")
                   : QCoreApplication::translate("Verify2faPage", "Niepoprawny kod 2FA. Spróbuj ponownie."));
}

// Awaits the sign-out before navigating, so an exception from it leaves the user on this page. If
// the page is destroyed meanwhile, the route is left alone.
QCoro::Task<> Verify2FAPage::backToSignIn() {
  QPointer<Verify2FAPage> self(this);
  platform::state::ProviderContainer *container = &container_;
  auto signOut = container->notifier(authNotifierProvider).signOut();
  co_await signOut;
  if (!self) co_return;
  container->read(routerProvider)->go(kSignInRoute);
}

}  // namespace sarvel
