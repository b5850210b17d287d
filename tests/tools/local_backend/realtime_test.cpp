/*
 * Drives the local back end's realtime endpoint through live WebSockets, while the changes it
 * should report are mostly made over REST or by other sockets. Each Socket connects in its
 * constructor, joins a topic with a user's token and queues incoming text messages. next() pulls
 * out the first queued message with a given event name, whatever its topic, so earlier messages
 * must be consumed before a later wait or a check for silence means anything. Checks for silence
 * wait 200 or 300 ms rather than the default 3000.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <QWebSocket>

#include "raw_http.h"
#include "realtime_socket.h"
#include "support/test_support.h"

namespace sarvel::test {
namespace {

class Realtime : public ::testing::Test {
 protected:
  // The back end is shared by the tests, so its data is reset first; this is what lets several
  // tests insert the same ids, such as b1 and m1.
  void SetUp() override { LocalBackend::shared().resetData(); }
};

TEST_F(Realtime, TableChangesReachOnlySubscribersWhoMayReadTheRow) {
  const QString alice = userWithParish(QStringLiteral("ra@example.org"), QStringLiteral("pa"));
  // Two users with one parish each: the sockets below send the same topic and config, so only the
  // token can explain a difference in what they receive.
  const QString bob = userWithParish(QStringLiteral("rb@example.org"), QStringLiteral("pb"));
  const Json config = Json{{"broadcast", {{"self", false}, {"ack", false}}}, {"presence", {{"key", ""}}},
                           {"postgres_changes", Json::array({Json{{"event", "*"}, {"schema", "public"}, {"table", "baptisms"}}})}};
  Socket a, b;
  a.join(QStringLiteral("realtime:realtime_baptisms"), config, alice);
  b.join(QStringLiteral("realtime:realtime_baptisms"), config, bob);

  RawHttp http(alice);
  ASSERT_EQ(http.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pa"}, {"baptized_first_name", "Jan"}}).status, 201);
  auto change = a.next(QStringLiteral("postgres_changes"));
  ASSERT_TRUE(change);
  // A reference into the message held by change. It may be used only until change is assigned
  // again below.
  const Json &data = (*change)["payload"]["data"];
  EXPECT_EQ(data["type"], "INSERT");
  EXPECT_EQ(data["table"], "baptisms");
  EXPECT_EQ(data["record"]["baptized_first_name"], "Jan");
  EXPECT_FALSE((*change)["payload"]["ids"].empty());

  // Setting is_deleted is an ordinary column update, so subscribers see UPDATE and not DELETE.
  ASSERT_EQ(http.send("PATCH", QStringLiteral("/rest/v1/baptisms?id=eq.b1"), R"({"is_deleted":true})").status, 204);
  change = a.next(QStringLiteral("postgres_changes"));
  ASSERT_TRUE(change);
  EXPECT_EQ((*change)["payload"]["data"]["type"], "UPDATE");
  EXPECT_EQ((*change)["payload"]["data"]["record"]["is_deleted"], true);

  // A failed write emits nothing; bob saw none of alice's rows.
  EXPECT_EQ(http.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b2"}, {"parish_id", "pb"}}).status, 403);
  // The INSERT and the UPDATE were already taken from a's queue, so another change here could only
  // come from the refused write.
  EXPECT_FALSE(a.next(QStringLiteral("postgres_changes"), 300));
  // Nothing was taken from b's queue since its join, so this one check covers both of alice's
  // earlier writes as well.
  EXPECT_FALSE(b.next(QStringLiteral("postgres_changes"), 300));
}

TEST_F(Realtime, FiltersNarrowTheChanges) {
  const QString token = userWithParish(QStringLiteral("rf@example.org"), QStringLiteral("pa"));
  // With both parishes granted, the user may write both masses, and the filter alone decides which
  // is reported. Row [0] is the right user only while the test has created just one.
  LocalBackend::shared().grantParish(
      QString::fromStdString(LocalBackend::shared().sql(QStringLiteral("SELECT id::text AS id FROM auth.users"))[0]["id"].get<std::string>()),
      QStringLiteral("pz"));
  Socket s;
  s.join(QStringLiteral("realtime:filtered"),
         Json{{"postgres_changes", Json::array({Json{{"event", "INSERT"}, {"schema", "public"}, {"table", "masses"}, {"filter", "parish_id=eq.pz"}}})}},
         token);
  RawHttp http(token);
  ASSERT_EQ(http.post(QStringLiteral("/rest/v1/masses"), Json{{"id", "m1"}, {"parish_id", "pa"}}).status, 201);
  ASSERT_EQ(http.post(QStringLiteral("/rest/v1/masses"), Json{{"id", "m2"}, {"parish_id", "pz"}}).status, 201);
  // The pa row was written first. Getting m2 as the first change shows m1 was skipped, and the
  // wait below shows it does not arrive late.
  auto change = s.next(QStringLiteral("postgres_changes"));
  ASSERT_TRUE(change);
  EXPECT_EQ((*change)["payload"]["data"]["record"]["id"], "m2");
  EXPECT_FALSE(s.next(QStringLiteral("postgres_changes"), 300));
}

TEST_F(Realtime, BroadcastGoesToTheOthersAndToSelfWhenAsked) {
  const QString token = userWithParish(QStringLiteral("rc@example.org"), QStringLiteral("pa"));
  Socket a, b;
  const QString topic = QStringLiteral("realtime:parish_pa_sync_broadcast");
  a.join(topic, Json{{"broadcast", {{"self", true}, {"ack", true}}}}, token);
  b.join(topic, Json{{"broadcast", {{"self", false}}}}, token);
  b.send(topic, QStringLiteral("broadcast"), Json{{"type", "broadcast"}, {"event", "data_updated"}, {"payload", {{"table", "baptisms"}}}});
  auto got = a.next(QStringLiteral("broadcast"));
  ASSERT_TRUE(got);
  EXPECT_EQ((*got)["payload"]["event"], "data_updated");
  EXPECT_EQ((*got)["payload"]["payload"]["table"], "baptisms");
  // Must run before a's ping below, which b does receive.
  EXPECT_FALSE(b.next(QStringLiteral("broadcast"), 300));
  // a joined with self true, so its own ping comes back to it as well as going to b.
  a.send(topic, QStringLiteral("broadcast"), Json{{"type", "broadcast"}, {"event", "ping"}, {"payload", Json::object()}});
  EXPECT_TRUE(a.next(QStringLiteral("broadcast")));
  EXPECT_TRUE(b.next(QStringLiteral("broadcast")));
}

TEST_F(Realtime, PresenceStateAndDiffs) {
  const QString token = userWithParish(QStringLiteral("rp@example.org"), QStringLiteral("pa"));
  ASSERT_EQ(RawHttp(token).post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pa"}}).status, 201);
  const QString topic = QStringLiteral("realtime:doc:baptisms:b1");
  Socket a;
  a.join(topic, Json{{"broadcast", {{"self", true}}}, {"presence", {{"key", ""}}}}, token);
  // Takes the state sent on joining off the queue before anything is tracked.
  ASSERT_TRUE(a.next(QStringLiteral("presence_state")));
  a.send(topic, QStringLiteral("presence"), Json{{"type", "presence"}, {"event", "track"}, {"payload", {{"record_id", "b1"}, {"editing", true}}}});
  auto diff = a.next(QStringLiteral("presence_diff"));
  ASSERT_TRUE(diff);
  ASSERT_EQ((*diff)["payload"]["joins"].size(), 1u);

  // Held by pointer so that the client can be destroyed in the middle of the test.
  auto b = std::make_unique<Socket>();
  b->join(topic, Json{{"presence", {{"key", ""}}}}, token);
  auto state = b->next(QStringLiteral("presence_state"));
  ASSERT_TRUE(state);
  // b has joined but not tracked yet, so the one entry is a's. Its key is not known here, hence
  // begin() below.
  ASSERT_EQ((*state)["payload"].size(), 1u);
  EXPECT_EQ((*state)["payload"].begin().value()["metas"][0]["editing"], true);
  b->send(topic, QStringLiteral("presence"), Json{{"type", "presence"}, {"event", "track"}, {"payload", {{"editing", true}}}});
  // a's own join diff was consumed above, so this one reports b.
  diff = a.next(QStringLiteral("presence_diff"));
  ASSERT_TRUE(diff);
  EXPECT_EQ((*diff)["payload"]["joins"].size(), 1u);
  // A client that goes away leaves.
  b.reset();
  // Destroying the Socket sends no leave message on the channel; the server has to derive the
  // leave from the closed connection.
  diff = a.next(QStringLiteral("presence_diff"));
  ASSERT_TRUE(diff);
  EXPECT_EQ((*diff)["payload"]["leaves"].size(), 1u);
}

// As on the service: a deletion cannot be matched against a filter, so a
// filtered subscription gets none, and an unfiltered one gets the key only.
TEST_F(Realtime, DeletionsCarryTheKeyAndSkipFilteredSubscriptions) {
  const QString token = userWithParish(QStringLiteral("rd@example.org"), QStringLiteral("pa"));
  // Separate sockets, because next() does not tell topics apart and one queue would mix the two
  // subscriptions.
  Socket filtered, plain;
  filtered.join(QStringLiteral("realtime:filtered"),
                Json{{"postgres_changes", Json::array({Json{{"event", "*"}, {"schema", "public"}, {"table", "masses"},
                                                            {"filter", "parish_id=eq.pa"}}})}},
                token);
  plain.join(QStringLiteral("realtime:plain"),
             Json{{"postgres_changes", Json::array({Json{{"event", "*"}, {"schema", "public"}, {"table", "masses"}}})}}, token);
  RawHttp http(token);
  ASSERT_EQ(http.post(QStringLiteral("/rest/v1/masses"), Json{{"id", "m1"}, {"parish_id", "pa"}}).status, 201);
  ASSERT_TRUE(filtered.next(QStringLiteral("postgres_changes")));
  ASSERT_TRUE(plain.next(QStringLiteral("postgres_changes")));
  ASSERT_EQ(http.send("PATCH", QStringLiteral("/rest/v1/masses?id=eq.m1"), R"({"notes":"n"})").status, 204);
  auto update = plain.next(QStringLiteral("postgres_changes"));
  ASSERT_TRUE(update);
  // The update's old record holds the key alone too, not the previous notes.
  EXPECT_EQ((*update)["payload"]["data"]["old_record"], Json({{"id", "m1"}}));
  // Takes the update off the filtered queue; left there, it would be mistaken for a deletion in
  // the last check.
  ASSERT_TRUE(filtered.next(QStringLiteral("postgres_changes")));

  ASSERT_EQ(http.send("DELETE", QStringLiteral("/rest/v1/masses?id=eq.m1")).status, 204);
  auto removed = plain.next(QStringLiteral("postgres_changes"));
  ASSERT_TRUE(removed);
  EXPECT_EQ((*removed)["payload"]["data"]["type"], "DELETE");
  EXPECT_EQ((*removed)["payload"]["data"]["old_record"], Json({{"id", "m1"}}));
  EXPECT_FALSE(filtered.next(QStringLiteral("postgres_changes"), 300));
}

// Only the tables of the realtime publication report changes.
TEST_F(Realtime, TablesOutsideThePublicationNeverFire) {
  const QString token = userWithParish(QStringLiteral("rx@example.org"), QStringLiteral("pa"));
  Socket s;
  // join() requires status ok, so subscribing to such a table is accepted and simply stays silent.
  s.join(QStringLiteral("realtime:secrets"),
         Json{{"postgres_changes", Json::array({Json{{"event", "*"}, {"schema", "public"}, {"table", "two_factor_auth"}}})}},
         token);
  const Json user = LocalBackend::shared().sql(QStringLiteral("SELECT id::text AS id FROM auth.users"));
  RawHttp http(token);
  // The write has to succeed, or the silence below would prove nothing.
  ASSERT_EQ(http.post(QStringLiteral("/rest/v1/two_factor_auth"), Json{{"user_id", user[0]["id"]}}).status, 201);
  EXPECT_FALSE(s.next(QStringLiteral("postgres_changes"), 300));
}

TEST_F(Realtime, ProtocolTwoUsesArraysAndBinaryBroadcasts) {
  const QString token = userWithParish(QStringLiteral("r2@example.org"), QStringLiteral("pa"));
  const QString topic = QStringLiteral("realtime:parish_pa_sync_broadcast");
  Socket v2(true), v1;
  v2.join(topic, Json{{"broadcast", {{"self", false}, {"ack", true}}}, {"presence", {{"key", ""}, {"enabled", false}}}}, token);
  v1.join(topic, Json{{"broadcast", {{"self", false}}}, {"presence", {{"key", ""}}}}, token);
  // presence.enabled false: no presence state for that channel.
  EXPECT_TRUE(v1.next(QStringLiteral("presence_state")));
  EXPECT_FALSE(v2.next(QStringLiteral("presence_state"), 200));

  // A user broadcast push of 2.0.0: kind 3, sizes of join_ref, ref, topic,
  // event and metadata, the encoding (1: JSON), the texts, the payload.
  const QByteArray joinRef = "1", ref = "9", t = topic.toUtf8(), event = "data_updated", payload = R"({"table":"baptisms"})";
  // The join was the socket's first message and so went out with join_ref "1", which the frame
  // repeats. Here the seven header bytes are 3, 1, 1, 33, 12, 0, 1; the topic starts at offset 9
  // and the whole frame is 74 bytes. Each size has one byte, so no text may exceed 255 bytes.
  QByteArray frame;
  frame.append(char(3)).append(char(joinRef.size())).append(char(ref.size())).append(char(t.size()))
      .append(char(event.size())).append(char(0)).append(char(1));
  // The texts follow without separators, in the order of their sizes. The metadata size is 0, so
  // the payload comes straight after the event.
  frame.append(joinRef).append(ref).append(t).append(event).append(payload);
  v2.sendBinary(frame);
  // join() already consumed its own reply, so this is the acknowledgement asked for by ack true,
  // tied to the frame by ref 9.
  auto ack = v2.next(QStringLiteral("phx_reply"));
  ASSERT_TRUE(ack);
  EXPECT_EQ((*ack)["ref"], "9");
  auto got = v1.next(QStringLiteral("broadcast"));
  ASSERT_TRUE(got);
  EXPECT_EQ((*got)["payload"]["event"], "data_updated");
  EXPECT_EQ((*got)["payload"]["payload"]["table"], "baptisms");

  // To a 2.0.0 client a broadcast is a binary frame of kind 4.
  v1.send(topic, QStringLiteral("broadcast"), Json{{"type", "broadcast"}, {"event", "ping"}, {"payload", {{"n", 1}}}});
  // Binary frames are collected in their own vector, which next() does not search.
  ASSERT_TRUE(processEventsUntil([&] { return !v2.binary.empty(); }));
  const QByteArray in = v2.binary.front();
  ASSERT_GE(in.size(), 5);
  EXPECT_EQ(in[0], char(4));
  // Read as unsigned, since a plain char may be signed and turn sizes above 127 negative.
  const int topicSize = uchar(in[1]), eventSize = uchar(in[2]), metaSize = uchar(in[3]);
  EXPECT_EQ(in.mid(5, topicSize), t);
  EXPECT_EQ(in.mid(5 + topicSize, eventSize), "ping");
  // The payload is what remains after the metadata. With a 33-byte topic and the 4-byte "ping", it
  // starts at 42 plus the metadata size.
  EXPECT_EQ(json::parse(in.mid(5 + topicSize + eventSize + metaSize)), Json({{"n", 1}}));
}

TEST_F(Realtime, HeartbeatsAreAnsweredAndBadTokensRefused) {
  Socket s;
  s.send(QStringLiteral("phoenix"), QStringLiteral("heartbeat"), Json::object());
  auto reply = s.next(QStringLiteral("phx_reply"));
  ASSERT_TRUE(reply);
  EXPECT_EQ((*reply)["topic"], "phoenix");
  // Sent by hand because join() asserts status ok. The heartbeat's reply is already off the queue,
  // so the next phx_reply belongs to this join.
  s.send(QStringLiteral("realtime:x"), QStringLiteral("phx_join"), Json{{"config", Json::object()}, {"access_token", "not-a-token"}});
  reply = s.next(QStringLiteral("phx_reply"));
  ASSERT_TRUE(reply);
  EXPECT_EQ((*reply)["payload"]["status"], "error");
}

}  // namespace
}  // namespace sarvel::test
