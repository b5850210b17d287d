/*
 * Drives screen changes and checks what the navigation observers report about them. The first test
 * calls SarvelTelemetryObserver by hand; the second moves a real shell's router with Records
 * listening on the hooks; the third leaves the hooks as they are and reads the breadcrumbs back
 * from MonitoringService. The shell hooks, the loaded settings and the monitoring service are
 * shared by the whole process, so the order of reset, set-up and start matters in each test.
 * Navigation itself must go on when nothing listens or reporting is off.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include "core/config/settings.h"
#include "features/monitoring/data/monitoring_service.h"
#include "features/monitoring/data/openpanel_analytics_service.h"
#include "core/router/navigation_observers.h"
#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::router::RouteInfo;

namespace {
struct Records {
  QStringList breadcrumbs;
  QStringList events;
  int snackHides = 0;
  void install() {
    auto &h = shellHooks();
    // Category, message and data are joined with | into one string, so a single comparison covers
    // all three arguments.
    h.breadcrumb = [this](const QString &cat, const QString &msg, const Json &data) {
      breadcrumbs << cat + QStringLiteral("|") + msg + QStringLiteral("|") + json::dump(data);
    };
    h.trackEvent = [this](const QString &name, const Json &p) { events << name + QStringLiteral("|") + json::dump(p); };
    h.hideCurrentSnackBar = [this] { ++snackHides; };
  }
};
}  // namespace

TEST(NavigationObservers, TelemetryRecordsScreenChanges) {
  resetShellHooks();
  Records r;
  r.install();
  SarvelTelemetryObserver o;
  // The first field is the route's name and the second its kind. With an empty name the kind is
  // reported, so these two appear as PremiumPageRoute and settingsDialog.
  const RouteInfo page{"", "PremiumPageRoute"};
  const RouteInfo named{"settingsDialog", "DialogRoute"};
  o.didPush(page, std::nullopt);  // the first push comes from nowhere
  o.didReplace(named, page);
  o.didPop(page, std::nullopt);   // nothing left: not recorded
  o.didPop(named, page);
  EXPECT_EQ(r.breadcrumbs, (QStringList{
                               R"(navigation.route|Navigation [push]: unknown -> PremiumPageRoute|{"from":"unknown","to":"PremiumPageRoute","action":"push"})",
                               R"(navigation.route|Navigation [replace]: PremiumPageRoute -> settingsDialog|{"from":"PremiumPageRoute","to":"settingsDialog","action":"replace"})",
                               R"(navigation.route|Navigation [pop]: settingsDialog -> PremiumPageRoute|{"from":"settingsDialog","to":"PremiumPageRoute","action":"pop"})",
                           }));
  ASSERT_EQ(r.events.size(), 3);
  EXPECT_EQ(r.events[0], R"(screen_view|{"screen_name":"PremiumPageRoute","previous_screen":"unknown","action":"push"})");
  // With neither client configured, navigation goes on and nothing is sent.
  resetShellHooks();
  // Calling an empty std::function throws, so the push below passes only if the observer checks
  // both hooks first.
  shellHooks().breadcrumb = nullptr;
  shellHooks().trackEvent = nullptr;
  o.didPush(page, page);
  resetShellHooks();
}

TEST(NavigationObservers, DialogsAreRoutesAndPushesHideTheSnackBar) {
  ShellHarness h;
  h.start();
  // Installed after start, so whatever the opening page reports is not counted and the first hide
  // seen belongs to /baptisms.
  Records r;
  r.install();
  h.router().push("/baptisms");
  h.settle();
  EXPECT_EQ(r.snackHides, 1);
  auto *dialog = new QDialog();
  h.router().pushDialog(dialog);
  EXPECT_EQ(r.snackHides, 2);
  EXPECT_TRUE(r.breadcrumbs.last().contains("Navigation [push]: PremiumPageRoute -> DialogRoute"));
  dialog->reject();
  // Waits, since the pop may be reported only after events have run.
  ASSERT_TRUE(processEventsUntil([&] { return r.breadcrumbs.last().contains("[pop]"); }));
  EXPECT_TRUE(r.breadcrumbs.last().contains("Navigation [pop]: DialogRoute -> PremiumPageRoute"));
  h.router().pop();
  h.settle();
  EXPECT_EQ(r.snackHides, 2);  // a pop leaves it
  EXPECT_EQ(h.router().location(), "/");
}

TEST(NavigationObservers, ScreenChangesBecomeMonitoringBreadcrumbs) {
  // Reporting on, towards a port nobody listens on; the analytics settings
  // are there too, yet a test process never sends usage events.
  LoadedSettings::instance().load(".env", [](const QString &) {
    return std::optional<QByteArray>(
        "GLITCHTIP_DSN=http://pub@127.0.0.1:9/1\nOPENPANEL_URL=http://127.0.0.1:9\nOPENPANEL_CLIENT_SECRET=s\n");
  });
  auto &monitoring = MonitoringService::instance();
  // Reset before init, so that reporting is decided by the settings loaded above and not by an
  // earlier test.
  monitoring.resetForTests();
  await(monitoring.init());
  ASSERT_TRUE(monitoring.isReportingEnabled());
  EXPECT_FALSE(OpenPanelAnalyticsService::instance().isConfigured());

  auto crumbs = [&] {
    QStringList out;
    for (const Json &c : monitoring.breadcrumbs())
      if (c["category"] == "navigation.route")
        out << QString::fromStdString(c["message"].get<std::string>()) + QStringLiteral(" ") + json::dump(c["data"]);
    return out;
  };
  {
    ShellHarness h;  // the telemetry hooks stay the real ones
    h.start();
    h.router().push("/baptisms");
    h.settle();
    auto *dialog = new QDialog();
    // The name given here replaces DialogRoute in the breadcrumbs.
    h.router().pushDialog(dialog, QStringLiteral("confirmDialog"));
    dialog->reject();
    ASSERT_TRUE(processEventsUntil([&] { return crumbs().last().contains("[pop]"); }));
    h.router().pop();
    h.settle();
    const QStringList got = crumbs();
    ASSERT_GE(got.size(), 4);
    // Only the last four are compared because the start may leave breadcrumbs of its own: with six
    // recorded, mid(2) gives the four from this walk. The ASSERT before it keeps the position from
    // going negative.
    EXPECT_EQ(got.mid(got.size() - 4),
              (QStringList{
                  R"(Navigation [push]: PremiumPageRoute -> PremiumPageRoute {"from":"PremiumPageRoute","to":"PremiumPageRoute","action":"push"})",
                  R"(Navigation [push]: PremiumPageRoute -> confirmDialog {"from":"PremiumPageRoute","to":"confirmDialog","action":"push"})",
                  R"(Navigation [pop]: confirmDialog -> PremiumPageRoute {"from":"confirmDialog","to":"PremiumPageRoute","action":"pop"})",
                  R"(Navigation [pop]: PremiumPageRoute -> PremiumPageRoute {"from":"PremiumPageRoute","to":"PremiumPageRoute","action":"pop"})",
              }));
  }
  // With reporting off, navigation goes on and records nothing.
  monitoring.resetForTests();
  {
    ShellHarness h;
    h.start();
    h.router().push("/baptisms");
    h.settle();
    EXPECT_EQ(h.router().location(), "/baptisms");
    EXPECT_TRUE(monitoring.breadcrumbs().isEmpty());
  }
  // Later tests in this process must not find the reporting address.
  LoadedSettings::instance().clear();
}
