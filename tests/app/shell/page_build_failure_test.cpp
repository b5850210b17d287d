#include <gtest/gtest.h>

#include <QLabel>

#include "features/monitoring/data/monitoring_service.h"
#include "core/composition/feature_registry.h"
#include "core/widgets/pages/placeholder_page.h"
#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;


TEST(PageBuildFailure, ThrowingPageShowsTheErrorPanelAndNavigationGoesOn) {
  MonitoringService::instance().resetForTests();
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // does not convert to a page pointer.
  ScopedPageStandIn broken("MarketingHubPage", [](ProviderContainer &, const platform::router::RouteState &) -> QWidget * {
    throw std::runtime_error("lista chrztów nie powstała");
  });
  ASSERT_TRUE(broken.installed());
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
