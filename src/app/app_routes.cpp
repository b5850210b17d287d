/*
 * Decides which page a path opens and whether the current account may open it. makeAppRouter joins
 * the two halves: appRoutes supplies the table of page builders, and redirectLogic gathers the
 * session state from the providers for redirectDecision, which works on those values and the path
 * alone. The guard knows nothing of the table, only paths, so a route and its access rule are kept
 * in step by hand. Builders and callbacks hold a pointer to the provider container, which
 * therefore has to outlive the router.
 */
#include "app_routes.h"

#include <QPointer>

#include "core/composition/feature_registry.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/theme/app_theme.h"
#include "core/widgets/pages/placeholder_page.h"
#include "core/router/navigation_observers.h"
#include "features/home/presentation/scaffold_with_navigation.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"

namespace sarvel {
namespace {

using platform::router::Route;
using platform::router::RouteState;
using platform::router::TopRoute;
using platform::state::ProviderContainer;
using platform::state::Ref;

// Matched as prefixes, so the child pages are covered too: "/admin/parish" also guards
// "/admin/parish/42". An operator page under another path needs its own entry here.
const QStringList kOperatorPrefixes = {QStringLiteral("/druvenko-admin"), QStringLiteral("/admin/core"),
                                       QStringLiteral("/admin/parish"), QStringLiteral("/admin/ocr")};
// Kept apart from the operator list because a refusal leads to "/settings" instead of "/". Other
// pages below "/settings", such as "/settings/masses", are not affected.
const QStringList kDeveloperPrefixes = {QStringLiteral("/settings/dev-tools"),
                                        QStringLiteral("/settings/cross-platform-test")};

// What a portal account may open; every office page sends it home.
bool parishionerMayOpen(const QString &path) {
  // "/" has to stay in this list: it is where refused paths are sent, and without it the guard
  // would answer "/" with "/" again. The closing slash in "/parishioner/" belongs to the prefix;
  // office pages such as "/parish/requests" do not match it.
  return path == QLatin1String("/") || path.startsWith(QLatin1String("/parishioner/")) ||
         path == QLatin1String("/help") || path == QLatin1String("/parishes/explore");
}

// Compares characters, not path segments, so a later route that merely begins with the same
// letters is caught as well.
bool startsWithAny(const QString &path, const QStringList &prefixes) {
  for (const QString &p : prefixes)
    if (path.startsWith(p)) return true;
  return false;
}

// The page of a route: the registered page of its class, else a plain page
// naming the route and its arguments.
platform::router::PageBuilder page(ProviderContainer &c, const QString &pageClass, const QString &routeName,
                                   std::function<QString(const RouteState &)> arguments = {}) {
  // The builder is stored in the route table and runs long after this call, so it captures a
  // pointer to the container and copies of the strings.
  ProviderContainer *container = &c;
  return [container, pageClass, routeName, arguments](const RouteState &s) -> QWidget * {
    // Looked up when the page is built, not when the table is made, so making the table does not
    // need the composed features.
    if (const AppPageBuilder b = appFeatures().page(pageClass)) return b(*container, s);
    // Calling an empty std::function throws, hence the test for routes that pass no arguments
    // function.
    return new PlaceholderPage(pageClass, routeName, arguments ? arguments(s) : QString());
  };
}

// "/": the portal's home for a parishioner account, else the office dashboard.
platform::router::PageBuilder homePage(ProviderContainer &c) {
  ProviderContainer *container = &c;
  auto office = page(c, "DashboardHomePage", "dashboard");
  auto portal = page(c, "ParishionerDashboardPage", "dashboard");
  // The role is read at each build, so "/" can give a different page after another account signs
  // in. Creating both builders beforehand costs little, as neither makes a widget until it is
  // called.
  return [container, office, portal](const RouteState &s) -> QWidget * {
    bool parishioner = false;
    try {
      parishioner = container->read(isParishionerUserProvider);
    } catch (...) {
      parishioner = false;
    }
    return parishioner ? portal(s) : office(s);
  };
}

// These four texts appear only on the placeholder page; a registered page receives the RouteState
// itself. For "/families/12" this one gives "familyId: 12".
QString familyId(const RouteState &s) { return QStringLiteral("familyId: ") + s.param(QStringLiteral("id")); }
QString massId(const RouteState &s) { return QStringLiteral("id: ") + s.param(QStringLiteral("id")); }
QString parishId(const RouteState &s) { return QStringLiteral("parishId: ") + s.param(QStringLiteral("id"), QString()); }
QString tabArg(const RouteState &s) { return QStringLiteral("initialTab: ") + QString::number(tabIndexOf(s)); }

}  // namespace

// Returns nothing to stay on the path, or the path to go to instead. The order of the checks is
// the rule: session, second factor, password change, then roles. Each gate lets its own page
// through, otherwise it would redirect to itself without end.
std::optional<QString> redirectDecision(const GuardInput &in, const QString &path) {
  const bool isPublic = path == kSignInRoute || path == kSignUpRoute;
  const bool operatorOnly = startsWithAny(path, kOperatorPrefixes);
  const bool developerOnly = startsWithAny(path, kDeveloperPrefixes);

  if (in.auth.isLoading()) {
    // Nothing moves while the session is restored, but no protected page
    // shows before the state is known.
    if (isPublic || path == kSplashRoute) return std::nullopt;
    // These two answers also end on the splash: asked about "/" or "/settings" while still
    // loading, the function returns kSplashRoute.
    if (operatorOnly && !in.superadmin) return QStringLiteral("/");
    if (developerOnly && !in.superadmin) return QStringLiteral("/settings");
    return kSplashRoute;
  }

  const std::optional<User> user = signedInUser(in.auth);
  // The splash is not public, so once loading ends without a user, "/splash" leads to the sign-in
  // page.
  if (!user) return isPublic ? std::nullopt : std::optional<QString>(kSignInRoute);

  // A restored session waits on the splash until its second factor is known.
  if (in.twoFactor == TwoFactorState::unknown) return path == kSplashRoute ? std::nullopt : std::optional(kSplashRoute);
  // Stands before the password check, so an account that needs both verifies first and changes its
  // password afterwards. The verified flag counts only while the second factor is on.
  if (in.twoFactor == TwoFactorState::on && !in.twoFactorVerified)
    return path == kVerify2FARoute ? std::nullopt : std::optional(kVerify2FARoute);
  // An account made by an operator sets its own password before anything else.
  if (user->mustChangePassword)
    return path == kChangePasswordRoute ? std::nullopt : std::optional(kChangePasswordRoute);
  // All gates are passed here, so their pages have no more use. This is also how a restored
  // session leaves the splash for home.
  if (path == kVerify2FARoute || path == kChangePasswordRoute || isPublic || path == kSplashRoute)
    return QStringLiteral("/");
  if (operatorOnly && !in.superadmin) return QStringLiteral("/");
  // Tested before the developer paths: a portal account asking for "/settings/dev-tools" goes
  // straight to "/", since "/settings" is closed to it too. A superadmin skips this restriction.
  if (in.parishioner && !in.superadmin && !parishionerMayOpen(path)) return QStringLiteral("/");
  if (developerOnly && !in.superadmin) return QStringLiteral("/settings");
  return std::nullopt;
}

// Nothing is awaited in the body, so both references are read before the call returns. An await
// added before the last line would require requested to stay alive until then.
QCoro::Task<std::optional<QString>> redirectLogic(ProviderContainer &container,
                                                  const platform::router::Location &requested) {
  GuardInput in;
  in.auth = container.read(authNotifierProvider);
  in.twoFactor = container.read(is2FAEnabledProvider);
  in.twoFactorVerified = container.read(is2FAVerifiedInSessionProvider);
  try {
    in.superadmin = container.read(isSuperadminUserProvider);
  } catch (...) {
    in.superadmin = false;  // an undecidable role is no operator
  }
  try {
    in.parishioner = container.read(isParishionerUserProvider);
  } catch (...) {
    // The same fallback as in homePage, so the guard and the page at "/" treat an undecided role
    // alike.
    in.parishioner = false;
  }
  co_return redirectDecision(in, requested.path);
}

// Adding a route here does not set who may open it. A path missing from the lists above is open to
// any office account that has passed the gates, and closed to portal accounts.
std::vector<TopRoute> appRoutes(ProviderContainer &c) {
  // Child paths carry no leading slash and continue their parent's: "audit-logs" under "/settings"
  // is "/settings/audit-logs". The name given to page() repeats the route's name for the
  // placeholder, so change both together.
  std::vector<Route> shell{
      {"/", "dashboard", homePage(c), {}},
      {"/intentions", "intentions", page(c, "IntentionsPage", "intentions"), {}},
      {"/analytics", "analytics", page(c, "AnalyticsDashboardPage", "analytics"), {}},
      {"/printouts", "printouts", page(c, "PrintoutsPage", "printouts"),
       {{"pdf-preview", "pdfPreview", page(c, "PdfPreviewPage", "pdfPreview"), {}}}},
      {"/baptisms", "baptisms", page(c, "BaptismsListPage", "baptisms"), {}},
      {"/first-communions", "firstCommunions", page(c, "FirstCommunionsListPage", "firstCommunions"), {}},
      {"/confirmations", "confirmations", page(c, "ConfirmationsListPage", "confirmations"), {}},
      {"/marriages", "marriages", page(c, "MarriagesListPage", "marriages"), {}},
      {"/families",
       "families",
       page(c, "FamiliesListPage", "families"),
       {{"analytics", "familyAnalytics", page(c, "FamilyAnalyticsPage", "familyAnalytics"), {}},
        {"pastoral-visits", "pastoralVisits", page(c, "PastoralVisitsPage", "pastoralVisits"), {}},
        {":id", "", page(c, "FamilyDetailsPage", "", familyId), {}}}},
      {"/help", "helpAndSupport", page(c, "HelpAndSupportPage", "helpAndSupport"), {}},
      {"/marketing", "marketing", page(c, "MarketingHubPage", "marketing"), {}},
      {"/newsletter-editor", "newsletterEditor", page(c, "NewsletterEditorPage", "newsletterEditor"), {}},
      {"/fundraising", "fundraising", page(c, "FundraisingCampaignsPage", "fundraising"), {}},
      {"/offerings", "offerings", page(c, "OfferingsPage", "offerings"), {}},
      {"/settings", "settings", page(c, "SettingsPage", "settings"),
       {{"audit-logs", "auditLogs", page(c, "AuditLogsPage", "auditLogs"), {}}}},
      {"/settings/dev-tools", "devTools", page(c, "DevToolsPage", "devTools"), {}},
      {"/settings/masses", "masses", page(c, "MassesListPage", "masses"), {}},
      {"/settings/masses/add", "addMass", page(c, "MassFormPage", "addMass", [](const RouteState &) {
         // Adding and editing share MassFormPage; without an id in the path, the placeholder shows
         // this fixed text.
         return QStringLiteral("id: none");
       }), {}},
      {"/settings/masses/:id/edit", "", page(c, "MassFormPage", "", massId), {}},
      {"/parish-setup", "parishSetup", page(c, "ParishSetupStepperPage", "parishSetup"), {}},
      {"/funerals", "funerals", page(c, "FuneralsListPage", "funerals"), {}},
      {"/settings/cross-platform-test", "crossPlatformTest", page(c, "CrossPlatformTestPage", "crossPlatformTest"), {}},
      {"/admin/ocr", "ocrTest", page(c, "OcrTestPage", "ocrTest"), {}},
      {"/parish/parishioners", "registeredParishioners",
       page(c, "RegisteredParishionersPage", "registeredParishioners"), {}},
      {"/parishes/explore", "exploreParishes", page(c, "ExploreParishesPage", "exploreParishes"), {}},
      {"/parish/requests", "parishionerRequests", page(c, "ParishionerRequestsOfficePage", "parishionerRequests"), {}},
      {"/parishioner/readings", "dailyReadings", page(c, "DailyReadingsPage", "dailyReadings"), {}},
      {"/parishioner/prayer-wall", "communityPrayerWall", page(c, "CommunityPrayerWallPage", "communityPrayerWall"), {}},
      {"/parishioner/sacraments", "parishionerSacraments",
       page(c, "ParishionerIntentionsAndSacramentsPage", "parishionerSacraments"), {}},
      {"/admin/core", "adminCore", page(c, "SuperadminDashboardPage", "adminCore", tabArg),
       {{"parish/:id", "", page(c, "SuperadminParishDetailPage", "", parishId), {}}}},
      {"/admin/parish/:id", "", page(c, "SuperadminParishDetailPage", "", parishId), {}},
      {"/druvenko-admin", "superadminDashboard", page(c, "SuperadminDashboardPage", "superadminDashboard", tabArg),
       {{"parish/:id", "superadminParishDetail", page(c, "SuperadminParishDetailPage", "superadminParishDetail", parishId), {}}}},
      {"/security/settings", "securitySettings", page(c, "SecuritySettingsPage", "securitySettings"), {}},
      {"/security/setup-2fa", "setup2FA", page(c, "Setup2FAPage", "setup2FA"), {}},
  };
  ProviderContainer *container = &c;
  std::vector<TopRoute> routes;
  routes.push_back(TopRoute::shellRoute(
      QStringLiteral("shell"),
      [container](QWidget *navigator) -> platform::router::ShellFrame * {
        return new ScaffoldWithNavigation(*container, navigator);
      },
      std::move(shell)));
  // Routes from here on stand outside the shell and so appear without its navigation frame. The
  // guard still applies to them: "/full-sync", for one, needs a signed-in user.
  routes.push_back(TopRoute::plain({"/splash", "splash", page(c, "SplashPage", "splash"), {}}));
  routes.push_back(TopRoute::plain({"/full-sync", "fullSync", page(c, "FullSyncPage", "fullSync"), {}}));
  routes.push_back(TopRoute::plain({"/auth/sign-in", "login", page(c, "SignInPage", "login"), {}}));
  routes.push_back(TopRoute::plain({"/auth/sign-up", "register", page(c, "SignUpPage", "register"), {}}));
  routes.push_back(TopRoute::plain({"/auth/verify-2fa", "verify2FA", page(c, "Verify2FAPage", "verify2FA"), {}}));
  routes.push_back(TopRoute::plain(
      {"/auth/change-password", "changePassword", page(c, "PasswordChangeRequiredPage", "changePassword"), {}}));
  return routes;
}

std::shared_ptr<platform::router::Router> makeAppRouter(const Ref &ref) {
  ProviderContainer *container = &ref.container();
  platform::router::RouterConfig cfg;
  cfg.routes = appRoutes(*container);
  cfg.initialLocation = kSplashRoute;
  // With unchanged state the guard settles in at most two steps, for example "/settings/dev-tools"
  // to "/settings" to the splash while loading.
  cfg.redirectLimit = 5;
  cfg.observers = {std::make_shared<RouteSnackBarDismissObserver>(), std::make_shared<SarvelTelemetryObserver>()};
  cfg.redirect = [container](const platform::router::Location &l) { return redirectLogic(*container, l); };
  // Pages pushed as ordinary pages take the transition of the theme shown at the time.
  cfg.pageTransitions = [] { return currentTheme().pageTransitions; };
  cfg.buildFailurePage = [](const QString &location, std::exception_ptr error) {
    return ErrorHandlers::failedPageView(location, error);
  };
  auto router = std::make_shared<platform::router::Router>(std::move(cfg));
  // The refresh signal: every change of the signed-in state or of the
  // second-factor flags re-runs the guard for the current location.
  std::weak_ptr<platform::router::Router> weak = router;
  // The weak pointer keeps the listeners from holding the router alive, and a refresh still
  // waiting when the router is gone does nothing.
  auto refresh = [weak, container] {
    container->defer([weak] {
      if (auto r = weak.lock()) r->refresh();
    });
  };
  ref.listen(authNotifierProvider, [refresh](const auto &, const auto &) { refresh(); });
  ref.listen(is2FAVerifiedInSessionProvider, [refresh](const auto &, const auto &) { refresh(); });
  ref.listen(is2FAEnabledProvider, [refresh](const auto &, const auto &) { refresh(); });
  // The role also decides what the guard allows: when it turns out to be a portal account, the
  // refresh sends an open office page to "/".
  ref.listen(isParishionerUserProvider, [refresh](const auto &, const auto &) { refresh(); });
  // Not started yet: runSarvelApp calls start() once the window has its content.
  return router;
}

}  // namespace sarvel
