#include <gtest/gtest.h>

#include <QLabel>

#include "core/services/monitoring/monitoring_service.h"
#include "core/startup/error_handlers.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {
QCoro::Task<> failingWork() {
  co_await platform::system::delay(10);
  throw std::runtime_error("boom in background");
}
}  // namespace

TEST(ErrorHandlers, GuardedZoneAndDetachedTasksLogAndReport) {
  MonitoringService::instance().resetForTests();
  st::VirtualTime time;
  st::LogCapture log;
  ErrorHandlers::runGuarded(failingWork());
  time.advance(10);
  EXPECT_EQ(log.lines(), (QStringList{"[ERROR] Caught error in zone", "[ERROR_DETAILS] boom in background"}));

  log.clear();
  ErrorHandlers::runDetached(failingWork());
  time.advance(10);
  // Platform handler line, then the monitoring capture (reporting is off: printed).
  ASSERT_GE(log.lines().size(), 2);
  EXPECT_EQ(log.lines().first(), "[ERROR] Uncaught async error: boom in background");
  EXPECT_TRUE(log.contains("[ERROR] Monitoring capture"));
  EXPECT_TRUE(ErrorHandlers::handlePlatformError(std::make_exception_ptr(std::runtime_error("x"))));
}

TEST(ErrorHandlers, FailedPartShowsErrorPanelRestKeepsWorking) {
  QWidget page;
  QWidget *good = ErrorHandlers::buildGuarded([] { return new QLabel("ok"); }, &page);
  QWidget *bad = ErrorHandlers::buildGuarded([]() -> QWidget * { throw std::runtime_error("layout broke"); }, &page);
  EXPECT_EQ(qobject_cast<QLabel *>(good)->text(), "ok");
  ASSERT_EQ(bad->objectName(), "errorView");
  EXPECT_EQ(bad->findChild<QLabel *>("errorViewTitle")->text(), "Wystąpił krytyczny błąd aplikacji");
  EXPECT_EQ(bad->findChild<QLabel *>("errorViewMessage")->text(), "layout broke");

  QStringList frames;
  for (int i = 0; i < 14; ++i) frames << QString("frame %1").arg(i);
  QWidget *traced = ErrorHandlers::buildErrorView("e", frames.join('\n'));
  const QString shown = traced->findChild<QLabel *>("errorViewStack")->text();
  EXPECT_EQ(shown.split('\n').size(), 11);
  EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
  delete traced;
}

TEST(Monitoring, DsnParsingAndRedactedBreadcrumbs) {
  auto dsn = SentryDsn::parse("https://pub123@errors.example.org/42");
  ASSERT_TRUE(dsn);
  EXPECT_EQ(dsn->publicKey, "pub123");
  EXPECT_EQ(dsn->storeUrl.toString(), "https://errors.example.org/api/42/store/");
  EXPECT_FALSE(SentryDsn::parse("not a dsn"));
  EXPECT_FALSE(SentryDsn::parse("https://errors.example.org/42"));

  auto &m = MonitoringService::instance();
  m.resetForTests();
  m.breadcrumb("auth", "ignored while off", {{"token", "t"}});
  EXPECT_TRUE(m.breadcrumbs().isEmpty());
}

TEST(Monitoring, HeartbeatEvery900Seconds) {
  st::VirtualTime time;
  auto &m = MonitoringService::instance();
  m.resetForTests();
  m.startHeartbeatTimer();
  m.startHeartbeatTimer();  // restarting keeps one timer
  EXPECT_EQ(time.source().pendingTimers(), 1);
  time.advance(900 * 1000);
  EXPECT_TRUE(m.isHeartbeatRunning());
  EXPECT_TRUE(m.sentEvents().isEmpty()) << "reporting off: the heartbeat reports nothing";
  m.resetForTests();
}
