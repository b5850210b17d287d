// The real executable under a plain X server (Xvfb): it reaches the signed-out
// application, a second start hands over to it and leaves, and closing the
// window ends the process cleanly, three times in a row.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "support/own_user_environment.h"
#include "support/test_support.h"

namespace st = sarvel::test;

namespace {

constexpr char kReadyLine[] = "[App] builder: router & themes ready";

// Waits for a process's output to contain a text, reading it as it comes.
bool waitForOutput(QProcess &p, QByteArray &seen, const QByteArray &text, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < timeoutMs) {
    p.waitForReadyRead(200);
    seen += p.readAllStandardOutput();
    seen += p.readAllStandardError();
    if (seen.contains(text)) return true;
    // A build without settings never gets ready: no need to wait it out.
    if (seen.contains("Supabase credentials not configured")) return false;
    if (p.state() == QProcess::NotRunning) return seen.contains(text);
  }
  return false;
}

class RealBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shipped executable with test settings bundled (tests/CMakeLists.txt).
    binary_ = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("sarvel_exit_test_host"));
    xvfb_ = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    python_ = QStandardPaths::findExecutable(QStringLiteral("python3"));
    closer_ = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("close_x_window.py"));
    if (!QFileInfo(binary_).isExecutable()) GTEST_SKIP() << "sarvel_exit_test_host is not built";
    if (xvfb_.isEmpty() || python_.isEmpty()) GTEST_SKIP() << "needs Xvfb and python3";
    ASSERT_TRUE(QFileInfo::exists(closer_)) << closer_.toStdString();

    display_ = QStringLiteral(":%1").arg(200 + QCoreApplication::applicationPid() % 500);
    server_.setProgram(xvfb_);
    server_.setArguments({display_, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1440x900x24"),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    server_.start();
    const QString socket = QStringLiteral("/tmp/.X11-unix/X") + display_.mid(1);
    ASSERT_TRUE(st::processEventsUntil([&] { return QFileInfo::exists(socket); }, 10000)) << "Xvfb did not start";

    env_ = st::ownUserEnvironment(home_.path(), display_);
    ASSERT_FALSE(env_.isEmpty());
  }
  void TearDown() override {
    if (server_.state() != QProcess::NotRunning) {
      server_.terminate();
      server_.waitForFinished(5000);
    }
  }

  void startApp(QProcess &app) {
    app.setProcessEnvironment(env_);
    app.setProgram(binary_);
    app.start();
    ASSERT_TRUE(app.waitForStarted(10000));
  }
  // Asks the window to close as the window manager's close button does.
  bool askToClose(const QProcess &app) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      QProcess closer;
      closer.setProcessEnvironment(env_);  // the test's own display is not the application's
      closer.start(python_, {closer_, QString::number(app.processId())});
      if (closer.waitForFinished(10000) && closer.exitStatus() == QProcess::NormalExit && closer.exitCode() == 0)
        return true;
      QThread::msleep(250);
    }
    return false;
  }

  QString binary_, xvfb_, python_, closer_, display_;
  st::TempDir home_;
  QProcessEnvironment env_;
  QProcess server_;
};

}  // namespace

TEST_F(RealBinary, SecondStartHandsOverAndClosingEndsCleanlyThreeTimes) {
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    QProcess app;
    startApp(app);
    QByteArray output;
    // A start that waits on the keychain takes 25 s a call; one that does not, a few.
    const bool ready = waitForOutput(app, output, kReadyLine, 20000);
    if (!ready && output.contains("Supabase credentials not configured")) {
      app.kill();
      app.waitForFinished();
      GTEST_SKIP() << "Sarvel was built without a settings file; it stops at the missing-configuration screen";
    }
    ASSERT_TRUE(ready) << output.toStdString();
    QThread::msleep(1500);  // the signed-out start settles on the sign-in page

    if (run == 1) {
      // A second start only brings the running window forward.
      QProcess second;
      startApp(second);
      ASSERT_TRUE(second.waitForFinished(20000));
      EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(second.exitCode(), 0);
      EXPECT_FALSE(second.readAll().contains(kReadyLine));
      EXPECT_EQ(app.state(), QProcess::Running);
    }

    ASSERT_TRUE(askToClose(app));
    ASSERT_TRUE(app.waitForFinished(20000)) << "the application did not end after its window closed";
    output += app.readAllStandardOutput();
    output += app.readAllStandardError();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
    // Lines written while closing still went through the log's patterns.
    EXPECT_FALSE(output.contains("invalid QRegularExpression")) << output.toStdString();
  }
}

TEST_F(RealBinary, ATerminationSignalEndsTheRunAsClosingTheWindowDoes) {
  QProcess app;
  startApp(app);
  QByteArray output;
  // Signed out, or at the missing-configuration screen of a build without settings: either way running.
  const bool ready = waitForOutput(app, output, kReadyLine, 60000);
  ASSERT_TRUE(ready || output.contains("Supabase credentials not configured")) << output.toStdString();
  QThread::msleep(500);
  ASSERT_EQ(app.state(), QProcess::Running);
  app.terminate();  // SIGTERM
  ASSERT_TRUE(app.waitForFinished(20000)) << "the application did not end on SIGTERM";
  output += app.readAllStandardOutput();
  output += app.readAllStandardError();
  EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
  EXPECT_FALSE(output.contains("pure virtual")) << output.toStdString();
}
