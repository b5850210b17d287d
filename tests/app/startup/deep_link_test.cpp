/*
 * Tests how a sarvel: address reaches the running application, from registering the scheme on the
 * desktop to the login callback. The registration tests write a desktop entry into a temporary
 * folder and mostly replace the command runner with a recorder. The receiver tests use a real
 * local socket whose client and server share one thread, so after sending they must process events
 * before looking at the result. A received address goes from the receiver to its target, and from
 * there to the OAuth bridge or to the window. Several tests also check that the log never shows
 * the login code.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLocalSocket>

#include "core/composition/feature_registry.h"
#include "core/startup/deep_link_receiver.h"
#include "core/startup/scheme_registration.h"
#include "core/window/app_window.h"
#include "features/auth/data/services/oauth_browser.h"
#include "platform/state/provider_container.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Placed in the addresses as the login code. Any log line that contains it means the receiver or
// the argument parser wrote out more than it may.
const QString kSecret = QStringLiteral("auth-code-4f9a");

// A file that cannot be opened reads as an empty string, so a missing entry shows up as failed
// text checks.
QString readText(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

struct Command {
  QString program;
  QStringList arguments;
};

// Records the commands; answers with the given exit code.
SchemeRegistration::CommandRunner recordingRunner(std::vector<Command> *commands, int exitCode) {
  // The coroutine never suspends, so it has run to its end when the call returns. It keeps only a
  // pointer to the vector, which must outlive every registration that uses the runner.
  return [commands, exitCode](QString program, QStringList arguments) -> QCoro::Task<SchemeRegistration::CommandResult> {
    commands->push_back({program, arguments});
    SchemeRegistration::CommandResult result;
    // Started stays true even with a failing exit code: this plays a program that ran and refused,
    // not one that could not be launched.
    result.started = true;
    result.exitCode = exitCode;
    if (exitCode != 0) result.error = QStringLiteral("no default applications file");
    co_return result;
  };
}

TEST(SchemeRegistrationTest, WritesTheEntryOnceAndMakesItTheSchemeHandler) {
  st::TempDir dir;
  const QString folder = dir.file(QStringLiteral("applications"));
  std::vector<Command> commands;
  SchemeRegistration registration(folder, QStringLiteral("/opt/sarvel/bin/Sarvel"), recordingRunner(&commands, 0));

  EXPECT_EQ(st::await(registration.ensureRegistered()), SchemeRegistration::Outcome::registered);
  const QString text = readText(registration.entryPath());
  EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
  // The line ends on both sides make this a match of a whole line; a longer value or a key with a
  // prefix would not pass.
  EXPECT_TRUE(text.contains(QStringLiteral("\nMimeType=x-scheme-handler/sarvel;\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/sarvel/bin/Sarvel\" %u\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nType=Application\n")));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].program, QStringLiteral("xdg-mime"));
  EXPECT_EQ(commands[0].arguments, (QStringList{QStringLiteral("default"), SchemeRegistration::entryFileName(),
                                                QStringLiteral("x-scheme-handler/sarvel")}));

  // Unchanged: nothing written, nothing run.
  EXPECT_EQ(st::await(registration.ensureRegistered()), SchemeRegistration::Outcome::unchanged);
  EXPECT_EQ(commands.size(), 1u);

  // A different entry (an older install path) is replaced.
  {
    // The block closes the file before the next registration reads it; until then the written
    // bytes may still sit in the buffer.
    QFile file(registration.entryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Desktop Entry]\nExec=/old/Sarvel %u\n");
  }
  EXPECT_EQ(st::await(registration.ensureRegistered()), SchemeRegistration::Outcome::registered);
  EXPECT_EQ(readText(registration.entryPath()), SchemeRegistration::entryText(QStringLiteral("/opt/sarvel/bin/Sarvel")));
  EXPECT_EQ(commands.size(), 2u);
}

TEST(SchemeRegistrationTest, ExecLineQuotesTheExecutablePath) {
  const struct {
    const char *path;
    const char *exec;
  } cases[] = {
      {"/home/ks. Jan/Sarvel", "Exec=\"/home/ks. Jan/Sarvel\" %u"},
      {"/opt/$HOME/Sarvel", "Exec=\"/opt/\\\\$HOME/Sarvel\" %u"},
      {"/opt/100%/Sarvel", "Exec=\"/opt/100%%/Sarvel\" %u"},
      {"/opt/a\"b/Sarvel", "Exec=\"/opt/a\\\\\"b/Sarvel\" %u"},
      {"/opt/a\\b/Sarvel", "Exec=\"/opt/a\\\\\\\\b/Sarvel\" %u"},
  };
  for (const auto &c : cases) {
    const QString text = SchemeRegistration::entryText(QString::fromUtf8(c.path));
    EXPECT_TRUE(text.contains(QLatin1Char('\n') + QString::fromUtf8(c.exec) + QLatin1Char('\n'))) << c.path << "\n"
                                                                                                  << text.toStdString();
  }
}

// The recorder answers with exit code 3. The outcome is then failed although the entry was
// written, so a caller cannot take failed to mean that there is no file.
TEST(SchemeRegistrationTest, FailingCommandIsLoggedAndTheEntryKept) {
  st::TempDir dir;
  st::LogCapture log;
  std::vector<Command> commands;
  SchemeRegistration registration(dir.path(), QStringLiteral("/usr/bin/Sarvel"), recordingRunner(&commands, 3));
  EXPECT_EQ(st::await(registration.ensureRegistered()), SchemeRegistration::Outcome::failed);
  EXPECT_TRUE(log.contains(QStringLiteral("xdg-mime could not set the default handler: no default applications file")));
  EXPECT_TRUE(QFile::exists(registration.entryPath()));

  // A folder that cannot be made (a file stands in its way): nothing is run.
  log.clear();
  // The folder is placed beneath the entry file written by the first half of the test, so it can
  // never be created. The command count stays at the 1 left from that half, which shows that no
  // handler is set for an entry that does not exist.
  SchemeRegistration unwritable(registration.entryPath() + QStringLiteral("/applications"),
                                QStringLiteral("/usr/bin/Sarvel"), recordingRunner(&commands, 0));
  EXPECT_EQ(st::await(unwritable.ensureRegistered()), SchemeRegistration::Outcome::failed);
  EXPECT_TRUE(log.contains(QStringLiteral("Could not write the desktop entry")));
  EXPECT_EQ(commands.size(), 1u);
}

// Uses the real process runner. A program that cannot be launched is told apart by started, while
// one that exits with 4 has started and hands back its output as the error, without the line end
// that echo adds.
TEST(SchemeRegistrationTest, ProcessRunnerReportsAMissingProgramAndAnExitCode) {
  const auto runner = SchemeRegistration::processRunner();
  const auto missing = st::await(runner(QStringLiteral("/nonexistent/xdg-mime"), {QStringLiteral("default")}), 5000);
  EXPECT_FALSE(missing.started);
  EXPECT_FALSE(missing.error.isEmpty());
  const auto failing = st::await(runner(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo no; exit 4")}), 5000);
  EXPECT_TRUE(failing.started);
  EXPECT_EQ(failing.exitCode, 4);
  EXPECT_EQ(failing.error, QStringLiteral("no"));
}

TEST(DeepLinkArgumentsTest, FindsTheFirstSarvelAddressAfterTheProgramName) {
  // The first argument is the program itself and is skipped, so even a valid address in that place
  // is not found.
  EXPECT_FALSE(DeepLinkReceiver::addressFromArguments({QStringLiteral("sarvel:/x")}));
  EXPECT_FALSE(DeepLinkReceiver::addressFromArguments({QStringLiteral("Sarvel"), QStringLiteral("--verbose")}));
  const auto url = DeepLinkReceiver::addressFromArguments(
      {QStringLiteral("Sarvel"), QStringLiteral("https://x.example"), QStringLiteral("sarvel://login-callback?code=1")});
  ASSERT_TRUE(url);
  EXPECT_EQ(url->host(), QStringLiteral("login-callback"));

  st::LogCapture log;
  // The code stands near the front, before 5000 bytes of padding, so a message quoting just the
  // beginning of the argument would be caught as well.
  const QString oversized = QStringLiteral("sarvel://login-callback?code=") + kSecret + QString(5000, QLatin1Char('x'));
  EXPECT_FALSE(DeepLinkReceiver::addressFromArguments({QStringLiteral("Sarvel"), oversized}));
  EXPECT_TRUE(log.contains(QStringLiteral("Ignored an address argument: longer than 4096 bytes")));
  EXPECT_FALSE(log.contains(kSecret));
}

// The system bridge with the browser itself replaced.
class RecordingBrowser : public SystemOAuthBrowser {
 public:
  // Nothing is launched, yet the call reports success. The callback handling is inherited
  // unchanged, so the tests run the real bridge from the address to the handler.
  bool open(const QUrl &) override { return true; }
};

// Sets up the whole path: the socket passes an address to the receiver, its target hands it to the
// features with the container, the container supplies the browser bridge, and the bridge's handler
// appends to received. An address found in received has therefore passed every stage.
class DeepLinkReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    browser = std::make_shared<RecordingBrowser>();
    browser->setCallbackHandler([this](const QUrl &url) { received.push_back(url); });
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        oauthBrowserProvider.overrideWithValue(std::shared_ptr<OAuthBrowser>(browser))});
    receiver = std::make_unique<DeepLinkReceiver>(name);
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
    // listening receiver.
    ASSERT_TRUE(receiver->listen());
    receiver->setTarget([this](const QUrl &url) { DeepLinkReceiver::open(appFeatures(), *container, url); });
  }

  // A second process: a plain client that writes the bytes and closes.
  void sendRaw(const QByteArray &bytes) {
    QLocalSocket client;
    client.connectToServer(name);
    ASSERT_TRUE(client.waitForConnected(2000));
    client.write(bytes);
    client.flush();
    client.disconnectFromServer();
    // A socket with nothing left to send may already be unconnected here, and waiting for the
    // disconnect is not allowed in that state.
    if (client.state() != QLocalSocket::UnconnectedState) client.waitForDisconnected(2000);
  }

  // A dropped address leaves nothing in received, so its log line is the sign that the receiver
  // has finished with it. If the line never comes, the failure prints the whole log.
  void settle(const QString &expectedLine) {
    ASSERT_TRUE(st::processEventsUntil([&] { return log.contains(expectedLine); })) << log.lines().join('\n').toStdString();
  }

  // The order of the members matters: name is built from dir, and destruction runs backwards, so
  // the receiver goes before the container that its target uses.
  st::TempDir dir;
  QString name = dir.file(QStringLiteral("deep-link"));
  st::LogCapture log;
  std::shared_ptr<RecordingBrowser> browser;
  std::unique_ptr<platform::state::ProviderContainer> container;
  std::unique_ptr<DeepLinkReceiver> receiver;
  std::vector<QUrl> received;
};

TEST_F(DeepLinkReceiverTest, SecondInstanceHandsTheAddressToTheBrowserBridge) {
  const QUrl link(QStringLiteral("sarvel://login-callback?code=") + kSecret + QStringLiteral("&state=s1"));
  EXPECT_TRUE(st::await(DeepLinkReceiver::sendToRunningInstance(name, link)));
  // A successful hand-over tells only that the sender is done. The receiver does its part in the
  // event loop of this same thread, so events must run before received fills.
  ASSERT_TRUE(st::processEventsUntil([&] { return !received.empty(); }));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], link);
  EXPECT_TRUE(log.contains(QStringLiteral("[DeepLink] Received sarvel://login-callback")));

  // Without a trailing line end the address counts once the peer closes.
  sendRaw(QByteArrayLiteral("sarvel://login-callback?code=2&state=s2"));
  ASSERT_TRUE(st::processEventsUntil([&] { return received.size() == 2; }));
  EXPECT_EQ(received[1].query(), QStringLiteral("code=2&state=s2"));

  // One address a connection: the second line is ignored.
  sendRaw(QByteArrayLiteral("sarvel://login-callback?n=3\nsarvel://login-callback?n=4\n"));
  ASSERT_TRUE(st::processEventsUntil([&] { return received.size() == 3; }));
  // Waiting for the size 3 stops at the first address. These extra rounds give a wrongly accepted
  // second line the time to show itself.
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(received.size(), 3u);
  EXPECT_EQ(received[2].query(), QStringLiteral("n=3"));

  // The log spans the whole test, so this covers all three deliveries: neither the code nor the
  // state parameter may appear, while scheme and host may.
  for (const QString &line : log.lines()) {
    EXPECT_FALSE(line.contains(kSecret)) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("state="))) << line.toStdString();
  }
}

// Each address breaks one rule: a foreign scheme, the length, a space in the host, and bytes that
// are not valid UTF-8. The long one pads with the full limit on top of its prefix, so it is too
// long by the length of that prefix.
TEST_F(DeepLinkReceiverTest, DropsForeignOversizedAndMalformedAddresses) {
  const struct {
    QByteArray bytes;
    const char *reason;
  } cases[] = {
      {"https://evil.example/login-callback?code=" + kSecret.toUtf8() + "\n", "not a sarvel address (scheme \"https\")"},
      {"sarvel://login-callback?code=" + kSecret.toUtf8() + "&pad=" + QByteArray(DeepLinkReceiver::kMaxAddressBytes, 'x'),
       "longer than 4096 bytes"},
      {"sarvel://login callback?code=" + kSecret.toUtf8() + "\n", "not a valid address"},
      {"sarvel://login-callback?code=\xff\xfe" + kSecret.toUtf8() + "\n", "not a valid address"},
  };
  for (const auto &c : cases) {
    // Cleared before sending, so the awaited reason must come from this case; the last two cases
    // share the same one.
    log.clear();
    sendRaw(c.bytes);
    settle(QStringLiteral("[DeepLink] Dropped an address: ") + QString::fromUtf8(c.reason));
    for (const QString &line : log.lines()) EXPECT_FALSE(line.contains(kSecret)) << line.toStdString();
  }
  EXPECT_TRUE(received.empty());

  // An address of exactly the limit still passes.
  QByteArray longest = "sarvel://login-callback?pad=";
  // The prefix takes 28 bytes, so with the limit of 4096 this adds 4068. The line end sent after
  // it does not count towards the limit.
  longest += QByteArray(DeepLinkReceiver::kMaxAddressBytes - longest.size(), 'y');
  sendRaw(longest + "\n");
  ASSERT_TRUE(st::processEventsUntil([&] { return received.size() == 1; }));
}

TEST_F(DeepLinkReceiverTest, IdleConnectionIsClosedAfterItsTime) {
  // Created before the client connects, so the timeout of the connection runs on the clock that
  // the test moves. The socket itself still works through the real event loop.
  st::VirtualTime time;
  QLocalSocket client;
  client.connectToServer(name);
  ASSERT_TRUE(client.waitForConnected(2000));
  client.write("sarvel://login-callback?code=");
  client.flush();
  // Lets the receiver accept the connection and read the unfinished line first; moving the clock
  // earlier would find no connection to time out.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  time.advance(DeepLinkReceiver::kConnectionTimeoutMs);
  EXPECT_TRUE(log.contains(QStringLiteral("[DeepLink] Dropped a connection that sent no complete address")));
  ASSERT_TRUE(st::processEventsUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }));
  EXPECT_TRUE(received.empty());
}

TEST_F(DeepLinkReceiverTest, AddressesWaitForTheTargetAndALiveSocketIsNotTaken) {
  // Without a target the receiver holds the address back instead of losing it. Setting one hands
  // it over within the call, which is why no events are processed before the size is checked.
  receiver->setTarget({});
  receiver->deliver(QUrl(QStringLiteral("sarvel://login-callback?code=own")));
  EXPECT_TRUE(received.empty());
  receiver->setTarget([this](const QUrl &url) { DeepLinkReceiver::open(appFeatures(), *container, url); });
  ASSERT_EQ(received.size(), 1u);

  // A second instance does not steal the socket of a live one.
  DeepLinkReceiver second(name);
  // The refusal must leave the first receiver working, so an address is sent once more under the
  // same name and has to arrive there.
  EXPECT_FALSE(second.listen());
  EXPECT_TRUE(log.contains(QStringLiteral("Another instance receives the deep links")));
  EXPECT_TRUE(st::await(DeepLinkReceiver::sendToRunningInstance(name, QUrl(QStringLiteral("sarvel://login-callback")))));
  ASSERT_TRUE(st::processEventsUntil([&] { return received.size() == 2; }));
}

TEST(DeepLinkHandOverTest, NoRunningInstanceAndStaleSocket) {
  st::TempDir dir;
  const QString name = dir.file(QStringLiteral("deep-link"));
  EXPECT_FALSE(st::await(DeepLinkReceiver::sendToRunningInstance(name, QUrl(QStringLiteral("sarvel://login-callback")))));

  // A socket file left by an instance that died is replaced.
  {
    // A plain file is enough to play the dead instance: the name is taken, but nobody answers
    // behind it. That is what tells it from the live socket of the test above.
    QFile stale(name);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  }
  DeepLinkReceiver receiver(name);
  EXPECT_TRUE(receiver.listen());
  std::vector<QUrl> received;
  receiver.setTarget([&](const QUrl &url) { received.push_back(url); });
  EXPECT_TRUE(st::await(DeepLinkReceiver::sendToRunningInstance(name, QUrl(QStringLiteral("sarvel://login-callback?x=1")))));
  ASSERT_TRUE(st::processEventsUntil([&] { return received.size() == 1; }));
}

// A second start of the application sends the activation address: the
// running window comes forward and the OAuth bridge sees nothing of it; a
// real callback still reaches the bridge.
TEST_F(DeepLinkReceiverTest, SecondStartBringsTheRunningWindowForward) {
  // deliverToApplication is a plain function and captures nothing, so the container must be
  // reachable globally. It is taken back below because the fixture destroys it after the test.
  platform::state::ProviderContainer::setGlobal(container.get());
  receiver->setTarget(&DeepLinkReceiver::deliverToApplication);
  AppWindow window;
  window.resize(1100, 760);
  window.showMinimized();
  QCoreApplication::processEvents();

  EXPECT_TRUE(st::await(DeepLinkReceiver::sendToRunningInstance(name, DeepLinkReceiver::activationAddress())));
  ASSERT_TRUE(st::processEventsUntil([&] { return window.isVisible() && !window.isMinimized(); }));
  EXPECT_TRUE(received.empty()) << "the activation is no login callback";

  // The window is hidden this time, not minimized: a login callback must both reach the bridge and
  // bring the window back.
  window.hide();
  const QUrl callback(QStringLiteral("sarvel://login-callback?code=1"));
  EXPECT_TRUE(st::await(DeepLinkReceiver::sendToRunningInstance(name, callback)));
  ASSERT_TRUE(st::processEventsUntil([&] { return received.size() == 1; }));
  EXPECT_EQ(received[0], callback);
  EXPECT_TRUE(window.isVisible());
  platform::state::ProviderContainer::setGlobal(nullptr);

  // Scheme and host must match and no path may follow, so an address that merely begins like the
  // activation is treated as an ordinary one.
  EXPECT_TRUE(DeepLinkReceiver::isActivation(QUrl(QStringLiteral("sarvel://activate"))));
  EXPECT_FALSE(DeepLinkReceiver::isActivation(QUrl(QStringLiteral("sarvel://activate/login-callback"))));
  EXPECT_FALSE(DeepLinkReceiver::isActivation(QUrl(QStringLiteral("https://activate"))));
}

}  // namespace
