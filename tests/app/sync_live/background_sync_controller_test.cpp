// The background controller's two timers, jitter bounds and back-off, its
// triggers and gates, on virtual time; the auto-sync settings.

#include <gtest/gtest.h>

#include "core/providers/auto_sync_settings_provider.h"
#include "core/services/platform/platform_providers.h"
#include "features/data_sync/application/background_sync_controller.h"
#include "platform/storage/preferences.h"
#include "support/test_support.h"
#include "sync_live_fakes.h"

using namespace sarvel;
using platform::backend::ConnectivityKind;
using sarvel::test::FakeConnectivityMonitor;
using sarvel::test::RecordingEngine;
using sarvel::test::VirtualTime;

namespace {

// Runs the background sync controller on virtual time and checks what it asks of a recording
// engine, whose call list is the evidence in nearly every test. The fixture supplies the
// controller's dependencies as callbacks into its own fields, so a test can change settings, the
// network or the alive flag while the controller is running. Time moves in one-second steps that
// also note when outbox runs happened, and both timers contribute to that list. Manual triggers
// are awaited directly and need no passing of time unless the engine itself delays.
class BackgroundControllerTest : public ::testing::Test {
 protected:
  // Returns a controller that is already started, so both timers are armed and their jitter bounds
  // recorded. It keeps callbacks into the fixture and must not outlive it. The engine pointer is
  // taken here, so a test that wants another engine has to replace it before this call.
  std::unique_ptr<BackgroundSyncController> make(AutoSyncSettings s) {
    settings = s;
    BackgroundSyncController::Deps deps;
    deps.engine = engine;
    deps.monitor = monitor;
    // Hands out the fixture's current settings at each call, so a later change takes effect
    // without a restart.
    deps.settings = [this] { return settings; };
    deps.connectivityRestored = [this] { return restored.stream(); };
    deps.alive = [this] { return alive; };
    // Records the bound the controller asks for and returns a fixed delay in place of a random
    // one, which makes firing times exact.
    deps.jitter = [this](int bound) {
      bounds.append(bound);
      return jitterSeconds;
    };
    auto controller = std::make_unique<BackgroundSyncController>(std::move(deps));
    controller->start();
    return controller;
  }
  // Advances in one-second steps and notes when outbox runs happened.
  void runFor(qint64 seconds) {
    // Events are processed after each second so that work started by a timer gets on before the
    // next second passes. Larger jumps would blur the recorded times.
    for (qint64 i = 0; i < seconds; ++i) {
      ++elapsed;
      time.advance(1000);
      QCoreApplication::processEvents();
      // Counts exact "outbox" entries, so "outbox+backfill" runs aren't noted. New times are added
      // only while the list is shorter than the count; a test that clears engine->calls must
      // therefore clear outboxAt too, or the next runs go unrecorded.
      const int runs = engine->calls.count("outbox");
      while (outboxAt.size() < runs) outboxAt.append(elapsed);
    }
  }

  VirtualTime time;
  std::shared_ptr<RecordingEngine> engine = std::make_shared<RecordingEngine>();
  std::shared_ptr<FakeConnectivityMonitor> monitor = std::make_shared<FakeConnectivityMonitor>();
  platform::state::StreamController<bool> restored;
  AutoSyncSettings settings;
  bool alive = true;
  int jitterSeconds = 0;
  // Filled in the order of asking: the main timer's bound first, then the outbox timer's.
  QList<int> bounds;
  QList<qint64> outboxAt;
  // Seconds passed through runFor() only; calling time.advance() directly doesn't count here.
  qint64 elapsed = 0;
};

}  // namespace

TEST_F(BackgroundControllerTest, DefaultIntervalsAndJitterBounds) {
  jitterSeconds = 7;
  auto c = make({});
  EXPECT_EQ(bounds, (QList<int>{60, 30}));  // main on 15 min, outbox on 5 min
  runFor(16 * 60 + 60);
  // Main: 30 s + 7; outbox: 45 s + 7; then outbox every 5 min + 7, main 15 min + 7.
  EXPECT_EQ(outboxAt.mid(0, 4), (QList<qint64>{37, 52, 52 + 307, 52 + 2 * 307}));
  // The main timer's second firing at 944 s. The outbox timer's own times are 52, 359, 666 and 973
  // s, so this entry can't come from it.
  EXPECT_TRUE(outboxAt.contains(37 + 907));
  EXPECT_TRUE(engine->callsStartingWith("all").isEmpty());  // timers never run full synchronisations
}

TEST_F(BackgroundControllerTest, JitterBoundIsATenthOfThePeriodAtMostSixty) {
  // The tenth is rounded to the nearest second: 45 s gives 4.5 and so 5, 44 s gives 4. From ten
  // minutes on the cap of 60 applies.
  const std::vector<std::pair<qint64, int>> cases = {{15 * 60, 60}, {5 * 60, 30}, {20 * 60, 60}, {45, 5}, {44, 4}, {0, 0}};
  for (const auto &[period, bound] : cases) EXPECT_EQ(BackgroundSyncController::jitterBoundSeconds(period), bound) << period;
}

TEST_F(BackgroundControllerTest, LongIntervalAndBackoffAfterAThrownFailure) {
  auto c = make({true, 40, false});
  EXPECT_EQ(bounds, (QList<int>{60, 60}));  // main 40 min; outbox started with 20
  runFor(30);  // main fires at 30 s
  EXPECT_EQ(outboxAt, QList<qint64>{30});
  // The failure happens at 30 s, right after the first main tick, and the main timer is rearmed
  // from that moment.
  engine->throwOnConfigurationPush = true;
  test::await(c->triggerImmediateSync("manual_fullsync_page"));
  EXPECT_EQ(engine->calls.filter("metrics:error").size(), 1);
  outboxAt.clear();
  engine->calls.clear();
  const qint64 start = elapsed;
  runFor(45 * 60);
  // The outbox timer (45 s, then 20 min) and the lengthened main period of 45 min.
  EXPECT_EQ(outboxAt, (QList<qint64>{45, 45 + 1200, 45 + 2400, start + 2700}));
}

TEST_F(BackgroundControllerTest, DefaultBackoffIsTwentyMinutesAndAReportedFailureCounts) {
  auto c = make({});
  // The run finishes without throwing but reports itself as unsuccessful, which has to lead to the
  // same back-off.
  engine->nextRun = SyncRunCounts{0, 0, false};
  test::await(c->triggerImmediateSync("manual_fullsync_page"));
  EXPECT_EQ(engine->callsStartingWith("metrics:"), QStringList{"metrics:error"});
  outboxAt.clear();
  engine->calls.clear();
  runFor(21 * 60);
  // Outbox timer at 45 s and every 5 min; the main one at 20 min.
  EXPECT_TRUE(outboxAt.contains(20 * 60));
  // The failed run at time zero replaced the first main tick due at 30 s. At 1200 s only the main
  // timer can fire, as the outbox one is at 945 and 1245 s.
  EXPECT_FALSE(outboxAt.contains(30));
}

TEST_F(BackgroundControllerTest, ShortIntervalRaisesTheOutboxPeriodToFiveMinutes) {
  auto c = make({true, 1, false});
  // One minute would give a bound of 6 for the main timer. The 60 shows that its period is raised
  // as well, and no main tick appears between 45 and 345 s.
  EXPECT_EQ(bounds, (QList<int>{60, 30}));
  runFor(45 + 300);
  EXPECT_EQ(outboxAt, (QList<qint64>{30, 45, 345}));
}

TEST_F(BackgroundControllerTest, DisabledStopsOnlyTheTimers) {
  auto c = make({false, 10, false});
  runFor(120);
  EXPECT_TRUE(engine->calls.isEmpty());
  test::await(c->triggerImmediateSync("auth_login"));
  EXPECT_TRUE(engine->calls.contains("all+backfill"));
}

TEST_F(BackgroundControllerTest, FullRunOrderAndBackfillByReason) {
  auto c = make({false, 10, false});
  test::await(c->triggerImmediateSync("manual_fullsync_page"));
  EXPECT_EQ(engine->calls, (QStringList{"config:push", "all", "metrics:success:0/0", "audit"}));
  // The reasons for a fresh login or a regained connection bring the backfill; a resume doesn't.
  // All runs share one virtual instant, so the thirty-second pause isn't applied to a direct
  // trigger, not even for "resume".
  const std::vector<std::pair<QString, QString>> cases = {{"auth_login_blocking", "all+backfill"},
                                                           {"auth_login", "all+backfill"},
                                                           {"connectivity_restored", "all+backfill"},
                                                           {"active_probe_restored", "all+backfill"},
                                                           {"resume", "all"}};
  for (const auto &[reason, expected] : cases) {
    engine->calls.clear();
    test::await(c->triggerImmediateSync(reason));
    EXPECT_EQ(engine->callsStartingWith("all"), QStringList{expected}) << reason.toStdString();
  }
  engine->calls.clear();
  // The second argument asks for the backfill even though this reason alone wouldn't bring it.
  test::await(c->triggerImmediateSync("manual_fullsync_page", true));
  EXPECT_EQ(engine->callsStartingWith("all"), QStringList{"all+backfill"});
}

TEST_F(BackgroundControllerTest, WifiOnlyWithEthernetSkipsEveryTickAndRun) {
  monitor->kinds = {ConnectivityKind::ethernet};
  auto c = make({true, 10, true});
  runFor(120);
  test::await(c->triggerImmediateSync("manual_fullsync_page"));
  EXPECT_TRUE(engine->calls.isEmpty());
  // Without any connection nothing runs either, even with the Wi-Fi restriction lifted.
  monitor->kinds = {ConnectivityKind::none};
  settings.wifiOnly = false;
  test::await(c->triggerImmediateSync("manual_fullsync_page"));
  EXPECT_TRUE(engine->calls.isEmpty());
}

TEST_F(BackgroundControllerTest, ResumeWithinThirtySecondsOfTheLastRunDoesNothing) {
  auto c = make({false, 10, false});
  test::await(c->triggerImmediateSync("manual_fullsync_page"));
  engine->calls.clear();
  time.advance(29900);
  test::await(c->onAppResume());
  EXPECT_TRUE(engine->calls.isEmpty());
  // Exactly 30.0 s after the last run the resume is accepted; at 29.9 s it was not.
  time.advance(100);
  test::await(c->onAppResume());
  EXPECT_EQ(engine->calls.mid(0, 3), (QStringList{"outbox+backfill", "config:push", "all+backfill"}));
}

namespace {
// Holds the configuration push for a second of virtual time.
class SlowPushEngine : public RecordingEngine {
 public:
  // The call is noted before the wait, so a test can see that the push has begun while it is still
  // held.
  QCoro::Task<> pushUnsyncedConfiguration() override {
    calls << QStringLiteral("config:push");
    co_await platform::system::delay(1000);
  }
};
}  // namespace

TEST_F(BackgroundControllerTest, SecondTriggerWhileRunningReturnsAtOnce) {
  auto slow = std::make_shared<SlowPushEngine>();
  engine = slow;
  auto c = make({false, 10, false});
  bool firstDone = false;
  // The coroutine gets pointers as parameters and captures nothing, so its frame doesn't depend on
  // the lambda object. Both targets must live until the run ends.
  auto running = [](BackgroundSyncController *controller, bool *done) -> QCoro::Task<> {
    auto syncing = controller->triggerImmediateSync("manual_fullsync_page");
    co_await syncing;
    *done = true;
  };
  auto firstRun = running(c.get(), &firstDone);
  QCoreApplication::processEvents();
  EXPECT_TRUE(c->isRunning());
  test::await(c->triggerImmediateSync("auth_login"));
  // The second trigger came back although no virtual time had passed, so it didn't wait for the
  // held push and started no push of its own.
  EXPECT_EQ(slow->calls, QStringList{"config:push"});
  time.advance(1000);
  sarvel::test::processEventsUntil([&] { return firstDone; }, 1000);
  EXPECT_TRUE(firstDone);
  // A queued "auth_login" would have added "all+backfill". Only the first run's entry is there, so
  // the second request was dropped.
  EXPECT_EQ(slow->callsStartingWith("all"), QStringList{"all"});
  EXPECT_FALSE(c->isRunning());
}

TEST_F(BackgroundControllerTest, ConnectivityEventsTriggerTicksAndRuns) {
  auto c = make({true, 10, false});
  monitor->change({ConnectivityKind::ethernet});
  sarvel::test::processEventsUntil([&] { return engine->calls.size() >= 3; }, 1000);
  EXPECT_EQ(engine->calls.mid(0, 3), (QStringList{"outbox+backfill", "config:push", "all+backfill"}));
  engine->calls.clear();
  monitor->change({ConnectivityKind::ethernet});  // the same list again: suppressed
  QCoreApplication::processEvents();
  EXPECT_TRUE(engine->calls.isEmpty());

  restored.add(true);
  sarvel::test::processEventsUntil([&] { return engine->calls.size() >= 4; }, 1000);
  // The breaker is reset before the first request, otherwise the outbox run could still be held
  // back by earlier failures.
  EXPECT_EQ(engine->calls.mid(0, 4), (QStringList{"breaker:reset", "outbox+backfill", "config:push", "all+backfill"}));
}

TEST_F(BackgroundControllerTest, NothingHappensOnceTheProviderLetGo) {
  auto c = make({true, 10, false});
  alive = false;
  // Two minutes cover the first firing of both timers, at 30 and 45 s.
  runFor(120);
  test::await(c->triggerImmediateSync("auth_login"));
  EXPECT_TRUE(engine->calls.isEmpty());
}

TEST(AutoSyncSettingsTest, DefaultsUntilLoadedThenThePreferenceValues) {
  auto prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  prefs->setBool("auto_sync_enabled", false);
  prefs->setInt("auto_sync_interval_min", 40);
  platform::state::ProviderContainer container({preferencesProvider.overrideWithValue(prefs)});
  // The stored values exist already, but the first read still gives the defaults: loading is
  // deferred until drainDeferred(). The Wi-Fi setting was never stored and keeps its default of
  // false.
  EXPECT_EQ(container.read(autoSyncSettingsProvider), AutoSyncSettings{});
  container.drainDeferred();
  EXPECT_EQ(container.read(autoSyncSettingsProvider), (AutoSyncSettings{false, 40, false}));
}
