// Waits of a realtime channel for the server: replies read together settle a
// waiting push once, and a lost connection ends the wait at once.

#include "client_fixture.h"

using namespace sarvel;
using namespace sarvel::platform::backend;
using sarvel::test::await;

namespace {

class RealtimeChannelWaitTest : public sarvel::test::BackendClientTest {
 protected:
  static Json realtimeWaitReply() { return Json{{"status", "ok"}, {"response", Json::object()}}; }
};

}  // namespace

TEST_F(RealtimeChannelWaitTest, RepliesOfOtherPushesReadTogetherLeaveTheLeaveWaitingForItsOwn) {
  makeParish("p1");
  auto a = member("anna", "p1");
  RealtimeChannel *ch = a.client->channel("realtime_priests");
  ch->onPostgresChanges("*", "public", "priests", [](const Json &) {});
  await(ch->subscribeAsync());
  ASSERT_EQ(ch->state(), RealtimeChannel::State::Joined);

  // The leave goes out; before the event loop runs again, two replies of
  // other pushes (a join's late answer among them) come from one read.
  auto leaving = ch->unsubscribe();
  ch->handleMessage("phx_reply", realtimeWaitReply(), "stale-1");
  ch->handleMessage("phx_reply", realtimeWaitReply(), "stale-2");
  EXPECT_EQ(ch->state(), RealtimeChannel::State::Leaving) << "other pushes' replies do not end the leave";
  await(std::move(leaving), 10000);
  EXPECT_EQ(ch->state(), RealtimeChannel::State::Closed);
}

TEST_F(RealtimeChannelWaitTest, APushWaitingWhenTheConnectionIsLostFailsAtOnce) {
  makeParish("p1");
  auto a = member("anna", "p1");
  RealtimeChannel *ch = a.client->channel("realtime_presence_wait");
  await(ch->subscribeAsync());
  auto tracking = ch->track(Json{{"user", "anna"}});
  ch->connectionLost();
  QString failure;
  bool timedOut = false;
  try {
    await(std::move(tracking), 5000);
  } catch (const TimeoutError &) {
    timedOut = true;
  } catch (const RealtimeError &e) {
    failure = QString::fromUtf8(e.what());
  }
  EXPECT_FALSE(timedOut) << "no wait for the push's time limit";
  EXPECT_EQ(failure, QStringLiteral("realtime connection lost: presence"));
}
