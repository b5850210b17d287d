#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <qcoro/qcorotask.h>
#include <memory>
#include <unistd.h>

#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::platform::system;

TEST(VirtualTime, FiresTimersInDueOrderAndRepeats) {
  test::VirtualTime time;
  QStringList fired;
  Timer periodic;
  Timer once;
  periodic.startPeriodic(100, [&] { fired << QStringLiteral("p"); });
  once.startSingleShot(150, [&] { fired << QStringLiteral("o"); });
  time.advance(99);
  EXPECT_TRUE(fired.isEmpty());
  time.advance(201);
  EXPECT_EQ(fired, (QStringList{"p", "o", "p", "p"}));
  EXPECT_FALSE(once.isActive());
  EXPECT_TRUE(periodic.isActive());
  periodic.stop();
  time.advance(1000);
  EXPECT_EQ(fired.size(), 4);
}

TEST(VirtualTime, TimerStoppedWhenOwnerGoes) {
  test::VirtualTime time;
  int count = 0;
  {
    Timer t;
    t.startSingleShot(10, [&] { ++count; });
  }
  time.advance(100);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(time.source().pendingTimers(), 0);
}

// An owner that goes while another source is installed still stops the timer
// it started: a real timer left running would call into freed memory.
TEST(VirtualTime, TimerStoppedInItsOwnSourceAfterTheSourceChanged) {
  int realCount = 0;
  auto real = std::make_unique<Timer>();
  real->startPeriodic(5, [&] { ++realCount; });
  {
    test::VirtualTime time;
    real.reset();
  }
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(realCount, 0);
}

TEST(VirtualTime, ClockFollowsAdvanceAndJumps) {
  test::VirtualTime time;
  const QDateTime start = nowUtc();
  time.advance(271000);
  EXPECT_EQ(start.secsTo(nowUtc()), 271);
  time.source().setNow(start.addDays(1));
  EXPECT_EQ(start.daysTo(nowUtc()), 1);
}

namespace {
QCoro::Task<int> waitThenAnswer(QStringList *steps) {
  steps->append(QStringLiteral("before"));
  co_await delay(500);
  steps->append(QStringLiteral("after"));
  co_return 42;
}
}  // namespace

TEST(VirtualTime, DelayResumesCoroutineOnAdvance) {
  test::VirtualTime time;
  QStringList steps;
  int result = 0;
  auto task = waitThenAnswer(&steps).then([&](int v) { result = v; });
  EXPECT_EQ(steps, QStringList{"before"});
  time.advance(499);
  EXPECT_EQ(steps.size(), 1);
  time.advance(1);
  EXPECT_EQ(steps, (QStringList{"before", "after"}));
  EXPECT_EQ(result, 42);
}

TEST(Log, RedactsSecretsInLines) {
  struct Case {
    QString input;
    QString mustNotContain;
  };
  const Case cases[] = {
      {"Authorization: Bearer abc.def-123", "abc.def-123"},
      {R"({"access_token":"s3cr3t","user":"x"})", "s3cr3t"},
      {"password=hunter2 user=ann", "hunter2"},
      {"apikey: AKIA1234", "AKIA1234"},
      {"token eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.sig_nature here", "sig_nature"},
      {"SUPABASE_ANON_KEY=xyz987", "xyz987"},
  };
  for (const auto &c : cases) {
    const QString out = redactSecrets(c.input);
    EXPECT_FALSE(out.contains(c.mustNotContain)) << c.input.toStdString() << " -> " << out.toStdString();
    EXPECT_TRUE(out.contains("[REDACTED]")) << out.toStdString();
  }
  EXPECT_EQ(redactSecrets("Supabase credentials not configured!"), "Supabase credentials not configured!");
  EXPECT_EQ(redactSecrets("user=ann count=3"), "user=ann count=3");
}

TEST(Log, SinkReceivesRedactedLine) {
  test::LogCapture capture;
  printLine("[DB] opened with password=abc");
  ASSERT_EQ(capture.lines().size(), 1);
  EXPECT_EQ(capture.lines().first(), "[DB] opened with password=[REDACTED]");
}

// Work still queued when the application closes is dropped with it, and a
// real timer such work owns is stopped then: closing must not hang on it.
TEST(RealTime, ATimerDroppedWithTheClosingApplicationDoesNotHangTheExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        alarm(20);  // a hang ends the child instead of the run
        auto timer = std::make_shared<Timer>();
        timer->startSingleShot(60000, [] {});
        QMetaObject::invokeMethod(QCoreApplication::instance(), [timer] {}, Qt::QueuedConnection);
        timer.reset();
        // The main's application is on its stack: end it here, then leave at once.
        QCoreApplication::instance()->~QCoreApplication();
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}
