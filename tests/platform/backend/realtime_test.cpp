// Realtime between clients of the local back end: table changes of a
// committed write (only to members of the row's parish), broadcast to the
// other members of a channel, presence state and diff.

#include "client_fixture.h"

using namespace sarvel;
using namespace sarvel::platform::backend;
using sarvel::test::await;
using sarvel::test::processEventsUntil;

namespace {

// Signed-in clients join channels whose handlers append what arrives to local lists, and the tests
// judge those lists. Messages are handled while the event loop runs, so each check of an arrival
// follows an await or processEventsUntil. Silence is checked by running the loop for a fixed time
// with a condition that is never true. Handlers are registered before the channel is subscribed,
// and both sides must have joined before one of them acts.
class RealtimeTest : public sarvel::test::BackendClientTest {};

}  // namespace

TEST_F(RealtimeTest, TableChangesReachMembersOfTheParishOnly) {
  makeParish("p1");
  makeParish("p2");
  auto a = member("anna", "p1");
  auto b = member("bartek", "p1");
  auto c = member("celina", "p2");
  QList<Json> seenByB, seenByC;
  RealtimeChannel *chB = b.client->channel("realtime_priests");
  // The table filter has to be set before subscribing because the join carries it to the server;
  // that is why an unknown table shows up as a subscription error in the next test.
  chB->onPostgresChanges("*", "public", "priests", [&](const Json &p) { seenByB.append(p); });
  RealtimeChannel *chC = c.client->channel("realtime_priests");
  chC->onPostgresChanges("*", "public", "priests", [&](const Json &p) { seenByC.append(p); });
  QList<RealtimeSubscribeStatus> statuses;
  chB->subscribe([&](RealtimeSubscribeStatus s, const QString &) { statuses.append(s); });
  await(chC->subscribeAsync());
  // The callback form of subscribe returns without waiting, so the join of this channel is awaited
  // here. The write below must come after both joins, or its change could be missed.
  ASSERT_TRUE(processEventsUntil([&] { return chB->state() == RealtimeChannel::State::Joined; }));
  EXPECT_EQ(statuses, QList<RealtimeSubscribeStatus>{RealtimeSubscribeStatus::Subscribed});

  await(a.client->from("priests").upsert(Json::array({Json{{"id", "r1"}, {"parish_id", "p1"}, {"last_name", "Nowak"}}})).execute());
  ASSERT_TRUE(processEventsUntil([&] { return !seenByB.isEmpty(); }));
  EXPECT_EQ(seenByB[0]["eventType"], "INSERT") << seenByB[0].dump();
  EXPECT_EQ(seenByB[0]["table"], "priests");
  EXPECT_EQ(seenByB[0]["new"]["last_name"], "Nowak");

  await(a.client->from("priests").update(Json{{"last_name", "Nowakowski"}}).eq("id", "r1").execute());
  // The list still holds the insert at index 0, so the update is there once the size reaches 2.
  ASSERT_TRUE(processEventsUntil([&] { return seenByB.size() >= 2; }));
  EXPECT_EQ(seenByB[1]["eventType"], "UPDATE");
  EXPECT_EQ(seenByB[1]["new"]["last_name"], "Nowakowski");
  // The member of the other parish heard nothing meanwhile.
  processEventsUntil([] { return false; }, 200);
  EXPECT_TRUE(seenByC.isEmpty());

  await(b.client->realtime().removeChannel(chB));
  await(a.client->from("priests").update(Json{{"last_name", "X"}}).eq("id", "r1").execute());
  processEventsUntil([] { return false; }, 200);
  // The two entries are the insert and the first update; the write made after the channel was
  // removed adds none.
  EXPECT_EQ(seenByB.size(), 2);
}

TEST_F(RealtimeTest, UnknownTableIsRefusedWithAReason) {
  auto a = member("anna", QString());
  RealtimeChannel *ch = a.client->channel("realtime_nothing");
  ch->onPostgresChanges("*", "public", "no_such_table", [](const Json &) {});
  QString error;
  // Only the error status is recorded, and its text doubles as the signal that ends the wait
  // below.
  ch->subscribe([&](RealtimeSubscribeStatus s, const QString &e) {
    if (s == RealtimeSubscribeStatus::ChannelError) error = e;
  });
  ASSERT_TRUE(processEventsUntil([&] { return !error.isEmpty(); }));
  EXPECT_TRUE(error.toLower().contains("does not exist")) << error.toStdString();
  await(a.client->realtime().removeChannel(ch));
}

TEST_F(RealtimeTest, BroadcastGoesToTheOtherMembers) {
  // The parish's channels admit its members only.
  makeParish("p1");
  // The row belongs to p1 and must exist before the channel named after it, "doc:baptisms:b1", is
  // joined further down.
  backend().sql(QStringLiteral("INSERT INTO public.baptisms (id, parish_id) VALUES ('b1', 'p1')"));
  auto a = member("anna", "p1");
  auto b = member("bartek", "p1");
  QList<Json> atA, atB;
  RealtimeChannel *chA = a.client->channel("parish_p1_sync_broadcast");
  chA->onBroadcast("data_updated", [&](const Json &p) { atA.append(p); });
  RealtimeChannel *chB = b.client->channel("parish_p1_sync_broadcast");
  chB->onBroadcast("data_updated", [&](const Json &p) { atB.append(p); });
  await(chA->subscribeAsync());
  await(chB->subscribeAsync());

  await(chA->sendBroadcast("data_updated", Json{{"table", "baptisms"}, {"records_count", 3}}));
  ASSERT_TRUE(processEventsUntil([&] { return !atB.isEmpty(); }));
  // The fields of the payload lie beside "type" and "event" at the top level, not under a nested
  // key.
  EXPECT_EQ(atB[0]["type"], "broadcast");
  EXPECT_EQ(atB[0]["event"], "data_updated");
  EXPECT_EQ(atB[0]["table"], "baptisms");
  EXPECT_EQ(atB[0]["records_count"], 3);
  // The message has already reached the other member, so an echo to the sender would have to show
  // up within this extra time.
  processEventsUntil([] { return false; }, 150);
  EXPECT_TRUE(atA.isEmpty());  // no echo without "self"

  // With "self" the sender hears its own message too.
  RealtimeChannelOptions self;
  self.broadcastSelf = true;
  RealtimeChannel *echo = a.client->channel("doc:baptisms:b1", self);
  QList<Json> echoed;
  echo->onBroadcast("ping", [&](const Json &p) { echoed.append(p); });
  await(echo->subscribeAsync());
  await(echo->sendBroadcast("ping", Json{{"n", 1}}));
  ASSERT_TRUE(processEventsUntil([&] { return !echoed.isEmpty(); }));

  await(chB->unsubscribe());
  // The await is inside the macro, so the test holds whether the error is thrown by the call or by
  // the task it returns.
  EXPECT_THROW(await(chB->sendBroadcast("data_updated", Json::object())), RealtimeError);
}

TEST_F(RealtimeTest, PresenceStateAndDiffBetweenTwoClients) {
  makeParish("p1");
  backend().sql(QStringLiteral("INSERT INTO public.baptisms (id, parish_id) VALUES ('b1', 'p1')"));
  auto a = member("anna", "p1");
  auto b = member("bartek", "p1");
  RealtimeChannelOptions options;
  options.broadcastSelf = true;
  RealtimeChannel *chA = a.client->channel("doc:baptisms:b1", options);
  RealtimeChannel *chB = b.client->channel("doc:baptisms:b1", options);
  QList<Json> joinsAtA, leavesAtA;
  chA->onPresence("join", [&](const Json &e) { joinsAtA.append(e); });
  chA->onPresence("leave", [&](const Json &e) { leavesAtA.append(e); });
  await(chA->subscribeAsync());
  // The first client is tracked before the second joins, so the second can know of it only from
  // the state sent to newcomers.
  await(chA->track(Json{{"record_id", "b1"}, {"editing", true}}));
  await(chB->subscribeAsync());
  // The newcomer learns who is there already.
  ASSERT_TRUE(processEventsUntil([&] { return chB->presenceState().size() == 1; }));
  await(chB->track(Json{{"record_id", "b1"}, {"editing", true}, {"user_id", b.userId.toStdString()}}));
  // Joins of other presences may be in the list as well, and the first client tracks no user_id.
  // The search therefore goes through all entries and uses a default value for the missing key.
  ASSERT_TRUE(processEventsUntil([&] {
    for (const auto &j : joinsAtA)
      for (const auto &p : j["newPresences"])
        if (p.value("user_id", Json()) == b.userId.toStdString()) return true;
    return false;
  }));
  ASSERT_TRUE(processEventsUntil([&] { return chA->presenceState().size() == 2; }));
  ASSERT_TRUE(processEventsUntil([&] { return chB->presenceState().size() == 2; }));

  // Untracking ends the presence but not the membership of the channel, so the leave seen by the
  // first client comes from this call alone and its count drops from 2 to 1.
  await(chB->untrack());
  ASSERT_TRUE(processEventsUntil([&] { return !leavesAtA.isEmpty(); }));
  EXPECT_EQ(chA->presenceState().size(), 1u);
  await(a.client->realtime().removeAllChannels());
  await(b.client->realtime().removeAllChannels());
}
