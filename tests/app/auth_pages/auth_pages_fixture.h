/*
 * Lets page tests run without a back end or device. AuthPagesHarness creates the fakes, passes
 * them to a ProviderContainer as overrides and keeps pointers to the same objects, so a test can
 * change an answer or read a record while a page is using them. A test builds its page on the
 * harness's container, drives it with click() and type(), and waits with the helpers that process
 * events until a toast, dialog or location appears.
 */
#pragma once

// A provider container with in-memory keychain, a controllable device
// authentication, a recording mailer, a small router and a signed-in user,
// plus helpers to find and drive widgets by object name.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageAuthenticationCode>
#include "support/widget_input.h"
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

#include "core/services/platform/platform_providers.h"
#include "core/theme/app_theme.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/security/data/biometric_auth_service.h"
#include "features/security/data/passkey_mailer.h"
#include "platform/router/router.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/local_authentication.h"
#include "support/render_file.h"
#include "support/test_support.h"

namespace sarvel::test {

using platform::state::ProviderContainer;

// The fields are read when a call runs, so a test can change them between two calls of the same
// page.
class FakeLocalAuth : public platform::system::LocalAuthentication {
 public:
  bool hardware = true;
  bool supported = true;
  QList<platform::system::BiometricKind> kinds{platform::system::BiometricKind::fingerprint};
  bool answer = true;
  QStringList reasons;
  QCoro::Task<bool> canCheckBiometrics() override { co_return hardware; }
  QCoro::Task<bool> isDeviceSupported() override { co_return supported; }
  QCoro::Task<QList<platform::system::BiometricKind>> getAvailableBiometrics() override { co_return kinds; }
  QCoro::Task<bool> authenticate(QString reason) override {
    // Recorded before the answer, so a refused prompt is listed too.
    reasons << reason;
    co_return answer;
  }
};

// A message is noted before the failure is thrown, so `sent` also holds attempts that failed. The
// exception reaches whoever awaits the task.
class RecordingMailer : public PasskeyMailer {
 public:
  QStringList sent;  // "added|name|parish|email"
  bool fail = false;
  QCoro::Task<Json> sendPasskeyAddedEmail(QString name, QString parish, QString email) override {
    sent << QStringList{QStringLiteral("added"), name, parish, email}.join(u'|');
    if (fail) throw std::runtime_error("mail server down");
    co_return Json{{"success", true}};
  }
  QCoro::Task<Json> sendPasskeyRemovedEmail(QString name, QString parish, QString email) override {
    sent << QStringList{QStringLiteral("removed"), name, parish, email}.join(u'|');
    if (fail) throw std::runtime_error("mail server down");
    co_return Json{{"success", true}};
  }
};

// The signed-in state under the test's control; records every call, and
// fails the sign-in calls with `failWith` when it is set.
class TestAuthNotifier : public AuthNotifier {
 public:
  // Kept outside the notifier, so that the test can hold it from before the container exists and a
  // rebuilt notifier finds the same user and records.
  struct Shared {
    std::optional<User> user;
    int signOuts = 0;
    QStringList calls;
    std::optional<QString> failWith;
    Json lastMetadata;
  };
  explicit TestAuthNotifier(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
  QCoro::Task<std::optional<User>> build() override { co_return shared_->user; }
  QCoro::Task<> signOut() override {
    // Counts the call itself, before the base class does the sign-out and whatever that may lead
    // to.
    ++shared_->signOuts;
    co_await AuthNotifier::signOut();
  }
  QCoro::Task<> signIn(QString identifier, QString password) override {
    record(QStringLiteral("signIn|") + identifier + u'|' + password);
    co_return;
  }
  QCoro::Task<> signInWithGoogle() override {
    record(QStringLiteral("google"));
    co_return;
  }
  QCoro::Task<> signInWithBiometrics(QString identifier, QString password) override {
    record(QStringLiteral("biometrics|") + identifier + u'|' + password);
    co_return;
  }
  QCoro::Task<> signUp(QString email, QString password, std::optional<QString> phone, Json metadata) override {
    // Stored apart from the text entry, and before record() can set the error state.
    shared_->lastMetadata = metadata;
    record(QStringLiteral("signUp|") + email + u'|' + password + u'|' + phone.value_or(QStringLiteral("<none>")));
    co_return;
  }
  QCoro::Task<> sendPasswordResetEmail(QString email) override {
    // Bypasses record(), so failWith does not affect a password reset.
    shared_->calls << QStringLiteral("reset|") + email;
    co_return;
  }
  void setLoading() { setState(AuthState::loading()); }

 private:
  // A failure is reported through the notifier's state and not thrown: the sign-in task still
  // finishes normally, and the page has to look at the state to notice.
  void record(const QString &call) {
    shared_->calls << call;
    if (shared_->failWith)
      setState(AuthState::error(std::make_exception_ptr(std::runtime_error(shared_->failWith->toStdString()))));
  }
  std::shared_ptr<Shared> shared_;
};

inline User officeUser() {
  return User{QStringLiteral("user-1"), QStringLiteral("biuro@parafia.pl"), QStringLiteral("pastor")};
}

// Each route builds an empty widget that carries the route's name. Tests can follow navigation
// this way without the real pages being built.
inline std::shared_ptr<platform::router::Router> makeTestRouter() {
  using platform::router::Route;
  using platform::router::RouteState;
  using platform::router::TopRoute;
  platform::router::RouterConfig cfg;
  auto blank = [](const QString &name) {
    // The name is captured by value, because the builder runs long after the loop's strings are
    // gone.
    return [name](const RouteState &) -> QWidget * {
      auto *w = new QWidget;
      w->setObjectName(name);
      return w;
    };
  };
  for (const auto &[path, name] : std::vector<std::pair<QString, QString>>{
           {"/", "dashboard"},
           {"/auth/sign-in", "login"},
           {"/auth/sign-up", "register"},
           {"/auth/verify-2fa", "verify2FA"},
           {"/security/settings", "securitySettings"},
           {"/security/setup-2fa", "setup2FA"},
           {"/settings/audit-logs", "auditLogs"}})
    cfg.routes.push_back(TopRoute::plain(Route{path, name, blank(name), {}}));
  cfg.initialLocation = QStringLiteral("/");
  return std::make_shared<platform::router::Router>(std::move(cfg));
}

class AuthPagesHarness {
 public:
  explicit AuthPagesHarness(std::optional<User> user = officeUser(),
                            std::vector<platform::state::Override> extra = {}) {
    auth->user = std::move(user);
    storage = std::make_shared<platform::storage::InMemorySecureStorage>();
    localAuth = std::make_shared<FakeLocalAuth>();
    mailer = std::make_shared<RecordingMailer>();
    router = makeTestRouter();
    // The factory captures this copy and not the harness, so the shared state lives as long as the
    // factory needs it.
    auto shared = auth;
    // The casts hand the providers the interface types, while the harness keeps the fakes' own
    // types for the tests.
    std::vector<platform::state::Override> overrides{
        secureStorageProvider.overrideWithValue(std::static_pointer_cast<platform::storage::SecureStorage>(storage)),
        localAuthenticationProvider.overrideWithValue(
            std::static_pointer_cast<platform::system::LocalAuthentication>(localAuth)),
        passkeyMailerProvider.overrideWithValue(std::static_pointer_cast<PasskeyMailer>(mailer)),
        routerProvider.overrideWithValue(router),
        authNotifierProvider.overrideWith([shared] { return std::make_shared<TestAuthNotifier>(shared); }),
    };
    for (auto &o : extra) overrides.push_back(std::move(o));
    container = std::make_unique<ProviderContainer>(std::move(overrides));
    // Let the signed-in state settle.
    container->read(authNotifierProvider);
    // The notifier's build is a coroutine; a page made before it finishes would start in the
    // loading state.
    processEventsUntil([this] { return !container->read(authNotifierProvider).isLoading(); });
    SarvelToast::dismiss();
  }
  // Runs before the members are destroyed, so dialogs left open are deleted while the container
  // and router they may use still exist.
  ~AuthPagesHarness() {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (qobject_cast<QDialog *>(w)) delete w;
    SarvelToast::dismiss();
  }

  // Puts the router at a location (optionally with a page pushed on top).
  void navigate(const QString &location, const QString &pushed = QString()) {
    router->go(location);
    // The location must be reached before the push, or the page could end up on top of another
    // one. A timeout is not reported here; waitForLocation() gives a result to check.
    processEventsUntil([&] { return router->location() == location; });
    if (!pushed.isEmpty()) {
      router->push(pushed);
      processEventsUntil([&] { return router->location() == pushed; });
    }
  }
  bool waitForLocation(const QString &location) {
    return processEventsUntil([&] { return router->location() == location; }, 3000);
  }

  std::shared_ptr<TestAuthNotifier::Shared> auth = std::make_shared<TestAuthNotifier::Shared>();
  std::shared_ptr<platform::storage::InMemorySecureStorage> storage;
  std::shared_ptr<FakeLocalAuth> localAuth;
  std::shared_ptr<RecordingMailer> mailer;
  std::shared_ptr<platform::router::Router> router;
  // Declared last and so destroyed first, while the harness still holds the fakes and the router.
  std::unique_ptr<ProviderContainer> container;
};

// Reports a missing widget as a test failure and then returns null, so the test goes on and the
// caller must check before using the result.
template <typename W = QWidget>
W *child(QWidget *root, const QString &name) {
  W *w = root->findChild<W *>(name);
  EXPECT_NE(w, nullptr) << "no widget named " << name.toStdString();
  return w;
}

inline void click(QWidget *root, const QString &name) {
  // The click is handled before this returns. Qt ignores it on a disabled button, so nothing
  // happens and no failure is reported.
  auto *b = child<QAbstractButton>(root, name);
  if (b) b->click();
}

inline void type(QWidget *root, const QString &name, const QString &text) {
  auto *e = child<QLineEdit>(root, name);
  if (!e) return;
  // Clearing changes the text without counting as a user's edit; the key presses below emit
  // textEdited, as well as passing through any validator or length limit.
  e->clear();
  // Key by key, as typed (Polish letters included), so that edits are reported as such.
  for (QChar ch : text) {
    // The line edit inserts the event's text, so the key code can stay 0 for every character.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(e, &press);
  }
}

// The open dialog with this object name, waiting for it to appear: a window
// dialog, or a dialog on a route that is not closing.
inline QWidget *openDialog(const QString &name, int timeoutMs = 2000) {
  QWidget *found = nullptr;
  processEventsUntil(
      [&] {
        // All widgets are searched, not just top-level ones, because a dialog on a route may sit
        // inside another window. The result is null when nothing appears in time.
        for (QWidget *w : QApplication::allWidgets()) {
          if (w->objectName() != name) continue;
          if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible()) found = d;
          if (ModalRoute *route = ModalRoute::of(w); route && !route->isClosing()) found = w;
        }
        return found != nullptr;
      },
      timeoutMs);
  return found;
}

// No toast gives std::nullopt, which differs from a toast with an empty text.
inline std::optional<QString> toastText() {
  const auto &n = SarvelToast::activeNotification().value();
  if (!n) return std::nullopt;
  return n->message;
}
inline std::optional<SarvelToastType> toastType() {
  const auto &n = SarvelToast::activeNotification().value();
  if (!n) return std::nullopt;
  return n->type;
}
// The whole text has to match; part of a message is not enough.
inline bool waitForToast(const QString &text, int timeoutMs = 3000) {
  return processEventsUntil([&] { return toastText() == text; }, timeoutMs);
}

// RFC 6238 with HMAC-SHA-1, written here independently of the service.
inline QString rfc6238Code(const QString &base32Secret, qint64 epochMs) {
  // A character's position is its 5-bit value: A is 0, Z is 25, 2 is 26 and 7 is 31.
  static const QByteArray alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567");
  QByteArray key;
  int buffer = 0, bits = 0;
  // Gathers 5 bits per character and takes a byte off whenever 8 are there. For "MZ", 12 and 25
  // make 409 in 10 bits; 409 >> 2 is 102, the letter f, and 2 bits wait for the next character.
  // The secret must come without padding, which has no place in the alphabet.
  for (QChar ch : base32Secret.toUpper()) {
    buffer = (buffer << 5) | int(alphabet.indexOf(char(ch.toLatin1())));
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      key.append(char((buffer >> bits) & 0xff));
    }
  }
  QByteArray counter(8, '\0');
  // The counter is the number of whole 30 s steps, as 8 bytes with the highest first: 59000 ms is
  // 59 s, which gives step 1.
  qToBigEndian<quint64>(quint64(epochMs / 1000 / 30), counter.data());
  const QByteArray mac = QMessageAuthenticationCode::hash(counter, key, QCryptographicHash::Sha1);
  // The low four bits of the last byte give 0 to 15, so the four bytes read from there end at
  // index 18 at most, inside the 20-byte hash.
  const int offset = mac[19] & 0xf;
  // The mask drops the top bit, leaving a 31-bit number. The casts to quint8 keep a byte above 127
  // from being sign-extended over the others.
  const quint32 bin = (quint32(mac[offset] & 0x7f) << 24) | (quint32(quint8(mac[offset + 1])) << 16) |
                      (quint32(quint8(mac[offset + 2])) << 8) | quint32(quint8(mac[offset + 3]));
  // Leading zeros are part of the code: 7000042 leaves 42, which is written "000042".
  return QStringLiteral("%1").arg(bin % 1000000, 6, 10, QLatin1Char('0'));
}

// Renders a page at a size to a PNG next to the test binary and returns the path.
inline QString renderToPng(QWidget *page, const QString &name, QSize size = QSize(1100, 900)) {
  // The application's own style sheet, as the root object installs it.
  qApp->setStyleSheet(styleSheetFor(currentTheme()));
  page->resize(size);
  page->show();
  // Lets the layout and the style sheet take effect before the picture is taken.
  QCoreApplication::processEvents();
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name + QStringLiteral(".png"));
  saveWidgetRender(page, path);
  // The style sheet belongs to the whole application, so it is removed again to keep it out of
  // later tests.
  qApp->setStyleSheet(QString());
  return path;
}

}  // namespace sarvel::test
