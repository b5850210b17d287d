// Sign-in over the local back end with the application's guard: an account
// made in the operators' console sets its own password before anything else,
// and the operator flag follows whoever is signed in.

#include <QAbstractButton>
#include <QLineEdit>

#include "app/auth_pages/auth_pages_fixture.h"
#include "app_routes.h"
#include "auth_fixture.h"
#include "features/auth/presentation/pages/password_change_required_page.h"
#include "features/auth/presentation/widgets/auth_text_field.h"
#include "features/superadmin/domain/services/superadmin_service.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::router::Location;
using platform::router::Route;
using platform::router::RouteState;
using platform::router::TopRoute;

namespace {

// Long enough and with a digit, so when it is offered as the new password below, the length and
// digit rules let it through and only the comparison with the old password can refuse it.
const QString kTemporary = QStringLiteral("Tymczasowe-1");

// Each test calls start() first. The helpers after that act on the router, the window and the
// notifier it set up, and TearDown() takes them apart again.
class GuardedSignIn : public AuthTest {
 protected:
  // The order matters: the subscriptions go first, so no state change during the teardown asks for
  // another refresh. The window then takes the router's view with it, as a Qt parent deletes its
  // children, and the base fixture is taken down last.
  void TearDown() override {
    SarvelToast::dismiss();
    refreshes.clear();
    view.reset();
    router.reset();
    AuthTest::TearDown();
  }

  // A router of plain pages (the password page is the real one) under the
  // application's guard, refreshed at every change of the signed-in state.
  void start() {
    // The routes and the guard need the container, while the container needs the finished router.
    // This shared slot breaks the circle: the closures copy it now, and it is filled once the
    // container exists. Until then it holds null, so no page may be built and no redirect asked
    // before that.
    auto holder = std::make_shared<platform::state::ProviderContainer *>(nullptr);
    platform::router::RouterConfig cfg;
    // The name is captured by value because the builder runs long after the loop below has ended.
    auto blank = [](const QString &name) {
      return [name](const RouteState &) -> QWidget * {
        auto *w = new QWidget;
        w->setObjectName(name);
        return w;
      };
    };
    for (const auto &[path, name] : std::vector<std::pair<QString, QString>>{{"/", "dashboard"},
                                                                             {"/splash", "splash"},
                                                                             {"/auth/sign-in", "login"},
                                                                             {"/auth/verify-2fa", "verify2FA"},
                                                                             {"/baptisms", "baptisms"},
                                                                             {"/admin/core", "adminCore"}})
      cfg.routes.push_back(TopRoute::plain(Route{path, name, blank(name), {}}));
    cfg.routes.push_back(TopRoute::plain(Route{"/auth/change-password", "changePassword", [holder](const RouteState &) -> QWidget * {
                                                 return new PasswordChangeRequiredPage(**holder);
                                               }, {}}));
    cfg.initialLocation = QStringLiteral("/splash");
    // The guard reads the container at each call, so it judges by the state of that moment and not
    // by the state at set-up.
    cfg.redirect = [holder](const Location &l) { return redirectLogic(**holder, l); };
    router = std::make_shared<platform::router::Router>(std::move(cfg));
    makeContainer({routerProvider.overrideWithValue(router)});
    *holder = container.get();
    // The listeners hold the router weakly. A refresh still queued when the router is gone finds
    // nothing to lock and does nothing.
    std::weak_ptr<platform::router::Router> weak = router;
    auto *c = container.get();
    // The refresh is handed to the container to run later, not made inside the listener, so the
    // guard does not read the providers in the middle of a change.
    auto again = [weak, c] {
      c->defer([weak] {
        if (auto r = weak.lock()) r->refresh();
      });
    };
    // The guard's answer can change without any navigation, so the sign-in state and both
    // second-factor providers each trigger a refresh. The subscriptions are stored because they
    // have to last as long as the test.
    refreshes.push_back(container->listen(authNotifierProvider, [again](const auto &, const auto &) { again(); }));
    refreshes.push_back(container->listen(is2FAEnabledProvider, [again](const auto &, const auto &) { again(); }));
    refreshes.push_back(
        container->listen(is2FAVerifiedInSessionProvider, [again](const auto &, const auto &) { again(); }));
    view = std::make_unique<QWidget>();
    router->view()->setParent(view.get());
    view->resize(1000, 760);
    router->view()->resize(1000, 760);
    view->show();
    // The listeners are in place before the notifier starts, so its first change reaches the
    // router too. The router starts last, when the container slot is filled and the window is
    // ready.
    startNotifier();
    router->start();
  }

  // Waits for a location instead of reading it once, since redirects arrive through deferred
  // refreshes. A miss is recorded here with both locations. The result lets the caller choose
  // whether to stop (ASSERT) or go on (EXPECT).
  bool at(const QString &location, int ms = 8000) {
    const bool reached = settleUntil([&] { return router->location() == location; }, ms);
    if (!reached) ADD_FAILURE() << "at " << router->location().toStdString() << ", not " << location.toStdString();
    return reached;
  }

  // An operator's own client (the console's), apart from the application's.
  std::shared_ptr<SuperadminService> console() {
    const QString email = uniqueEmail("operator");
    const QString id = backend().createUser(email, "Haslo-123");
    // The role is merged into the existing JSON, which keeps its other keys. It is written before
    // the sign-in below, so the operator's session begins with it.
    backend().sql(QStringLiteral("UPDATE auth.users SET raw_app_meta_data = raw_app_meta_data || '{\"role\":\"superadmin\"}' "
                                 "WHERE id = '%1'")
                      .arg(id));
    platform::backend::SupabaseClientOptions options;
    options.autoRefreshToken = false;
    // Kept in a member because the first test uses it again after console() returns, to try the
    // old password without touching the application's own session.
    operatorClient = std::make_shared<platform::backend::SupabaseClient>(backend().url(), backend().anonKey(), options);
    await(operatorClient->auth().signInWithPassword(email, "Haslo-123"));
    passSecondFactor(*operatorClient);
    SuperadminService::Options so;
    so.operatorEmails = [] { return std::optional<QString>(); };
    return std::make_shared<SuperadminService>(operatorClient, so);
  }

  // The call finishing is not enough: the tests read user() next, so this waits until the notifier
  // shows one. A failed ASSERT leaves only this helper, not the test that called it.
  void signIn(const QString &email, const QString &password) {
    await(notifier().signIn(email, password));
    ASSERT_TRUE(settleUntil([&] { return user().has_value(); }));
  }
  void signOut() {
    await(notifier().signOut());
    ASSERT_TRUE(settleUntil([&] { return !user().has_value(); }));
  }

  // Reads the account's row in the database, not the signed-in session, so it shows what the
  // server holds. The ->> operator yields text: a mark of true comes back as the string "true",
  // and a missing key as null. The account must exist, as the first row is taken unchecked.
  Json markOf(const QString &email) {
    return backend().sql(QStringLiteral("SELECT raw_app_meta_data ->> 'must_change_password' AS mark, "
                                        "raw_app_meta_data ->> 'role' AS role FROM auth.users WHERE email = '%1'")
                             .arg(email))[0];
  }

  // Searches the test window only, so a page made elsewhere is not found. It gives null when the
  // router shows another page.
  PasswordChangeRequiredPage *passwordPage() { return view->findChild<PasswordChangeRequiredPage *>(); }

  // Fills in and saves the form, then returns the messages shown, joined by " | ". An empty string
  // means that no message is left, or that the page has gone because the change succeeded.
  QString submit(const QString &first, const QString &second) {
    PasswordChangeRequiredPage *page = passwordPage();
    if (!page) return QStringLiteral("(no page)");
    type(page, "passwordChangeNew", first);
    type(page, "passwordChangeRepeat", second);
    click(page, "passwordChangeSave");
    // The page is looked up anew each time, because a successful save navigates away and may
    // delete it; the pointer taken above must not be used from here on.
    settleUntil([&] { return !passwordPage() || !passwordPage()->isSaving(); }, 10000);
    if (!passwordPage()) return QString();
    QStringList shown;
    for (auto *field : passwordPage()->findChildren<AuthTextField *>())
      if (auto e = field->errorText()) shown << *e;
    if (!passwordPage()->errorText().isEmpty()) shown << passwordPage()->errorText();
    return shown.join(" | ");
  }

  std::shared_ptr<platform::router::Router> router;
  std::unique_ptr<QWidget> view;
  std::vector<platform::state::ProviderSubscription> refreshes;
  std::shared_ptr<platform::backend::SupabaseClient> operatorClient;
};

TEST_F(GuardedSignIn, AnAccountFromTheConsoleSetsItsOwnPasswordBeforeAnyOfficePage) {
  start();
  ASSERT_TRUE(at("/auth/sign-in"));
  const QString email = uniqueEmail("nowy-proboszcz");
  auto service = console();
  // The parish has a fixed id, so a row already there is accepted instead of failing the insert.
  backend().sql("INSERT INTO public.parish_configurations (id, name) VALUES ('pf', 'Parafia św. Floriana') "
                "ON CONFLICT (id) DO NOTHING");
  const Json made = await(service->createManualAccount(email, "Ks. Jan Nowak", kTemporary, "pastor",
                                                       Json{{"institution_name", "Parafia św. Floriana"},
                                                            {"diocese", "Diecezja Kielecka"},
                                                            {"parish_id", "pf"}}));
  ASSERT_EQ(made["status"], "success") << made.dump();
  EXPECT_EQ(markOf(email)["mark"], "true");

  signIn(email, kTemporary);
  ASSERT_TRUE(at("/auth/change-password"));
  EXPECT_TRUE(user()->mustChangePassword);
  ASSERT_NE(passwordPage(), nullptr);
  {
    // A second page, made only for the pictures. It has no parent in the test window, so
    // passwordPage() keeps finding the routed one, and the block ends its life before the
    // navigation below.
    PasswordChangeRequiredPage shot(*container);
    EXPECT_FALSE(renderToPng(&shot, "password_change_required", QSize(1000, 760)).isEmpty());
    EXPECT_FALSE(renderToPng(&shot, "password_change_required_narrow", QSize(380, 760)).isEmpty());
  }
  // While the mark stands, the guard must send every one of these back: the dashboard, an office
  // page and even the sign-in page.
  for (const char *elsewhere : {"/", "/baptisms", "/auth/sign-in"}) {
    router->go(elsewhere);
    EXPECT_TRUE(at("/auth/change-password")) << elsewhere;
  }

  // What the page refuses itself, and what the service refuses: nothing changes.
  struct Refused {
    // Each row breaks one rule only, so exactly one message is expected. "Ab1" has a digit but
    // three characters; "Nowe-Haslo" has ten characters but no digit; the differing pair would
    // each pass alone.
    const char *what;
    QString first, second, shown;
  } refused[] = {
      {"different repetition", "Nowe-Haslo-7", "Nowe-Haslo-8", "Hasła muszą być identyczne i niepuste."},
      {"too short", "Ab1", "Ab1", "Hasło musi mieć co najmniej 8 znaków"},
      {"no digit", "Nowe-Haslo", "Nowe-Haslo", "Hasło musi zawierać co najmniej jedną cyfrę"},
      {"the temporary password", kTemporary, kTemporary,
       "Nowe hasło musi się różnić od hasła otrzymanego od administratora."},
  };
  for (const Refused &r : refused) {
    EXPECT_EQ(submit(r.first, r.second), r.shown) << r.what;
    EXPECT_EQ(router->location(), "/auth/change-password") << r.what;
    EXPECT_EQ(markOf(email)["mark"], "true") << r.what;
  }

  // The spaces around the two entries differ, yet they count as equal. The later sign-in with the
  // bare "Nowe-Haslo-7" shows that the password was stored without them.
  EXPECT_EQ(submit(" Nowe-Haslo-7", "Nowe-Haslo-7 "), "");
  ASSERT_TRUE(at("/"));
  EXPECT_TRUE(waitForToast("Hasło zostało zmienione."));
  EXPECT_FALSE(user()->mustChangePassword);
  EXPECT_TRUE(markOf(email)["mark"].is_null()) << "the server lifted the mark";
  EXPECT_EQ(markOf(email)["role"], "pastor") << "and kept the rest of the app metadata";

  // The next sign-in goes straight in, with the new password only.
  signOut();
  ASSERT_TRUE(at("/auth/sign-in"));
  // Tried through the operator's client, so the refused attempt leaves the application signed out
  // and ready for the next step.
  EXPECT_ANY_THROW(await(operatorClient->auth().signInWithPassword(email, kTemporary)));
  signIn(email, "Nowe-Haslo-7");
  ASSERT_TRUE(at("/"));
  EXPECT_FALSE(user()->mustChangePassword);
  EXPECT_EQ(passwordPage(), nullptr);
}

TEST_F(GuardedSignIn, TheMarkSurvivesAMetadataEditAndANewSessionAndLeavingTheChangeSignsOut) {
  start();
  ASSERT_TRUE(at("/auth/sign-in"));
  const QString email = uniqueEmail("wikariusz");
  auto service = console();
  await(service->createManualAccount(email, "Ks. Piotr", kTemporary, "priest", Json{{"diocese", ""}}));

  signIn(email, kTemporary);
  ASSERT_TRUE(at("/auth/change-password"));
  // The account's own metadata is its to edit; the mark is not there.
  await(client->auth().updateUser(Json{{"data", {{"must_change_password", false}}}}));
  EXPECT_EQ(markOf(email)["mark"], "true");
  // Going back signs out without changing anything: the temporary password still works below, and
  // the new session meets the same page.
  click(passwordPage(), "passwordChangeBack");
  ASSERT_TRUE(at("/auth/sign-in"));
  signIn(email, kTemporary);
  EXPECT_TRUE(at("/auth/change-password"));
}

// The operator flag follows the signed-in account: an operator (by the
// server-written role, then one listed only in the server's operators table),
// then a plain office account, signing out in between. A password alone opens
// no console; the second factor passed in the session does.
TEST_F(GuardedSignIn, TheOperatorFlagFollowsEachSignIn) {
  start();
  ASSERT_TRUE(at("/auth/sign-in"));
  // One office account serves both rounds, while each round makes a new operator. The office
  // sign-in comes straight after the operator's in the same container, so a flag left over would
  // show.
  const QString office = uniqueEmail("biuro");
  backend().createUser(office, "Haslo-123");
  const auto isOperator = [&] { return container->read(isSuperadminUserProvider); };
  // Asks for the console and waits for either outcome: the address is kept, query included, or the
  // guard sends the visitor to the dashboard. Only the first counts as open.
  const auto console = [&] {
    router->go("/admin/core?tab=2");
    settleUntil([&] { return router->location() == "/admin/core?tab=2" || router->location() == "/"; });
    return router->location() == "/admin/core?tab=2";
  };

  EXPECT_FALSE(isOperator());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const QString op = uniqueEmail("operator");
    const QString opId = backend().createUser(op, "Haslo-123");
    if (round == 0)
      backend().sql(QStringLiteral("UPDATE auth.users SET raw_app_meta_data = raw_app_meta_data || '{\"role\":\"superadmin\"}' "
                                   "WHERE id = '%1'")
                        .arg(opId));
    else
      backend().sql(QStringLiteral("INSERT INTO public.operators (user_id) VALUES ('%1')").arg(opId));
    signIn(op, "Haslo-123");
    ASSERT_TRUE(at("/"));
    // The condition is never true, so this simply lets 300 ms pass. A flag that came on late, from
    // the password alone, would have time to appear before the checks below.
    settleUntil([] { return false; }, 300);
    EXPECT_FALSE(isOperator());
    EXPECT_FALSE(console());
    // The second factor set up and passed, as the verification page marks it.
    passSecondFactor(*client);
    // Setting this also triggers a router refresh through the listener made in start().
    container->notifier(is2FAVerifiedInSessionProvider).set(true);
    EXPECT_TRUE(settleUntil([&] { return isOperator(); }));
    EXPECT_TRUE(console());
    signOut();
    ASSERT_TRUE(at("/auth/sign-in"));
    EXPECT_FALSE(isOperator());

    signIn(office, "Haslo-123");
    ASSERT_TRUE(at("/"));
    EXPECT_FALSE(isOperator());
    EXPECT_FALSE(console());
    EXPECT_EQ(router->location(), "/");
    // The console's service refuses it too, whatever the screens show.
    EXPECT_ANY_THROW(await(container->read(superadminServiceProvider)->getParishesOverview()));
    signOut();
    ASSERT_TRUE(at("/auth/sign-in"));
  }
}

}  // namespace
