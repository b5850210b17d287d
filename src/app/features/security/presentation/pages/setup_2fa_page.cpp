/*
 * Shows a three-step set-up page and turns a proven code into stored two-factor data. The
 * constructor picks the source of the secret: without a back-end session it generates one at once,
 * otherwise it starts enrollOnBackend, which later fills secret_, uri_ and factorId_.
 * verifyAndEnable checks the typed code against secret_, has the back end confirm it when
 * factorId_ is set, stores secret and codes, then updates is2FAEnabledProvider and leaves the
 * page. The coroutines can outlive the widget, so after an await they test a QPointer before they
 * touch members.
 */
#include "features/security/presentation/pages/setup_2fa_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/providers/supabase_provider.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/widgets/auth_button.h"
#include "features/auth/presentation/widgets/auth_metrics.h"
#include "features/auth/presentation/widgets/auth_ui.h"
#include "features/auth/presentation/widgets/progress_ring.h"
#include "features/security/data/two_factor_auth_service.h"
#include "features/security/data/two_factor_backend_flag.h"
#include "features/security/presentation/widgets/qr_code_view.h"
#include "features/security/presentation/widgets/security_page_frame.h"
#include "l10n/generated/app_localizations.h"
#include "platform/system/log.h"
#include <QCoreApplication>

namespace sarvel {
namespace auth_m = auth_metrics;

namespace {


// Returns a card that already holds its heading row; callers cast its layout to QVBoxLayout and
// append the content of the step below that row. Child object names grow from the given name:
// "setup2faStepScan" yields "setup2faStepScanBadge" and "setup2faStepScanTitle".
QFrame *stepCard(QWidget *parent, int number, const QString &title, const QString &name) {
  const AppTheme &t = currentTheme();
  QFrame *card = makeCard(parent, name, 20);
  auto *head = new QHBoxLayout;
  head->setSpacing(12);
  auto *badge = new QLabel(QString::number(number), card);
  badge->setObjectName(name + QStringLiteral("Badge"));
  badge->setFixedSize(auth_m::kStepBadge, auth_m::kStepBadge);
  badge->setAlignment(Qt::AlignCenter);
  badge->setFont(appFont(t.titleSmall.size, 700));
  // Half the side as radius turns the square badge into a circle. The two-string arg() fills %1
  // and %2, so the following call lands in %3.
  badge->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: %3px;")
                           .arg(cssColor(t.scheme.primary), cssColor(t.scheme.onPrimary))
                           .arg(auth_m::kStepBadge / 2));
  head->addWidget(badge);
  head->addWidget(makeText(title, t.titleMedium, t.scheme.onSurface, card, name + QStringLiteral("Title"), 700), 1);
  static_cast<QVBoxLayout *>(card->layout())->addLayout(head);
  return card;
}

}  // namespace

Setup2FAPage::Setup2FAPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("setup2FAPage"));
  const AppTheme &t = currentTheme();

  // The user is read once, here. The secret and the codes are later saved under this id, even if
  // the signed-in user changes while the page is open.
  const auto user = signedInUser(container.read(authNotifierProvider));
  userId_ = user ? user->id : QString::fromLatin1(TwoFactorAuthService::kFallbackUserId);
  account_ = user && !user->email.isEmpty() ? user->email : kProvisioningPlaceholderAccount;
  // Nothing is stored until a code from the new secret has been checked.
  const bool onBackend = hasBackendSession(currentSupabaseClient(), userId_);
  // With a back-end session secret_ and uri_ stay empty for now. That emptiness is the page's "not
  // ready" state: it shows the ring instead of the QR code and makes verifyAndEnable stop at its
  // first check.
  if (!onBackend) {
    secret_ = TwoFactorAuthService::generateSecret();
    uri_ = TwoFactorAuthService::generateQRCodeUrl(secret_, account_);
  }
  // Generated once for both paths. The label, the clipboard and the stores all use this one list,
  // so making new codes later would invalidate what the user has already written down.
  codes_ = TwoFactorAuthService::generateBackupCodes();

  auto *frame = new SecurityPageFrame(container, QCoreApplication::translate("Setup2faPage", "Konfiguracja 2FA"), QStringLiteral("setup2fa"), this);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);
  QVBoxLayout *body = frame->body();

  body->addWidget(makeText(QCoreApplication::translate("Setup2faPage", "Dwuskładnikowa autoryzacja"), t.headlineSmall, t.scheme.onSurface, this,
                           QStringLiteral("setup2faHeading"), 700));
  body->addWidget(makeText(QCoreApplication::translate("Setup2faPage", "Zwiększ bezpieczeństwo swojego konta dodając drugi czynnik autoryzacji"),
                           t.bodyMedium, t.scheme.onSurfaceVariant, this, QStringLiteral("setup2faIntro")));

  // 1. QR code.
  QFrame *scan = stepCard(this, 1, QCoreApplication::translate("Setup2faPage", "Zeskanuj kod QR"), QStringLiteral("setup2faStepScan"));
  auto *scanCol = static_cast<QVBoxLayout *>(scan->layout());
  auto *qrCard = new QFrame(scan);
  qrCard->setObjectName(QStringLiteral("setup2faQrCard"));
  qrCard->setStyleSheet(QStringLiteral("QFrame#setup2faQrCard { background: %1; border-radius: 12px; }")
                            .arg(cssColor(auth_m::kQrBackground)));
  auto *qrCol = new QVBoxLayout(qrCard);
  qrCol->setContentsMargins(12, 12, 12, 12);
  qr_ = new QrCodeView(uri_, auth_m::kQrSize, qrCard);
  qr_->setObjectName(QStringLiteral("setup2faQr"));
  qrCol->addWidget(qr_, 0, Qt::AlignCenter);
  qrWaiting_ = new ProgressRing(auth_m::kButtonRing, 2, t.scheme.primary, qrCard);
  qrWaiting_->setObjectName(QStringLiteral("setup2faQrWaiting"));
  qrCol->addWidget(qrWaiting_, 0, Qt::AlignCenter);
  // One of the two is visible at a time: the QR code when a provisioning address exists, the ring
  // while it is still awaited. showSecret makes the same swap later.
  qr_->setVisible(!uri_.isEmpty());
  qrWaiting_->setVisible(uri_.isEmpty());
  scanCol->addWidget(qrCard, 0, Qt::AlignHCenter);
  auto *hint = makeText(QCoreApplication::translate("Setup2faPage", "Użyj aplikacji Google Authenticator lub podobnej"), t.bodySmall,
                        t.scheme.onSurfaceVariant, scan, QStringLiteral("setup2faScanHint"));
  hint->setAlignment(Qt::AlignHCenter);
  scanCol->addWidget(hint);
  body->addWidget(scan);

  // 2. Code.
  QFrame *enter = stepCard(this, 2, QCoreApplication::translate("Setup2faPage", "Wprowadź kod weryfikacyjny"), QStringLiteral("setup2faStepCode"));
  auto *enterCol = static_cast<QVBoxLayout *>(enter->layout());
  enterCol->addWidget(makeText(QCoreApplication::translate("Setup2faPage", "Kod 6-cyfrowy"), t.labelLarge, t.fieldLabel, enter,
                               QStringLiteral("setup2faCodeLabel")));
  code_ = new QLineEdit(enter);
  code_->setObjectName(QStringLiteral("setup2faCode"));
  code_->setPlaceholderText(QStringLiteral("000000"));
  code_->setMaxLength(auth_m::kTotpLength);
  code_->setInputMethodHints(Qt::ImhDigitsOnly);
  enterCol->addWidget(code_);
  counter_ = makeText(QStringLiteral("0/6"), t.bodySmall, t.scheme.onSurfaceVariant, enter,
                      QStringLiteral("setup2faCodeCounter"));
  counter_->setAlignment(Qt::AlignRight);
  enterCol->addWidget(counter_);
  // Shows progress against the allowed length, for example 3/6 after three digits. The signal
  // fires on changes, so the label needs its own starting text above.
  connect(code_, &QLineEdit::textChanged, this, [this](const QString &text) {
    counter_->setText(QStringLiteral("%1/%2").arg(text.size()).arg(auth_m::kTotpLength));
  });
  verify_ = new AuthButton(QStringLiteral("setup2faVerifyButton"), QCoreApplication::translate("Setup2faPage", "Weryfikuj i włącz 2FA"), enter);
  enterCol->addWidget(verify_);
  // A slot cannot await, so the coroutine is handed to runDetached.
  connect(verify_, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(verifyAndEnable()); });
  // Enter goes through the button's click(), which Qt ignores while the button is disabled, so
  // both ways of submitting follow the same rule.
  connect(code_, &QLineEdit::returnPressed, verify_, &QPushButton::click);
  body->addWidget(enter);

  // 3. Backup codes.
  QFrame *save = stepCard(this, 3, QCoreApplication::translate("Setup2faPage", "Zapisz kody zapasowe"), QStringLiteral("setup2faStepBackup"));
  auto *saveCol = static_cast<QVBoxLayout *>(save->layout());
  saveCol->addWidget(makeNote(WidgetIcon::warning,
                              QCoreApplication::translate("Setup2faPage", "Zapisz te kody w bezpiecznym miejscu. Użyjesz ich gdy stracisz dostęp do "
                                             "aplikacji 2FA."),
                              auth_m::kWarning, auth_m::kWarningFill, save, QStringLiteral("setup2faBackupWarning")));
  auto *codes = new QLabel(codes_.join(QLatin1Char('\n')), save);
  codes->setObjectName(QStringLiteral("setup2faBackupCodes"));
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  // The hint lets Qt choose another fixed-width font where the named family is not installed,
  // which keeps the codes aligned.
  mono.setStyleHint(QFont::Monospace);
  mono.setPixelSize(15);
  codes->setFont(mono);
  codes->setTextInteractionFlags(Qt::TextSelectableByMouse);
  codes->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 12px;")
                           .arg(cssColor(t.scheme.onSurface), cssColor(withOpacity(t.scheme.primary, 0.05))));
  saveCol->addWidget(codes);
  auto *copy = makeButton(QCoreApplication::translate("Setup2faPage", "Kopiuj kody"), ButtonLook::outlined, save, QStringLiteral("setup2faCopyCodes"),
                          WidgetIcon::copy);
  connect(copy, &QPushButton::clicked, this, &Setup2FAPage::copyCodes);
  saveCol->addWidget(copy, 0, Qt::AlignLeft);
  body->addWidget(save);
  body->addStretch(1);
  // Comes last because a QCoro task starts running as soon as it is called, and enrollOnBackend
  // works with qr_, qrWaiting_ and account_, which must exist by then.
  if (onBackend) ErrorHandlers::runDetached(enrollOnBackend());
}

// Builds the address from the new secret and the account chosen in the constructor, then swaps the
// ring for the QR code. Once secret_ is filled, verifyAndEnable accepts input.
void Setup2FAPage::showSecret(const QString &secret) {
  secret_ = secret;
  uri_ = TwoFactorAuthService::generateQRCodeUrl(secret_, account_);
  qr_->setText(uri_);
  qr_->show();
  qrWaiting_->hide();
}

// Asks the back end for a new factor and shows its secret. An exception becomes the text in
// failure and leaves enrolled empty, so success is judged by enrolled and not by the text.
QCoro::Task<> Setup2FAPage::enrollOnBackend() {
  QPointer<Setup2FAPage> self(this);
  std::optional<BackendTwoFactorEnrollment> enrolled;
  QString failure;
  try {
    auto enroll = enrollBackendFactor(currentSupabaseClient());
    enrolled = co_await enroll;
  } catch (const std::exception &e) {
    failure = QString::fromUtf8(e.what());
  }
  // The user may have left during the await; from here on the code uses this, so a destroyed page
  // has to end the coroutine first.
  if (!self) co_return;
  // Returning here leaves secret_ and factorId_ empty, so no code can be checked and nothing gets
  // stored.
  if (!enrolled) {
    // Without the back end's factor the server would not ask for it: no set-up.
    platform::system::printLine(QStringLiteral("[2FA] Set-up could not reach the back end: ") + failure);
    SarvelToast::error(this, QCoreApplication::translate("Setup2faPage", "Nie udało się przygotować 2FA na serwerze: %1").arg(failure));
    co_return;
  }
  // Set together with the secret, with no await between them. verifyAndEnable relies on this: a
  // back-end secret without its factorId_ would be taken for a local one and skip the server's
  // check.
  factorId_ = enrolled->factorId;
  showSecret(enrolled->secret);
}

void Setup2FAPage::setChecking(bool checking) {
  checking_ = checking;
  verify_->setLoading(checking);
}

QCoro::Task<> Setup2FAPage::verifyAndEnable() {
  QPointer<Setup2FAPage> self(this);
  // The code is copied because the field can be edited while the back end is answering.
  const QString code = code_->text();
  // Two cases stop here: the secret has not arrived yet, or the code has the wrong length. Five
  // digits, for instance, get the warning without counting as a failed check.
  if (secret_.isEmpty() || code.size() != auth_m::kTotpLength) {
    SarvelToast::warning(this, QCoreApplication::translate("Setup2faPage", "Wprowadź 6-cyfrowy kod"));
    co_return;
  }
  auto service = container_.read(twoFactorAuthServiceProvider);
  setChecking(true);
  // The local check runs first for both kinds of secret, so a mistyped code is turned down without
  // a request to the back end.
  bool accepted = service->verifyTOTP(secret_, code);
  const QString factorId = factorId_;
  const auto client = currentSupabaseClient();
  if (accepted && !factorId.isEmpty()) {
    // The back end's check makes the factor count there and lifts this session.
    std::optional<bool> verified;
    QString failure;
    try {
      auto verify = verifyBackendFactor(client, factorId, code);
      verified = co_await verify;
    } catch (const std::exception &e) {
      failure = QString::fromUtf8(e.what());
    }
    if (!self) co_return;
    if (!verified) {
      setChecking(false);
      SarvelToast::error(this, QCoreApplication::translate("Setup2faPage", "Błąd podczas weryfikacji: %1").arg(failure));
      co_return;
    }
    accepted = *verified;
  }
  setChecking(false);
  if (!accepted) {
    SarvelToast::error(this, QCoreApplication::translate("Setup2faPage", "Nieprawidłowy kod. Spróbuj ponownie."));
    co_return;
  }
  // Copies taken while the page is known to exist. The storing below uses them instead of members,
  // so it can finish even if the page is closed during an await.
  const QString userId = userId_;
  const QString secret = secret_;
  const QStringList codes = codes_;
  platform::state::ProviderContainer *container = &container_;
  // Runs for a back-end factor. A failure is logged and set-up goes on, unlike the keychain writes
  // below, whose exceptions end the coroutine.
  if (!factorId.isEmpty() && !codes.isEmpty()) {
    // Recovery on any device; without them the keychain's copies still work here.
    try {
      auto store = storeBackendRecoveryCodes(client, codes);
      co_await store;
    } catch (const std::exception &e) {
      platform::system::printLine(QStringLiteral("[2FA] Backup codes not stored on the back end: ") + QString::fromUtf8(e.what()));
    }
  }
  // A keychain error ends here, without a message; the general handler reports it.
  auto storeSecret = service->saveSecret(userId, secret);
  co_await storeSecret;
  if (!codes.isEmpty()) {
    auto storeCodes = service->saveBackupCodes(userId, codes);
    co_await storeCodes;
  }
  if (!self) co_return;
  // Reached after the awaited saves have ended without an exception, so the app does not report
  // the second factor as on before its data is stored. The toast needs the page as its parent and
  // therefore comes before pop().
  container->notifier(is2FAEnabledProvider).set(TwoFactorState::on);
  SarvelToast::success(this, QCoreApplication::translate("Setup2faPage", "2FA zostało włączone pomyślnie!"));
  container->read(routerProvider)->pop();
}

// Uses the same line-by-line form as the label, so pasted codes match what is on screen.
void Setup2FAPage::copyCodes() {
  QGuiApplication::clipboard()->setText(codes_.join(QLatin1Char('\n')));
  SarvelToast::info(this, QCoreApplication::translate("Setup2faPage", "Kody zapasowe skopiowane do schowka"), auth_m::kCopySnackMs);
}

}  // namespace sarvel
