/*
 * Shows the account rows and runs what lies behind them: changing the e-mail or the password, and
 * signing out. The service calls sit in a replaceable set of functions, so the widget itself
 * handles dialogs, checks and messages. The actions run as detached coroutines, which test after a
 * wait whether the widget still lives before they touch it. A password change refused for an old
 * session goes on to a mailed code and a second attempt. The rows are rebuilt when the watched
 * client provider changes.
 */
#include "features/settings/presentation/dialogs/account_settings_content.h"

#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/providers/supabase_provider.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/http_client.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

// The entries hold a lookup key, the translation context and the Polish source text, which
// QT_TRANSLATE_NOOP only marks for extraction; the translation happens in text(). accountDialog()
// finds its subtitle by adding ".sub" to the title key, so a key used as a dialog title needs such
// a partner.
const CatalogueText kAccountTexts[] = {
    {"email", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Adres e\u2011mail")},
    {"changeEmail", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Zmień adres e\u2011mail")},
    {"changeEmail.sub", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Wyślemy link potwierdzający na nowy adres")},
    {"changePassword", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Zmień hasło")},
    {"changePassword.sub", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Ustaw nowe hasło do konta")},
    {"logout", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Wyloguj")},
    {"logout.sub", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Zakończ bieżącą sesję i przejdź do ekranu logowania")},
    {"reauth", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Potwierdź zmianę hasła")},
    {"reauth.sub", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Wysłaliśmy kod na adres e-mail konta. Wpisz go, aby zmienić hasło.")},
    {"reauthCode", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Kod z wiadomości")},
    {"newPassword", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Nowe hasło")},
    {"repeatPassword", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Powtórz hasło")},
    {"cancel", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Anuluj")},
    {"save", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Zapisz")},
    {"emailChanged", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Sprawdź nowy e\u2011mail i potwierdź zmianę.")},
    {"passwordChanged", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Hasło zostało zmienione.")},
    {"passwordsRejected", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Hasła muszą być identyczne i niepuste.")},
    {"signedOut", "AccountSettingsContent", QT_TRANSLATE_NOOP("AccountSettingsContent", "Wylogowano pomyślnie")},
};

// Rethrows the stored exception to learn its type: an AuthError with this one code gives true,
// anything else false. The pointer must not be null, so callers test for a failed outcome first.
bool needsReauthentication(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::backend::AuthError &e) {
    return e.code() == QLatin1String("reauthentication_needed");
  } catch (...) {
    return false;
  }
}

// A function-local static, created on the first call and shared by the whole process. While it
// holds a value, actionsFor() returns that instead of the real calls.
std::optional<AccountSettingsContent::Actions> &actionsForTests() {
  static std::optional<AccountSettingsContent::Actions> actions;
  return actions;
}

// The client is taken by value, so the coroutine keeps it alive across the wait. A missing client
// is thrown inside the task and reaches the caller when the task is awaited.
QCoro::Task<> updateAccount(std::shared_ptr<platform::backend::SupabaseClient> client, Json attributes) {
  if (!client) throw AppError(QStringLiteral("Auth session missing!"));
  auto updating = client->auth().updateUser(std::move(attributes));
  co_await updating;
}

// The auth service's GET /reauthenticate: it mails the signed-in user the
// code that a password change from an older session must carry.
QCoro::Task<> requestReauthenticationCode(std::shared_ptr<platform::backend::SupabaseClient> client) {
  if (!client) throw AppError(QStringLiteral("Auth session missing!"));
  const auto &session = client->auth().currentSession();
  if (!session) throw AppError(QStringLiteral("Auth session missing!"));
  platform::backend::HttpRequest request;
  request.method = "GET";
  request.url = QUrl(client->url() + QStringLiteral("/auth/v1/reauthenticate"));
  request.timeoutMs = client->options().requestTimeoutMs;
  request.setHeader("apikey", client->anonKey().toUtf8());
  // The token is copied into the header before the wait, so the session reference is not used
  // after the coroutine has been suspended.
  request.setHeader("Authorization", "Bearer " + session->accessToken.toUtf8());
  platform::backend::HttpClient http;
  auto sending = http.send(std::move(request));
  const platform::backend::HttpResponse response = co_await sending;
  // Any 2xx status counts as sent; a 429, for example, becomes "Reauthentication refused (429)".
  if (response.status < 200 || response.status > 299)
    throw AppError(QStringLiteral("Reauthentication refused (%1)").arg(response.status));
}

// A dialog with the frame's title, subtitle and icon, "Anuluj" and "Zapisz".
std::function<QWidget *(ModalRoute *)> accountDialog(UiLang l, const char *titleKey, UiIcon icon,
                                                     std::function<QWidget *()> body, std::function<std::any()> onSave) {
  // The returned builder runs later, when the route is made, so it captures by value. titleKey is
  // a bare pointer and has to point to text that lives on, such as a literal.
  return [l, titleKey, icon, body, onSave](ModalRoute *route) -> QWidget * {
    auto *cancel = new QPushButton(AccountSettingsContent::text(l, "cancel"));
    cancel->setObjectName(QStringLiteral("accountDialogCancel"));
    cancel->setFlat(true);
    // Popping without a value gives the waiting coroutine an empty optional, which it treats as
    // cancelled.
    QObject::connect(cancel, &QPushButton::clicked, cancel, [route] { route->pop(); });
    // onSave() runs before the pop, while the input fields still exist. Its std::any has to hold
    // the type the dialog was opened for: a QString for the e-mail and the code, a bool for the
    // password.
    auto *save = new LiquidHoverExpandButton(
        WidgetIcon::check, AccountSettingsContent::text(l, "save"), [route, onSave] { route->pop(onSave()); },
        LiquidHoverExpandButton::Options{.isPrimary = true, .alwaysExpanded = true});
    save->setObjectName(QStringLiteral("accountDialogSave"));
    AppDialog::Params p;
    p.title = AccountSettingsContent::text(l, titleKey);
    // For the title key "reauth" this looks up "reauth.sub".
    p.subtitle = AccountSettingsContent::text(l, (QByteArray(titleKey) + ".sub").constData());
    p.icon = icon;
    p.content = body();
    p.actions = std::vector<QWidget *>{cancel, save};
    p.width = 440;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("accountDialog"));
    return dialog;
  };
}

}  // namespace

QString AccountSettingsContent::text(UiLang lang, const char *key) {
  return inlineText(kAccountTexts, lang, key);
}

void AccountSettingsContent::setActionsForTests(std::optional<Actions> actions) { actionsForTests() = std::move(actions); }

// The test set replaces the whole set, not single functions. The widget calls this once in its
// constructor, so a later change does not reach a widget that already exists.
AccountSettingsContent::Actions AccountSettingsContent::actionsFor(platform::state::ProviderContainer &container) {
  return actionsForTests() ? *actionsForTests() : defaultActions(container);
}

// The functions read the client from the container at the time of the call, so a client replaced
// later is picked up. They hold a plain pointer, so the container has to outlive them.
AccountSettingsContent::Actions AccountSettingsContent::defaultActions(platform::state::ProviderContainer &container) {
  auto *c = &container;
  Actions a;
  a.currentEmail = [c]() -> std::optional<QString> {
    auto client = c->read(supabaseProvider);
    const auto user = client ? client->auth().currentUser() : std::nullopt;
    // A user without an e-mail is treated like no user, and the row then shows a dash.
    if (!user || user->email.isEmpty()) return std::nullopt;
    return user->email;
  };
  a.changeEmail = [c](QString email) { return updateAccount(c->read(supabaseProvider), Json{{"email", email}}); };
  a.changePassword = [c](QString password) {
    return updateAccount(c->read(supabaseProvider), Json{{"password", password}});
  };
  a.requestReauthentication = [c]() { return requestReauthenticationCode(c->read(supabaseProvider)); };
  // The mailed code travels in the same update as the password, under the name "nonce".
  a.changePasswordWithNonce = [c](QString password, QString nonce) {
    return updateAccount(c->read(supabaseProvider), Json{{"password", password.toStdString()}, {"nonce", nonce.toStdString()}});
  };
  a.signOut = [c]() -> QCoro::Task<> {
    auto signingOut = c->notifier(authNotifierProvider).signOut();
    co_await signingOut;
  };
  return a;
}

UiLang AccountSettingsContent::lang() const { return byLanguageCode(languageCodeOf(QLocale())); }

AccountSettingsContent::AccountSettingsContent(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] {
        // The change callback only queues the rebuild, which then runs from the event loop and not
        // inside the provider's notification. As the widget is the timer's context object, a
        // queued rebuild is dropped if the widget goes first.
        QTimer::singleShot(0, this, [this] { rebuild(); });
      }),
      actions_(actionsFor(container)) {
  setObjectName(QStringLiteral("accountSettingsContent"));
  // The layout installs itself on the widget; rebuild() fetches it through layout(), so it has to
  // exist before the first call.
  new QVBoxLayout(this);
  rebuild();
}

// Running coroutines hold their own copy of this shared flag, which outlives the widget; clearing
// it tells them to leave the members alone.
AccountSettingsContent::~AccountSettingsContent() { *alive_ = false; }

void AccountSettingsContent::rebuild() {
  auto *v = static_cast<QVBoxLayout *>(layout());
  // takeAt() hands the layout item over, so it is deleted here, but the row widget needs its own
  // removal. Hiding takes it out of sight at once, while deleteLater() waits until no handler of
  // the row can still be running.
  while (QLayoutItem *item = v->takeAt(0)) {
    if (QWidget *w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
  // The value is not used here: watching registers the dependency that triggers the next rebuild,
  // and currentEmail reads the client itself.
  ref_.watch(supabaseProvider);
  const UiLang l = lang();
  const auto email = actions_.currentEmail ? actions_.currentEmail() : std::nullopt;
  struct Row {
    const char *name;
    UiIcon icon;
    QString title, subtitle;
    std::function<void()> tap;
  };
  // The first row only displays the address: its tap is empty, so no click handler is connected
  // below.
  const Row rows[] = {
      {"accountEmail", WidgetIcon::account, text(l, "email"), email.value_or(QStringLiteral("—")), {}},
      {"accountChangeEmail", WidgetIcon::email, text(l, "changeEmail"), text(l, "changeEmail.sub"),
       [this] { platform::state::detach(changeEmail()); }},
      {"accountChangePassword", WidgetIcon::lock, text(l, "changePassword"), text(l, "changePassword.sub"),
       [this] { platform::state::detach(changePassword()); }},
      {"accountLogout", AppIcon::logout, text(l, "logout"), text(l, "logout.sub"),
       [this] { platform::state::detach(signOut()); }},
  };
  for (const auto &r : rows) {
    auto *row = new QPushButton(this);
    row->setObjectName(QLatin1String(r.name));
    row->setFlat(true);
    row->setStyleSheet(QStringLiteral("QPushButton{border:none;text-align:left;background:transparent;}"
                                      "QPushButton:hover{background:rgba(30,64,175,0.06);border-radius:10px;}"));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(8, 8, 8, 8);
    h->setSpacing(12);
    auto *glyph = new QLabel(row);
    glyph->setPixmap(r.icon.pixmap(20, QColor(0x1e, 0x40, 0xaf)));
    auto *texts = new QVBoxLayout();
    auto *title = new QLabel(r.title, row);
    title->setObjectName(QStringLiteral("accountRowTitle"));
    title->setStyleSheet(QStringLiteral("font-weight:600;color:#0f172a;"));
    auto *sub = new QLabel(r.subtitle, row);
    sub->setObjectName(QStringLiteral("accountRowSubtitle"));
    sub->setStyleSheet(QStringLiteral("color:#64748b;font-size:12px;"));
    texts->addWidget(title);
    texts->addWidget(sub);
    // The labels let the mouse through, so clicks and hover on them belong to the button
    // underneath.
    for (QLabel *lbl : {glyph, title, sub}) lbl->setAttribute(Qt::WA_TransparentForMouseEvents);
    h->addWidget(glyph);
    h->addLayout(texts, 1);
    // A button does not size itself to its layout: the two lines get their own height.
    texts->setSpacing(2);
    // The minimum is 56 pixels: a layout hint of 48 gives 56, one of 64 gives 64. The spacing has
    // to be set before the hint is taken.
    row->setMinimumHeight(std::max(56, h->sizeHint().height()));
    if (r.tap) connect(row, &QPushButton::clicked, row, r.tap);
    v->addWidget(row);
  }
  v->addStretch(1);
}

QCoro::Task<> AccountSettingsContent::changeEmail() {
  // The flag is copied before the first wait, because alive_ itself is a member and cannot be read
  // once the widget is gone.
  auto alive = alive_;
  const UiLang l = lang();
  const QString current = (actions_.currentEmail ? actions_.currentEmail() : std::nullopt).value_or(QString());
  // Body and save handler share this pointer: the first fills it when the dialog is built, the
  // second reads it on saving. The inner QPointer turns null if the field is destroyed, and the
  // handler then returns an empty text.
  auto field = std::make_shared<QPointer<QLineEdit>>();
  auto body = [field, current]() -> QWidget * {
    auto *edit = new QLineEdit(current);
    edit->setObjectName(QStringLiteral("accountEmailField"));
    edit->setPlaceholderText(QStringLiteral("kancelaria@parafia.pl"));
    edit->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    edit->setMinimumHeight(38);
    *field = edit;
    return edit;
  };
  auto onSave = [field]() -> std::any { return *field ? (*field)->text().trimmed() : QString(); };
  auto asking = showPremiumDialog<QString>(this, accountDialog(l, "changeEmail", WidgetIcon::email, body, onSave));
  const auto chosen = co_await asking;
  // Liveness is tested first. A cancelled dialog gives no value and a cleared field an empty one;
  // both end quietly without a call to the service.
  if (!*alive || !chosen || chosen->isEmpty()) co_return;
  // attempt() turns an exception from the service into an outcome, so a refusal ends in a message
  // and does not escape the coroutine.
  auto changing = platform::state::attempt(actions_.changeEmail(*chosen));
  const auto outcome = co_await changing;
  if (!*alive) co_return;
  if (outcome.ok()) SarvelToast::success(this, text(l, "emailChanged"));
  else SarvelToast::error(this, QCoreApplication::translate("AccountSettingsContent", "Błąd: %1").arg(describeError(outcome.error())));
}

QCoro::Task<> AccountSettingsContent::changePassword() {
  auto alive = alive_;
  const UiLang l = lang();
  auto first = std::make_shared<QPointer<QLineEdit>>();
  auto second = std::make_shared<QPointer<QLineEdit>>();
  auto body = [first, second, l]() -> QWidget * {
    auto *box = new QWidget();
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);
    // One loop makes both fields; slot is the shared pointer that the save handler reads, so the
    // order of the tuples decides which field counts as the first.
    for (auto [slot, key, name] : {std::tuple{first, "newPassword", "accountNewPassword"},
                                   std::tuple{second, "repeatPassword", "accountRepeatPassword"}}) {
      auto *edit = new QLineEdit(box);
      edit->setObjectName(QLatin1String(name));
      edit->setPlaceholderText(AccountSettingsContent::text(l, key));
      edit->setEchoMode(QLineEdit::Password);
      edit->setMinimumHeight(38);
      *slot = edit;
      v->addWidget(edit);
    }
    return box;
  };
  // The two texts travel beside the dialog's result, which is just true. They are copied out on
  // saving, so they can be compared after the fields have gone.
  auto values = std::make_shared<std::pair<QString, QString>>();
  auto onSave = [first, second, values]() -> std::any {
    *values = {*first ? (*first)->text() : QString(), *second ? (*second)->text() : QString()};
    return true;
  };
  auto asking = showPremiumDialog<bool>(this, accountDialog(l, "changePassword", WidgetIcon::lock, body, onSave));
  const auto confirmed = co_await asking;
  // Only an explicit true goes on; the empty optional of a cancelled dialog differs from it.
  if (!*alive || confirmed != std::optional<bool>(true)) co_return;
  const QString password = values->first.trimmed();
  // Both sides are compared after trimming: "abc " and "abc" match, and two fields of spaces are
  // refused as empty.
  if (password.isEmpty() || password != values->second.trimmed()) {
    SarvelToast::error(this, text(l, "passwordsRejected"));
    co_return;
  }
  auto changing = applyPasswordChange(this, actions_, password);
  const PasswordChange outcome = co_await changing;
  if (!*alive) co_return;
  // A result with neither a change nor an error, as after a cancelled code dialog, shows no
  // message.
  if (outcome.changed) SarvelToast::success(this, text(l, "passwordChanged"));
  else if (outcome.error) SarvelToast::error(this, QCoreApplication::translate("AccountSettingsContent", "Błąd: %1").arg(describeError(outcome.error)));
}

// Static, so it can serve any host widget. The actions are taken by value and live on in the
// coroutine even if the widget that supplied them goes. The result has three forms: changed,
// failed with an error, and empty, which stands for a cancelled code or a vanished host.
QCoro::Task<AccountSettingsContent::PasswordChange> AccountSettingsContent::applyPasswordChange(QWidget *host,
                                                                                                Actions actions,
                                                                                                QString password) {
  QPointer<QWidget> alive(host);
  const UiLang l = byLanguageCode(languageCodeOf(QLocale()));
  if (!actions.changePassword)
    co_return PasswordChange{false, std::make_exception_ptr(AppError(QStringLiteral("Auth session missing!")))};
  auto changing = platform::state::attempt(actions.changePassword(password));
  auto outcome = co_await changing;
  if (!alive) co_return PasswordChange{};
  // The code is asked for on this one refusal, and only if both further actions are present. In
  // other cases the first error is returned at the end.
  if (!outcome.ok() && needsReauthentication(outcome.error()) && actions.requestReauthentication &&
      actions.changePasswordWithNonce) {
    // The session is too old for the service to take the change alone: it
    // mails a code, which the user types here.
    auto requesting = platform::state::attempt(actions.requestReauthentication());
    const auto requested = co_await requesting;
    if (!alive) co_return PasswordChange{};
    // If the code could not be requested, this error replaces the first one, as there is nothing
    // for the user to type.
    if (!requested.ok()) co_return PasswordChange{false, requested.error()};
    auto code = std::make_shared<QPointer<QLineEdit>>();
    auto codeBody = [code, l]() -> QWidget * {
      auto *edit = new QLineEdit();
      edit->setObjectName(QStringLiteral("accountReauthCode"));
      edit->setPlaceholderText(AccountSettingsContent::text(l, "reauthCode"));
      edit->setMinimumHeight(38);
      *code = edit;
      return edit;
    };
    auto onCode = [code]() -> std::any { return *code ? (*code)->text().trimmed() : QString(); };
    auto askingCode = showPremiumDialog<QString>(host, accountDialog(l, "reauth", WidgetIcon::key, codeBody, onCode));
    const auto nonce = co_await askingCode;
    // Closing the dialog or leaving the code empty ends without an error, and the retry is not
    // made.
    if (!alive || !nonce || nonce->isEmpty()) co_return PasswordChange{};
    auto retrying = platform::state::attempt(actions.changePasswordWithNonce(password, *nonce));
    // The retry overwrites the first outcome, so the result below is that of the last attempt.
    // There is no further round: a wrong code comes back as an error.
    outcome = co_await retrying;
    if (!alive) co_return PasswordChange{};
  }
  if (outcome.ok()) co_return PasswordChange{true, nullptr};
  co_return PasswordChange{false, outcome.error()};
}

QCoro::Task<> AccountSettingsContent::signOut() {
  auto alive = alive_;
  const UiLang l = lang();
  // The window is fetched before the wait, while this is certain to exist, and guarded because it
  // can close in the meantime.
  QPointer<QWidget> top = window();
  auto signingOut = platform::state::attempt(actions_.signOut());
  const auto outcome = co_await signingOut;
  // A failed sign-out leaves the dialogs open, and the error is shown only if the widget is still
  // there.
  if (!outcome.ok()) {
    if (*alive) SarvelToast::error(this, QCoreApplication::translate("AccountSettingsContent", "Błąd: %1").arg(describeError(outcome.error())));
    co_return;
  }
  if (!*alive) co_return;
  // The message comes before the dialogs are popped, since this widget may go down with them; the
  // loop below uses only the guarded window.
  SarvelToast::success(this, text(l, "signedOut"));
  // Every dialog above the page goes; the route guard then leads to sign-in.
  if (top)
    for (auto *route : top->findChildren<ModalRoute *>()) route->pop();
}

}  // namespace sarvel
