/*
 * Renders the application shell at a desktop and a phone size, in light and in dark, and once with
 * the phone drawer open. Each test starts a harness, goes to a route, lets it settle and renders
 * an image. No image is compared with an earlier one: the first test asks only that its file is
 * not empty.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include "support/widget_input.h"

#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

TEST(ShellRender, DesktopAndMobileInLightAndDark) {
  for (const bool dark : {false, true}) {
    for (const QSize size : {QSize(1380, 920), QSize(390, 844)}) {
      ShellHarness h;
      h.start(size);
      if (dark) h.container().notifier(themeNotifierProvider).setTheme(ThemeMode::dark);
      h.router().go(QStringLiteral("/baptisms"));
      h.settle();
      // Width 390 gives "mobile" and 1380 "desktop", so the four passes write four different
      // names, such as shell_mobile_dark.
      const QString name = QStringLiteral("shell_%1_%2").arg(size.width() < 600 ? "mobile" : "desktop", dark ? "dark" : "light");
      const QString file = h.render(name);
      EXPECT_TRUE(QFileInfo(file).size() > 0) << file.toStdString();
    }
  }
}

TEST(ShellRender, MobileDrawerOpen) {
  ShellHarness h;
  h.start(QSize(390, 844));
  h.router().go(QStringLiteral("/families/f-7"));
  h.settle();
  auto *button = h.find<QWidget>(QStringLiteral("shellMenuButton"));
  ASSERT_NE(button, nullptr);
  TestInput::mouseClick(button, Qt::LeftButton);
  h.settle();
  EXPECT_TRUE(h.find<QWidget>(QStringLiteral("navigationDrawer"))->isVisible());
  h.render(QStringLiteral("shell_mobile_drawer_light"));
}
