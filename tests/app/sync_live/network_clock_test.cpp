// The reachability check with its fallbacks and restored events, and the
// clock-offset guard's samples and blending.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "core/services/network/network_resilience_service.h"
#include "core/services/network/ntp_drift_guard.h"
#include "core/sync/outbox_writer.h"
#include "platform/backend/http_client.h"
#include "platform/backend/name_resolver.h"
#include "support/test_support.h"
#include "sync_live_fakes.h"

using namespace sarvel;
using platform::backend::ConnectivityKind;
using sarvel::test::await;

namespace {

// Answers every request with one status and Date header, or stays silent.
class HealthServer {
 public:
  // Listens on the loopback address with no port named, so the system picks a free one and url()
  // reads it back. Requests are answered from the test thread's event loop, so a reply goes out
  // only while a test is spinning that loop, for example inside await.
  HealthServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      // One signal may find several clients waiting, so the queue is drained until
      // nextPendingConnection returns null.
      while (QTcpSocket *socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          socket->readAll();
          // Counted before the silent check, so a probe that gets no answer still shows up in
          // requests. The count is per readyRead signal, which equals the number of requests as
          // long as each one arrives in one piece.
          ++requests;
          // The socket stays open without a reply, which drives the client into its own time limit
          // instead of a connection error.
          if (silent) return;
          QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + " X\r\n";
          // An empty date leaves the header out altogether, so the check has nothing to sample the
          // clock from.
          if (!date.isEmpty()) reply += "Date: " + date + "\r\n";
          reply += "Content-Length: 0\r\nConnection: close\r\n\r\n";
          socket->write(reply);
          socket->disconnectFromHost();
        });
      }
    });
  }
  QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }

  // The default answer is 404, which the check takes as proof that the host can be reached. Tests
  // that need a failing back end set another status.
  int status = 404;
  QByteArray date;
  bool silent = false;
  int requests = 0;

 private:
  QTcpServer server_;
};

// Stands in for name resolution with three outcomes per host: a failure when it is listed in
// failing, addresses when answers has an entry, and otherwise an empty list, which is a completed
// lookup that found nothing.
class FakeResolver : public platform::backend::NameResolver {
 public:
  QCoro::Task<QList<QHostAddress>> resolve(QString host, int) override {
    // Noted before the possible throw, so asked also shows failed lookups, in the order they were
    // tried.
    asked << host;
    if (failing.contains(host)) throw platform::backend::TimeoutError("late");
    co_return answers.value(host);
  }
  QStringList asked;
  QStringList failing;
  QHash<QString, QList<QHostAddress>> answers;
};

// Runs the real service over a local HTTP server, a fake interface monitor and a fake resolver.
// The service is declared after the fakes it uses and the subscription after the service, so
// destruction runs in the reverse order: first the listener, then the service, then the fakes.
class NetworkCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The guard is one instance for the whole process. An offset left by another test would break
    // the checks that expect no sample, so it is cleared here and again in TearDown.
    NtpDriftGuard::instance().resetForTests();
    settings.webHost = server.url();
    settings.probeTimeoutMs = 400;
    settings.resolverAddress = "1.1.1.1";
    settings.publicHost = "one.one.one.one";
    service = std::make_unique<NetworkResilienceService>(monitor, std::make_shared<platform::backend::HttpClient>(),
                                                         resolver, settings, NtpDriftGuard::instance());
    restoredSub = service->onConnectivityRestored().listen([this](const bool &) { ++restored; });
  }
  void TearDown() override { NtpDriftGuard::instance().resetForTests(); }

  HealthServer server;
  std::shared_ptr<test::FakeConnectivityMonitor> monitor = std::make_shared<test::FakeConnectivityMonitor>();
  std::shared_ptr<FakeResolver> resolver = std::make_shared<FakeResolver>();
  NetworkProbeSettings settings;
  std::unique_ptr<NetworkResilienceService> service;
  platform::state::Subscription restoredSub;
  int restored = 0;
};

}  // namespace

TEST_F(NetworkCheckTest, NoInterfaceIsOfflineWithoutARequest) {
  // Without an interface the answer is false before any HTTP traffic, which the zero request count
  // confirms.
  monitor->kinds = {ConnectivityKind::none};
  EXPECT_FALSE(await(service->hasRealInternetConnection()));
  EXPECT_EQ(server.requests, 0);
  EXPECT_FALSE(service->isOnline());
}

TEST_F(NetworkCheckTest, NotFoundIsReachableAndSamplesTheClock) {
  // The header is set two minutes ahead, so the offset must come out near +120000 ms: positive
  // means the server is ahead of this device. The format drops milliseconds, which can shift the
  // sample by up to a second, hence the 1500 ms tolerance.
  server.date = QDateTime::currentDateTimeUtc().addSecs(120).toString("ddd, dd MMM yyyy HH:mm:ss 'GMT'").toLatin1();
  EXPECT_TRUE(await(service->hasRealInternetConnection()));
  EXPECT_TRUE(NtpDriftGuard::instance().hasOffset());
  EXPECT_NEAR(NtpDriftGuard::instance().offsetMs(), 120000, 1500);
  EXPECT_TRUE(resolver->asked.isEmpty());
  // Changes queued from now on carry the back end's time.
  EXPECT_NEAR(double(platform::system::nowUtc().msecsTo(OutboxWriter::correctedNowUtc())), 120000.0, 1500.0);
}

TEST_F(NetworkCheckTest, ServerErrorIsUnreachableWithoutFallbackOrSample) {
  // A 5xx answer is a final no. The resolver is not asked, and the valid Date header sent with it
  // is not sampled.
  server.status = 503;
  server.date = "Tue, 15 Dec 2026 10:00:00 GMT";
  EXPECT_FALSE(await(service->hasRealInternetConnection()));
  EXPECT_TRUE(resolver->asked.isEmpty());
  EXPECT_FALSE(NtpDriftGuard::instance().hasOffset());
}

TEST_F(NetworkCheckTest, ProbeTimeOutFallsBackToNameResolution) {
  // The probe runs into the 400 ms limit set in SetUp, and only then is the resolver asked for
  // resolverAddress. No header arrived, so there is no clock sample either.
  server.silent = true;
  resolver->answers["1.1.1.1"] = {QHostAddress("1.1.1.1")};
  EXPECT_TRUE(await(service->hasRealInternetConnection()));
  EXPECT_EQ(resolver->asked, QStringList{"1.1.1.1"});
  EXPECT_FALSE(NtpDriftGuard::instance().hasOffset());

  // An empty answer is final; only a failed first lookup tries the host name.
  resolver->asked.clear();
  resolver->answers.clear();
  EXPECT_FALSE(await(service->hasRealInternetConnection()));
  EXPECT_EQ(resolver->asked, QStringList{"1.1.1.1"});
  resolver->asked.clear();
  // With the first lookup failing, publicHost is tried next, and its answer alone is enough for a
  // positive result.
  resolver->failing = {"1.1.1.1"};
  resolver->answers["one.one.one.one"] = {QHostAddress("1.0.0.1")};
  EXPECT_TRUE(await(service->hasRealInternetConnection()));
  EXPECT_EQ(resolver->asked, (QStringList{"1.1.1.1", "one.one.one.one"}));
}

TEST_F(NetworkCheckTest, ASecondCheckDuringTheFirstGetsTheFlagWithoutProbing) {
  server.silent = true;
  // Both lookups must fail for the first check to end with false once its probe has timed out.
  resolver->failing = {"1.1.1.1", "one.one.one.one"};
  // A QCoro task starts running at the call, so the first check is already under way when the
  // second one is made. The second returns the current flag, still true, and the single request
  // shows that it sent no probe of its own.
  auto first = service->hasRealInternetConnection();
  EXPECT_TRUE(await(service->hasRealInternetConnection()));  // the current flag
  EXPECT_FALSE(await(std::move(first)));
  EXPECT_EQ(server.requests, 1);
}

TEST_F(NetworkCheckTest, EveryReturnOfTheConnectionIsAnnouncedOnce) {
  // Losing the last interface switches the flag off at once, without a probe. That matters for the
  // count below: a successful check is announced only when it turns the flag from offline to
  // online.
  monitor->change({ConnectivityKind::none});
  EXPECT_FALSE(service->isOnline());
  // Assigning kinds directly sends no change event, so the check awaited on the next line is the
  // one that finds the connection again.
  monitor->kinds = {ConnectivityKind::wifi};
  EXPECT_TRUE(await(service->hasRealInternetConnection()));
  EXPECT_EQ(restored, 1);
  EXPECT_TRUE(await(service->hasRealInternetConnection()));
  EXPECT_EQ(restored, 1);

  // Through the change stream as well.
  monitor->change({ConnectivityKind::wifi});
  // The change event starts a check in the background. The count is compared after that check has
  // finished, since an extra announcement could otherwise come too late to be noticed.
  ASSERT_TRUE(test::processEventsUntil([&] { return !service->isChecking(); }));
  EXPECT_EQ(restored, 1);
  monitor->change({ConnectivityKind::none});
  EXPECT_FALSE(service->isOnline());
  monitor->change({ConnectivityKind::ethernet});
  ASSERT_TRUE(test::processEventsUntil([&] { return restored == 2; }));
  EXPECT_TRUE(service->isOnline());
}

TEST(ConnectionStatusTest, FollowsTheInterfacesWithoutProbing) {
  auto monitor = std::make_shared<test::FakeConnectivityMonitor>();
  monitor->kinds = {ConnectivityKind::none};
  platform::state::ProviderContainer container({connectivityMonitorProvider.overrideWithValue(monitor)});
  QList<ConnectionStatus> seen;
  auto sub = container.listen(connectionStatusProvider, [&](const auto &, const auto &v) {
    // States without a value, such as loading, are skipped, so seen holds nothing but real
    // statuses.
    if (v.hasValue()) seen.append(v.requireValue());
  });
  // The first status arrives asynchronously and has to be waited for. Later changes come through
  // synchronously: the status is read right after change() with no event processing in between.
  ASSERT_TRUE(test::processEventsUntil([&] { return container.read(connectionStatusProvider).hasValue(); }));
  EXPECT_EQ(container.read(connectionStatusProvider).requireValue(), ConnectionStatus::offline);
  monitor->change({ConnectivityKind::wifi});
  EXPECT_EQ(container.read(connectionStatusProvider).requireValue(), ConnectionStatus::online);
  EXPECT_EQ(seen.last(), ConnectionStatus::online);
}

// ---- clock offset -----------------------------------------------------------

namespace {
// Formats to whole seconds. The GMT suffix is literal text and no conversion takes place, so the
// argument must already be in UTC.
QString httpDate(const QDateTime &utc) { return utc.toString("ddd, dd MMM yyyy HH:mm:ss 'GMT'"); }
}  // namespace

TEST(NtpDriftGuardTest, SamplesBlendOnlyWithinTwoWholeSeconds) {
  NtpDriftGuard &guard = NtpDriftGuard::instance();
  guard.resetForTests();
  const QDateTime answer = QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0), Qt::UTC);
  const auto sample = [&](qint64 offsetMs) {
    // A zero trip, so the sample is exactly the header's distance from the answer.
    guard.recordServerResponse(QDateTime(answer).addMSecs(offsetMs).toString(Qt::ISODateWithMs), answer, answer);
  };
  QList<qint64> seen;
  auto sub = guard.onDriftUpdated().listen([&](const qint64 &v) { seen.append(v); });
  // The first sample is taken as it is, because there is no earlier offset to blend with.
  sample(4000);
  EXPECT_EQ(guard.offsetMs(), 4000);
  // A blend keeps 80 % of the old offset: 0.8 * 4000 + 0.2 * 1000 = 3400. What decides is the size
  // of the sample itself, here one second, not its distance of 3000 ms from the current offset.
  sample(1000);
  EXPECT_EQ(guard.offsetMs(), 3400);
  // Three whole seconds are over the limit, so the sample replaces the offset although it is just
  // 400 ms away. Blending would have given 3320.
  sample(3000);
  EXPECT_EQ(guard.offsetMs(), 3000);
  // The fraction is cut towards zero, so -2900 ms counts as -2 seconds and is still blended: 0.8 *
  // 3000 - 0.2 * 2900 = 1820.
  sample(-2900);  // whole seconds -2: blended
  EXPECT_EQ(guard.offsetMs(), 1820);
  // Listeners get the resulting offset after each sample, not the raw sample.
  EXPECT_EQ(seen, (QList<qint64>{4000, 3400, 3000, 1820}));
  guard.resetForTests();
}

TEST(NtpDriftGuardTest, HalfTripRoundsAwayFromZeroAndHttpFormsParse) {
  NtpDriftGuard &guard = NtpDriftGuard::instance();
  guard.resetForTests();
  const QDateTime answer = QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0), Qt::UTC);
  // The header equals the answer time, so the whole offset comes from half the trip: 1001 / 2 =
  // 500.5, rounded to 501.
  guard.recordServerResponse(httpDate(answer), answer.addMSecs(-1001), answer);
  EXPECT_EQ(guard.offsetMs(), 501);

  const QDateTime expected(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC);
  EXPECT_EQ(NtpDriftGuard::parseServerDate("Sun, 06 Nov 1994 08:49:37 GMT"), expected);
  // The two-digit year 94 has to land in 1994, not in 2094.
  EXPECT_EQ(NtpDriftGuard::parseServerDate("Sunday, 06-Nov-94 08:49:37 GMT"), expected);
  // This form pads the day with a second space and names no zone; it is read as UTC.
  EXPECT_EQ(NtpDriftGuard::parseServerDate("Sun Nov  6 08:49:37 1994"), expected);
  EXPECT_EQ(NtpDriftGuard::parseServerDate("1994-11-06T08:49:37Z"), expected);

  // Missing, blank and unparsable headers leave the offset alone.
  guard.recordServerResponse(std::nullopt, answer, answer);
  guard.recordServerResponse("   ", answer, answer);
  guard.recordServerResponse("yesterday", answer, answer);
  EXPECT_EQ(guard.offsetMs(), 501);
  guard.resetForTests();
}
