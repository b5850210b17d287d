// Table subscriptions, their gathering window and reconnects, the watchdog,
// and the realtime activator's outbox trigger and resume, on virtual time.

#include <gtest/gtest.h>

#include "core/parish/current_parish_provider.h"
#include "features/data_sync/application/background_sync_controller.h"
#include "features/data_sync/application/cross_device_sync_broadcast_service.h"
#include "features/data_sync/application/global_realtime_service.h"
#include "features/data_sync/application/realtime_providers.h"
#include "features/data_sync/application/realtime_sync_manager.h"
#include "features/data_sync/application/realtime_watchdog.h"
#include "features/data_sync/presentation/realtime_activator.h"
#include "core/services/network/network_resilience_service.h"
#include "core/services/network/ntp_drift_guard.h"
#include "support/test_support.h"
#include "sync_live_fakes.h"

using namespace sarvel;
using platform::backend::RealtimeSubscribeStatus;
using sarvel::test::FakeChannel;
using sarvel::test::FakeGateway;
using sarvel::test::LogCapture;
using sarvel::test::RecordingEngine;
using sarvel::test::VirtualTime;

namespace {

// Drives the service by hand on three separate levers: virtual time for its timers, deferred for
// the calls it postpones, and settle() for work queued on the event loop. Keeping them apart lets
// a test look at the state between two steps.
class GlobalRealtimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gateway = std::make_shared<FakeGateway>();
    engine = std::make_shared<RecordingEngine>();
    service = std::make_unique<GlobalRealtimeService>(gateway, engine, [this](std::function<void()> call) {
      // Calls are kept instead of run, so a test decides when the later step happens.
      deferred.append(std::move(call));
    });
  }
  void runDeferred() {
    // The list is swapped out before the calls run. A call that defers another one then adds to
    // the fresh list, which neither disturbs this loop nor runs before the next runDeferred().
    auto calls = std::exchange(deferred, {});
    for (auto &c : calls) c();
  }
  // Returns the newest channel opened for the table, so after a reconnect the same expression
  // gives the replacement. A test that needs the old channel has to hold on to it.
  std::shared_ptr<FakeChannel> channel(const QString &table) { return gateway->last("realtime_" + table); }
  void settle() { QCoreApplication::processEvents(); }

  VirtualTime time;
  std::shared_ptr<FakeGateway> gateway;
  std::shared_ptr<RecordingEngine> engine;
  std::unique_ptr<GlobalRealtimeService> service;
  QList<std::function<void()>> deferred;
};

}  // namespace

TEST_F(GlobalRealtimeTest, OpensOneChannelPerRegisterTableBoundToItsChanges) {
  service->start();
  EXPECT_EQ(gateway->opened.size(), 14);
  auto baptisms = channel("baptisms");
  ASSERT_TRUE(baptisms);
  EXPECT_EQ(baptisms->tables, QStringList{"baptisms"});
  EXPECT_FALSE(baptisms->options.isPrivate);
  EXPECT_EQ(gateway->countOpened("realtime_parishes"), 0);  // synchronised, but not a realtime table
}

TEST_F(GlobalRealtimeTest, WithoutSessionNothingOpensAndNothingRetries) {
  gateway->signedIn = false;
  LogCapture log;
  service->start();
  EXPECT_TRUE(gateway->opened.isEmpty());
  EXPECT_TRUE(log.contains("[GlobalRealtime] Brak sesji Supabase – wstrzymano nasłuch"));
  // A missing session is not treated as a connection failure, so no reconnect timer is left
  // running.
  EXPECT_FALSE(service->reconnectPending());
}

TEST_F(GlobalRealtimeTest, SubscriptionPullsItsTableAndSwitchesTheFlagInALaterStep) {
  service->start();
  // Two things follow from a subscription: a pull of just that table, and the engine's active
  // flag, which goes through the deferred step.
  channel("families")->deliverStatus(RealtimeSubscribeStatus::Subscribed);
  EXPECT_FALSE(engine->active);  // not inside the status handler
  runDeferred();
  EXPECT_TRUE(engine->active);
  settle();
  EXPECT_EQ(engine->callsStartingWith("tables:"), QStringList{"tables:families"});

  // Stopping leaves the channels right away but switches the flag off through the same deferred
  // step, so it still reads true until runDeferred().
  service->stop();
  EXPECT_TRUE(engine->active);
  runDeferred();
  EXPECT_FALSE(engine->active);
  EXPECT_EQ(channel("families")->leaveCalls, 1);
}

TEST_F(GlobalRealtimeTest, FlagStaysOnWhileAnyChannelIsSubscribed) {
  service->start();
  channel("families")->deliverStatus(RealtimeSubscribeStatus::Subscribed);
  channel("masses")->deliverStatus(RealtimeSubscribeStatus::Subscribed);
  runDeferred();
  // The flag is worked out from the channels as a group: masses is still subscribed, so the loss
  // of families changes nothing. When masses times out as well, the flag falls.
  channel("families")->deliverStatus(RealtimeSubscribeStatus::ChannelError, "connection lost");
  runDeferred();
  EXPECT_TRUE(engine->active);
  channel("masses")->deliverStatus(RealtimeSubscribeStatus::TimedOut);
  EXPECT_TRUE(engine->active);  // switched in a later step
  runDeferred();
  EXPECT_FALSE(engine->active);
}

TEST_F(GlobalRealtimeTest, BurstsAreGatheredIntoOnePullSixHundredMillisecondsAfterTheLast) {
  service->start();
  for (int i = 0; i < 10; ++i) {
    // The channel is never reported as subscribed here, because a subscription would cause a pull
    // of its own and blur the count of gathered pulls.
    channel("baptisms")->deliverChange("INSERT");
    time.advance(40);
  }
  channel("families")->deliverChange("UPDATE");
  time.advance(50);
  // The inserts come at 0 to 360 ms, the update at 400 ms and this delete at 450 ms. As each
  // change restarts the window, the pull is due at 450 + 600 = 1050 ms; a window fixed to the
  // first change would have ended at 600 ms.
  channel("families")->deliverChange("DELETE");  // at 450 ms
  // This brings the clock to 1049 ms, one millisecond before the window closes.
  time.advance(599);
  settle();
  EXPECT_TRUE(engine->callsStartingWith("tables:").isEmpty());
  time.advance(1);
  settle();
  EXPECT_EQ(engine->callsStartingWith("tables:"), QStringList{"tables:baptisms,families"});
  // Gathering applies to the pulls alone. The engine is still told about each change: ten inserts
  // and two changes to families make twelve events.
  EXPECT_EQ(engine->events.size(), 12);
  EXPECT_EQ(engine->events.last(), "delete:families");
}

TEST_F(GlobalRealtimeTest, ReconnectDelaysGrowToSixtySecondsAndASubscriptionResetsThem) {
  service->start();
  QList<qint64> delays;
  // Each round fails the newest channel and then measures how long it takes until another one is
  // opened. The measuring moves in steps of a second, which is exact enough because the expected
  // delays are whole seconds.
  for (int attempt = 0; attempt < 7; ++attempt) {
    channel("masses")->deliverStatus(RealtimeSubscribeStatus::ChannelError, "socket closed");
    const int before = gateway->countOpened("realtime_masses");
    qint64 waited = 0;
    // The upper bound of 120 s keeps the test from looping forever if no reconnect comes.
    while (gateway->countOpened("realtime_masses") == before && waited < 120000) {
      time.advance(1000);
      waited += 1000;
    }
    delays.append(waited / 1000);
  }
  // The delay doubles from 2 s to 32 s. The next step would be 64 s and is held at 60 s from then
  // on.
  EXPECT_EQ(delays, (QList<qint64>{2, 4, 8, 16, 32, 60, 60}));
  channel("masses")->deliverStatus(RealtimeSubscribeStatus::Subscribed);
  EXPECT_EQ(service->reconnectAttempts(), 0);
}

TEST_F(GlobalRealtimeTest, UnpublishedTableIsNotAskedForAgainUntilARestart) {
  service->start();
  // The error text decides here: this message marks the table as unsupported, while other channel
  // errors lead to a reconnect.
  channel("offerings")->deliverStatus(RealtimeSubscribeStatus::ChannelError, "Relation does not exist");
  EXPECT_TRUE(service->unsupportedTables().contains("offerings"));
  // Two seconds is when a first reconnect would run, so an unchanged count shows that the table
  // was left out.
  time.advance(2000);
  EXPECT_EQ(gateway->countOpened("realtime_offerings"), 1);
  // The map can never be full again, so every other failure reconnects.
  channel("priests")->deliverStatus(RealtimeSubscribeStatus::TimedOut);
  EXPECT_TRUE(service->reconnectPending());
  // Four seconds covers both the first and the second reconnect delay, so this holds whether or
  // not the refusal above counted as an attempt.
  time.advance(4000);
  EXPECT_EQ(gateway->countOpened("realtime_priests"), 2);
  EXPECT_EQ(gateway->countOpened("realtime_offerings"), 1);

  // A resume reopens channels that were already open, as the third one for priests shows, but
  // keeps the list of refused tables.
  service->refreshOnResume();  // keeps the refusal
  EXPECT_EQ(gateway->countOpened("realtime_offerings"), 1);
  EXPECT_EQ(gateway->countOpened("realtime_priests"), 3);
  // A full start forgets the refusals and asks for the table once more.
  service->start();
  EXPECT_EQ(gateway->countOpened("realtime_offerings"), 2);
}

TEST_F(GlobalRealtimeTest, ReconnectAfterSignOutDoesNothing) {
  service->start();
  channel("masses")->deliverStatus(RealtimeSubscribeStatus::ChannelError, "x");
  // The session ends while the reconnect timer is already running. It is looked up again when the
  // timer fires, so no channel is opened for a signed-out user.
  gateway->signedIn = false;
  time.advance(2000);
  EXPECT_EQ(gateway->countOpened("realtime_masses"), 1);
}

TEST_F(GlobalRealtimeTest, ConnectionFailureIsRetriedThroughTheReconnect) {
  // Opening a channel now fails. The error is caught and logged inside start(), and the usual
  // two-second reconnect is scheduled.
  gateway->failChannels = true;
  LogCapture log;
  service->start();
  EXPECT_TRUE(log.contains("[GlobalRealtime] ❌ Connection error: realtime client is not ready"));
  gateway->failChannels = false;
  time.advance(2000);
  // All the tables are opened by the retry. The failed attempt has added nothing to the list, so
  // the count is 14 and not more.
  EXPECT_EQ(gateway->opened.size(), 14);
}

// ---- watchdog ---------------------------------------------------------------

TEST(RealtimeWatchdogTest, RestartsThreeTimesThenOnlyLogsAndConnectivityResets) {
  VirtualTime time;
  LogCapture log;
  bool active = false;
  QList<qint64> restarts;
  platform::state::StreamController<bool> restored;
  qint64 elapsed = 0;
  // The four hooks are, in order: whether realtime is active, whether somebody is signed in, the
  // restart itself, and the stream that reports a restored connection.
  RealtimeWatchdog watchdog({[&] { return active; }, [] { return true; }, [&] { restarts.append(elapsed); },
                             [&] { return restored.stream(); }});
  watchdog.start();
  for (int tick = 0; tick < 5; ++tick) {
    // Raised before time moves, because the restart hook runs inside advance() and notes the value
    // it finds. The first restart is therefore recorded at 90 s and not at 0.
    elapsed += 90;
    time.advance(90000);
  }
  EXPECT_EQ(restarts, (QList<qint64>{90, 180, 270}));
  // Ticks four and five find the limit used up, so each writes a log line in place of a restart.
  EXPECT_EQ(log.lines().filter("Osiągnięto limit restartów (3)").size(), 2);
  EXPECT_TRUE(log.contains("Realtime nieaktywny przy aktywnej sesji — restart kanałów (próba 3/3)"));

  // A restored connection restarts at once, without waiting for the next tick and even after the
  // limit was reached. The counter is back at zero afterwards, so this restart does not use up an
  // attempt.
  restored.add(true);
  EXPECT_EQ(restarts.size(), 4);
  EXPECT_EQ(watchdog.restartAttempts(), 0);
  // With the flag on, a tick has nothing to repair and the number of restarts stays the same.
  active = true;
  time.advance(90000);
  EXPECT_EQ(restarts.size(), 4);
}

TEST(RealtimeWatchdogTest, SignedOutWithFlagOffDoesNothing) {
  VirtualTime time;
  int restarts = 0;
  // The connectivity hook is left empty, which the watchdog accepts: it then works from its ticks
  // alone.
  RealtimeWatchdog watchdog({[] { return false; }, [] { return false; }, [&] { ++restarts; }, {}});
  watchdog.start();
  time.advance(5 * 90000);
  EXPECT_EQ(restarts, 0);
  watchdog.stop();
}

// ---- activator ----------------------------------------------------------------

namespace {

// Replaces the resume handler with a counter, so tests see that it was called without running the
// controller's own resume work.
class ResumeRecordingController : public BackgroundSyncController {
 public:
  QCoro::Task<> onAppResume() override {
    ++resumes;
    co_return;
  }
  int resumes = 0;
};

// Builds the activator on a container in which the engine, gateway, parish, broadcast, controller
// and network providers are overridden, so all channels end up in the fake gateway.
class RealtimeActivatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gateway = std::make_shared<FakeGateway>();
    engine = std::make_shared<RecordingEngine>();
    monitor = std::make_shared<sarvel::test::FakeConnectivityMonitor>();
    // With no interface, a reachability check ends before it needs the HTTP client or the
    // resolver. That is what allows both to be passed as null below.
    monitor->kinds = {platform::backend::ConnectivityKind::none};
    controller = std::make_shared<ResumeRecordingController>();
    auto broadcast = std::make_shared<CrossDeviceSyncBroadcastService>(gateway, engine, BroadcastHooks{});
    auto network = std::make_shared<NetworkResilienceService>(monitor, nullptr, nullptr, NetworkProbeSettings{},
                                                              NtpDriftGuard::instance());
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        syncEnginePortProvider.overrideWithValue(engine),
        realtimeGatewayProvider.overrideWithValue(gateway),
        currentParishProvider.overrideWithValue(CurrentParishInfo{"p1", "Parafia", {}, {}}),
        crossDeviceSyncBroadcastServiceProvider.overrideWithValue(broadcast),
        backgroundSyncControllerProvider.overrideWithValue(controller),
        networkResilienceServiceProvider.overrideWithValue(network),
    });
  }
  void TearDown() override {
    // The activator is built on a reference to the container and has to go first. Both are gone
    // while virtual time and the fakes still exist.
    activator.reset();
    container.reset();
  }

  VirtualTime time;
  std::shared_ptr<FakeGateway> gateway;
  std::shared_ptr<RecordingEngine> engine;
  std::shared_ptr<sarvel::test::FakeConnectivityMonitor> monitor;
  std::shared_ptr<ResumeRecordingController> controller;
  std::unique_ptr<platform::state::ProviderContainer> container;
  std::unique_ptr<RealtimeActivator> activator;
};

}  // namespace

TEST_F(RealtimeActivatorTest, StartsTheTableChannelsAndThePrivateParishChannel) {
  activator = std::make_unique<RealtimeActivator>(*container);
  EXPECT_EQ(gateway->countOpened("realtime_baptisms"), 1);
  // The topic carries the id of the overridden current parish, p1.
  auto parish = gateway->last("parish_p1_sync_broadcast");
  ASSERT_TRUE(parish);
  EXPECT_TRUE(parish->options.isPrivate);
  // Broadcasts sent from this device are not echoed back to it.
  EXPECT_FALSE(parish->options.broadcastSelf);
}

TEST_F(RealtimeActivatorTest, OutboxCountChangesRunAFullSyncAfterOneAndAHalfSeconds) {
  activator = std::make_unique<RealtimeActivator>(*container);
  QList<qint64> runsAt;
  qint64 now = 0;
  const auto step = [&](qint64 ms) {
    // Time moves in slices of 100 ms with the event loop run after each one, because a timer only
    // starts the sync and its coroutine may need the loop to go on. Run times are therefore
    // accurate to 100 ms.
    for (qint64 i = 0; i < ms; i += 100) {
      now += 100;
      time.advance(100);
      QCoreApplication::processEvents();
      // Full syncs appear in the engine's call list as "all"; each new one is stamped with the
      // current virtual time.
      const int runs = engine->calls.count("all");
      while (runsAt.size() < runs) runsAt.append(now);
    }
  };
  // The counts arrive at 0, 2000, 4000, 6000 and 8000 ms. The first 0, the repeated 3 and the fall
  // to 0 start no run; the rises to 3 and to 5 do.
  for (int count : {0, 3, 3, 5, 0}) {
    engine->outbox.add(count);
    step(2000);
  }
  // The engine gets each count as a snapshot, including those that start no run.
  EXPECT_EQ(engine->snapshots, (QList<int>{0, 3, 3, 5, 0}));
  // The loop goes on to 10000 ms, so a run caused by the final 0 would have shown up at 9500.
  EXPECT_EQ(runsAt, (QList<qint64>{2000 + 1500, 6000 + 1500}));

  // 3 then 5 one second apart: one run, 1.5 s after the 5.
  engine->calls.clear();
  runsAt.clear();
  now = 0;
  engine->outbox.add(3);
  step(1000);
  // The 3 alone would have led to a run at 1500 ms. The second change restarts the delay, which
  // moves the run to 1000 + 1500 = 2500.
  engine->outbox.add(5);
  step(3000);
  EXPECT_EQ(runsAt, (QList<qint64>{2500}));
}

TEST_F(RealtimeActivatorTest, ResumeReopensChannelsRunsTheControllerAndChecksReachability) {
  activator = std::make_unique<RealtimeActivator>(*container);
  // Kept because gateway->last() returns the replacement after the resume, and the old channel
  // must be seen to be left.
  auto first = gateway->last("realtime_baptisms");
  LogCapture log;
  // Going to the background does nothing to the controller; the work is tied to the resumed state.
  activator->didChangeAppLifecycleState(AppLifecycleState::paused);
  EXPECT_EQ(controller->resumes, 0);
  activator->didChangeAppLifecycleState(AppLifecycleState::resumed);
  QCoreApplication::processEvents();
  EXPECT_TRUE(log.contains("[RealtimeActivator] 📱 App resumed -> Reconnecting WebSockets and triggering catch-up sync"));
  EXPECT_EQ(first->leaveCalls, 1);
  EXPECT_EQ(gateway->countOpened("realtime_baptisms"), 2);
  EXPECT_EQ(controller->resumes, 1);
  // The reachability check asks the monitor once and stops there, as it reports no interface.
  EXPECT_EQ(monitor->checks, 1);
}

TEST_F(RealtimeActivatorTest, WatchdogRestartBuildsFreshServices) {
  activator = std::make_unique<RealtimeActivator>(*container);
  // Holding this pointer keeps the old service's memory in use, so the new one cannot get the same
  // address and the comparison below is reliable.
  auto before = container->read(globalRealtimeServiceProvider);
  // Discards the provider's current service; the channels are opened again by a new instance and
  // not by restarting the old one.
  restartRealtimeChannels(*container);
  auto after = container->read(globalRealtimeServiceProvider);
  EXPECT_NE(before.get(), after.get());
  EXPECT_EQ(gateway->countOpened("realtime_baptisms"), 2);
  EXPECT_EQ(gateway->last("realtime_baptisms").get() != nullptr, true);
}

// ---- start-up and sign-in runs ------------------------------------------------

TEST(RealtimeSyncManagerTest, ReloadsTheSetupThenSyncsAtStartAndAfterEverySignIn) {
  auto gateway = std::make_shared<FakeGateway>();
  auto engine = std::make_shared<RecordingEngine>();
  QList<std::function<void()>> deferred;
  const auto runDeferred = [&] {
    // As the setup reload and the sync are coroutines, the event loop is run after the deferred
    // calls so they can finish before a test compares the list.
    auto calls = std::exchange(deferred, {});
    for (auto &c : calls) c();
    QCoreApplication::processEvents();
  };
  RealtimeSyncManager manager(
      gateway, engine,
      [engine]() -> QCoro::Task<> {
        // Written to the engine's own list, so a single comparison also checks that the setup is
        // reloaded before the sync.
        engine->calls << QStringLiteral("setup:reload");
        co_return;
      },
      [&](std::function<void()> call) { deferred.append(std::move(call)); });
  manager.initialize();
  EXPECT_TRUE(engine->calls.isEmpty());  // in a separate step
  runDeferred();
  EXPECT_EQ(engine->calls, (QStringList{"setup:reload", "all"}));

  engine->calls.clear();
  // A sign-in repeats the whole sequence, reload included, and goes through the deferred step as
  // well.
  gateway->signIn();
  runDeferred();
  EXPECT_EQ(engine->calls, (QStringList{"setup:reload", "all"}));

  // After dispose() a sign-in must cause neither a reload nor a sync, although the gateway still
  // sends the event.
  manager.dispose();
  engine->calls.clear();
  gateway->signIn();
  runDeferred();
  EXPECT_TRUE(engine->calls.isEmpty());
}

TEST(RealtimeSyncManagerTest, NobodySignedInAtStartWaitsForTheSignIn) {
  auto gateway = std::make_shared<FakeGateway>();
  gateway->signedIn = false;
  auto engine = std::make_shared<RecordingEngine>();
  // No reload function is given, so that step is skipped and the sync runs alone. Deferred calls
  // run immediately here, since the order of steps is not what this test looks at.
  RealtimeSyncManager manager(gateway, engine, {}, [](std::function<void()> call) { call(); });
  manager.initialize();
  QCoreApplication::processEvents();
  EXPECT_TRUE(engine->calls.isEmpty());
  // The start left nothing behind for a signed-out user; the sync comes from this event.
  gateway->signIn();
  QCoreApplication::processEvents();
  EXPECT_EQ(engine->calls, QStringList{"all"});
}
