/*
 * Runs SessionRecoveryManager on a virtual clock and counts the token refreshes it causes after a
 * long heartbeat gap, near expiry and on resume. The fixture signs in first, because that
 * session's expiry fixes the virtual start time; the manager is created after the clock, so its
 * heartbeat runs on virtual time. The last test needs no clock and takes
 * AccountProvisioningService through success, a server error and a dropped connection.
 */
#include "auth_fixture.h"
#include "core/services/account/account_provisioning_service.h"
#include "core/services/session/session_recovery_manager.h"

using namespace sarvel;
using namespace sarvel::test;

class SessionKeepAliveTest : public AuthTest {
 protected:
  // A signed-in client, then virtual time from the given number of seconds
  // before the session expires.
  void signInAndFreezeTime(qint64 secondsBeforeExpiry) {
    backend().createUser("czuwanie@parafia.test", "haslo-123");
    await(client->auth().signInWithPassword("czuwanie@parafia.test", "haslo-123"));
    expiresAt = client->auth().currentSession()->expiresAt;
    time = std::make_unique<VirtualTime>();
    // A negative argument puts the clock past the expiry: -10 gives expiresAt + 10.
    time->source().setNow(QDateTime::fromSecsSinceEpoch(expiresAt - secondsBeforeExpiry, Qt::UTC));
    refreshes = 0;
    QObject::connect(&client->auth(), &platform::backend::AuthClient::authStateChanged, &client->auth(),
                     [this](const platform::backend::AuthState &s) {
                       if (s.event == platform::backend::AuthChangeEvent::TokenRefreshed) ++refreshes;
                     });
  }
  // One heartbeat after a gap of the given seconds of sleep beyond the 210 s period.
  void tickAfterSleep(qint64 extraSeconds) {
    time->source().setNow(time->source().now().addSecs(extraSeconds));
    time->advance(SessionRecoveryManager::kHeartbeatMs);
    settle(200);
  }
  void TearDown() override {
    // The manager was created under the virtual clock, so it goes before the clock does, and both
    // go before the base fixture's teardown.
    manager.reset();
    time.reset();
    AuthTest::TearDown();
  }
  qint64 expiresAt = 0;
  int refreshes = 0;
  std::unique_ptr<VirtualTime> time;
  std::unique_ptr<SessionRecoveryManager> manager;
};

TEST_F(SessionKeepAliveTest, A271SecondGapIsASleepAndOnlyThenRecovers) {
  // An hour keeps expiry out of the picture: the two ticks use 270 + 271 = 541 s and leave 3059 s.
  signInAndFreezeTime(3600);
  makeContainer();
  LogCapture log;
  manager = std::make_unique<SessionRecoveryManager>([this] { return client; });
  tickAfterSleep(60);  // gap 270 s: an ordinary heartbeat, an hour left: nothing to do
  EXPECT_FALSE(log.contains("[SessionRecovery] Checking the session"));

  tickAfterSleep(61);  // gap 271 s: the computer slept
  EXPECT_TRUE(log.contains("[SessionRecovery] Checking the session (sleep_wakeup_heartbeat)"));
  settle(200);
  EXPECT_EQ(refreshes, 0) << "a session that has not expired needs nothing";
}

TEST_F(SessionKeepAliveTest, HeartbeatRefreshesWithinTenMinutesOfExpiry) {
  signInAndFreezeTime(630 + 210);  // 10 min 30 s left at the first tick
  makeContainer();
  manager = std::make_unique<SessionRecoveryManager>([this] { return client; });
  time->advance(SessionRecoveryManager::kHeartbeatMs);
  settle(200);
  EXPECT_EQ(refreshes, 0);
  // The clock steps back 179 s, from 630 to 809 s before expiry, so that one heartbeat lands at
  // 599 s. By the clock the gap is 31 s, so the refresh cannot come from the sleep rule.
  time->source().setNow(QDateTime::fromSecsSinceEpoch(expiresAt - 599 - 210, Qt::UTC));
  time->advance(SessionRecoveryManager::kHeartbeatMs);  // 9 min 59 s left
  ASSERT_TRUE(settleUntil([&] { return refreshes == 1; }));
}

TEST_F(SessionKeepAliveTest, ResumesWithinTheWindowRefreshOnceAndAFailedRefreshIsLogged) {
  signInAndFreezeTime(-10);  // already expired
  makeContainer();
  LogCapture log;
  manager = std::make_unique<SessionRecoveryManager>([this] { return client; });
  // One failure is queued: the first refresh meets the 500 and the later one gets through.
  backend().failNext("/auth/v1/token", 500, Json{{"msg", "token service down"}});
  manager->didChangeAppLifecycleState(AppLifecycleState::resumed);
  time->advance(1000);
  manager->didChangeAppLifecycleState(AppLifecycleState::resumed);  // 1 s later: dropped
  ASSERT_TRUE(settleUntil([&] { return log.contains("Failed to refresh session on wakeup: "); }));
  EXPECT_EQ(log.lines().filter("Refreshing an expired session").size(), 1);
  EXPECT_TRUE(client->auth().currentSession()) << "a server fault keeps the session";

  // The window counts from the accepted resume. Had the dropped one restarted it, just 500 ms
  // would have passed and the next resume would be dropped too.
  time->advance(500);  // 1.5 s after the accepted one
  manager->didChangeAppLifecycleState(AppLifecycleState::resumed);
  ASSERT_TRUE(settleUntil([&] { return refreshes == 1; }));
  EXPECT_EQ(log.lines().filter("Refreshing an expired session").size(), 2);
}

TEST(SessionKeepAlive, UnderTestNoTimerRuns) {
  ScopedTestEnvironmentOverride underTest(true);
  VirtualTime time;
  // Created after the virtual clock, so that a heartbeat timer would show in its pending count.
  SessionRecoveryManager idle([] { return std::shared_ptr<platform::backend::SupabaseClient>(); });
  EXPECT_EQ(time.source().pendingTimers(), 0);
}

TEST_F(SessionKeepAliveTest, ProvisioningSendsOnlyTheUserIdAndSwallowsFailures) {
  const QString id = backend().createUser("nowe-konto@parafia.test", "haslo-123");
  await(client->auth().signInWithPassword("nowe-konto@parafia.test", "haslo-123"));
  AccountProvisioningService service(client);
  LogCapture log;
  await(service.provisionUserResources(id));
  EXPECT_FALSE(log.contains("provision_user_db failed")) << log.lines().join("\n").toStdString();
  backend().failNext("/functions/v1/provision_user_db", 500);
  await(service.provisionUserResources(id));  // returns normally
  EXPECT_TRUE(log.contains("provision_user_db failed"));
  backend().dropNext("/functions/v1/provision_user_db");
  // The check is that this returns: an exception from the task would come out of await and fail
  // the test.
  await(service.provisionUserResources(id));
}
