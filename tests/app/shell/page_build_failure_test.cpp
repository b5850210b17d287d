#include <gtest/gtest.h>

#include <QLabel>

#include "core/services/monitoring/monitoring_service.h"
#include "core/composition/feature_registry.h"
#include "core/ui/placeholder_page.h"
#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {
// Puts a builder in place of a page class for the test's lifetime. The
// registry is built once per process, so one test feature hands it a page
// that asks the scope and otherwise builds what the route table would.
class ScopedPage {
 public:
  ScopedPage(QString name, QString routeName, AppPageBuilder builder) {
    static bool added = false;
    if (!added) {
      added = true;
      const QString pageClass = name;
      FeatureRegistry::Contribution c;
      c.feature = QStringLiteral("pageBuildFailureTest");
      c.pages.push_back({pageClass, [pageClass, routeName](ProviderContainer &container, const platform::router::RouteState &s) {
                           if (current()) return current()(container, s);
                           return static_cast<QWidget *>(new PlaceholderPage(pageClass, routeName, QString()));
                         }});
      const_cast<FeatureRegistry &>(appFeatures()).add(std::move(c));
    }
    current() = std::move(builder);
  }
  ~ScopedPage() { current() = {}; }

 private:
  static AppPageBuilder &current() {
    static AppPageBuilder builder;
    return builder;
  }
};
}  // namespace

TEST(PageBuildFailure, ThrowingPageShowsTheErrorPanelAndNavigationGoesOn) {
  MonitoringService::instance().resetForTests();
  ScopedPage broken("MarketingHubPage", "marketing", [](ProviderContainer &, const platform::router::RouteState &) -> QWidget * {
    throw std::runtime_error("lista chrztów nie powstała");
  });
  ShellHarness h;
  LogCapture log;
  h.start();
  h.router().go("/marketing");
  h.settle();

  QWidget *page = h.router().currentPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->objectName(), "errorView");
  EXPECT_EQ(page->findChild<QLabel *>("errorViewTitle")->text(), QString::fromUtf8("Wystąpił krytyczny błąd aplikacji"));
  EXPECT_EQ(page->findChild<QLabel *>("errorViewMessage")->text(), QString::fromUtf8("lista chrztów nie powstała"));
  const QString stack = page->findChild<QLabel *>("errorViewStack")->text();
  EXPECT_FALSE(stack.isEmpty());
  EXPECT_LE(stack.split('\n').size(), 11) << "ten frames and the ellipsis at most";
  EXPECT_TRUE(log.contains("[ERROR] Page build failed: /marketing"));
  EXPECT_TRUE(log.contains(QString::fromUtf8("lista chrztów nie powstała")));
  EXPECT_EQ(h.router().location(), "/marketing");
  const QString shot = h.render("page_build_failure");
  EXPECT_FALSE(QImage(shot).isNull());

  // The rest of the application keeps working.
  h.router().go("/settings");
  h.settle();
  ASSERT_TRUE(h.router().currentPage());
  EXPECT_NE(h.router().currentPage()->objectName(), "errorView");
}
