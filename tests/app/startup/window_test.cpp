/*
 * Checks how AppWindow derives its size, minimum size and position from a screen rectangle and
 * stored preferences, and what it writes back. The screen is passed in as a QRect, so the expected
 * sizes follow from the table rather than from the monitor in use. The first test gives each row
 * fresh preferences; the second carries one store through three windows, so its steps depend on
 * their order.
 */
#include <gtest/gtest.h>

#include "core/window/app_window.h"
#include "platform/storage/preferences.h"

using namespace sarvel;

namespace {

// The two sizes expected here are client sizes, without the frame. The maximised flag is stored
// only when remembered holds a size, so a row without one must leave it false.
struct WindowCase {
  const char *what;
  QRect screen;
  std::optional<QSize> remembered;
  bool rememberedMaximized;
  QSize size;
  QSize minimum;
};

}  // namespace

// The whole window, title bar included, fits the free area of the screen it
// opens on, and the remembered size comes back within that area.
TEST(AppWindowTest, FirstWindowFitsItsScreen) {
  // A widget's size() leaves out the title bar and borders, so rows where the screen is the limit
  // subtract these allowances.
  const int fw = AppWindow::kFrameAllowanceWidth, fh = AppWindow::kFrameAllowanceHeight;
  const WindowCase cases[] = {
      {"large screen: the initial size", QRect(0, 0, 1920, 1080), std::nullopt, false, QSize(1380, 920),
       QSize(1024, 720)},
      {"1440x900 with a panel: shorter than 920", QRect(0, 28, 1440, 872), std::nullopt, false,
       QSize(1380, 872 - fh), QSize(1024, 720)},
      {"second screen to the right", QRect(1920, 0, 1280, 800), std::nullopt, false, QSize(1280 - fw, 800 - fh),
       QSize(1024, 720)},
      {"remembered size", QRect(0, 0, 1920, 1080), QSize(1200, 800), true, QSize(1200, 800), QSize(1024, 720)},
      {"remembered on a larger screen", QRect(0, 0, 1366, 768), QSize(1900, 1000), false,
       QSize(1366 - fw, 768 - fh), QSize(1024, 720)},
      {"screen smaller than the minimum", QRect(0, 0, 1000, 700), std::nullopt, false, QSize(1000 - fw, 700 - fh),
       QSize(1000 - fw, 700 - fh)},
  };
  for (const WindowCase &c : cases) {
    SCOPED_TRACE(c.what);
    platform::storage::InMemoryPreferences prefs;
    if (c.remembered) {
      prefs.setInt(AppWindow::kWidthKey, c.remembered->width());
      prefs.setInt(AppWindow::kHeightKey, c.remembered->height());
      prefs.setBool(AppWindow::kMaximizedKey, c.rememberedMaximized);
    }
    AppWindow window;
    window.applyStartupOptions(c.screen, &prefs);
    EXPECT_EQ(window.size(), c.size);
    EXPECT_EQ(window.minimumSize(), c.minimum);
    EXPECT_EQ(window.opensMaximized(), c.rememberedMaximized);
    // Adds the allowance back to get the outer rectangle. The position counts too: on the second
    // screen a window opening left of x = 1920 fails.
    const QRect withFrame(window.pos(), window.size() + QSize(fw, fh));
    EXPECT_TRUE(c.screen.contains(withFrame)) << withFrame.x() << "," << withFrame.y() << " " << withFrame.width()
                                              << "x" << withFrame.height();
  }
}

TEST(AppWindowTest, SizeAndMaximisedStateAreRememberedAndRestored) {
  platform::storage::InMemoryPreferences prefs;
  {
    AppWindow window;
    window.applyStartupOptions(QRect(0, 0, 1920, 1080), &prefs);
    window.showAndFocus();
    // Differs from the initial 1380x920, so the next window can reach this size only through the
    // preferences.
    window.resize(1250, 810);
    window.rememberGeometry(prefs);
  }
  EXPECT_EQ(prefs.getInt(AppWindow::kWidthKey), 1250);
  EXPECT_EQ(prefs.getBool(AppWindow::kMaximizedKey), false);
  {
    AppWindow window;
    window.applyStartupOptions(QRect(0, 0, 1920, 1080), &prefs);
    EXPECT_EQ(window.size(), QSize(1250, 810));
    window.showAndFocus();
    window.showMaximized();
    window.rememberGeometry(prefs);
  }
  EXPECT_EQ(prefs.getBool(AppWindow::kMaximizedKey), true);
  EXPECT_EQ(prefs.getInt(AppWindow::kWidthKey), 1250) << "the restored size, not the maximised one";
  AppWindow window;
  window.applyStartupOptions(QRect(0, 0, 1920, 1080), &prefs);
  window.showAndFocus();
  EXPECT_TRUE(window.isMaximized());

  // Values that no window can have are ignored.
  platform::storage::InMemoryPreferences broken;
  // Text under a number key and a negative height: both sides must fall back to the initial size.
  broken.setValue(AppWindow::kWidthKey, QStringLiteral("wide"));
  broken.setInt(AppWindow::kHeightKey, -5);
  AppWindow fresh;
  fresh.applyStartupOptions(QRect(0, 0, 1920, 1080), &broken);
  EXPECT_EQ(fresh.size(), QSize(AppWindow::kInitialWidth, AppWindow::kInitialHeight));
}
