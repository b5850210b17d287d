// The shipped executable in a real X session: Xvfb with a window manager
// (openbox) and a Polish keyboard layout, driven by xdotool's real key and
// pointer events against the local back end. The parish name typed into the
// set-up wizard at 30 and at 110 ms a key is stored whole, and closing the
// main window through the window manager ends the process, after the wizard
// and the other windows of the run were made and hidden.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include "support/local_backend_fixture.h"
#include "support/own_user_environment.h"
#include "support/test_support.h"

namespace st = sarvel::test;

namespace real_window_test {

// The settings bundled into sarvel_window_test_host (window_test.env) name
// this port and an anonymous key signed with this secret.
constexpr quint16 kWindowBackendPort = 54396;
constexpr char kWindowSecret[] = "sarvel-window-test-secret-not-for-any-real-service";
constexpr char kWindowReadyLine[] = "[App] builder: router & themes ready";
constexpr char kWindowPassword[] = "Okienko-Haslo-1";
const QString kWindowParishName = QStringLiteral("Parafia św. Jadwigi Królowej");

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
};

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    binary_ = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("sarvel_window_test_host"));
    if (!QFileInfo(binary_).isExecutable()) GTEST_SKIP() << "sarvel_window_test_host is not built";
    for (const char *tool : {"Xvfb", "openbox", "xdotool", "setxkbmap", "xwininfo"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
        GTEST_SKIP() << "needs " << tool << " (scripts/install-deps)";
    try {
      backend_ = st::LocalBackend::startOwn({QStringLiteral("--port"), QString::number(kWindowBackendPort)}, QByteArray(kWindowSecret));
    } catch (const std::exception &e) {
      GTEST_SKIP() << "no back end on port " << kWindowBackendPort << ": " << e.what();
    }

    // A display of its own: the first free one from :197.
    for (int n = 197; n < 260 && display_.isEmpty(); ++n)
      if (!QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
        display_ = QStringLiteral(":%1").arg(n);
    ASSERT_FALSE(display_.isEmpty());
    server_.start(QStringLiteral("Xvfb"), {display_, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1440x900x24"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const QString socket = QStringLiteral("/tmp/.X11-unix/X") + display_.mid(1);
    ASSERT_TRUE(st::processEventsUntil([&] { return QFileInfo::exists(socket); }, 10000)) << "Xvfb did not start";

    env_ = st::ownUserEnvironment(home_.path(), display_);
    ASSERT_FALSE(env_.isEmpty());
    // Typed letters follow the Polish layout, read back as the locale writes them.
    for (const char *name : {"LANGUAGE", "LC_ALL"}) env_.remove(QString::fromLatin1(name));
    env_.insert(QStringLiteral("LANG"), QStringLiteral("pl_PL.UTF-8"));

    manager_.setProcessEnvironment(env_);
    manager_.start(QStringLiteral("openbox"), {});
    ASSERT_TRUE(manager_.waitForStarted(10000));
    QThread::msleep(800);
    ASSERT_EQ(tool({QStringLiteral("setxkbmap"), QStringLiteral("pl")}).exitCode, 0);
  }

  void TearDown() override {
    if (app_.state() != QProcess::NotRunning) {
      app_.kill();
      app_.waitForFinished(5000);
    }
    for (QProcess *p : {&manager_, &server_})
      if (p->state() != QProcess::NotRunning) {
        p->terminate();
        if (!p->waitForFinished(5000)) p->kill();
        p->waitForFinished(2000);
      }
    backend_.reset();
  }

  struct Run {
    int exitCode = -1;
    QString out;
  };
  Run tool(QStringList command) {
    QProcess p;
    // The tools read the typed text in a locale this system has (the
    // application's own Polish one may be missing): xdotool stops at the
    // first letter it cannot decode.
    QProcessEnvironment tools = env_;
    tools.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(tools);
    const QString program = command.takeFirst();
    p.start(program, command);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput())};
  }
  void xdotool(const QStringList &args) { tool(QStringList{QStringLiteral("xdotool")} + args); }
  void click(int x, int y) {
    xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    QThread::msleep(150);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(400);
  }
  void type(const QString &text, int delayMs) {
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(delayMs), text});
  }
  // The shown window of this run whose title is exactly `title`, waited for.
  QString windowNamed(const QString &title, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
      const Run found = tool({QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                              QStringLiteral("^%1$").arg(title)});
      const QString id = found.out.section(QLatin1Char('\n'), 0, 0).trimmed();
      if (!id.isEmpty()) return id;
      readOutput();
      QThread::msleep(300);
    }
    return {};
  }
  WindowGeometry geometryOf(const QString &window) {
    const QString info = tool({QStringLiteral("xwininfo"), QStringLiteral("-id"), window}).out;
    const auto value = [&](const char *label) {
      const auto m = QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)")).match(info);
      return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")};
  }
  // The run's output goes to a file: a pipe nobody empties would stop the
  // application at its next log line once full.
  void readOutput() {
    QFile log(logPath_);
    if (log.open(QIODevice::ReadOnly)) output_ = log.readAll();
  }
  bool waitForOutput(const QByteArray &text, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
      app_.waitForFinished(200);
      readOutput();
      if (output_.contains(text)) return true;
      if (app_.state() == QProcess::NotRunning) return false;
    }
    return false;
  }
  // The name of the user's parish as the back end stores it.
  QString storedName(const QString &userId) {
    const sarvel::Json rows = backend_->sql(
        QStringLiteral("SELECT name FROM public.parish_configurations WHERE user_id = '%1' OR updated_by = '%1' OR id IN "
                       "(SELECT parish_id FROM public.user_parish_permissions WHERE user_id = '%1') ORDER BY updated_at DESC LIMIT 1")
            .arg(userId));
    return rows.empty() || !rows[0]["name"].is_string() ? QString() : QString::fromStdString(rows[0]["name"].get<std::string>());
  }

  // One office's first start: sign in, the wizard's details, the name typed
  // at `delayMs` a key, "Zapisz"; then the main window closed.
  void firstStartTypingAt(int delayMs) {
    SCOPED_TRACE(delayMs);
    const QString email = QStringLiteral("okno-%1@parafia.test").arg(delayMs);
    const QString userId = backend_->createUser(email, QString::fromLatin1(kWindowPassword));
    output_.clear();
    logPath_ = QDir(home_.path()).filePath(QStringLiteral("run-%1ms.log").arg(delayMs));
    app_.setStandardOutputFile(logPath_);
    app_.setProcessChannelMode(QProcess::MergedChannels);
    app_.setProcessEnvironment(env_);
    app_.start(binary_, {});
    ASSERT_TRUE(app_.waitForStarted(10000));
    ASSERT_TRUE(waitForOutput(kWindowReadyLine, 60000)) << output_.toStdString();
    const QString main = windowNamed(QStringLiteral("Sarvel"), 20000);
    ASSERT_FALSE(main.isEmpty());
    QThread::msleep(1500);

    // The sign-in page's two fields, in the card at the window's centre
    // (the window's size on this screen is the same at every start).
    const WindowGeometry m = geometryOf(main);
    ASSERT_GT(m.width, 1000);
    click(m.x + m.width / 2, m.y + 384);
    type(email, 30);
    click(m.x + m.width / 2, m.y + 476);
    type(QString::fromLatin1(kWindowPassword), 30);
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    const QString wizard = windowNamed(QStringLiteral("Konfiguracja parafii"), 40000);
    ASSERT_FALSE(wizard.isEmpty()) << "the set-up wizard did not open\n" << output_.toStdString();
    QThread::msleep(1500);
    WindowGeometry g = geometryOf(wizard);
    ASSERT_GT(g.width, 600);
    // "Dalej", in the bottom bar's right corner.
    click(g.x + g.width - 45, g.y + g.height - 31);
    QThread::msleep(1500);
    // The name, the step's first field.
    click(g.x + g.width / 2, g.y + 267);
    type(kWindowParishName, delayMs);
    QThread::msleep(2500);  // a slow machine catches up with the last keys
    // What the office sees, for the report of a failure (xwd's own format).
    // (SARVEL_REAL_WINDOW_SHOTS names a folder that outlives the run's temporary one.)
    const QString shotDir = qEnvironmentVariable("SARVEL_REAL_WINDOW_SHOTS", QDir::tempPath());
    const QString shot = QDir(shotDir).filePath(QStringLiteral("sarvel-real-window-%1ms.xwd").arg(delayMs));
    tool({QStringLiteral("xwd"), QStringLiteral("-silent"), QStringLiteral("-id"), wizard, QStringLiteral("-out"), shot});
    // "Zapisz" sits left of "Dalej", which kept its place.
    click(g.x + g.width - 130, g.y + g.height - 31);

    QElapsedTimer clock;
    clock.start();
    QString stored;
    while (clock.elapsed() < 30000 && (stored = storedName(userId)) != kWindowParishName) {
      readOutput();
      QThread::msleep(300);
    }
    if (stored != kWindowParishName) {
      QFile::copy(logPath_, QDir(shotDir).filePath(QStringLiteral("sarvel-real-window-%1ms.log").arg(delayMs)));
    }
    EXPECT_EQ(stored, kWindowParishName) << "typed at " << delayMs << " ms a key; the wizard as shown: " << shot.toStdString();
    readOutput();

    // The wizard is closed and hidden now; the main window closed as the
    // window manager's close does ends the run.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
    QThread::msleep(300);
    xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
    const bool ended = app_.waitForFinished(20000);
    readOutput();
    EXPECT_TRUE(ended) << "the process outlived its main window\n" << output_.right(4000).toStdString();
    if (!ended) {
      app_.kill();
      app_.waitForFinished(5000);
      return;
    }
    EXPECT_EQ(app_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app_.exitCode(), 0);
  }

  QString binary_, display_, logPath_;
  std::unique_ptr<st::LocalBackend> backend_;
  st::TempDir home_;
  QProcessEnvironment env_;
  QProcess server_, manager_, app_;
  QByteArray output_;
};

}  // namespace real_window_test

using real_window_test::RealWindow;

TEST_F(RealWindow, TheWizardKeepsEveryLetterOfTheNameAndClosingTheWindowEndsTheRun) {
  firstStartTypingAt(30);
  firstStartTypingAt(110);
}
