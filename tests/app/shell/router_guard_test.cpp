/*
 * Checks where the router sends a user and which page opens there. The first tests call
 * redirectDecision() directly with a made-up sign-in state and a path. Later ones run the whole
 * shell, where a change of that state, such as a sign-out or a verified second factor, must move
 * the location without a new go(). The last tests walk the route table: page types, arguments
 * taken from the location, route names and whether a page sits inside the shell. In the shell,
 * settle() comes before most checks so that redirects and page building have finished.
 */
#include <gtest/gtest.h>

#include "support/widget_input.h"

#include "features/dashboard_home/presentation/pages/dashboard_home_page.h"
#include "features/superadmin/presentation/pages/superadmin_dashboard_page.h"
#include "features/superadmin/presentation/pages/superadmin_parish_detail_page.h"
#include "app_routes.h"
#include "features/home/presentation/scaffold_with_navigation.h"
#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {
// The fields are the id, the e-mail address and the role; the table below adds a fourth, the mark
// that the password must be changed.
const User kOffice{"u1", "a@b.pl", "parish_office"};
const User kOperator{"op", "op@sarvel.pl", "superadmin"};
}  // namespace

// Each row asks for one decision: an empty result lets the path stand, otherwise it is the path to
// go to instead. The target is not followed further, so a row shows a single step and not the
// whole chain.
TEST(RedirectGuard, DecisionTable) {
  const AuthState loading = AuthState::loading();
  const AuthState signedOut = AuthState::data(std::nullopt);
  // A user object with nothing filled in must count as signed out, just like no user at all.
  const AuthState emptyUser = AuthState::data(User{});
  const AuthState office = AuthState::data(kOffice);
  const AuthState op = AuthState::data(kOperator);
  const AuthState errorNoUser = AuthState::error(std::make_exception_ptr(std::runtime_error("x")));
  // The error keeps the earlier user with it, so a failure after sign-in does not throw the office
  // out: /baptisms stays open, whereas the bare error leads to sign-in.
  const AuthState errorWithUser = errorNoUser.withPrevious(office);
  const AuthState marked = AuthState::data(User{"u2", "nowy@parafia.pl", "pastor", true});
  const AuthState markedOp = AuthState::data(User{"op2", "op2@sarvel.pl", "superadmin", true});
  const AuthState markedMember = AuthState::data(User{"m2", "m2@parafia.pl", "parishioner", true});
  using T = TwoFactorState;
  // The rows also fix which check wins. Operator pages are turned away even while sign-in is
  // loading, so /admin/core goes to / and not to the splash. Then come, in turn, the missing user,
  // the second factor and the password mark. A marked user with a pending factor who asks for
  // /auth/change-password is sent to /auth/verify-2fa, and once verified goes from there to
  // /auth/change-password.
  struct Case {
    const char *what;
    // The values in order are the sign-in state, the second factor, whether it was verified in
    // this session, whether the user is admitted as an operator and, if given, whether the account
    // belongs to the portal.
    GuardInput in;
    // Paths here carry no query; the router test further down covers an operator path that has
    // one.
    QString path;
    std::optional<QString> expected;
  } cases[] = {
      {"loading keeps splash", {loading, T::unknown, false, false}, "/splash", std::nullopt},
      {"loading keeps sign-in", {loading, T::unknown, false, false}, "/auth/sign-in", std::nullopt},
      {"loading waits on splash", {loading, T::unknown, false, false}, "/baptisms", "/splash"},
      {"loading operator prefix", {loading, T::unknown, false, false}, "/admin/core", "/"},
      {"loading dev tools", {loading, T::unknown, false, false}, "/settings/dev-tools", "/settings"},
      {"loading operator admitted waits", {loading, T::unknown, false, true}, "/admin/core", "/splash"},
      {"signed out protected", {signedOut, T::off, false, false}, "/baptisms", "/auth/sign-in"},
      {"signed out sign-up stays", {signedOut, T::off, false, false}, "/auth/sign-up", std::nullopt},
      {"signed out splash", {signedOut, T::off, false, false}, "/splash", "/auth/sign-in"},
      {"signed out verify", {signedOut, T::off, false, false}, "/auth/verify-2fa", "/auth/sign-in"},
      {"empty user is nobody", {emptyUser, T::off, false, false}, "/", "/auth/sign-in"},
      {"error without user", {errorNoUser, T::off, false, false}, "/", "/auth/sign-in"},
      {"error keeps earlier user", {errorWithUser, T::off, false, false}, "/baptisms", std::nullopt},
      {"second factor unknown waits", {office, T::unknown, false, false}, "/settings", "/splash"},
      {"second factor unknown on splash", {office, T::unknown, false, false}, "/splash", std::nullopt},
      {"second factor pending", {office, T::on, false, false}, "/settings", "/auth/verify-2fa"},
      {"second factor pending stays", {office, T::on, false, false}, "/auth/verify-2fa", std::nullopt},
      {"verified leaves verify", {office, T::on, true, false}, "/auth/verify-2fa", "/"},
      {"signed in on splash", {office, T::off, false, false}, "/splash", "/"},
      {"signed in on sign-in", {office, T::off, false, false}, "/auth/sign-in", "/"},
      {"signed in page", {office, T::off, false, false}, "/baptisms", std::nullopt},
      {"not operator: dashboard", {office, T::off, false, false}, "/admin/core", "/"},
      {"not operator: admin parish", {office, T::off, false, false}, "/admin/parish/p1", "/"},
      {"not operator: legacy console parish", {office, T::off, false, false}, "/druvenko-admin/parish/p1", "/"},
      {"not operator: ocr", {office, T::off, false, false}, "/admin/ocr", "/"},
      {"not operator: dev tools", {office, T::off, false, false}, "/settings/dev-tools", "/settings"},
      {"not operator: platform test", {office, T::off, false, false}, "/settings/cross-platform-test", "/settings"},
      {"operator reaches console", {op, T::off, false, true}, "/admin/core", std::nullopt},
      {"operator reaches dev tools", {op, T::off, false, true}, "/settings/dev-tools", std::nullopt},
      {"operator reaches parish", {op, T::off, false, true}, "/druvenko-admin/parish/p1", std::nullopt},
      {"loading password change waits", {loading, T::unknown, false, false}, "/auth/change-password", "/splash"},
      {"signed out password change", {signedOut, T::off, false, false}, "/auth/change-password", "/auth/sign-in"},
      {"no mark leaves password change", {office, T::off, false, false}, "/auth/change-password", "/"},
      {"marked: home", {marked, T::off, false, false}, "/", "/auth/change-password"},
      {"marked: office page", {marked, T::off, false, false}, "/baptisms", "/auth/change-password"},
      {"marked: sign-in", {marked, T::off, false, false}, "/auth/sign-in", "/auth/change-password"},
      {"marked: stays", {marked, T::off, false, false}, "/auth/change-password", std::nullopt},
      {"marked: second factor first", {marked, T::on, false, false}, "/auth/change-password", "/auth/verify-2fa"},
      {"marked: after second factor", {marked, T::on, true, false}, "/auth/verify-2fa", "/auth/change-password"},
      {"marked: unknown factor waits", {marked, T::unknown, false, false}, "/", "/splash"},
      {"marked operator: console", {markedOp, T::off, false, true}, "/admin/core", "/auth/change-password"},
      {"marked portal account", {markedMember, T::off, false, false, true}, "/parishioner/readings", "/auth/change-password"},
  };
  // The row's text is printed on a failure, since the line number is the same for all of them.
  for (const Case &c : cases) EXPECT_EQ(redirectDecision(c.in, c.path), c.expected) << c.what;
}

// A portal account may open the home page, the parishioner pages and help. Office pages, settings
// and the console send it home.
TEST(RedirectGuard, PortalAccountsStayOnThePortal) {
  const AuthState member = AuthState::data(User{"m1", "m@parafia.pl", "parishioner"});
  // The second factor is off and there is no password mark, so the portal rule alone decides the
  // results below.
  const GuardInput portal{member, TwoFactorState::off, false, false, true};
  for (const char *path : {"/", "/parishioner/readings", "/parishioner/prayer-wall", "/parishioner/sacraments", "/help"})
    EXPECT_EQ(redirectDecision(portal, path), std::nullopt) << path;
  // The target / is itself in the list of allowed paths above, so the redirect ends there and
  // cannot loop.
  for (const char *path : {"/baptisms", "/offerings", "/intentions", "/settings", "/settings/audit-logs",
                           "/parish/parishioners", "/families/f1", "/printouts", "/admin/core"})
    EXPECT_EQ(redirectDecision(portal, path), std::optional<QString>("/")) << path;
  EXPECT_EQ(redirectDecision(portal, "/auth/sign-in"), std::optional<QString>("/"));
}

TEST(RedirectGuard, OperatorDashboardWithQueryGoesHomeThroughTheRouter) {
  ShellHarness h;
  h.start();
  EXPECT_EQ(h.router().location(), "/");
  // The query must not hide the path from the operator check: with ?tab=2 the location still ends
  // at /.
  h.router().go("/admin/core?tab=2");
  h.settle();
  EXPECT_EQ(h.router().location(), "/");
  // The developer tools fall back to the settings page they belong to, not to the home page.
  h.router().go("/settings/dev-tools");
  h.settle();
  EXPECT_EQ(h.router().location(), "/settings");
}

TEST(RedirectGuard, SignOutFromTheMenuLeadsToSignIn) {
  ShellHarness h;
  h.start();
  h.router().go("/baptisms");
  h.settle();
  // The menu is part of the shell, so the test stops here if the office page did not open.
  ASSERT_EQ(h.router().location(), "/baptisms");
  auto *logout = h.find<QWidget>("side_menu_logout");
  ASSERT_NE(logout, nullptr);
  // Uses a real click, so the button's connection is tested along with the sign-out itself.
  TestInput::mouseClick(logout, Qt::LeftButton);
  h.settle();
  EXPECT_EQ(h.router().location(), "/auth/sign-in");
  EXPECT_EQ(h.router().currentShell(), nullptr);
  // If the flag stayed true, the next sign-in in this session would pass the guard without a
  // second factor.
  EXPECT_EQ(h.container().read(is2FAVerifiedInSessionProvider), false);
}

// With the factor on and not yet verified, each location asked for here ends at the verification
// page.
TEST(RedirectGuard, SecondFactorFlow) {
  ShellOptions o;
  o.twoFactor = TwoFactorState::on;
  ShellHarness h(o);
  h.start();
  EXPECT_EQ(h.router().location(), "/auth/verify-2fa");
  h.router().go("/settings");
  h.settle();
  EXPECT_EQ(h.router().location(), "/auth/verify-2fa");
  // Nothing calls go() after this: the router must notice the changed flag and leave the
  // verification page by itself.
  h.container().notifier(is2FAVerifiedInSessionProvider).set(true);
  h.settle();
  EXPECT_EQ(h.router().location(), "/");
}

// Until it is known whether the account uses a second factor, the guard can neither open a page
// nor ask for a code, so it holds the splash.
TEST(RedirectGuard, RestoredSessionWaitsForItsSecondFactor) {
  ShellOptions o;
  o.twoFactor = TwoFactorState::unknown;
  ShellHarness h(o);
  h.start();
  EXPECT_EQ(h.router().location(), "/splash");
  // The answer arrives after the start; off means no code is needed, and the waiting splash gives
  // way to the home page.
  h.container().notifier(is2FAEnabledProvider).set(TwoFactorState::off);
  h.settle();
  EXPECT_EQ(h.router().location(), "/");
}

TEST(RouteTable, PagesArgumentsAndPlacement) {
  ShellOptions o;
  o.drawOnceSettled = true;
  // An operator is needed because the console and the developer tools would redirect the office
  // user.
  o.user = kOperator;
  ShellHarness h(o);
  h.start();
  // Every route has its page now: the home is the office dashboard, in the shell.
  h.router().go("/");
  h.settle();
  ASSERT_NE(qobject_cast<DashboardHomePage *>(h.router().currentPage()), nullptr);
  EXPECT_NE(h.router().currentShell(), nullptr);
  // The operators' console takes its tab and parish from the location.
  const std::pair<QString, int> consoleTabs[] = {{"/admin/core?tab=3", 3}, {"/admin/core?tab=x", 0}, {"/druvenko-admin", 0}};
  // The tab is read from the query: 3 is taken as it is, while x, which is not a number, and a
  // missing tab both give 0.
  for (const auto &[location, tab] : consoleTabs) {
    h.router().go(location);
    h.settle();
    // The cast gives null for a page of another type, so this also proves which page was built.
    auto *console = qobject_cast<SuperadminDashboardPage *>(h.router().currentPage());
    ASSERT_NE(console, nullptr) << location.toStdString();
    EXPECT_EQ(console->initialTab(), tab) << location.toStdString();
    EXPECT_NE(h.router().currentShell(), nullptr) << location.toStdString();
  }
  const std::pair<QString, QString> consoleParishes[] = {{"/admin/core/parish/p2", "p2"}, {"/admin/parish/p3", "p3"}};
  // Two different paths lead to the same detail page, and the id is their last segment: p2 and p3.
  for (const auto &[location, parish] : consoleParishes) {
    h.router().go(location);
    h.settle();
    auto *detail = qobject_cast<SuperadminParishDetailPage *>(h.router().currentPage());
    ASSERT_NE(detail, nullptr) << location.toStdString();
    EXPECT_EQ(detail->parishId(), parish) << location.toStdString();
    EXPECT_NE(h.router().currentShell(), nullptr) << location.toStdString();
  }
  // Pages that their features build, inside the shell.
  const std::pair<QString, QString> built[] = {
      {"/settings/masses/add", "massFormPage"},
      {"/settings/masses/m1/edit", "massFormPage"},
      {"/printouts/pdf-preview", "PdfPreviewPage"},
      {"/families/pastoral-visits", "PastoralVisitsPage"},
      {"/families/analytics", "familyAnalyticsPage"},
      {"/families/fam-9", "FamilyDetailsPage"},
      {"/settings", "settingsPage"},
      {"/settings/dev-tools", "devToolsPage"},
      {"/settings/audit-logs", "auditLogsPage"},
      {"/parishioner/readings", "dailyReadingsPage"},
      {"/parishioner/prayer-wall", "CommunityPrayerWallPage"},
      {"/parishioner/sacraments", "ParishionerIntentionsAndSacramentsPage"},
  };
  // The fixed names under /families must win over the family id: /families/analytics opens the
  // analytics page, while /families/fam-9 is read as a family. Adding and editing a mass share one
  // form page.
  for (const auto &[location, objectName] : built) {
    h.router().go(location);
    h.settle();
    ASSERT_NE(h.router().currentPage(), nullptr) << location.toStdString();
    EXPECT_EQ(h.router().currentPage()->objectName(), objectName) << location.toStdString();
    EXPECT_NE(h.router().currentShell(), nullptr) << location.toStdString();
  }
  // The full synchronisation page is built by its feature, outside the shell;
  // once its run settles it opens the dashboard.
  h.router().go("/full-sync");
  // Checked straight after go(), without settle(), because settling would let the run finish and
  // leave this page.
  ASSERT_NE(h.router().currentPage(), nullptr);
  EXPECT_EQ(h.router().currentPage()->objectName(), "FullSyncPage");
  EXPECT_EQ(h.router().currentShell(), nullptr);
  // Lets the run finish before the test goes on, so it is not cut off halfway.
  h.settle();
  // Names of the table.
  auto &r = h.router();
  EXPECT_EQ(r.namedLocation("pdfPreview"), "/printouts/pdf-preview");
  // The second argument fills the placeholders of the path, so id p1 becomes its last segment.
  EXPECT_EQ(r.namedLocation("superadminParishDetail", {{"id", "p1"}}), "/druvenko-admin/parish/p1");
  // The third argument becomes the query; the path parameters are left empty because this route
  // has none to fill.
  EXPECT_EQ(r.namedLocation("adminCore", {}, {{"tab", "4"}}), "/admin/core?tab=4");
  EXPECT_EQ(r.namedLocation("verify2FA"), "/auth/verify-2fa");
  EXPECT_EQ(r.namedLocation("register"), "/auth/sign-up");
  EXPECT_EQ(r.namedLocation("login"), "/auth/sign-in");
  EXPECT_EQ(r.namedLocation("setup2FA"), "/security/setup-2fa");
}

TEST(RouteTable, PagesOutsideTheShellShowNoMenu) {
  ShellOptions o;
  // Without a user the guard lets the sign-in and sign-up pages stand; a signed-in one would be
  // sent home from sign-in.
  o.user = std::nullopt;
  ShellHarness h(o);
  h.start();
  for (const QString loc : {"/auth/sign-in", "/auth/sign-up"}) {
    h.router().go(loc);
    h.settle();
    // An unchanged location shows that the page was opened and not redirected, so the missing menu
    // belongs to this very page.
    EXPECT_EQ(h.router().location(), loc);
    EXPECT_EQ(h.router().currentShell(), nullptr);
    EXPECT_EQ(h.find<QWidget>("sideMenu"), nullptr);
  }
}
