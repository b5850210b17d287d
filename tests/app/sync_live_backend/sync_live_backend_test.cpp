// Realtime, broadcast, locks and presence between two devices of one parish
// against the local back end, including a cut WebSocket and its rejoin.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "../../platform/backend/client_fixture.h"
#include "../sync_live/sync_live_fakes.h"
#include "features/data_sync/application/cross_device_sync_broadcast_service.h"
#include "features/data_sync/application/global_realtime_service.h"
#include "features/data_sync/application/record_collaboration.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::LogCapture;
using sarvel::test::processEventsUntil;
using sarvel::test::RecordingEngine;

namespace {

// Forwards TCP connections to the back end; cut() drops every one of them,
// as a lost network does to an open WebSocket.
class CuttableProxy {
 public:
  // Listens on a free port picked by the system and pairs every accepted socket with a second one
  // to the back end. Only the port of target is used and the host is taken to be this machine, so
  // target must name its port.
  explicit CuttableProxy(const QUrl &target) : target_(target) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      // One signal may stand for several waiting connections, so the queue is emptied.
      while (QTcpSocket *inbound = server_.nextPendingConnection()) {
        // A child of inbound, so deleting the accepted socket also frees its partner.
        auto *outbound = new QTcpSocket(inbound);
        outbound->connectToHost(QHostAddress::LocalHost, quint16(target_.port()));
        QObject::connect(inbound, &QTcpSocket::readyRead, outbound, [inbound, outbound] {
          // Bytes that arrive before the outbound socket is connected stay in the inbound buffer,
          // and the connected handler below sends them. Without that handler the first request of
          // a fast client could be stuck there.
          if (outbound->state() == QAbstractSocket::ConnectedState) outbound->write(inbound->readAll());
        });
        QObject::connect(outbound, &QTcpSocket::connected, inbound, [inbound, outbound] {
          outbound->write(inbound->readAll());
        });
        QObject::connect(outbound, &QTcpSocket::readyRead, inbound, [inbound, outbound] {
          if (inbound->state() == QAbstractSocket::ConnectedState) inbound->write(outbound->readAll());
        });
        // disconnectFromHost() still sends what is waiting to be written, so the end of a response
        // is not cut off when the back end closes first.
        QObject::connect(outbound, &QTcpSocket::disconnected, inbound, [inbound] { inbound->disconnectFromHost(); });
        // Deletion is put off because the socket is still emitting this signal; its QPointer in
        // open_ then turns null.
        QObject::connect(inbound, &QTcpSocket::disconnected, inbound, [inbound] { inbound->deleteLater(); });
        open_.append(inbound);
      }
    });
  }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
  void cut() {
    // abort() closes at once and discards unsent data. Sockets deleted earlier are null here and
    // are skipped. The server goes on listening, so a client can connect again at the same url().
    for (const auto &socket : open_)
      if (socket) socket->abort();
    open_.clear();
  }

 private:
  QUrl target_;
  QTcpServer server_;
  QList<QPointer<QTcpSocket>> open_;
};

std::shared_ptr<platform::backend::SupabaseClient> sharedOf(platform::backend::SupabaseClient *client) {
  // The deleter does nothing, as the test keeps ownership. A service built on this pointer does
  // not keep the client alive, so the client has to outlive the service.
  return std::shared_ptr<platform::backend::SupabaseClient>(client, [](platform::backend::SupabaseClient *) {});
}

class SyncLiveBackendTest : public sarvel::test::BackendClientTest {
 protected:
  // Runs the call it is handed on the spot, so the service under test gets no delay from its
  // scheduler.
  static auto immediate() {
    return [](std::function<void()> call) { call(); };
  }
  std::unique_ptr<GlobalRealtimeService> realtimeOf(platform::backend::SupabaseClient *client,
                                                    std::shared_ptr<RecordingEngine> engine) {
    return std::make_unique<GlobalRealtimeService>(makeSupabaseRealtimeGateway(sharedOf(client)), engine, immediate());
  }
  // One side of a conversation: the service works on the same engine that the test reads, and
  // notifications gathers what the user would be shown.
  struct Device {
    std::shared_ptr<RecordingEngine> engine = std::make_shared<RecordingEngine>();
    std::unique_ptr<CrossDeviceSyncBroadcastService> broadcast;
    QStringList notifications;
  };
  void broadcastOf(Device &device, platform::backend::SupabaseClient *client, const QString &id) {
    BroadcastHooks hooks;
    hooks.deviceId = [id]() -> QCoro::Task<QString> { co_return QString(id); };
    // The notification hook keeps this address, so a Device must stay where it is once its service
    // has been made.
    Device *d = &device;
    hooks.showNotification = [d](const QString &title, const QString &body, const QString &) {
      d->notifications << title + QStringLiteral(" | ") + body;
    };
    device.broadcast = std::make_unique<CrossDeviceSyncBroadcastService>(makeSupabaseRealtimeGateway(sharedOf(client)),
                                                                         device.engine, hooks);
  }
  static bool pulled(const RecordingEngine &engine, const QString &tables) {
    // Matches the whole entry: a call for priests alone counts, one that names priests among other
    // tables does not.
    return engine.calls.contains(QStringLiteral("tables:") + tables);
  }
};

}  // namespace

TEST_F(SyncLiveBackendTest, ChangeOnOneDeviceReachesTheOtherAndPullsThatTable) {
  makeParish("p1");
  auto a = member("anna", "p1");
  auto b = member("bartek", "p1");
  auto engineB = std::make_shared<RecordingEngine>();
  // Only the receiving device runs the service; the other writes through its plain client, so the
  // news has to travel through the back end.
  auto realtimeB = realtimeOf(b.client.get(), engineB);
  realtimeB->start();
  ASSERT_TRUE(processEventsUntil([&] { return pulled(*engineB, "priests"); }, 10000));  // catch-up after subscribing
  EXPECT_TRUE(engineB->active);
  // Drops the catch-up pulls, so that they cannot be taken for the effect of the write below.
  engineB->calls.clear();

  await(a.client->from("priests").upsert(Json::array({Json{{"id", "r1"}, {"parish_id", "p1"}, {"last_name", "Nowak"}}})).execute());
  ASSERT_TRUE(processEventsUntil([&] { return pulled(*engineB, "priests"); }, 10000));
  EXPECT_TRUE(engineB->events.contains("insert:priests")) << engineB->events.join(' ').toStdString();
  // The exact list shows that one changed row causes a single pull, and of its own table.
  EXPECT_EQ(engineB->callsStartingWith("tables:"), QStringList{"tables:priests"});
  realtimeB->stop();
}

TEST_F(SyncLiveBackendTest, BroadcastReachesTheOtherDeviceOfTheParish) {
  makeParish("p1");
  auto a = member("anna", "p1");
  auto b = member("bartek", "p1");
  Device devA, devB;
  broadcastOf(devA, a.client.get(), "device-A");
  broadcastOf(devB, b.client.get(), "device-B");
  LogCapture log;
  devA.broadcast->startForParish("p1");
  devB.broadcast->startForParish("p1");
  // Both services log in the same process, so two matching lines mean that both are connected. A
  // message sent earlier could miss a receiver that has not joined yet.
  ASSERT_TRUE(processEventsUntil(
      [&] { return log.lines().filter("[CrossDeviceBroadcast] ✅ Połączono z kanałem parafii: parish_p1_sync_broadcast").size() == 2; },
      10000));

  // The test never sets this hook itself, so finding it set shows that the service did. ASSERT
  // stops the test before an empty hook could be called.
  ASSERT_TRUE(static_cast<bool>(devA.engine->onTablePushed));
  devA.engine->onTablePushed("baptisms", 3);  // the engine's hook after a pushed chunk
  ASSERT_TRUE(processEventsUntil([&] { return pulled(*devB.engine, "baptisms"); }, 10000));
  // The 3 handed to the hook comes back in the text, and the table name has become its Polish
  // title.
  EXPECT_EQ(devB.notifications, QStringList{"Księga Chrztów | Zsynchronizowano 3 nowych wpisów (stacja: " +
                                            CrossDeviceSyncBroadcastService::deviceName() + ")"});
  // The sender does not hear itself.
  processEventsUntil([] { return false; }, 300);
  // Absence can only be tested by waiting: the condition above is never true, so an echo had the
  // full 300 ms to arrive.
  EXPECT_TRUE(devA.engine->callsStartingWith("tables:").isEmpty());
  devA.broadcast->stop();
  devB.broadcast->stop();
}

// The back end authorises private channels: only members of the parish may
// join its broadcast channel.
TEST_F(SyncLiveBackendTest, BroadcastChannelRefusesAMemberOfAnotherParish) {
  makeParish("p1");
  makeParish("p2");
  auto a = member("anna", "p1");
  auto c = member("celina", "p2");
  Device devA, devC;
  broadcastOf(devA, a.client.get(), "device-A");
  broadcastOf(devC, c.client.get(), "device-C");
  LogCapture log;
  devA.broadcast->startForParish("p1");
  // Celina belongs to p2 but asks for the channel of p1.
  devC.broadcast->startForParish("p1");
  ASSERT_TRUE(processEventsUntil([&] { return log.contains("[CrossDeviceBroadcast] ⚠️ Kanał parafii parish_p1_sync_broadcast"); }, 10000));
  EXPECT_EQ(log.lines().filter("✅ Połączono z kanałem parafii").size(), 1);
  devA.engine->onTablePushed("baptisms", 1);
  // Gives a message that got through 1500 ms to show up before the engine and the notifications
  // are checked.
  processEventsUntil([] { return false; }, 1500);
  EXPECT_TRUE(devC.engine->calls.isEmpty());
  EXPECT_TRUE(devC.notifications.isEmpty());
}

TEST_F(SyncLiveBackendTest, CutWebSocketIsRejoinedAndChangesArriveAgain) {
  makeParish("p1");
  auto a = member("anna", "p1");
  // Only bartek's client goes through the proxy; anna's connects directly and is untouched by the
  // cut.
  CuttableProxy proxy{QUrl(backend().url())};
  const QString email = QStringLiteral("bartek@example.org");
  backend().grantParish(backend().createUser(email, kPassword), "p1");
  // The reconnect waits run on virtual time, the sockets on real ones.
  sarvel::test::VirtualTime time;
  qint64 elapsed = 0;
  // Each round moves the virtual clock by 20 ms and gives the sockets about 5 real ms, so a limit
  // of 20000 means at most 1000 rounds, or some five real seconds. The condition is checked before
  // each round and once more at the end, so success in the last round counts.
  const auto runUntil = [&](const std::function<bool()> &done, qint64 virtualMs) {
    for (qint64 t = 0; t < virtualMs && !done(); t += 20) {
      time.advance(20);
      elapsed += 20;
      processEventsUntil([] { return false; }, 5);
    }
    return done();
  };
  platform::backend::SupabaseClientOptions options;
  // Keeps token refreshes out of a test that moves its clock forward by more than a minute.
  options.autoRefreshToken = false;
  options.realtimeTimeoutMs = 3000;
  // Built by hand and not by member(), because it has to connect to the proxy's address.
  auto b = std::make_unique<platform::backend::SupabaseClient>(proxy.url(), backend().anonKey(), options);
  await(b->auth().signInWithPassword(email, kPassword));

  auto engineB = std::make_shared<RecordingEngine>();
  auto realtimeB = realtimeOf(b.get(), engineB);
  realtimeB->start();
  // One pull for each subscribed channel, so fourteen mean that all of them are up before the cut.
  ASSERT_TRUE(runUntil([&] { return engineB->callsStartingWith("tables:").size() == 14; }, 20000));
  engineB->calls.clear();

  LogCapture log;
  proxy.cut();
  // Later times are measured from the cut; runUntil() goes on adding to this same variable.
  elapsed = 0;
  // Fourteen lost channels in a row: the reconnect waits the longest delay, then
  // opens them again; each subscription pulls its table. The sockets set the
  // pace until the last channel is lost and again from a second before the
  // reconnect is due; the minute between passes in steps of a second.
  ASSERT_TRUE(runUntil([&] { return log.lines().filter("connection lost").size() == 14; }, 20000));
  const qint64 lastLostAt = elapsed;
  // Takes 58 steps: with lastLostAt at 200 the loop ends at 58200, two seconds short of the 60200
  // required below. The reconnect itself is thus left to the fine steps of runUntil(), which give
  // the sockets time to work.
  while (elapsed + 1000 < lastLostAt + 59000) {
    time.advance(1000);
    elapsed += 1000;
    processEventsUntil([] { return false; }, 5);
  }
  // A reconnect after a clearly shorter delay would have pulled by now.
  EXPECT_TRUE(engineB->callsStartingWith("tables:").isEmpty());
  ASSERT_TRUE(runUntil([&] { return engineB->callsStartingWith("tables:").size() == 14; }, 30000))
      << log.lines().join('\n').toStdString();
  EXPECT_GE(elapsed, lastLostAt + 60000);
  // Still fourteen, so no channel was lost a second time while rejoining.
  EXPECT_EQ(log.lines().filter("connection lost").size(), 14);
  // The counter is back at zero once the channels are joined again.
  EXPECT_EQ(realtimeB->reconnectAttempts(), 0);
  engineB->calls.clear();

  await(a.client->from("priests").upsert(Json::array({Json{{"id", "r2"}, {"parish_id", "p1"}, {"last_name", "Kowal"}}})).execute());
  ASSERT_TRUE(runUntil([&] { return pulled(*engineB, "priests"); }, 10000));
  EXPECT_TRUE(engineB->events.contains("insert:priests"));
  realtimeB->stop();
  // The condition is never true, so ten rounds let work begun by stop() run while the client and
  // the proxy still exist.
  runUntil([] { return false; }, 200);
}

TEST_F(SyncLiveBackendTest, LocksAreAcquiredRefreshedAndReleasedThroughTheServerFunctions) {
  // Locks are taken only on a stored record that the caller may write.
  makeParish("p1");
  auto a = member("anna", "p1");
  auto b = member("bartek", "p1");
  backend().sql(QStringLiteral("INSERT INTO public.baptisms (id, parish_id) VALUES ('r1', 'p1')"));
  LockService locksA(serverFunctionsOf(sharedOf(a.client.get())));
  LockService locksB(serverFunctionsOf(sharedOf(b.client.get())));
  LogCapture log;
  EXPECT_TRUE(await(locksA.acquireRecordLock("baptisms", "r1")));
  EXPECT_FALSE(await(locksB.acquireRecordLock("baptisms", "r1")));
  await(locksA.refreshRecordLock("baptisms", "r1"));
  // acquireRecordLock() also returns true when the server call fails, as the end of this test
  // shows, so only the missing log line proves a real grant. The refresh is judged the same way,
  // since its outcome is not returned to the test.
  EXPECT_FALSE(log.contains("degraded mode"));
  await(locksA.releaseRecordLock("baptisms", "r1"));
  // The call that was refused above now succeeds, so the release took effect on the server.
  EXPECT_TRUE(await(locksB.acquireRecordLock("baptisms", "r1")));
  EXPECT_FALSE(log.contains("degraded mode"));

  // Without a session the function refuses: editing goes on without a lock.
  auto anonymous = newClient();
  // The temporary LockService lives until the end of the full expression, and so through the whole
  // await().
  EXPECT_TRUE(await(LockService(serverFunctionsOf(sharedOf(anonymous.get()))).acquireRecordLock("baptisms", "r9")));
  EXPECT_TRUE(log.contains("[LockService] acquireLock failed (degraded mode): "));
}

TEST_F(SyncLiveBackendTest, EditorsOfOneRecordSeeEachOthersJoinAndLeave) {
  makeParish("p1");
  // A record of the parish: its presence channel admits the parish's members.
  backend().sql("INSERT INTO public.baptisms (id, parish_id) VALUES ('r1', 'p1')");
  auto a = member("anna", "p1");
  auto b = member("bartek", "p1");
  CollabChannelsService servicesA(makeSupabaseRealtimeGateway(sharedOf(a.client.get())));
  CollabChannelsService servicesB(makeSupabaseRealtimeGateway(sharedOf(b.client.get())));
  auto channelA = servicesA.joinRecord("baptisms", "r1");
  auto channelB = servicesB.joinRecord("baptisms", "r1");
  QList<Json> seenByB;
  // Listening starts before subscribe(), so no early event is missed.
  auto sub = channelB->presence().listen([&](const Json &e) { seenByB.append(e); });
  await(channelB->subscribe());
  await(channelB->trackPresence(Json{{"record_id", "r1"}, {"editing", true}}));
  // The order matters: B is already subscribed when A enters, so A's arrival reaches B as a join
  // event.
  await(channelA->subscribe());
  // The user id is put into the tracked state so that saw() can tell A's events from others.
  await(channelA->trackPresence(Json{{"record_id", "r1"}, {"editing", true}, {"user_id", a.userId.toStdString()}}));
  // Searches the payload as text, so the test does not depend on how deep the id is nested in it.
  const auto saw = [&](const char *type, const char *needle) {
    for (const auto &e : seenByB)
      if (e["type"] == type && e["payload"].dump().find(needle) != std::string::npos) return true;
    return false;
  };
  ASSERT_TRUE(processEventsUntil([&] { return saw("presence_join", a.userId.toUtf8().constData()); }, 10000))
      << Json(seenByB).dump();

  await(channelA->untrackPresence());
  await(channelA->unsubscribe());
  // The earlier join is still in seenByB with the same id, hence the check of the event type as
  // well.
  ASSERT_TRUE(processEventsUntil([&] { return saw("presence_leave", a.userId.toUtf8().constData()); }, 10000))
      << Json(seenByB).dump();
  await(channelB->unsubscribe());
}
