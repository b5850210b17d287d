// Locks that never block editing, the patch answer check, the presence
// channel's heartbeat and back-off.

#include <gtest/gtest.h>

#include "features/data_sync/application/record_collaboration.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "platform/backend/supabase_client.h"
#include "support/test_support.h"
#include "sync_live_fakes.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::LogCapture;
using sarvel::test::VirtualTime;

namespace {
// Builds a server function that gives the same answer to each call. When calls is given, the
// function name and body are noted there; the list is held by plain pointer and must outlive the
// returned function.
ServerFunctionCall answering(Json answer, QList<QPair<QString, Json>> *calls = nullptr) {
  return [answer, calls](QString name, Json body) -> QCoro::Task<Json> {
    if (calls) calls->append({name, body});
    co_return Json(answer);
  };
}
// Builds a server function that fails with the given HTTP status.
ServerFunctionCall failingWith(int status) {
  return [status](QString name, Json) -> QCoro::Task<Json> {
    throw platform::backend::FunctionsError(name + QStringLiteral(" answered %1").arg(status), status, Json());
    // Never reached, but the keyword makes the lambda a coroutine. Without it the exception would
    // leave at the call itself, instead of arriving where the result is awaited.
    co_return Json();
  };
}
}  // namespace

TEST(LockServiceTest, OnlyAnObjectWithOkTrueGrantsAndFailuresCountAsGranted) {
  QList<QPair<QString, Json>> calls;
  EXPECT_TRUE(await(LockService(answering(Json{{"ok", true}}, &calls)).acquireRecordLock("baptisms", "r1")));
  EXPECT_EQ(calls[0].first, "acquireLock");
  EXPECT_EQ(calls[0].second, (Json{{"table", "baptisms"}, {"recordId", "r1"}}));
  // Near misses that must all count as a refusal: ok set to false, an array, a plain string, the
  // text "true" in place of the boolean, and null.
  const std::vector<Json> refusals = {Json{{"ok", false}}, Json::array({true}), Json("ok"), Json{{"ok", "true"}}, Json()};
  for (const auto &answer : refusals)
    EXPECT_FALSE(await(LockService(answering(answer)).acquireRecordLock("baptisms", "r1"))) << answer.dump();

  LogCapture log;
  // A failing back end counts as a granted lock, so an outage never stops someone from editing. A
  // well-formed refusal, as above, does return false.
  EXPECT_TRUE(await(LockService(failingWith(500)).acquireRecordLock("baptisms", "r1")));
  EXPECT_TRUE(log.contains("[LockService] acquireLock failed (degraded mode): acquireLock answered 500"));
  // Refresh and release have no result to fall back on; they log the failure and return normally,
  // so callers need no error handling around them.
  await(LockService(failingWith(500)).refreshRecordLock("baptisms", "r1"));
  await(LockService(failingWith(404)).releaseRecordLock("baptisms", "r1"));
  EXPECT_TRUE(log.contains("[LockService] refreshLock failed (degraded mode): "));
  EXPECT_TRUE(log.contains("[LockService] releaseLock failed (degraded mode): "));
}

TEST(ApplyPatchServiceTest, AnswerMustBeAnObject) {
  QList<QPair<QString, Json>> calls;
  const Json answer = {{"ok", true}, {"record", {{"id", "r1"}}}};
  // The back end's answer is handed to the caller unchanged, with its ok flag and record.
  EXPECT_EQ(await(ApplyPatchService(answering(answer, &calls)).applyPatch("baptisms", "r1", Json{{"notes", "x"}})), answer);
  EXPECT_EQ(calls[0].second, (Json{{"table", "baptisms"}, {"recordId", "r1"}, {"patch", {{"notes", "x"}}}}));
  // Unlike a lock, a patch must not look successful when it may not be, so null or an array
  // becomes an exception.
  for (const Json &bad : {Json(), Json::array({1})}) {
    try {
      await(ApplyPatchService(answering(bad)).applyPatch("baptisms", "r1", Json::object()));
      ADD_FAILURE() << "accepted " << bad.dump();
    } catch (const std::exception &e) {
      EXPECT_STREQ(e.what(), "Invalid response from applyPatch");
    }
  }
  // Errors from the function call itself pass through with their own type, so a caller can still
  // tell a refusal with 403 from a malformed answer.
  EXPECT_THROW(await(ApplyPatchService(failingWith(403)).applyPatch("baptisms", "r1", Json::object())),
               platform::backend::FunctionsError);
}

TEST(BackoffTest, DoublesFromOneToThirtySecondsUntilReset) {
  Backoff backoff;
  QList<qint64> delays;
  for (int i = 0; i < 7; ++i) delays.append(backoff.next());
  // The sixth delay would be 32 s and is held at 30 s.
  EXPECT_EQ(delays, (QList<qint64>{1000, 2000, 4000, 8000, 16000, 30000, 30000}));
  backoff.reset();
  EXPECT_EQ(backoff.next(), 1000);
}

TEST(CollabChannelTest, JoinsPrivatelyAndRelaysPresenceEvents) {
  auto gateway = std::make_shared<test::FakeGateway>();
  CollabChannelsService service(gateway);
  auto collab = service.joinRecord("baptisms", "r1");
  auto channel = gateway->last("doc:baptisms:r1");
  // Joining has already created the channel and bound its handlers under the topic
  // doc:<table>:<record id>. That is why presence can be delivered further down without a
  // subscription.
  ASSERT_TRUE(channel);
  EXPECT_TRUE(channel->options.isPrivate);
  EXPECT_TRUE(channel->options.broadcastSelf);
  EXPECT_FALSE(channel->options.broadcastAck);
  EXPECT_EQ(channel->subscribeCalls, 0);  // bound, not subscribed
  QList<Json> seen;
  auto sub = collab->presence().listen([&](const Json &e) { seen.append(e); });
  channel->deliverPresence("join", Json{{"key", "u2"}});
  channel->deliverPresence("leave", Json{{"key", "u2"}});
  channel->deliverPresence("sync", Json::object());
  ASSERT_EQ(seen.size(), 3);
  // Events are wrapped: type is the presence event's name with a presence_ prefix, and payload
  // holds the original data.
  EXPECT_EQ(seen[0]["type"], "presence_join");
  EXPECT_EQ(seen[0]["payload"]["key"], "u2");
  EXPECT_EQ(seen[1]["type"], "presence_leave");
  EXPECT_EQ(seen[2]["type"], "presence_sync");
}

TEST(CollabChannelTest, HeartbeatTracksEveryTwentySecondsAndStopsOnUnsubscribe) {
  VirtualTime time;
  auto gateway = std::make_shared<test::FakeGateway>();
  // The service is a temporary and is gone after this line, so the returned channel has to work
  // without it.
  auto collab = CollabChannelsService(gateway).joinRecord("marriages", "m1");
  auto channel = gateway->last("doc:marriages:m1");
  await(collab->subscribe());
  EXPECT_EQ(channel->subscribeCalls, 1);
  await(collab->trackPresence(Json{{"record_id", "m1"}, {"editing", true}}));
  time.advance(20000);
  QCoreApplication::processEvents();
  // The explicit track is the first entry. The second is the heartbeat at 20 s, which differs by
  // its heartbeat_at stamp.
  ASSERT_EQ(channel->tracked.size(), 2);
  EXPECT_TRUE(channel->tracked[1].contains("heartbeat_at"));
  // The stamp has no trailing Z, so it is not marked as UTC; anything reading it must allow for
  // that.
  EXPECT_FALSE(QString::fromStdString(channel->tracked[1]["heartbeat_at"].get<std::string>()).endsWith('Z'));

  await(collab->unsubscribe());
  EXPECT_EQ(channel->leaveCalls, 1);
  // Long enough for three more heartbeats, none of which may come once the channel was given up.
  time.advance(60000);
  QCoreApplication::processEvents();
  EXPECT_EQ(channel->tracked.size(), 2);
}

TEST(CollabChannelTest, FailedHeartbeatResubscribesAfterTheBackoff) {
  VirtualTime time;
  auto gateway = std::make_shared<test::FakeGateway>();
  auto collab = CollabChannelsService(gateway).joinRecord("funerals", "f1");
  auto channel = gateway->last("doc:funerals:f1");
  await(collab->subscribe());
  channel->failTrack = true;
  // The first heartbeat, at 20 s, fails. The channel is left at once, while joining again waits
  // for the back-off.
  time.advance(20000);
  QCoreApplication::processEvents();
  // Left and joined again, never let go: a removed channel cannot rejoin.
  EXPECT_EQ(channel->unsubscribeCalls, 1);
  EXPECT_EQ(channel->leaveCalls, 0);
  EXPECT_EQ(channel->subscribeCalls, 1);
  time.advance(1000);  // first back-off: 1 s
  QCoreApplication::processEvents();
  EXPECT_EQ(channel->subscribeCalls, 2);
  // The clock moves from 21 s to 40 s, where the second heartbeat fails. The heartbeat keeps its
  // own 20 s rhythm and is not restarted by the new subscription, and subscribing alone does not
  // reset the back-off, so this wait is 2 s and ends at 42 s.
  time.advance(19000);  // the next failing heartbeat waits 2 s
  QCoreApplication::processEvents();
  time.advance(1999);
  QCoreApplication::processEvents();
  EXPECT_EQ(channel->subscribeCalls, 2);
  time.advance(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(channel->subscribeCalls, 3);
  channel->failTrack = false;
  // This passes the heartbeat at 60 s. That one succeeds, and a successful heartbeat is what sets
  // the back-off to zero.
  time.advance(20000);
  QCoreApplication::processEvents();
  EXPECT_EQ(collab->backoff().attempt(), 0);
}

// ---- the forms' session over the services ---------------------------------

namespace {

// Server functions that answer after `answerAfterMs` of virtual time, and note
// when each call went out and when it was answered.
struct SlowFunctions {
  QStringList log;
  qint64 answerAfterMs = 0;
  ServerFunctionCall call() {
    return [this](QString name, Json body) -> QCoro::Task<Json> {
      // Built before the possible wait, so both log entries carry the same text: "acquireLock r1"
      // when the call goes out and "acquireLock r1 answered" when it returns.
      const QString what = name + QLatin1Char(' ') + QString::fromStdString(body["recordId"].get<std::string>());
      log << what;
      // Waits on virtual time, so an answer is held back until the test advances the clock. With 0
      // the call finishes without suspending.
      if (answerAfterMs > 0) co_await platform::system::delay(answerAfterMs);
      log << what + QStringLiteral(" answered");
      co_return Json{{"ok", true}};
    };
  }
  // Compares whole entries, so counting "refreshLock r1" leaves out the matching "answered" lines.
  int count(const QString &entry) const { return int(log.count(entry)); }
};

// Puts the real collaboration services on a fake gateway and on SlowFunctions. The function handed
// to the container points back at the functions member, so a harness must stay where it was built.
// The container is declared last and is therefore destroyed first.
struct SessionHarness {
  std::shared_ptr<test::FakeGateway> gateway = std::make_shared<test::FakeGateway>();
  SlowFunctions functions;
  std::unique_ptr<platform::state::ProviderContainer> container;
  SessionHarness() {
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        realtimeGatewayProvider.overrideWithValue(std::static_pointer_cast<RealtimeGateway>(gateway)),
        serverFunctionCallProvider.overrideWithValue(functions.call()),
        sync::supabaseProvider.overrideWithValue(std::shared_ptr<platform::backend::SupabaseClient>()),
    });
  }
  std::shared_ptr<RecordCollaboration> service() { return container->read(recordCollaborationProvider); }
};

}  // namespace

TEST(RecordCollaborationSessionTest, JoinsTracksLocksRefreshesAndGivesEverythingBack) {
  VirtualTime time;
  SessionHarness h;
  auto session = std::make_unique<RecordCollaborationSession>(h.service(), "baptisms", "r1");
  // Start takes the steps in a fixed order: join and subscribe, publish presence, then ask for the
  // lock. With the answers coming at once, all of it is done when this returns.
  await(session->start());
  auto channel = h.gateway->last("doc:baptisms:r1");
  ASSERT_TRUE(channel);
  EXPECT_TRUE(channel->options.isPrivate) << "presence stays inside the parish check";
  EXPECT_EQ(channel->subscribeCalls, 1);
  ASSERT_EQ(channel->tracked.size(), 1);
  // Comparing the text also fixes the order of the keys. The user id is null because the harness
  // supplies no Supabase client and so nobody is signed in.
  EXPECT_EQ(channel->tracked[0].dump(), R"({"user_id":null,"record_id":"r1","editing":true})");
  EXPECT_EQ(h.functions.log.join(", "), "acquireLock r1, acquireLock r1 answered");

  // Two clients on the channel, then one left.
  channel->deliverPresence("sync", Json{{"k1", Json::array()}, {"k2", Json::array()}});
  // Each key in the sync payload is one client, whatever its value holds; the empty arrays still
  // count as two editors.
  EXPECT_EQ(session->editorCount(), 2);
  channel->deliverPresence("join", Json{{"key", "k3"}});
  EXPECT_EQ(session->editorCount(), 2) << "only the whole state counts";
  channel->deliverPresence("sync", Json{{"k1", Json::array()}});
  EXPECT_EQ(session->editorCount(), 1);

  // Within 95 s fall the heartbeats at 20, 40, 60 and 80 s, plus three refreshes of the lock.
  time.advance(95000);
  QCoreApplication::processEvents();
  EXPECT_EQ(h.functions.count("refreshLock r1"), 3);
  EXPECT_EQ(channel->tracked.size(), 1 + 4) << "a heartbeat every 20 s";
  EXPECT_TRUE(channel->tracked.back().contains("heartbeat_at"));

  // Destroying the session is all a form has to do. Untracking, leaving and releasing the lock
  // follow as asynchronous calls, so the event loop must run before they can be checked.
  session.reset();  // the form closes
  QCoreApplication::processEvents();
  EXPECT_EQ(channel->untrackCalls, 1);
  EXPECT_EQ(channel->leaveCalls, 1);
  EXPECT_EQ(h.functions.count("releaseLock r1"), 1);
  const qsizetype tracks = channel->tracked.size();
  time.advance(120000);
  QCoreApplication::processEvents();
  EXPECT_EQ(h.functions.count("refreshLock r1"), 3) << "no refresh after closing";
  EXPECT_EQ(channel->tracked.size(), tracks) << "no heartbeat after closing";
}

TEST(RecordCollaborationSessionTest, LockGrantedAfterTheFormClosedIsReleasedWhenItArrives) {
  VirtualTime time;
  SessionHarness h;
  h.functions.answerAfterMs = 3000;
  auto session = std::make_unique<RecordCollaborationSession>(h.service(), "funerals", "f1", false);
  // Start runs at once up to the lock request and then waits there. The task is kept instead of
  // awaited, because awaiting it would leave no chance to close the form in between.
  auto starting = std::make_shared<QCoro::Task<>>(session->start());
  ASSERT_EQ(h.functions.log.join(", "), "acquireLock f1");
  session->end();  // closed while the lock request is on its way
  QCoreApplication::processEvents();
  // The grant arrives now and the release goes out in reply to it. That call takes 3000 ms too,
  // hence the second advance before four log entries are expected.
  time.advance(3000);
  QCoreApplication::processEvents();
  time.advance(3000);
  QCoreApplication::processEvents();
  // The release goes out after the grant, so the back end keeps no lock.
  ASSERT_EQ(h.functions.log.size(), 4) << h.functions.log.join(", ").toStdString();
  EXPECT_EQ(h.functions.log.mid(0, 3).join(", "), "acquireLock f1, acquireLock f1 answered, releaseLock f1");
  // A late grant must not start the refresh timer, or a closed form would keep renewing its lock.
  time.advance(60000);
  QCoreApplication::processEvents();
  EXPECT_EQ(h.functions.count("refreshLock f1"), 0);
}

namespace {
// A channel whose join answers only when the test says so.
class GatedChannel : public RecordPresenceChannel {
 public:
  QStringList calls;
  bool open = false;
  QCoro::Task<> subscribe() override {
    // The join is logged twice, when it is asked for and when it completes, so a test can place
    // other calls in between. While waiting it looks at open every 10 ms of virtual time; setting
    // the flag has no effect until the clock moves.
    calls << "subscribe";
    while (!open) co_await platform::system::delay(10);
    calls << "subscribed";
  }
  QCoro::Task<> trackPresence(Json) override {
    calls << "track";
    co_return;
  }
  QCoro::Task<> untrackPresence() override {
    calls << "untrack";
    co_return;
  }
  QCoro::Task<> unsubscribe() override {
    calls << "leave";
    co_return;
  }
  // Both streams come from one controller that is never fed here, so a session can listen but
  // receives nothing.
  platform::state::Stream<Json> presence() const override { return streams_.stream(); }
  platform::state::Stream<Json> events() const override { return streams_.stream(); }
  platform::state::StreamController<Json> streams_;
};

// Hands out the same gated channel for each record and grants locks immediately, noting the lock
// calls in order. Nothing but the join can hold a session up.
class GatedCollaboration : public RecordCollaboration {
 public:
  std::shared_ptr<GatedChannel> channel = std::make_shared<GatedChannel>();
  QStringList locks;
  std::shared_ptr<RecordPresenceChannel> joinRecord(QString, QString) override { return channel; }
  QCoro::Task<bool> acquireRecordLock(QString, QString id) override {
    locks << "acquire " + id;
    co_return true;
  }
  QCoro::Task<> refreshRecordLock(QString, QString id) override {
    locks << "refresh " + id;
    co_return;
  }
  QCoro::Task<> releaseRecordLock(QString, QString id) override {
    locks << "release " + id;
    co_return;
  }
  QCoro::Task<Json> applyPatch(QString, QString, Json) override { co_return Json::object(); }
  QString currentUserId() const override { return {}; }
};
}  // namespace

TEST(RecordCollaborationSessionTest, FormClosedWhileJoiningLeavesTheChannelOnceTheJoinAnswers) {
  VirtualTime time;
  auto service = std::make_shared<GatedCollaboration>();
  auto session = std::make_unique<RecordCollaborationSession>(service, "marriages", "m1", false);
  auto starting = std::make_shared<QCoro::Task<>>(session->start());
  // Start is now stuck in the join: presence has not been published and no lock has been
  // requested.
  EXPECT_EQ(service->channel->calls.join(", "), "subscribe");
  session.reset();
  QCoreApplication::processEvents();
  // Closing releases the lock straight away, even though none was asked for yet. Leaving the
  // channel has to wait for the join.
  EXPECT_EQ(service->locks.join(", "), "release m1");
  service->channel->open = true;
  // One polling interval lets the join finish. The rest of start() then runs after the session
  // object is destroyed, so whatever it needs, including the note that the form has closed, must
  // not live in that object alone.
  time.advance(10);
  QCoreApplication::processEvents();
  EXPECT_EQ(service->channel->calls.join(", "), "subscribe, subscribed, untrack, leave")
      << "no presence published for a closed form";
  time.advance(60000);
  QCoreApplication::processEvents();
  EXPECT_EQ(service->locks.join(", "), "release m1") << "no lock asked for, none refreshed";
}
