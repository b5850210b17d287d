// A signed-in start of the main window as the office sees it, offscreen: Qt
// has nothing to say about the fonts, and the first page is
// built once, in the stored language that arrives a step after the start.

#include <gtest/gtest.h>

#include <QtGlobal>
#include <mutex>

#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Guards heard, because Qt calls a message handler on whichever thread logs the message.
std::mutex heardLock;
QStringList heard;
QtMessageHandler previousHandler = nullptr;

void listen(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  {
    // The lock covers only the append and is released before the message is passed on, so other
    // threads are not held up while the earlier handler writes.
    std::lock_guard<std::mutex> lock(heardLock);
    heard << message;
  }
  if (previousHandler) previousHandler(type, context, message);
}

// Picks the font complaints by their wording and returns copies, so the caller can read them
// without holding the lock.
QStringList fontWarnings() {
  std::lock_guard<std::mutex> lock(heardLock);
  QStringList found;
  for (const QString &m : heard)
    if (m.contains(QLatin1String("QFont")) || m.contains(QLatin1String("Point size")) ||
        m.contains(QLatin1String("Pixel size")))
      found << m;
  return found;
}

// Listens for as long as it lives: the list is emptied before the handler goes in, and the
// destructor puts the earlier handler back. A copy would restore the handler twice, hence no
// copying.
struct Listening {
  Listening() {
    heard.clear();
    previousHandler = qInstallMessageHandler(listen);
  }
  ~Listening() { qInstallMessageHandler(previousHandler); }
  Listening(const Listening &) = delete;
  Listening &operator=(const Listening &) = delete;
};

}  // namespace

TEST(QuietStart, ASignedInStartWarnsOfNoFontAndBuildsTheFirstPageOnce) {
  int dashboards = 0;
  const AppPageBuilder dashboard = appFeatures().page(QStringLiteral("DashboardHomePage"));
  ASSERT_TRUE(dashboard);
  ScopedPageStandIn counted(QStringLiteral("DashboardHomePage"),
                            [&](platform::state::ProviderContainer &c, const platform::router::RouteState &s) {
                              ++dashboards;
                              return dashboard(c, s);
                            });
  ASSERT_TRUE(counted.installed());
  // Declared ahead of the harness so that messages from its construction and start are heard too.
  Listening listening;
  {
    ShellOptions o;
    o.drawOnceSettled = true;
    ShellHarness h(o);
    h.start(QSize(1366, 768));
    h.settle();
    ASSERT_NE(h.find<QWidget>(QStringLiteral("DashboardHomePage")), nullptr);
    h.render(QStringLiteral("quiet_start_1366"));
    const QStringList fonts = fontWarnings();
    EXPECT_EQ(fonts.size(), 0) << fonts.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dashboards, 1) << "the first page was built again";
  }
}
