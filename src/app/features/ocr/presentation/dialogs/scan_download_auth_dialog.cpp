/*
 * Asks the signed-in user to prove their identity again before a scan is downloaded, and answers
 * with a plain true or false. A typed password goes to the sign-in service first; if the service
 * gives no clear answer, it is compared with the password stored for biometric sign-in. Biometrics
 * are a separate way to the same onProven_ callback. Failed passwords are counted per user in a
 * map that outlives the dialog, and longer and longer waits follow from it. The checks are
 * coroutines that may resume after the dialog is gone, so they test a weak pointer before touching
 * its members.
 */
#include "features/ocr/presentation/dialogs/scan_download_auth_dialog.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/providers/supabase_provider.h"
#include "core/services/platform/platform_providers.h"
#include "features/security/data/biometric_auth_service.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/supabase_client.h"
#include "platform/crypto/crypto.h"
#include "platform/state/tasks.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// waitUntilMs is in milliseconds since the epoch, UTC, and has a meaning only once failures has
// reached kFreeTries.
struct AuthTries {
  int failures = 0;
  qint64 waitUntilMs = 0;
};

// Per user, for the life of the process: closing the dialog does not start the count again.
QHash<QString, AuthTries> &authTries() {
  // Built on first use and handed out by reference, so failed() and the password check work on the
  // same counts.
  static QHash<QString, AuthTries> tries;
  return tries;
}

QString authUserKey(const std::optional<QString> &email) { return email.value_or(QString()).trimmed().toLower(); }

}  // namespace

// Ties the dialog's five hooks to the application's providers, so the dialog itself never touches
// the container. The closures keep a plain pointer to it, and the container must outlive them.
ScanDownloadCredentials ScanDownloadCredentials::of(platform::state::ProviderContainer &container) {
  platform::state::ProviderContainer *c = &container;
  ScanDownloadCredentials out;
  // No client, no user, a blank address and an exception all come out as no address, so callers
  // have one case to handle.
  out.sessionEmail = [c]() -> std::optional<QString> {
    try {
      const auto client = c->read(supabaseProvider);
      const auto user = client ? client->auth().currentUser() : std::nullopt;
      if (!user || user->email.trimmed().isEmpty()) return std::nullopt;
      return user->email.trimmed();
    } catch (...) {
      return std::nullopt;
    }
  };
  // Yields true or throws: a refusal arrives as an exception and never as false.
  out.signIn = [c](QString email, QString password) -> QCoro::Task<bool> {
    const auto client = c->read(supabaseProvider);
    auto signing = client->auth().signInWithPassword(email, password);
    co_await signing;
    co_return true;
  };
  // The pair is password first, then owner. Both have the same type, so a swap would compile
  // unnoticed. The captured pointer lives in the closure and not in the coroutine's frame, so it
  // is used before the first co_await; the storage handle is a local and stays valid across both
  // reads.
  out.storedPassword = [c]() -> QCoro::Task<std::pair<std::optional<QString>, std::optional<QString>>> {
    const auto storage = c->read(secureStorageProvider);
    auto readingPassword = storage->read(QStringLiteral("biometric_password"));
    const std::optional<QString> password = co_await readingPassword;
    auto readingOwner = storage->read(QStringLiteral("biometric_identifier"));
    const std::optional<QString> owner = co_await readingOwner;
    co_return std::make_pair(password, owner);
  };
  out.biometricsAvailable = [c]() -> QCoro::Task<bool> {
    auto checking = c->read(biometricAuthServiceProvider)->isBiometricAvailable();
    co_return co_await checking;
  };
  out.biometricCheck = [c](QString reason) -> QCoro::Task<bool> {
    auto checking = c->read(biometricAuthServiceProvider)->authenticate(reason);
    co_return co_await checking;
  };
  return out;
}

// Clears the counts and waits of all users, not just of the one signed in.
void ScanDownloadAuthDialog::forgetFailures() { authTries().clear(); }

// The parameters are moved into members first, so the body has to read record_ and credentials_.
// onCancel is not kept as a member; it goes straight to the cancel button.
ScanDownloadAuthDialog::ScanDownloadAuthDialog(UploadedScanRecord record, ScanDownloadCredentials credentials,
                                               std::function<void()> onProven, std::function<void()> onCancel,
                                               QWidget *parent)
    : QWidget(parent),
      record_(std::move(record)),
      credentials_(std::move(credentials)),
      onProven_(std::move(onProven)),
      alive_(std::make_shared<bool>(true)) {
  setObjectName(QStringLiteral("scanDownloadAuth"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto *warning = new QLabel(QCoreApplication::translate("ScanDownloadAuthDialog", "Pobierasz niezaszyfrowaną kopię pliku skanu: „") + record_.filename +
                                 QCoreApplication::translate("ScanDownloadAuthDialog", "” (") + scanSacramentLabel(record_.sacramentType) +
                                 QCoreApplication::translate("ScanDownloadAuthDialog", "). Wprowadź hasło konta, aby potwierdzić tożsamość."),
                             this);
  warning->setObjectName(QStringLiteral("scanAuthWarning"));
  warning->setWordWrap(true);
  warning->setStyleSheet(QStringLiteral("QLabel { color: #7c5800; background: rgba(245,158,11,0.12); border: 1px solid "
                                        "rgba(245,158,11,0.5); border-radius: 8px; padding: 8px 10px; }"));
  column->addWidget(warning);
  // An unset hook counts as no address, since calling an empty std::function would throw. The
  // address read here is only for display; the password check asks again.
  const std::optional<QString> email = credentials_.sessionEmail ? credentials_.sessionEmail() : std::nullopt;
  auto *account = new QHBoxLayout;
  auto *who = new QLabel(email.value_or(QCoreApplication::translate("ScanDownloadAuthDialog", "Duszpasterz (zalogowany)")), this);
  who->setObjectName(QStringLiteral("scanAuthAccount"));
  who->setStyleSheet(QStringLiteral("font-weight: 600;"));
  account->addWidget(who, 1);
  auto *aes = new QLabel(QStringLiteral("AES-256"), this);
  aes->setStyleSheet(QStringLiteral("QLabel { color: #047857; border: 1px solid #10b981; border-radius: 8px; padding: 1px 6px; "
                                    "font-size: 11px; }"));
  account->addWidget(aes);
  column->addLayout(account);
  column->addWidget(new QLabel(QCoreApplication::translate("ScanDownloadAuthDialog", "Hasło konta"), this));
  auto *passwordRow = new QHBoxLayout;
  password_ = new QLineEdit(this);
  password_->setObjectName(QStringLiteral("scanAuthPassword"));
  password_->setPlaceholderText(QCoreApplication::translate("ScanDownloadAuthDialog", "Wprowadź hasło..."));
  password_->setEchoMode(QLineEdit::Password);
  passwordRow->addWidget(password_, 1);
  eye_ = new QPushButton(QStringLiteral("👁"), this);
  eye_->setObjectName(QStringLiteral("scanAuthEye"));
  eye_->setFlat(true);
  eye_->setToolTip(QCoreApplication::translate("ScanDownloadAuthDialog", "Pokaż hasło"));
  // "hidden" is the state before the click, so a masked password becomes readable and the tooltip
  // then offers to hide it.
  connect(eye_, &QPushButton::clicked, this, [this] {
    const bool hidden = password_->echoMode() == QLineEdit::Password;
    password_->setEchoMode(hidden ? QLineEdit::Normal : QLineEdit::Password);
    eye_->setToolTip(hidden ? QCoreApplication::translate("ScanDownloadAuthDialog", "Ukryj hasło") : QCoreApplication::translate("ScanDownloadAuthDialog", "Pokaż hasło"));
  });
  passwordRow->addWidget(eye_);
  column->addLayout(passwordRow);
  error_ = new QLabel(this);
  error_->setObjectName(QStringLiteral("scanAuthError"));
  error_->setWordWrap(true);
  error_->setStyleSheet(QStringLiteral("color: #c62828;"));
  error_->hide();
  column->addWidget(error_);
  biometric_ = new QPushButton(QCoreApplication::translate("ScanDownloadAuthDialog", "Użyj biometrii (Touch ID / PIN)"), this);
  biometric_->setObjectName(QStringLiteral("scanAuthBiometric"));
  // Stays hidden until the availability check further down has answered yes.
  biometric_->hide();
  column->addWidget(biometric_);
  // Becomes null when the dialog is destroyed. The confirm button's callback needs this, because
  // that button sits in the frame's row and is not a child of this widget.
  QPointer<ScanDownloadAuthDialog> self(this);
  connect(password_, &QLineEdit::returnPressed, this, [self] { if (self) platform::state::detach(self->authenticateWithPassword()); });
  connect(biometric_, &QPushButton::clicked, this, [self] { if (self) platform::state::detach(self->authenticateWithBiometrics()); });
  // Made without a parent, like the confirm button: show() hands both to the frame through
  // actions().
  cancel_ = new LiquidHoverExpandButton(AppIcon::close, QCoreApplication::translate("ScanDownloadAuthDialog", "Anuluj"), std::move(onCancel),
                                        LiquidHoverExpandButton::Options{.alwaysExpanded = true});
  cancel_->setObjectName(QStringLiteral("scanAuthCancel"));
  // A press during a running check does nothing. The button stays enabled in that time, so it is
  // verifying_ that stops a second check.
  confirm_ = new LiquidHoverExpandButton(
      WidgetIcon::lock, QCoreApplication::translate("ScanDownloadAuthDialog", "Potwierdź i pobierz"),
      [self] { if (self && !self->verifying_) platform::state::detach(self->authenticateWithPassword()); },
      LiquidHoverExpandButton::Options{.isPrimary = true, .alwaysExpanded = true});
  confirm_->setObjectName(QStringLiteral("scanAuthConfirm"));
  password_->setFocus();
  if (credentials_.biometricsAvailable) {
    std::weak_ptr<bool> alive = alive_;
    // The lambda captures nothing and takes all it needs as parameters. Parameters are copied into
    // the coroutine's frame, while captures would die with the temporary closure at the end of
    // this statement, before the check has answered.
    platform::state::detach([](QPointer<ScanDownloadAuthDialog> dialog, std::weak_ptr<bool> alive,
                               std::function<QCoro::Task<bool>()> check) -> QCoro::Task<> {
      bool available = false;
      try {
        auto checking = check();
        available = co_await checking;
      } catch (...) {
        // A failed check counts as "not available": the button stays hidden and the password
        // remains the way in.
        available = false;
      }
      // The dialog may have been closed while the check was running, so both guards are tested
      // before the button is touched.
      if (!alive.expired() && dialog) dialog->biometric_->setVisible(available);
    }(self, alive, credentials_.biometricsAvailable));
  }
}

// After this body the member alive_ is released. The coroutines hold only weak pointers to it, so
// expired() turns true for them and they stop at their next check.
ScanDownloadAuthDialog::~ScanDownloadAuthDialog() {
  *alive_ = false;
  // The action buttons live in the frame's row, not here.
}

std::vector<QWidget *> ScanDownloadAuthDialog::actions() const { return {cancel_, confirm_}; }

// Tests the text as well as the visibility, because isVisible() is false as long as the dialog
// itself has not been shown.
QString ScanDownloadAuthDialog::errorText() const { return error_->isVisible() || !error_->text().isEmpty() ? error_->text() : QString(); }

// No value clears and hides the line; a given text replaces the old one and shows it.
void ScanDownloadAuthDialog::setError(const std::optional<QString> &text) {
  error_->setText(text.value_or(QString()));
  error_->setVisible(text.has_value());
}

// Locks the form during a check, cancel included, so the user cannot leave halfway through. The
// confirm button only changes its label; a repeated press is caught by verifying_.
void ScanDownloadAuthDialog::setVerifying(bool on) {
  verifying_ = on;
  password_->setEnabled(!on);
  biometric_->setEnabled(!on);
  cancel_->setEnabled(!on);
  confirm_->setLabel(on ? QCoreApplication::translate("ScanDownloadAuthDialog", "Weryfikacja...") : QCoreApplication::translate("ScanDownloadAuthDialog", "Potwierdź i pobierz"));
}

// Counts one refused password, shows the reason and unlocks the form. The first failure creates
// the user's entry at zero before adding one. The count does not fall when a wait runs out, so the
// next failure brings a longer wait; a proven password removes the entry.
void ScanDownloadAuthDialog::failed(const QString &email, const QString &text) {
  AuthTries &tries = authTries()[authUserKey(email)];
  ++tries.failures;
  if (tries.failures >= kFreeTries) {
    // 30 s after the fifth failure, doubling with each further one, at most a quarter of an hour.
    const int over = std::min(tries.failures - kFreeTries, 5);
    // At exactly kFreeTries failures the shift is 0 and the wait 30000 ms; three further failures
    // give 240000 ms. The shift stops at 5, which gives 960000 ms however many more follow.
    tries.waitUntilMs = platform::system::nowUtc().toMSecsSinceEpoch() + qint64(30000) * (qint64(1) << over);
  }
  setError(text);
  setVerifying(false);
}

// Checks in a fixed order: a running check, an empty field, a wait still in force, a missing user,
// then the service and at last the stored password. The first four end without asking anyone.
QCoro::Task<> ScanDownloadAuthDialog::authenticateWithPassword() {
  if (verifying_) co_return;
  const QString typed = password_->text();
  // An empty field is only pointed out and does not count as a failed try.
  if (typed.isEmpty()) {
    setError(QCoreApplication::translate("ScanDownloadAuthDialog", "Wprowadź hasło swojego konta."));
    co_return;
  }
  // Read afresh for each try, so the check concerns whoever is signed in now, even if that has
  // changed since the dialog opened.
  const std::optional<QString> email = credentials_.sessionEmail ? credentials_.sessionEmail() : std::nullopt;
  const qint64 now = platform::system::nowUtc().toMSecsSinceEpoch();
  const AuthTries tries = authTries().value(authUserKey(email));
  // During the wait even a correct password is turned away unchecked. Such a try is not counted
  // and does not lengthen the wait.
  if (tries.failures >= kFreeTries && now < tries.waitUntilMs) {
    // Rounds up to whole seconds: 1 ms left shows as 1 and 29001 ms as 30, so the message never
    // says 0 while the wait lasts.
    const qint64 seconds = (tries.waitUntilMs - now + 999) / 1000;
    setError(QCoreApplication::translate("ScanDownloadAuthDialog", "Zbyt wiele nieudanych prób. Spróbuj ponownie za %1").arg(QString::number(seconds)) +
             QStringLiteral(" s."));
    co_return;
  }
  const QString refused = QCoreApplication::translate("ScanDownloadAuthDialog", "Niepoprawne hasło. Podaj prawidłowe hasło, aby pobrać skan.");
  // Nobody signed in: there is no one to prove.
  if (!email || email->isEmpty()) {
    failed(QString(), refused);
    co_return;
  }
  // Set before the first co_await, so pressing Enter again cannot start a second check beside this
  // one.
  setVerifying(true);
  setError(std::nullopt);
  // A local in the coroutine's frame, so it outlives the dialog. After each co_await it has to be
  // tested before any member is used.
  std::weak_ptr<bool> alive = alive_;
  try {
    try {
      auto signing = credentials_.signIn(*email, typed);
      const bool signedIn = co_await signing;
      if (alive.expired()) co_return;
      if (signedIn) {
        // The count is removed before onProven_ runs, because that callback closes the dialog when
        // it comes from show(). Nothing after it may touch a member, and the form is left locked.
        authTries().remove(authUserKey(email));
        if (onProven_) onProven_();
        co_return;
      }
    } catch (const platform::backend::AuthError &e) {
      if (alive.expired()) co_return;
      // A refusal of the service itself; a server in trouble counts as not answering.
      if (e.status() >= 400 && e.status() < 500) {
        const QString message = e.message();
        // Both outcomes count as a failed try; the service's message only decides which text is
        // shown.
        failed(*email, message.contains(QStringLiteral("Invalid")) || message.contains(QStringLiteral("credential"))
                           ? QCoreApplication::translate("ScanDownloadAuthDialog", "Niepoprawne hasło konta. Dostęp zablokowany.")
                           : QCoreApplication::translate("ScanDownloadAuthDialog", "Błąd uwierzytelnienia: %1").arg(message));
        co_return;
      }
      platform::system::printLine(QStringLiteral("[ScanDownloadAuth] Brak odpowiedzi serwera autoryzacji: ") + e.message());
    } catch (const std::exception &e) {
      // Logged and not shown to the user: control leaves the inner try and goes on to the stored
      // password below.
      platform::system::printLine(QStringLiteral("[ScanDownloadAuth] Brak odpowiedzi serwera autoryzacji: ") +
                                  QString::fromUtf8(e.what()));
    }
    if (alive.expired()) co_return;
    // The back end cannot tell: the password this user stored for biometric sign-in can.
    auto reading = credentials_.storedPassword();
    const auto [stored, owner] = co_await reading;
    if (alive.expired()) co_return;
    // The stored password may belong to another account used on this device, so its owner has to
    // match the current user; without a known owner it is not used.
    const bool sameUser = owner && authUserKey(owner) == authUserKey(email);
    // A missing or empty stored password never matches. The typed text is compared as UTF-8 bytes
    // and is not trimmed, so a space at either end makes a difference.
    if (sameUser && stored && !stored->isEmpty() &&
        platform::crypto::constantTimeEquals(stored->toUtf8(), typed.toUtf8())) {
      authTries().remove(authUserKey(email));
      if (onProven_) onProven_();
      co_return;
    }
    // A wrong password, nothing stored and a different owner all end here with the same text and
    // count as a failed try, even when the service could not be reached.
    failed(*email, refused);
  } catch (const std::exception &e) {
    // Catches errors from reading the stored password, among others. They are shown and the form
    // is unlocked, but no failed try is counted.
    if (alive.expired()) co_return;
    setError(QCoreApplication::translate("ScanDownloadAuthDialog", "Wystąpił błąd podczas sprawdzania hasła: %1").arg(QString::fromUtf8(e.what())));
    setVerifying(false);
  }
}

// Follows the same pattern as the password check: lock the form, wait, test that the dialog still
// exists, then report. It neither reads nor changes the failure counts.
QCoro::Task<> ScanDownloadAuthDialog::authenticateWithBiometrics() {
  // Without a biometric hook the call does nothing.
  if (verifying_ || !credentials_.biometricCheck) co_return;
  setVerifying(true);
  setError(std::nullopt);
  std::weak_ptr<bool> alive = alive_;
  try {
    auto checking = credentials_.biometricCheck(QCoreApplication::translate("ScanDownloadAuthDialog", "Autoryzacja eksportu wrażliwego skanu księgi parafialnej"));
    const bool ok = co_await checking;
    if (alive.expired()) co_return;
    if (ok) {
      // As with the password, the callback may close the dialog, so the coroutine returns at once
      // and leaves the form locked.
      if (onProven_) onProven_();
      co_return;
    }
    setError(QCoreApplication::translate("ScanDownloadAuthDialog", "Autoryzacja biometryczna nie powiodła się."));
  } catch (const std::exception &e) {
    if (alive.expired()) co_return;
    setError(QCoreApplication::translate("ScanDownloadAuthDialog", "Błąd biometrii: %1").arg(QString::fromUtf8(e.what())));
  }
  // Reached after a refusal or an error, so the user can try again or type the password.
  setVerifying(false);
}

// This is a coroutine that waits for the dialog, so the builder and its copies stay in its frame
// until the answer is there.
QCoro::Task<bool> ScanDownloadAuthDialog::show(QWidget *context, UploadedScanRecord record,
                                               ScanDownloadCredentials credentials) {
  std::function<QWidget *(ModalRoute *)> builder = [record, credentials](ModalRoute *route) -> QWidget * {
    // A click beside the dialog does not close it, so that the question is not dropped by
    // accident.
    route->setBarrierDismissible(false);
    // The route's value is the whole answer: a proven identity pops true and the cancel button
    // pops false.
    auto *auth = new ScanDownloadAuthDialog(record, credentials, [route] { route->pop(true); }, [route] { route->pop(false); });
    AppDialog::Params p;
    p.title = QCoreApplication::translate("ScanDownloadAuthDialog", "Wymagana autoryzacja");
    p.subtitle = QCoreApplication::translate("ScanDownloadAuthDialog", "Ochrona danych osobowych ksiąg parafialnych");
    p.icon = WidgetIcon::lock;
    p.content = auth;
    // The buttons have to come from this same widget, since it locks and relabels them during a
    // check.
    p.actions = auth->actions();
    p.width = 480;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("scanDownloadAuthDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  const std::optional<bool> proven = co_await showing;
  // A dialog closed without a value counts as not proven; only a true popped through onProven lets
  // the download go ahead.
  co_return proven.value_or(false);
}

}  // namespace sarvel
