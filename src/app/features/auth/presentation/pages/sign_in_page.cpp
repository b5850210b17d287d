/*
 * Signs the user in with an e-mail address or phone number and a password, and leads to Google,
 * biometrics, password recovery and registration. The constructor builds the widgets once; after
 * that refresh() carries provider state into them: texts, remembered identifier, notice, loading
 * and error. signIn() runs the field validators, which leave a normalised identifier behind, and
 * hands that to the auth notifier. The outcome is not read from the call but arrives through the
 * watched auth state, so every sign-in method reports its errors in the same panel.
 */
#include "features/auth/presentation/pages/sign_in_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/widgets/feedback/error_handlers.h"
#include "core/theme/theme_providers.h"
#include "core/router/app_router.h"
#include "core/validation/input_validator.h"
#include "features/auth/presentation/pages/forgot_password_dialog.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/presentation/providers/last_sign_in_identifier.h"
#include "features/auth/presentation/widgets/animated_background.h"
#include "features/auth/presentation/widgets/auth_button.h"
#include "features/auth/presentation/widgets/auth_error_text.h"
#include "features/auth/presentation/widgets/auth_metrics.h"
#include "features/auth/presentation/widgets/auth_text_field.h"
#include "features/auth/presentation/widgets/auth_ui.h"
#include "features/auth/presentation/widgets/login_logo.h"
#include "features/security/data/biometric_auth_service.h"
#include "l10n/generated/app_localizations.h"
#include "platform/system/local_authentication.h"
#include <QCoreApplication>

namespace sarvel {
namespace auth_m = auth_metrics;

namespace {


// Messages of the shared validators come in Polish.
QString localizedValidatorMessage(const QString &message) {
  // The message is recognised by its exact Polish wording, so this literal must stay equal to the
  // validator's text. Other messages are shown as they come.
  if (message == QStringLiteral("Nieprawidłowy format numeru telefonu"))
    return QCoreApplication::translate("SignInPage", "Nieprawidłowy format numeru telefonu");
  return message;
}

QWidget *dividerWithText(const QString &text, QWidget *parent) {
  const AppTheme &t = currentTheme();
  auto *w = new QWidget(parent);
  auto *row = new QHBoxLayout(w);
  row->setContentsMargins(0, 4, 0, 4);
  row->setSpacing(10);
  // Equal stretch on both lines keeps the text in the middle at any width.
  row->addWidget(makeDivider(w), 1);
  auto *label = makeText(text, t.labelSmall, t.scheme.onSurfaceVariant, w, QStringLiteral("signInDividerText"), 600);
  label->setWordWrap(false);
  row->addWidget(label);
  row->addWidget(makeDivider(w), 1);
  return w;
}

}  // namespace

// ref_ gets refresh() as its callback, and refresh() itself registers what is watched, so nothing
// is followed until its first call at the end of this constructor.
SignInPage::SignInPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("signInPage"));
  const AppTheme &t = currentTheme();
  background_ = new AnimatedBackground(this);

  auto *scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("signInScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The scroll area covers the whole page, so it and its content must be transparent for the
  // animated background to show.
  scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  scroll->viewport()->setAutoFillBackground(false);
  auto *content = new QWidget(scroll);
  content->setAttribute(Qt::WA_TranslucentBackground);
  auto *centre = new QVBoxLayout(content);
  centre->setContentsMargins(16, 24, 16, 24);
  centre->addStretch(1);

  QFrame *card = makeCard(content, QStringLiteral("signInCard"), auth_m::kCardPad);
  card_ = card;
  card->setFixedWidth(auth_m::kSignInCardMax);
  // The cast relies on makeCard giving the card a vertical layout.
  auto *col = static_cast<QVBoxLayout *>(card->layout());
  col->setSpacing(10);
  col->addWidget(new LoginLogo(card), 0, Qt::AlignHCenter);
  auto *title = makeText(QCoreApplication::translate("SignInPage", "Witaj ponownie!"), t.headlineSmall, t.scheme.onSurface, card,
                         QStringLiteral("signInTitle"), 700);
  title->setAlignment(Qt::AlignHCenter);
  col->addWidget(title);
  auto *subtitle = makeText(QCoreApplication::translate("SignInPage", "Zaloguj się do swojego konta"), t.bodyMedium, t.scheme.onSurfaceVariant,
                            card, QStringLiteral("signInSubtitle"));
  subtitle->setAlignment(Qt::AlignHCenter);
  col->addWidget(subtitle);
  // Why the page is shown when nobody here signed out.
  notice_ = makeText(QString(), t.bodyMedium, t.scheme.onSurface, card, QStringLiteral("signInNotice"));
  notice_->setWordWrap(true);
  notice_->setAlignment(Qt::AlignHCenter);
  notice_->setStyleSheet(QStringLiteral("QLabel#signInNotice { background: %1; border-radius: 10px; padding: 10px; }")
                             .arg(cssColor(withOpacity(t.scheme.primary, 0.08))));
  notice_->hide();
  col->addWidget(notice_);

  AuthTextField::Options idOptions;
  idOptions.label = QCoreApplication::translate("SignInPage", "Email lub numer telefonu");
  idOptions.hint = QStringLiteral("kancelaria@parafia.pl");
  idOptions.keyboard = AuthKeyboard::email;
  idOptions.autofillHints = QStringList{QStringLiteral("email"), QStringLiteral("telephoneNumber")};
  idOptions.inputAction = InputAction::next;
  // Besides judging the text, this validator stores the normalised identifier that signIn() sends.
  idOptions.validator = [this](const QString &text) { return validateIdentifier(text); };
  identifier_ = new AuthTextField(QStringLiteral("signInIdentifier"), idOptions, card);
  col->addWidget(identifier_);

  AuthTextField::Options pwOptions;
  pwOptions.label = QCoreApplication::translate("SignInPage", "Hasło");
  pwOptions.hint = pwOptions.label;
  pwOptions.obscured = true;
  pwOptions.inputAction = InputAction::done;
  pwOptions.validator = [](const QString &text) -> std::optional<QString> {
    if (text.isEmpty())
      return QCoreApplication::translate("SignInPage", "Proszę wprowadzić hasło");
    // Length is counted on the text as typed, spaces included: five characters are refused, six
    // pass.
    if (text.size() < 6)
      return QCoreApplication::translate("SignInPage", "Hasło musi mieć co najmniej 6 znaków");
    return std::nullopt;
  };
  password_ = new AuthTextField(QStringLiteral("signInPassword"), pwOptions, card);
  eye_ = new QPushButton;
  eye_->setObjectName(QStringLiteral("signInPasswordEye"));
  eye_->setCursor(Qt::PointingHandCursor);
  eye_->setFlat(true);
  eye_->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; padding: 2px; }"));
  eye_->setIcon(UiIcon(WidgetIcon::eyeOff).icon(24, t.scheme.onSurfaceVariant));
  eye_->setIconSize(QSize(auth_m::kIconMedium, auth_m::kIconMedium));
  password_->setSuffix(eye_);
  connect(eye_, &QPushButton::clicked, this, [this] {
    passwordHidden_ = !passwordHidden_;
    password_->setObscured(passwordHidden_);
    // Crossed out while the password is hidden.
    eye_->setIcon(UiIcon(passwordHidden_ ? WidgetIcon::eyeOff : WidgetIcon::eye)
                      .icon(24, currentTheme().scheme.onSurfaceVariant));
  });
  connect(password_, &AuthTextField::submitted, this, [this] {
    // Enter follows the button's state, so it starts nothing while the button is disabled.
    if (submit_->isEnabled()) ErrorHandlers::runDetached(signIn());
  });
  col->addWidget(password_);

  auto *forgot = makeButton(QCoreApplication::translate("SignInPage", "Nie pamiętasz hasła?"), ButtonLook::text, card,
                            QStringLiteral("signInForgotPassword"));
  connect(forgot, &QPushButton::clicked, this, &SignInPage::showForgotPassword);
  col->addWidget(forgot, 0, Qt::AlignRight);

  submit_ = new AuthButton(QStringLiteral("signInButton"),
                           QCoreApplication::translate("SignInPage", "Zaloguj się"), card);
  connect(submit_, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(signIn()); });
  col->addWidget(submit_);
  col->addWidget(dividerWithText(QCoreApplication::translate("SignInPage", "LUB ZALOGUJ SIĘ PRZEZ"), card));

  auto *alternatives = new QHBoxLayout;
  alternatives->setSpacing(12);
  google_ = makeButton(QStringLiteral("G  Google"), ButtonLook::outlined, card, QStringLiteral("signInGoogle"));
  biometric_ = makeButton(QCoreApplication::translate("SignInPage", "Biometria"), ButtonLook::outlined, card, QStringLiteral("signInBiometric"),
                          WidgetIcon::fingerprint);
  google_->setMinimumHeight(auth_m::kMinButtonHeight);
  biometric_->setMinimumHeight(auth_m::kMinButtonHeight);
  alternatives->addWidget(google_, 1);
  alternatives->addWidget(biometric_, 1);
  // Shown only where the device has a biometric check (none on Linux desktops).
  biometric_->hide();
  // The answer comes asynchronously; the button stays hidden until then, and for good if the check
  // fails.
  ErrorHandlers::runDetached(showBiometricWhenSupported());
  col->addLayout(alternatives);
  // The handlers below that need nothing from the page capture this pointer instead of the page.
  // The container must outlive the page.
  platform::state::ProviderContainer *c = &container_;
  connect(google_, &QPushButton::clicked, this,
          [c] { ErrorHandlers::runDetached(c->notifier(authNotifierProvider).signInWithGoogle()); });
  connect(biometric_, &QPushButton::clicked, this, [this, c] {
    // The raw contents: the notifier falls back to the stored credentials.
    ErrorHandlers::runDetached(
        c->notifier(authNotifierProvider).signInWithBiometrics(identifier_->text(), password_->text()));
  });

  auto *register_ = makeButton(QCoreApplication::translate("SignInPage", "Nie masz konta parafii? Zarejestruj się"), ButtonLook::text, card,
                               QStringLiteral("signInRegisterLink"));
  connect(register_, &QPushButton::clicked, this, [c] { c->read(routerProvider)->goNamed(QStringLiteral("register")); });
  col->addWidget(register_, 0, Qt::AlignHCenter);

  errorPanel_ = new QFrame(card);
  errorPanel_->setObjectName(QStringLiteral("signInErrorPanel"));
  errorPanel_->setStyleSheet(QStringLiteral("QFrame#signInErrorPanel { background: %1; border: 1px solid %2;"
                                            " border-radius: 10px; }")
                                 .arg(cssColor(withOpacity(t.scheme.error, 0.08)), cssColor(withOpacity(t.scheme.error, 0.4))));
  auto *errRow = new QHBoxLayout(errorPanel_);
  errRow->setContentsMargins(12, 10, 12, 10);
  errRow->addWidget(makeIconLabel(WidgetIcon::errorOutline, auth_m::kIconMedium, t.scheme.error, errorPanel_), 0, Qt::AlignTop);
  errorText_ = makeText(QString(), t.bodyMedium, t.scheme.error, errorPanel_, QStringLiteral("signInErrorText"));
  errRow->addWidget(errorText_, 1);
  col->addWidget(errorPanel_);

  addCentred(centre, card);
  centre->addStretch(1);
  scroll->setWidget(content);
  auto *stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->addWidget(scroll);
  // Puts the background beneath the scroll area, its sibling, so that it neither covers the card
  // nor takes its clicks.
  background_->lower();
  // Must come last: it writes to the widgets made above. It also hides the error panel, which was
  // created visible, and starts the watching.
  refresh();
}

// Stops the callbacks while the page's members are still whole, so no provider change can call
// refresh() during destruction.
SignInPage::~SignInPage() { ref_.unwatchAll(); }

QCoro::Task<> SignInPage::showBiometricWhenSupported() {
  const std::shared_ptr<platform::system::LocalAuthentication> device = container_.read(localAuthenticationProvider);
  // The page may close while the device is asked. After the wait only this guarded pointer is
  // used, not the members.
  QPointer<QPushButton> button = biometric_;
  // Without a device service the button simply stays hidden.
  if (!device) co_return;
  auto asking = device->isDeviceSupported();
  const bool supported = co_await asking;
  if (button) button->setVisible(supported);
}

void SignInPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // The background is in no layout, so it gets its size here.
  background_->setGeometry(rect());
  card_->setFixedWidth(fittedCardWidth(width(), auth_m::kSignInCardMax));
}

void SignInPage::applyTexts() {
  // The interface language may come after the page was built (a stored choice
  // read later than the first screen), so the texts follow it.
  auto set = [this](const char *name, const QString &text) {
    // Tries a label first, then a button, and passes over a name that fits neither. The object
    // names used below must therefore match those given when the widgets were made.
    if (auto *w = findChild<QLabel *>(QLatin1String(name))) w->setText(text);
    else if (auto *b = findChild<QPushButton *>(QLatin1String(name))) b->setText(text);
  };
  set("signInTitle", QCoreApplication::translate("SignInPage", "Witaj ponownie!"));
  set("signInSubtitle", QCoreApplication::translate("SignInPage", "Zaloguj się do swojego konta"));
  const QString idLabel = QCoreApplication::translate("SignInPage", "Email lub numer telefonu");
  set("signInIdentifierLabel", idLabel);
  // Screen readers take this name from the field and not from the label beside it, so it is
  // translated separately.
  identifier_->edit()->setAccessibleName(idLabel);
  const QString pwLabel = QCoreApplication::translate("SignInPage", "Hasło");
  set("signInPasswordLabel", pwLabel);
  password_->edit()->setAccessibleName(pwLabel);
  // The password's placeholder repeats its label and must follow the language; the identifier's is
  // a fixed sample and stays.
  password_->edit()->setPlaceholderText(pwLabel);
  set("signInForgotPassword", QCoreApplication::translate("SignInPage", "Nie pamiętasz hasła?"));
  submit_->setLabel(QCoreApplication::translate("SignInPage", "Zaloguj się"));
  set("signInDividerText", QCoreApplication::translate("SignInPage", "LUB ZALOGUJ SIĘ PRZEZ"));
  biometric_->setText(QCoreApplication::translate("SignInPage", "Biometria"));
  set("signInRegisterLink", QCoreApplication::translate("SignInPage", "Nie masz konta parafii? Zarejestruj się"));
}

void SignInPage::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Set by refresh() when it filled in the identifier while the page was hidden. It is used up
  // here, so later shows do not move the focus.
  if (!focusPasswordOnShow_) return;
  focusPasswordOnShow_ = false;
  // After the children are shown too.
  QTimer::singleShot(0, password_->edit(), [edit = password_->edit()] { edit->setFocus(); });
}

// Runs once from the constructor and then on changes of the watched providers. It must bear
// repetition, so each step sets widgets from current state and the prefill guards against
// repeating itself.
void SignInPage::refresh() {
  // The value is not needed; watching it makes this method run again, and so renew the texts, when
  // the appearance settings change.
  ref_.watch(appliedAppearanceProvider);
  applyTexts();
  // After a sign-out the office signs in again with the same account (also
  // on a page that stayed open), unless something else was typed meanwhile.
  const QString remembered = ref_.watch(lastSignInIdentifierProvider);
  // Suppose "A" was prefilled and "B" is now remembered: a field that is empty or still holds "A"
  // becomes "B", but a typed "C" stays. The comparison with prefilled_ also keeps a refresh from
  // putting "A" back after the user has cleared the field.
  if (!remembered.isEmpty() && remembered != prefilled_ &&
      (identifier_->text().isEmpty() || identifier_->text() == prefilled_)) {
    prefilled_ = remembered;
    identifier_->setText(remembered);
    // With the identifier in place, the password is what remains to be typed. A hidden page leaves
    // the focus to showEvent().
    if (isVisible())
      password_->edit()->setFocus();
    else
      focusPasswordOnShow_ = true;
  }
  const QString notice = ref_.watch(signInNoticeProvider);
  notice_->setText(notice);
  // An empty notice hides the whole box, which would otherwise show as a blank coloured strip.
  notice_->setVisible(!notice.isEmpty());
  const AuthState state = ref_.watch(authNotifierProvider);
  const bool loading = state.isLoading();
  submit_->setLoading(loading);
  google_->setEnabled(!loading);
  biometric_->setEnabled(!loading);
  // While a new attempt is loading, an error in the state is not shown, so the panel does not
  // display the last failure beside the progress.
  const bool failed = state.hasError() && !loading;
  errorText_->setText(failed ? authErrorText(state) : QString());
  errorPanel_->setVisible(failed);
}

// Tries the text as an e-mail address first and as a phone number second, so input that is neither
// gets the phone validator's message. Blank input returns before normalizedIdentifier_ is touched;
// a value left from earlier does no harm there, because signIn() stops at a failed check.
std::optional<QString> SignInPage::validateIdentifier(const QString &text) {
  if (text.trimmed().isEmpty())
    return QCoreApplication::translate("SignInPage", "Podaj email lub numer telefonu");
  const QString trimmed = text.trimmed();
  const auto email = InputValidator::validateEmail(trimmed);
  if (email.isSuccess()) {
    normalizedIdentifier_ = email.value();
    return std::nullopt;
  }
  const auto phone = InputValidator::validatePhoneNumber(trimmed);
  if (phone.isFailure()) {
    normalizedIdentifier_.reset();
    return localizedValidatorMessage(phone.failure().message());
  }
  normalizedIdentifier_ = phone.value();
  return std::nullopt;
}

QCoro::Task<> SignInPage::signIn() {
  // Both fields show their messages, so neither check is skipped.
  const bool identifierValid = identifier_->validate();
  const bool passwordValid = password_->validate();
  if (!identifierValid || !passwordValid) co_return;
  // The normalised form goes to the back end, with the raw text as the fallback when none is
  // stored. The password is sent exactly as typed.
  const QString identifier = normalizedIdentifier_.value_or(identifier_->text());
  const QString password = password_->text();
  platform::state::ProviderContainer *c = &container_;
  auto running = c->notifier(authNotifierProvider).signIn(identifier, password);
  // Nothing is returned to the page here: success or failure shows in authNotifierProvider, which
  // refresh() watches.
  co_await running;
}

void SignInPage::showForgotPassword() {
  platform::state::ProviderContainer *c = &container_;
  // The dialog is built when the route asks for it and receives the container rather than anything
  // of this page, so the identifier typed here is not carried over.
  openPremiumDialog(this, [c](ModalRoute *) { return new ForgotPasswordDialog(*c); },
                    QStringLiteral("forgotPasswordDialog"));
}

}  // namespace sarvel
