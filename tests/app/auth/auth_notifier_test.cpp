/*
 * These tests drive the auth notifier through the local back end and check what follows from a
 * change of user: role, database scope, routing, second factor, first synchronisation and cached
 * parish data. Some run the notifier alone; those that look at pages also start the application
 * with its router over the same container. Actions are awaited, but their consequences arrive
 * through streams and timers, so most checks wait with settleUntil first. Where a delay decides
 * the outcome, virtual time replaces the clock, and order is read from the sync log or the
 * captured log lines.
 */
#include <QApplication>
#include <QLineEdit>
#include "support/widget_input.h"

#include "features/dashboard/presentation/providers/dashboard_init_provider.h"
#include "features/dashboard_home/presentation/dashboard_warm_up.h"
#include "app.h"
#include "auth_fixture.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/theme_providers.h"
#include "data/local/app_database_provider.h"
#include <QUrlQuery>

#include "features/auth/data/repositories/auth_repository_impl.h"
#include "features/auth/presentation/providers/auth_repository_providers.h"
#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "core/parish/data/repositories/parish_configuration_repository_impl.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "features/security/data/biometric_auth_service.h"
#include "core/parish/providers/logo_notifier.h"
#include "platform/router/router.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Reports Polish whatever was written, so page texts do not depend on the machine or on an earlier
// test.
class MemoryLocale : public LocaleStore {
 public:
  std::optional<QString> read() override { return QStringLiteral("pl"); }
  void write(const QString &) override {}
  void remove() override {}
};

// A device that has a fingerprint reader and answers as accept says. Each prompt leaves its reason
// in the list, so an empty list proves that the user was not asked.
class ScriptedLocalAuth : public platform::system::LocalAuthentication {
 public:
  bool accept = true;
  QStringList reasons;
  QCoro::Task<bool> canCheckBiometrics() override { co_return true; }
  QCoro::Task<bool> isDeviceSupported() override { co_return true; }
  QCoro::Task<QList<platform::system::BiometricKind>> getAvailableBiometrics() override {
    co_return QList<platform::system::BiometricKind>{platform::system::BiometricKind::fingerprint};
  }
  QCoro::Task<bool> authenticate(QString reason) override {
    reasons << reason;
    co_return accept;
  }
};

// Runs the state's error through the repository's translation, so tests compare the sentence a
// user would read. A state without an error would give the general "unexpected error" sentence,
// hence the hasError checks before it.
QString errorText(const AuthState &state) { return AuthRepositoryImpl::translateAuthError(state.errorPtr()); }

}  // namespace

class AuthNotifierTest : public AuthTest {
 protected:
  // The application with its router over this container.
  void startApp() {
    // The application keeps to the container made earlier, so makeContainer has to come before
    // this.
    app = std::make_unique<SarvelApp>(*container);
    app->resize(1200, 800);
    app->show();
    app->router().start();
    settle();
  }
  QString location() {
    // Redirects may still be queued and a page change half done, so both are finished before the
    // address is read. Each call costs at least 50 ms, which also paces the settleUntil loops that
    // poll it.
    settle(50);
    app->finishTransitions();
    return app->router().location();
  }
  void TearDown() override {
    // The application was built over the container, so it has to be gone before the base class
    // destroys that.
    app.reset();
    AuthTest::TearDown();
  }
  std::vector<platform::state::Override> appOverrides() {
    return {localeStoreProvider.overrideWithValue(std::make_shared<MemoryLocale>()),
            currentParishProvider.overrideWithValue(std::nullopt)};
  }
  std::unique_ptr<SarvelApp> app;
};

// Walks one container through guest, failed sign-in, registration, sign-out and phone sign-in, so
// each step also shows that the one before left nothing behind.
TEST_F(AuthNotifierTest, SignUpThenSignInByEmailAndPhoneAndAWrongPassword) {
  makeContainer();
  startNotifier();
  EXPECT_FALSE(user());
  EXPECT_EQ(container->read(currentUserRoleProvider), "guest");

  // The data was reset in SetUp, so this account cannot exist; an unknown address gets the same
  // sentence as a wrong password.
  await(notifier().signIn("nikt@parafia.test", "Haslo-123"));
  ASSERT_TRUE(state().hasError());
  EXPECT_EQ(errorText(state()), "Nieprawidłowy e-mail/telefon lub hasło. Sprawdź wprowadzone dane.");

  // Registration starts without the last error and signs the new account in.
  const QString email = uniqueEmail("proboszcz");
  // The role in the metadata is what the role provider reports once the account is signed in.
  await(notifier().signUp(email, "Haslo-123", std::nullopt, Json{{"account_type", "parish"}, {"role", "pastor"}}));
  ASSERT_TRUE(settleUntil([&] { return user().has_value(); }));
  EXPECT_FALSE(state().hasError());
  EXPECT_EQ(user()->email, email.toLower());
  EXPECT_EQ(container->read(currentUserRoleProvider), "pastor");
  // The scope names the database in use: "user_" and the account id, or "guest" when nobody is
  // signed in.
  EXPECT_EQ(UserScopeController::instance().databaseScope(), "user_" + user()->id);

  await(notifier().signOut());
  // Waits for loading to end as well, because a missing user alone could be a state in between.
  ASSERT_TRUE(settleUntil([&] { return !user() && !state().isLoading(); }));
  EXPECT_EQ(UserScopeController::instance().databaseScope(), "guest");

  const QString phoneUser = backend().createUser(uniqueEmail("tel"), "Haslo-123", {}, "+48600111222");
  // Typed with 00 for the plus sign and with separators, it still has to find the account stored
  // as +48600111222.
  await(notifier().signIn("0048 600-111-222", "Haslo-123"));
  ASSERT_TRUE(settleUntil([&] { return user().has_value(); }));
  EXPECT_EQ(user()->id, phoneUser);
  EXPECT_FALSE(keychain->entries().contains("biometric_password")) << "no password stored without the biometric opt-in";
}

TEST_F(AuthNotifierTest, SignOutLeadsToTheSignInPage) {
  const QString email = uniqueEmail("biuro");
  backend().createUser(email, "Haslo-123");
  makeContainer(appOverrides());
  startApp();
  EXPECT_EQ(location(), "/auth/sign-in");
  await(notifier().signIn(email, "Haslo-123"));
  ASSERT_TRUE(settleUntil([&] { return location() == "/"; }));
  // No second-factor secret was put in the keychain for this account, so the lookup ends in off
  // and the way to the start page is free.
  EXPECT_EQ(container->read(is2FAEnabledProvider), TwoFactorState::off);

  await(notifier().signOut());
  ASSERT_TRUE(settleUntil([&] { return location() == "/auth/sign-in"; }));
  EXPECT_FALSE(user());
  // The client's own session must be gone too, not just the notifier's user.
  EXPECT_FALSE(client->auth().currentSession());
  EXPECT_EQ(container->read(is2FAVerifiedInSessionProvider), false);

  // The sign-in page opens with the account that just left, ready for its password.
  // An earlier sign-in page may still be on its way out: the router's page counts.
  const auto shown = [&](const char *name) -> QLineEdit * {
    // There may be no current page during a change, so this gives null and the wait below tries
    // again.
    QWidget *page = app->router().currentPage();
    return page ? page->findChild<QLineEdit *>(QString::fromLatin1(name)) : nullptr;
  };
  ASSERT_TRUE(settleUntil([&] { return shown("signInIdentifier") && shown("signInPassword"); }));
  // Looked up afresh after the wait, since the page that satisfied it is the one to examine.
  QLineEdit *identifier = shown("signInIdentifier");
  EXPECT_TRUE(identifier->isVisible());
  EXPECT_EQ(identifier->text(), email.toLower());
  QLineEdit *password = shown("signInPassword");
  EXPECT_TRUE(password->text().isEmpty());
  // The focus moves once the page's children are shown, a turn of the loop later.
  EXPECT_TRUE(settleUntil([&] { return password->window()->focusWidget() == password; }));
}

// A phone sign-in comes back as the phone number that was typed.
TEST_F(AuthNotifierTest, SignOutRemembersThePhoneNumberTyped) {
  // The account has an e-mail address as well, so the field could have come back with that instead
  // of the number.
  backend().createUser(uniqueEmail("tel"), "Haslo-123", {}, "+48600111333");
  makeContainer(appOverrides());
  startApp();
  await(notifier().signIn("+48600111333", "Haslo-123"));
  ASSERT_TRUE(settleUntil([&] { return location() == "/"; }));
  await(notifier().signOut());
  ASSERT_TRUE(settleUntil([&] { return location() == "/auth/sign-in"; }));
  auto *identifier = app->findChild<QLineEdit *>(QStringLiteral("signInIdentifier"));
  ASSERT_NE(identifier, nullptr);
  EXPECT_EQ(identifier->text(), QStringLiteral("+48600111333"));
}

// Signs in an account that has a second factor and checks that the start page, the synchronisation
// and the user's database all wait for the verification.
TEST_F(AuthNotifierTest, ASecondFactorHoldsTheSessionUntilTheCodeIsVerified) {
  const QString email = uniqueEmail("dwuskladnikowy");
  const QString id = backend().createUser(email, "Haslo-123");
  // A secret stored under the account's id is what makes the notifier ask for a second factor. It
  // has to be there before the sign-in.
  await(keychain->write("2fa_secret_" + id, "JBFHX9CSUMMI2IFV"));
  makeContainer(appOverrides());
  // Capturing begins before the application starts, so an early database warm-up could not slip
  // past.
  LogCapture log;
  startApp();
  // Records each address passed through, since a brief visit to the start page would not show in
  // the final location.
  QStringList visited;
  auto watch = QObject::connect(&app->router(), &platform::router::Router::locationChanged,
                                [&](const QString &l) { visited << l; });

  await(notifier().signIn(email, "Haslo-123"));
  ASSERT_TRUE(settleUntil([&] { return location() == "/auth/verify-2fa"; }));
  settle(800);  // well past the 500 ms of the first synchronisation
  // Together these show that nothing of the account was opened or fetched while the code was
  // outstanding, although the password was already accepted.
  EXPECT_FALSE(visited.contains("/")) << visited.join(", ").toStdString();
  EXPECT_TRUE(syncLog->calls.isEmpty()) << syncLog->calls.join(", ").toStdString();
  EXPECT_FALSE(log.contains("AppDatabase initializing for scope: user_")) << "no database warm-up before the code";

  // Stands in for a correctly entered code: the flag alone releases the session, and no code is
  // computed here.
  container->notifier(is2FAVerifiedInSessionProvider).set(true);
  ASSERT_TRUE(settleUntil([&] { return location() == "/"; }));
  // The first synchronisation starts only now, with backfill; the full one and the database of
  // this user follow from the same release.
  ASSERT_TRUE(settleUntil([&] { return syncLog->calls.contains("immediate:auth_login+backfill"); }))
      << syncLog->calls.join(", ").toStdString();
  EXPECT_TRUE(syncLog->calls.contains("all"));
  EXPECT_TRUE(log.contains("AppDatabase initializing for scope: user_" + id));
  EXPECT_TRUE(log.contains("[AuthInitializer] Sukces synchronizacji i konfiguracji parafii."));
  // The slot writes to a local list, while the application lives on until TearDown, so the
  // connection must end here.
  QObject::disconnect(watch);
}

namespace {
// The configuration the parish files step reads, noted in the sync log.
class NotedConfigurations : public ParishConfigurationRepositoryImpl {
 public:
  // The base gets null for both of its collaborators, so the two reads used here are overridden
  // and answer without them.
  explicit NotedConfigurations(std::shared_ptr<SyncLog> log) : ParishConfigurationRepositoryImpl(nullptr, nullptr), log_(std::move(log)) {}
  QCoro::Task<std::optional<ParishConfiguration>> getParishConfiguration(std::optional<QString>) override {
    log_->calls << QStringLiteral("configuration");
    const QDateTime now = platform::system::nowUtc();
    co_return ParishConfiguration({.id = "p1", .name = "Parafia", .logoPath = QStringLiteral("logos/p1/logo.png"),
                                   .createdAt = now, .updatedAt = now});
  }
  QCoro::Task<std::optional<ParishConfiguration>> findParishConfiguration(std::optional<QString> id) override {
    // Both ways of reading leave the same log entry, so the test need not know which one the step
    // uses.
    return getParishConfiguration(std::move(id));
  }

 private:
  std::shared_ptr<SyncLog> log_;
};
}  // namespace

// Checks that the parish configuration is read only after the first synchronisation has been
// requested, by comparing positions in the shared log.
TEST_F(AuthNotifierTest, TheParishFilesFollowTheFirstSynchronisation) {
  // The dashboard's warm-up reads the configuration too; only the files step is watched here.
  setDashboardWarmUp({});
  struct Restore {
    // Puts the real warm-up back when the test leaves, including through a failed assertion; the
    // hook is global and later tests rely on it.
    ~Restore() { setDashboardWarmUp(dashboardWarmUp); }
  } restore;
  backend().createUser("pliki@parafia.test", "Haslo-123");
  makeContainer({parishConfigurationRepositoryProvider.overrideWithValue(
      std::static_pointer_cast<ParishConfigurationRepositoryImpl>(std::make_shared<NotedConfigurations>(syncLog)))});
  startNotifier();
  await(notifier().signIn("pliki@parafia.test", "Haslo-123"));
  ASSERT_TRUE(settleUntil([&] { return syncLog->calls.contains("configuration"); })) << syncLog->calls.join(", ").toStdString();
  // Both lookups find the first occurrence, so a configuration read before the synchronisation
  // would give a smaller index and fail. The check for 0 or more matters because a missing entry
  // gives -1, which any later index would exceed.
  const qsizetype first = syncLog->calls.indexOf("immediate:auth_login+backfill");
  ASSERT_GE(first, 0);
  EXPECT_GT(syncLog->calls.indexOf("configuration"), first) << syncLog->calls.join(", ").toStdString();
}

// Signs in B while A is still signed in and checks three things: A's database closes before B's
// opens, A's selection and logo address are dropped, and A's pending first synchronisation does
// not run.
TEST_F(AuthNotifierTest, AUserSwitchClosesTheFirstDatabaseAndForgetsItsParish) {
  const QString a = backend().createUser("a@parafia.test", "Haslo-123");
  const QString b = backend().createUser("b@parafia.test", "Haslo-123");
  makeContainer();
  // Reading the provider builds it, so it is in place before the notifier delivers its first user.
  container->read(authChangeInitializerProvider);
  startNotifier();
  LogCapture log;
  // A's first synchronisation waits its 500 ms in virtual time: B replaces A
  // within them however slow the machine is (B's sign-in alone takes longer here).
  auto time = std::make_unique<VirtualTime>();

  await(notifier().signIn("a@parafia.test", "Haslo-123"));
  ASSERT_TRUE(settleUntil([&] { return log.contains("AppDatabase initializing for scope: user_" + a); }));
  // From here the test leaves traces of A: a selected parish, a signed logo address and a record.
  // The address is valid for another 3600 s, so its absence later cannot be put down to expiry.
  container->notifier(selectedParishIdProvider).set(QString("parafia-a"));
  ParishAssetUrlCache::store("logos/parafia-a.png", "https://example.test/signed-a",
                             platform::system::nowUtc().addSecs(3600));
  // Keeping this handle lets the test ask after the switch whether A's database was really closed.
  auto dbA = container->read(appDatabaseProvider);
  await(dbA->customStatement(
      "INSERT INTO parishes (id, name, city, postal_code, created_at, updated_at) "
      "VALUES ('parafia-a', 'Parafia A', 'Kraków', '30-001', 0, 0)"));

  // B's session replaces A's without a sign-out.
  backend().delayNext("/auth/v1/token", 700);
  // The token answer comes 700 ms late, longer than A's 500 ms wait. A's timer still does not
  // fire, because virtual time stands still until it is advanced.
  await(notifier().signIn("b@parafia.test", "Haslo-123"));
  ASSERT_TRUE(settleUntil([&] { return user() && user()->id == b && log.contains("scope: user_" + b); }));
  // 600 ms passes the 500 ms mark for whatever is still pending, so A's synchronisation would run
  // here if the switch had not cancelled it.
  time->advance(600);
  time.reset();
  settle();
  // Gives the index of the first line containing the fragment, or -1 when there is none.
  auto lineOf = [&](const QString &fragment) {
    for (qsizetype i = 0; i < log.lines().size(); ++i)
      if (log.lines()[i].contains(fragment)) return i;
    return qsizetype(-1);
  };
  const auto closedA = lineOf("AppDatabase disposing for scope: user_" + a);
  const auto openedB = lineOf("AppDatabase initializing for scope: user_" + b);
  // Without this check a missing closing line, at -1, would count as earlier than the opening and
  // the comparison would pass.
  ASSERT_GE(closedA, 0);
  ASSERT_GE(openedB, 0);
  EXPECT_LT(closedA, openedB) << log.lines().join("\n").toStdString();
  // The log line marks the start of disposal; the close itself may finish later, so it is waited
  // for.
  EXPECT_TRUE(settleUntil([&] { return dbA->isClosed(); }));

  EXPECT_EQ(container->read(selectedParishIdProvider), std::nullopt);
  EXPECT_EQ(ParishAssetUrlCache::lookup("logos/parafia-a.png"), std::nullopt) << "A's signed logo address is gone";
  auto dbB = container->read(appDatabaseProvider);
  EXPECT_EQ(dbB->scope(), "user_" + b);
  // B's own first parish may be there; nothing of A's.
  const auto rows = await(dbB->customSelect("SELECT id FROM parishes WHERE id = 'parafia-a' OR name = 'Parafia A'"));
  EXPECT_TRUE(rows.empty()) << "no record of A in B's database";
  // A was replaced within the 500 ms: only B's first synchronisation runs.
  ASSERT_TRUE(settleUntil([&] { return syncLog->calls.count("immediate:auth_login+backfill") == 1; }));
  // Another 600 ms on the real clock gives a second, unwanted synchronisation the time to show up.
  settle(600);
  EXPECT_EQ(syncLog->calls.count("immediate:auth_login+backfill"), 1);
}

// Covers three cases in turn: nothing stored or typed, typed credentials with a refused check, and
// stored credentials with an accepted one.
TEST_F(AuthNotifierTest, BiometricSignInUsesStoredOrTypedCredentials) {
  auto localAuth = std::make_shared<ScriptedLocalAuth>();
  makeContainer({localAuthenticationProvider.overrideWithValue(localAuth)});
  startNotifier();

  // Empty fields mean that the stored credentials are to be used, and there are none yet.
  await(notifier().signInWithBiometrics("", ""));
  ASSERT_TRUE(state().hasError());
  EXPECT_EQ(errorText(state()),
            "Brak zapisanych danych biometrycznych. Wpisz e-mail i hasło i zaloguj się raz, aby uaktywnić biometrię.");
  // The missing credentials are noticed before the device is asked, so no fingerprint prompt
  // appears in vain.
  EXPECT_TRUE(localAuth->reasons.isEmpty());

  const QString email = uniqueEmail("odcisk");
  const QString id = backend().createUser(email, "Haslo-123");
  // The credentials themselves are right, so only the refused check can keep the user out.
  localAuth->accept = false;
  await(notifier().signInWithBiometrics(email, "Haslo-123"));
  EXPECT_TRUE(state().isData());
  EXPECT_FALSE(user()) << "a cancelled check shows no error";
  ASSERT_EQ(localAuth->reasons.size(), 1);
  EXPECT_TRUE(localAuth->reasons[0].startsWith("Zaloguj się do aplikacji Sarvel przy użyciu "));

  await(notifier().saveBiometricCredentials(email, "Haslo-123"));
  localAuth->accept = true;
  // The fields are empty again, so this sign-in can succeed only with what
  // saveBiometricCredentials stored.
  await(notifier().signInWithBiometrics("", ""));
  ASSERT_TRUE(settleUntil([&] { return user().has_value(); }));
  EXPECT_EQ(user()->id, id);
}

namespace {

// A repository whose user stream never speaks.
class SilentRepository : public AuthRepository {
 public:
  QCoro::Task<Result<Unit>> signIn(QString, QString) override { co_return Unit{}; }
  QCoro::Task<Result<Unit>> signUp(QString, QString, std::optional<QString>, Json) override { co_return Unit{}; }
  QCoro::Task<Result<Unit>> signOut() override { co_return Unit{}; }
  QCoro::Task<Result<Unit>> signInWithGoogle() override { co_return Unit{}; }
  QCoro::Task<std::optional<Result<Unit>>> completeGoogleSignIn(QUrl) override { co_return std::nullopt; }
  QCoro::Task<Result<Unit>> sendPasswordResetEmail(QString) override { co_return Unit{}; }
  platform::state::Stream<User> currentUser() override {
    // Subscribing calls neither callback and cancelling has nothing to undo, so the notifier is
    // left waiting for a first value.
    return platform::state::Stream<User>([](auto, auto) { return platform::state::Subscription([] {}); });
  }
};

}  // namespace

TEST_F(AuthNotifierTest, NoUserWithinFourSecondsMeansNobodyIsSignedIn) {
  // Created before the container, so that the notifier's wait is measured in virtual time from its
  // start.
  VirtualTime time;
  makeContainer({authRepositoryProvider.overrideWithValue(std::make_shared<SilentRepository>())});
  // Read directly, as startNotifier would insist on a first value that only the timeout can bring.
  container->read(authNotifierProvider);
  settle(50);
  // Checks both sides of the limit: still loading at 3999 ms, settled at 4000 ms.
  time.advance(3999);
  settle(50);
  EXPECT_TRUE(state().isLoading());
  time.advance(1);
  ASSERT_TRUE(settleUntil([&] { return !state().isLoading(); }));
  // The timeout ends in a value without a user, not in an error.
  EXPECT_TRUE(state().isData());
  EXPECT_FALSE(user());
}

// Sends callbacks before a flow, with a wrong state, without one and finally with the right one;
// only the last may move the notifier on.
TEST_F(AuthNotifierTest, GoogleCallbackOnlyFromOurOwnFlow) {
  makeContainer();
  startNotifier();
  ASSERT_TRUE(browser->handler) << "the notifier receives the deep links";
  browser->handler(QUrl("sarvel://login-callback?code=abc&state=forged"));  // no flow yet
  settle();
  // With no flow started the callback is dropped, and not even an error appears.
  EXPECT_TRUE(state().isData());

  await(notifier().signInWithGoogle());
  EXPECT_TRUE(state().isLoading()) << "waits for the browser";
  ASSERT_EQ(browser->opened.size(), 1);
  // The state is nested: the opened address carries redirect_to, and that address has a query of
  // its own with the state in it. It has to be decoded before the inner query can be read.
  const QUrl redirect(QUrlQuery(browser->opened[0]).queryItemValue("redirect_to", QUrl::FullyDecoded));
  const QString ours = QUrlQuery(redirect).queryItemValue("state");
  browser->handler(QUrl("sarvel://login-callback?code=abc&state=forged"));
  browser->handler(QUrl("sarvel://login-callback?code=abc"));
  settle();
  EXPECT_TRUE(state().isLoading()) << "a forged or state-less callback changes nothing";

  // Reaching the error state proves that this callback was taken up, since the earlier ones left
  // the notifier loading.
  browser->handler(QUrl("sarvel://login-callback?code=abc&state=" + ours));
  // This back end offers no code exchange: the accepted callback ends in the error state.
  ASSERT_TRUE(settleUntil([&] { return state().hasError(); }));
  EXPECT_FALSE(user());
}

// Contrasts two ways of losing the user: an event that the client's session contradicts, and a
// session that has really ended.
TEST_F(AuthNotifierTest, AnEmptyAnswerWithALiveSessionIsIgnoredAndAnEndedSessionResets) {
  const QString email = uniqueEmail("sesja");
  const QString id = backend().createUser(email, "Haslo-123");
  makeContainer();
  startNotifier();
  await(notifier().signIn(email, "Haslo-123"));
  // Waits for the second-factor lookup, not just for a user, so that the return to unknown at the
  // end is a visible reset.
  ASSERT_TRUE(settleUntil([&] { return container->read(is2FAEnabledProvider) == TwoFactorState::off; }));
  container->notifier(is2FAVerifiedInSessionProvider).set(true);

  // A sign-out event although the client still holds its session: transient.
  emit client->auth().authStateChanged(platform::backend::AuthState{platform::backend::AuthChangeEvent::SignedOut, {}});
  // Time for a wrong reset to happen; the three checks below then find the user, the scope and the
  // verified flag untouched.
  settle();
  ASSERT_TRUE(user());
  EXPECT_EQ(UserScopeController::instance().databaseScope(), "user_" + id);
  EXPECT_EQ(container->read(is2FAVerifiedInSessionProvider), true);

  // A refused refresh ends the session without a sign-out: everything of the user goes.
  backend().failNext("/auth/v1/token", 400,
                     Json{{"error_code", "refresh_token_not_found"}, {"msg", "Invalid Refresh Token"}});
  // Automatic refresh is off in this fixture, so the test asks for it and meets the refusal
  // prepared above.
  EXPECT_THROW(await(client->auth().refreshSession()), platform::backend::AuthError);
  ASSERT_TRUE(settleUntil([&] { return !user(); }));
  EXPECT_EQ(UserScopeController::instance().databaseScope(), "guest");
  EXPECT_EQ(container->read(is2FAVerifiedInSessionProvider), false);
  // Back to unknown and not to off, since off would be an answer about an account that is no
  // longer there.
  EXPECT_EQ(container->read(is2FAEnabledProvider), TwoFactorState::unknown);
}
