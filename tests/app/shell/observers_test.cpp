#include <gtest/gtest.h>

#include <QDialog>

#include "core/ui/router/navigation_observers.h"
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
  shellHooks().breadcrumb = nullptr;
  shellHooks().trackEvent = nullptr;
  o.didPush(page, page);
  resetShellHooks();
}

TEST(NavigationObservers, DialogsAreRoutesAndPushesHideTheSnackBar) {
  ShellHarness h;
  h.start();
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
  ASSERT_TRUE(processEventsUntil([&] { return r.breadcrumbs.last().contains("[pop]"); }));
  EXPECT_TRUE(r.breadcrumbs.last().contains("Navigation [pop]: DialogRoute -> PremiumPageRoute"));
  h.router().pop();
  h.settle();
  EXPECT_EQ(r.snackHides, 2);  // a pop leaves it
  EXPECT_EQ(h.router().location(), "/");
}
