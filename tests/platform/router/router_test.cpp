/*
 * Checks the router at three levels: matching locations against a route table, navigating a
 * running Router, and fading page widgets in a NavigatorView. The table, label pages and event
 * recorder are shared helpers, so a label's text tells which route was built and with which
 * parameters. A Router test fills a RouterConfig, constructs the Router, calls start() and then
 * navigates, reading location and page straight after the call. Where something ends later, such
 * as a fade, a dialog or a deferred deletion, the test first advances virtual time or runs pending
 * events.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>

#include "platform/router/navigator_view.h"
#include "platform/router/router.h"
#include "platform/router/shell_frame.h"
#include "support/test_support.h"

using namespace sarvel::platform::router;

namespace {

// The label text is the tag, the id and the tab joined by bars, a missing parameter leaving its
// place blank: "/families/f1" gives "familyDetails|f1|" and "/admin/core?tab=3" gives
// "adminCore||3".
PageBuilder labelled(const QString &tag) {
  // The tag is captured by value because the builder is kept in the table and called long after
  // labelled() has returned.
  return [tag](const RouteState &s) {
    auto *l = new QLabel(tag + QLatin1Char('|') + s.param(QStringLiteral("id")) + QLatin1Char('|') +
                         s.queryParam(QStringLiteral("tab")));
    l->setObjectName(tag);
    return l;
  };
}

// Q_OBJECT is what lets qobject_cast<TestShell *> tell this shell from another frame, and it is
// why the moc output is included at the end.
class TestShell : public ShellFrame {
  Q_OBJECT

 public:
  // Reparenting makes the navigator widget a child of the shell, so deleting the shell deletes it
  // too.
  explicit TestShell(QWidget *nav) { nav->setParent(this); setObjectName(QStringLiteral("testShell")); }
  void setCurrentLocation(const QString &l) override { locations.append(l); }
  QStringList locations;
};

// Order matters here: the literal children of "/families" stand before ":id". With ":id" first,
// "/families/analytics" would build familyDetails with the id "analytics".
std::vector<TopRoute> table() {
  std::vector<Route> shell{
      {"/", "dashboard", labelled("dashboard"), {}},
      {"/families", "families", labelled("families"),
       {{"analytics", "familyAnalytics", labelled("familyAnalytics"), {}},
        {"pastoral-visits", "pastoralVisits", labelled("pastoralVisits"), {}},
        {":id", "", labelled("familyDetails"), {}}}},
      {"/settings", "settings", labelled("settings"), {{"audit-logs", "auditLogs", labelled("auditLogs"), {}}}},
      {"/settings/dev-tools", "devTools", labelled("devTools"), {}},
      {"/settings/masses/add", "addMass", labelled("addMass"), {}},
      {"/settings/masses/:id/edit", "", labelled("editMass"), {}},
      {"/admin/core", "adminCore", labelled("adminCore"), {{"parish/:id", "", labelled("adminParish"), {}}}},
  };
  std::vector<TopRoute> routes;
  routes.push_back(TopRoute::shellRoute("shell", [](QWidget *nav) { return new TestShell(nav); }, shell));
  // Splash and sign-in stand outside the shell route, so entering or leaving them swaps the whole
  // shell at the root.
  routes.push_back(TopRoute::plain({"/splash", "splash", labelled("splash"), {}}));
  routes.push_back(TopRoute::plain({"/auth/sign-in", "login", labelled("signIn"), {}}));
  return routes;
}

struct Recorder : NavigatorObserver {
  QStringList events;
  // An absent neighbour becomes "-", so a first push reads "push PremiumPageRoute<--". A route
  // name is glued to its type without a space; the expected texts hold types alone, so a name
  // turning up in the event would fail them.
  static QString n(const std::optional<RouteInfo> &r) { return r ? r->typeName + r->name : QStringLiteral("-"); }
  void didPush(const RouteInfo &r, const std::optional<RouteInfo> &p) override {
    events << QStringLiteral("push %1<-%2").arg(n(r), n(p));
  }
  void didPop(const RouteInfo &r, const std::optional<RouteInfo> &p) override {
    events << QStringLiteral("pop %1->%2").arg(n(r), n(p));
  }
  // The new route comes first and the replaced one second, so the arrow points from old to new as
  // in didPush.
  void didReplace(const RouteInfo &a, const RouteInfo &b) override {
    events << QStringLiteral("replace %1<-%2").arg(n(a), n(b));
  }
};

// Gives empty text when there is no page or it is no label. A labelled page has at least its two
// bars, so the two cases can't be confused.
QString pageText(Router &r) {
  auto *l = qobject_cast<QLabel *>(r.currentPage());
  return l ? l->text() : QString();
}

}  // namespace

TEST(RouteMatching, FullMatchesInTableOrderChildrenFirst) {
  const auto routes = table();
  struct Case {
    QString location;
    // This is the tag given to the builder, not the route name: "/auth/sign-in" is named "login"
    // but builds "signIn".
    QString page;
    QString id;
    bool shell;
  } cases[] = {
      {"/", "dashboard", "", true},
      {"/families", "families", "", true},
      {"/families/analytics", "familyAnalytics", "", true},
      {"/families/pastoral-visits", "pastoralVisits", "", true},
      {"/families/f-42", "familyDetails", "f-42", true},
      {"/settings", "settings", "", true},
      {"/settings/audit-logs", "auditLogs", "", true},
      {"/settings/dev-tools", "devTools", "", true},
      {"/settings/masses/add", "addMass", "", true},
      {"/settings/masses/m7/edit", "editMass", "m7", true},
      {"/admin/core?tab=3", "adminCore", "", true},
      {"/admin/core/parish/p1", "adminParish", "p1", true},
      {"/splash", "splash", "", false},
      {"/auth/sign-in", "signIn", "", false},
  };
  for (const auto &c : cases) {
    const RouteMatchList m = matchLocation(routes, c.location);
    // An assertion, because the lines below read the last chain entry, which an empty match
    // doesn't have.
    ASSERT_FALSE(m.empty()) << c.location.toStdString();
    // The last entry of the chain is the deepest route, the one whose page ends up on top. The
    // unique_ptr frees the parentless widget after each round.
    std::unique_ptr<QWidget> w(m.chain.back().route->build(m.chain.back().state));
    EXPECT_EQ(w->objectName(), c.page) << c.location.toStdString();
    EXPECT_EQ(m.chain.back().state.param("id"), c.id) << c.location.toStdString();
    EXPECT_EQ(m.shellIndex >= 0, c.shell) << c.location.toStdString();
  }
  // Nested routes stack their parents below them.
  EXPECT_EQ(matchLocation(routes, "/families/analytics").chain.size(), 2u);
  EXPECT_EQ(matchLocation(routes, "/admin/core?tab=3").location.query.value("tab"), "3");
  // Only full matches count.
  EXPECT_TRUE(matchLocation(routes, "/families/a/b").empty());
  // The text starts with "/settings" but goes on inside the same segment, so comparing prefixes
  // would wrongly accept it.
  EXPECT_TRUE(matchLocation(routes, "/settingsx").empty());
  EXPECT_TRUE(matchLocation(routes, "/nowhere").empty());
}

// A nested name yields the joined path of parent and child, query values are appended after "?",
// and an unknown name yields empty text instead of an error.
TEST(RouteMatching, NamedLocations) {
  const auto routes = table();
  EXPECT_EQ(namedLocation(routes, "familyAnalytics"), "/families/analytics");
  EXPECT_EQ(namedLocation(routes, "auditLogs"), "/settings/audit-logs");
  EXPECT_EQ(namedLocation(routes, "adminCore", {}, {{"tab", "2"}}), "/admin/core?tab=2");
  EXPECT_EQ(namedLocation(routes, "dashboard"), "/");
  EXPECT_EQ(namedLocation(routes, "unknown"), "");
}

TEST(Router, GoKeepsParentsAndShellPushPopAndObservers) {
  auto rec = std::make_shared<Recorder>();
  RouterConfig cfg;
  cfg.routes = table();
  cfg.initialLocation = "/splash";
  cfg.observers = {rec};
  Router router(cfg);
  router.view()->resize(800, 600);
  router.start();
  EXPECT_EQ(router.location(), "/splash");
  EXPECT_EQ(pageText(router), "splash||");
  EXPECT_EQ(rec->events, QStringList{"push PremiumPageRoute<--"});

  router.go("/families");
  EXPECT_EQ(router.location(), "/families");
  auto *shell = qobject_cast<TestShell *>(router.currentShell());
  ASSERT_NE(shell, nullptr);
  // A QPointer turns null when its widget is deleted, which is how the test learns whether the
  // covered page was kept.
  QPointer<QWidget> families = router.currentPage();

  router.go("/families/analytics");
  // The go() lays out the matched chain as a stack: families below, analytics on top.
  EXPECT_EQ(router.shellDepth(), 2);
  EXPECT_EQ(router.currentShell(), shell);        // the shell stays
  EXPECT_EQ(families.data() != nullptr, true);     // the parent page is kept while covered
  router.finishTransitions();
  EXPECT_FALSE(families->isVisible() && families->isVisibleTo(router.view()) &&
               families == router.currentPage());

  // Unlike go(), push() leaves the stack as it is and adds one page, so the depth grows from 2 to
  // 3 and each pop() uncovers the location below.
  router.push("/families/f1");
  EXPECT_EQ(router.shellDepth(), 3);
  EXPECT_EQ(pageText(router), "familyDetails|f1|");
  ASSERT_TRUE(router.pop());
  EXPECT_EQ(router.location(), "/families/analytics");
  ASSERT_TRUE(router.pop());
  EXPECT_EQ(router.location(), "/families");
  EXPECT_EQ(router.currentPage(), families.data());
  EXPECT_FALSE(router.pop());  // the last page stays

  // Both locations lie in the shell, so the pointer taken earlier still holds, and the shell is
  // told the location with its query.
  router.go("/admin/core?tab=3");
  EXPECT_EQ(shell->locations.last(), "/admin/core?tab=3");
  EXPECT_EQ(pageText(router), "adminCore||3");

  // A dialog is a route of its own.
  auto *dialog = new QDialog(router.view());
  router.pushDialog(dialog);
  EXPECT_EQ(rec->events.last(), "push DialogRoute<-PremiumPageRoute");
  dialog->accept();
  // The pop event reaches the observer through the event loop, not within accept(), so the loop
  // has to run before the log is read.
  ASSERT_TRUE(sarvel::test::processEventsUntil([&] { return rec->events.last().startsWith("pop"); }));
  EXPECT_EQ(rec->events.last(), "pop DialogRoute->PremiumPageRoute");

  // Comparing the whole list also catches surplus events: a go() within the shell has to log one
  // replace, however many pages it stacks.
  EXPECT_EQ(rec->events, (QStringList{
                             "push PremiumPageRoute<--",
                             "replace ShellPageRoute<-PremiumPageRoute",       // root: splash -> shell
                             "push PremiumPageRoute<--",                        // shell: first page
                             "replace PremiumPageRoute<-PremiumPageRoute",      // families -> analytics
                             "push PremiumPageRoute<-PremiumPageRoute",
                             "pop PremiumPageRoute->PremiumPageRoute",
                             "pop PremiumPageRoute->PremiumPageRoute",
                             "replace PremiumPageRoute<-PremiumPageRoute",
                             "push DialogRoute<-PremiumPageRoute",
                             "pop DialogRoute->PremiumPageRoute",
                         }));

  router.go("/auth/sign-in");
  EXPECT_EQ(router.currentShell(), nullptr);
  EXPECT_EQ(router.rootDepth(), 1);
}

// The window that held the view may close first; late navigations and sheets then do nothing.
TEST(Router, OutlivesItsViewWithoutShowingAnything) {
  RouterConfig cfg;
  cfg.routes = table();
  cfg.initialLocation = "/splash";
  Router router(cfg);
  router.start();
  auto *window = new QWidget;
  // As a child of the window the view is destroyed along with it, while the Router lives on.
  router.view()->setParent(window);
  delete window;
  ASSERT_EQ(router.view(), nullptr);
  router.go("/families");
  // The sheet has no parent, so nothing but the router can dispose of it when it can't be shown.
  QPointer<QWidget> sheet = new QWidget;
  router.pushDialog(sheet);
  // Runs deletions queued by deleteLater() now; otherwise they would wait for an event loop that
  // this test doesn't enter.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(sheet.isNull());
  EXPECT_FALSE(router.pop());
}

TEST(Router, RedirectRunsOnEveryNavigationAndRefreshWithLimit) {
  bool signedIn = false;
  int calls = 0;
  RouterConfig cfg;
  cfg.routes = table();
  cfg.initialLocation = "/splash";
  // The coroutine doesn't suspend, so a navigation has settled when start(), go() or refresh()
  // returns. It reads signedIn by reference, which lets the test sign in and out between calls.
  cfg.redirect = [&](const Location &l) -> QCoro::Task<std::optional<QString>> {
    ++calls;
    // The two loop paths are answered before the sign-in rule, so they chase each other whether or
    // not the user is signed in.
    if (l.path == "/loop") co_return QStringLiteral("/loop2");
    if (l.path == "/loop2") co_return QStringLiteral("/loop");
    if (!signedIn && l.path != "/auth/sign-in") co_return QStringLiteral("/auth/sign-in");
    if (signedIn && (l.path == "/auth/sign-in" || l.path == "/splash")) co_return QStringLiteral("/");
    co_return std::nullopt;
  };
  Router router(cfg);
  router.start();
  EXPECT_EQ(router.location(), "/auth/sign-in");
  // One call for "/splash", which redirects, and one for "/auth/sign-in", which is checked in turn
  // and accepted.
  EXPECT_EQ(calls, 2);

  signedIn = true;
  router.refresh();
  EXPECT_EQ(router.location(), "/");
  router.go("/settings/dev-tools");
  EXPECT_EQ(router.location(), "/settings/dev-tools");

  signedIn = false;
  router.refresh();  // sign-out moves on without the page navigating
  EXPECT_EQ(router.location(), "/auth/sign-in");

  // A chain longer than the limit ends on the error page.
  calls = 0;
  router.go("/loop");
  // The calls alternate between "/loop" and "/loop2", three times each; the sixth answer asks for
  // yet another hop and the chain is given up.
  EXPECT_EQ(calls, 6);
  ASSERT_NE(router.currentPage(), nullptr);
  EXPECT_EQ(router.currentPage()->objectName(), "router_error_page");

  // While signed out this lands on sign-in and so clears the error page left by the loop. The
  // second attempt, signed in, then has to produce the error page itself.
  router.go("/nowhere-at-all");
  signedIn = true;
  router.go("/nowhere-at-all");
  EXPECT_EQ(router.currentPage()->objectName(), "router_error_page");
}

TEST(NavigatorView, FadesInOver140AndOutOver90Milliseconds) {
  // Declared first so that it is destroyed last, after the view whose animations run on it.
  sarvel::test::VirtualTime time;
  NavigatorView view;
  view.resize(200, 100);
  auto *a = new QLabel("a");
  auto *b = new QLabel("b");
  view.setPages({a}, NavigatorView::Motion::None);
  view.setPages({a, b}, NavigatorView::Motion::Enter);
  EXPECT_TRUE(view.transitioning());
  // 130 ms is short of the 140 ms fade; 20 ms more makes 150 and ends it.
  time.advance(130);
  EXPECT_TRUE(view.transitioning());
  time.advance(20);
  EXPECT_FALSE(view.transitioning());
  EXPECT_EQ(b->graphicsEffect(), nullptr);

  QPointer<QLabel> gone = b;
  // Leaving b out of the list hands it back to the view for deletion, which happens once its 90 ms
  // fade is over.
  view.setPages({a}, NavigatorView::Motion::Exit);
  EXPECT_TRUE(view.transitioning());
  time.advance(100);
  EXPECT_FALSE(view.transitioning());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
}

// Records the route animation as the page sees it.
struct LinearBuilder : PageTransitionsBuilder {
  TransitionFrame frame(double value, AnimationStatus status) const override {
    const bool entering = status == AnimationStatus::forward || status == AnimationStatus::completed;
    // The first number is the opacity, the second a downward shift as a share of the page height.
    // Entering at value 0.48 on a 200 pixel page gives 0.5 * 0.52 * 200 = 52 pixels; leaving gives
    // no shift.
    return {value, entering ? 0.5 * (1.0 - value) : 0.0};
  }
};

TEST(Router, PushedPagesRunTheConfiguredTransitionOverTheirOwnDuration) {
  sarvel::test::VirtualTime time;
  auto rec = std::make_shared<Recorder>();
  RouterConfig cfg;
  cfg.routes = table();
  cfg.initialLocation = "/splash";
  cfg.observers = {rec};
  int builderReads = 0;
  cfg.pageTransitions = [&builderReads]() -> std::shared_ptr<const PageTransitionsBuilder> {
    ++builderReads;
    return std::make_shared<LinearBuilder>();
  };
  Router router(cfg);
  router.view()->resize(400, 200);
  router.view()->show();
  router.start();

  auto *preview = new QLabel("preview");
  QPointer<QLabel> guard(preview);
  router.pushPage(preview, "", 200);
  // Starting the router and pushing one page have read the builder once between them.
  EXPECT_EQ(builderReads, 1);
  EXPECT_EQ(rec->events.last(), "push MaterialPageRoute<-PremiumPageRoute");
  auto opacity = [&] {
    auto *e = qobject_cast<QGraphicsOpacityEffect *>(preview->graphicsEffect());
    // A missing effect counts as fully opaque, because the effect is taken off once the page is
    // shown.
    return e ? e->opacity() : 1.0;
  };
  EXPECT_DOUBLE_EQ(opacity(), 0.0);
  EXPECT_EQ(preview->y(), 100);  // half its height below, at the start
  time.advance(96);
  // 96 of 200 ms is 0.48 of the way.
  EXPECT_NEAR(opacity(), 0.48, 0.01);
  EXPECT_EQ(preview->y(), 52);
  time.advance(120);
  EXPECT_EQ(preview->graphicsEffect(), nullptr) << "a shown page draws without the effect";
  EXPECT_EQ(preview->geometry(), router.view()->rect());
  router.view()->resize(500, 300);  // the page keeps covering the view
  EXPECT_EQ(preview->geometry(), QRect(0, 0, 500, 300));
  router.view()->resize(400, 200);

  // Pop runs the reverse: a fade without the slide, then the route goes.
  ASSERT_TRUE(router.pop());
  time.advance(96);
  // The value now runs from 1 down to 0, so after 96 of 200 ms it stands at 1 - 0.48 = 0.52.
  EXPECT_NEAR(opacity(), 0.52, 0.01);
  EXPECT_EQ(preview->y(), 0);
  // pop() has already returned true, but observers hear of it when the reverse run ends.
  EXPECT_FALSE(rec->events.last().startsWith("pop"));
  time.advance(120);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
  EXPECT_EQ(rec->events.last(), "pop MaterialPageRoute->PremiumPageRoute");
  EXPECT_EQ(router.location(), "/splash");

  // Without a transition the page is there at once and goes at once.
  cfg.pageTransitions = nullptr;
  Router plain(cfg);
  plain.view()->resize(400, 200);
  plain.start();
  auto *page = new QLabel("page");
  QPointer<QLabel> pageGuard(page);
  plain.pushPage(page, "pdfPreview");
  EXPECT_EQ(page->geometry(), plain.view()->rect());
  EXPECT_EQ(page->graphicsEffect(), nullptr);
  // No time is advanced before the deletion check, so any leftover animation would keep the page
  // alive and fail it.
  ASSERT_TRUE(plain.pop());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pageGuard.isNull());
}

#include "router_test.moc"
