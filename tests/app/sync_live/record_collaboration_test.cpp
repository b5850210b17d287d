// Locks that never block editing, the patch answer check, the presence
// channel's heartbeat and back-off.

#include <gtest/gtest.h>

#include "features/data_sync/application/record_collaboration.h"
#include "support/test_support.h"
#include "sync_live_fakes.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::LogCapture;
using sarvel::test::VirtualTime;

namespace {
ServerFunctionCall answering(Json answer, QList<QPair<QString, Json>> *calls = nullptr) {
  return [answer, calls](QString name, Json body) -> QCoro::Task<Json> {
    if (calls) calls->append({name, body});
    co_return Json(answer);
  };
}
ServerFunctionCall failingWith(int status) {
  return [status](QString name, Json) -> QCoro::Task<Json> {
    throw platform::backend::FunctionsError(name + QStringLiteral(" answered %1").arg(status), status, Json());
    co_return Json();
  };
}
}  // namespace

TEST(LockServiceTest, OnlyAnObjectWithOkTrueGrantsAndFailuresCountAsGranted) {
  QList<QPair<QString, Json>> calls;
  EXPECT_TRUE(await(LockService(answering(Json{{"ok", true}}, &calls)).acquireRecordLock("baptisms", "r1")));
  EXPECT_EQ(calls[0].first, "acquireLock");
  EXPECT_EQ(calls[0].second, (Json{{"table", "baptisms"}, {"recordId", "r1"}}));
  const std::vector<Json> refusals = {Json{{"ok", false}}, Json::array({true}), Json("ok"), Json{{"ok", "true"}}, Json()};
  for (const auto &answer : refusals)
    EXPECT_FALSE(await(LockService(answering(answer)).acquireRecordLock("baptisms", "r1"))) << answer.dump();

  LogCapture log;
  EXPECT_TRUE(await(LockService(failingWith(500)).acquireRecordLock("baptisms", "r1")));
  EXPECT_TRUE(log.contains("[LockService] acquireLock failed (degraded mode): acquireLock answered 500"));
  await(LockService(failingWith(500)).refreshRecordLock("baptisms", "r1"));
  await(LockService(failingWith(404)).releaseRecordLock("baptisms", "r1"));
  EXPECT_TRUE(log.contains("[LockService] refreshLock failed (degraded mode): "));
  EXPECT_TRUE(log.contains("[LockService] releaseLock failed (degraded mode): "));
}

TEST(ApplyPatchServiceTest, AnswerMustBeAnObject) {
  QList<QPair<QString, Json>> calls;
  const Json answer = {{"ok", true}, {"record", {{"id", "r1"}}}};
  EXPECT_EQ(await(ApplyPatchService(answering(answer, &calls)).applyPatch("baptisms", "r1", Json{{"notes", "x"}})), answer);
  EXPECT_EQ(calls[0].second, (Json{{"table", "baptisms"}, {"recordId", "r1"}, {"patch", {{"notes", "x"}}}}));
  for (const Json &bad : {Json(), Json::array({1})}) {
    try {
      await(ApplyPatchService(answering(bad)).applyPatch("baptisms", "r1", Json::object()));
      ADD_FAILURE() << "accepted " << bad.dump();
    } catch (const std::exception &e) {
      EXPECT_STREQ(e.what(), "Invalid response from applyPatch");
    }
  }
  EXPECT_THROW(await(ApplyPatchService(failingWith(403)).applyPatch("baptisms", "r1", Json::object())),
               platform::backend::FunctionsError);
}

TEST(BackoffTest, DoublesFromOneToThirtySecondsUntilReset) {
  Backoff backoff;
  QList<qint64> delays;
  for (int i = 0; i < 7; ++i) delays.append(backoff.next());
  EXPECT_EQ(delays, (QList<qint64>{1000, 2000, 4000, 8000, 16000, 30000, 30000}));
  backoff.reset();
  EXPECT_EQ(backoff.next(), 1000);
}

TEST(CollabChannelTest, JoinsPrivatelyAndRelaysPresenceEvents) {
  auto gateway = std::make_shared<test::FakeGateway>();
  CollabChannelsService service(gateway);
  auto collab = service.joinRecord("baptisms", "r1");
  auto channel = gateway->last("doc:baptisms:r1");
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
  EXPECT_EQ(seen[0]["type"], "presence_join");
  EXPECT_EQ(seen[0]["payload"]["key"], "u2");
  EXPECT_EQ(seen[1]["type"], "presence_leave");
  EXPECT_EQ(seen[2]["type"], "presence_sync");
}

TEST(CollabChannelTest, HeartbeatTracksEveryTwentySecondsAndStopsOnUnsubscribe) {
  VirtualTime time;
  auto gateway = std::make_shared<test::FakeGateway>();
  auto collab = CollabChannelsService(gateway).joinRecord("marriages", "m1");
  auto channel = gateway->last("doc:marriages:m1");
  await(collab->subscribe());
  EXPECT_EQ(channel->subscribeCalls, 1);
  await(collab->trackPresence(Json{{"record_id", "m1"}, {"editing", true}}));
  time.advance(20000);
  QCoreApplication::processEvents();
  ASSERT_EQ(channel->tracked.size(), 2);
  EXPECT_TRUE(channel->tracked[1].contains("heartbeat_at"));
  EXPECT_FALSE(QString::fromStdString(channel->tracked[1]["heartbeat_at"].get<std::string>()).endsWith('Z'));

  await(collab->unsubscribe());
  EXPECT_EQ(channel->leaveCalls, 1);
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
  time.advance(20000);
  QCoreApplication::processEvents();
  EXPECT_EQ(channel->leaveCalls, 1);
  EXPECT_EQ(channel->subscribeCalls, 1);
  time.advance(1000);  // first back-off: 1 s
  QCoreApplication::processEvents();
  EXPECT_EQ(channel->subscribeCalls, 2);
  time.advance(19000);  // the next failing heartbeat waits 2 s
  QCoreApplication::processEvents();
  time.advance(1999);
  QCoreApplication::processEvents();
  EXPECT_EQ(channel->subscribeCalls, 2);
  time.advance(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(channel->subscribeCalls, 3);
  channel->failTrack = false;
  time.advance(20000);
  QCoreApplication::processEvents();
  EXPECT_EQ(collab->backoff().attempt(), 0);
}
