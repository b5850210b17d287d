/*
 * Drives the shared backend through its REST, auth, storage, function and realtime endpoints and
 * checks that requests beyond a caller's rights, malformed input and excessive load are refused
 * while ordinary use goes on. Tokens from userWithParish or signIn go into a RawHttp for requests
 * or a Socket for channels. LocalBackend::sql confirms what was stored and also sets up states
 * that the endpoints refuse or that would take hours to reach, such as an old session. Data is
 * reset before each test and faults are cleared after it. Steps within a test build on each other,
 * so their order counts.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpSocket>

#include "raw_http.h"
#include "realtime_socket.h"

namespace sarvel::test {
namespace {

// Gives the id as text, cast in SQL, because userWithParish returns only a token. The account must
// exist already: the first row is taken without a check.
QString securityUserId(const QString &email) {
  return QString::fromStdString(LocalBackend::shared()
                                    .sql(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = '%1'").arg(email))[0]["id"]
                                    .get<std::string>());
}

// The server still answers: a crash or a hang shows here.
bool securityServerAlive() { return RawHttp().get(QStringLiteral("/api/health")).status == 200; }

class Security : public ::testing::Test {
 protected:
  void SetUp() override { LocalBackend::shared().resetData(); }
  // Also lifts the sign-in throttle. GoogleTest calls TearDown even after a failed ASSERT, so a
  // test that stops half-way does not leave the next one throttled.
  void TearDown() override { LocalBackend::shared().clearFaults(); }
};

// Both users belong to pv, so membership is the same and the permission level alone separates
// them.
TEST_F(Security, AViewerReadsButWritesNothing) {
  RawHttp owner(userWithParish(QStringLiteral("o@example.org"), QStringLiteral("pv")));
  ASSERT_EQ(owner.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pv"}}).status, 201);
  const QString viewerToken = userWithParish(QStringLiteral("v@example.org"), QStringLiteral("pv"));
  // Comes after userWithParish, because it needs the id of an account that exists, and sets this
  // user's level in pv to viewer.
  LocalBackend::shared().grantParish(securityUserId(QStringLiteral("v@example.org")), QStringLiteral("pv"), QStringLiteral("viewer"));
  RawHttp viewer(viewerToken);
  EXPECT_EQ(viewer.get(QStringLiteral("/rest/v1/baptisms?id=eq.b1")).json().size(), 1u);
  EXPECT_EQ(viewer.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b2"}, {"parish_id", "pv"}}).status, 403);
  // The statuses of these two are left open, since a change that finds no writable row may still
  // answer as a success. The stored row decides: it must still be there, with notes still null.
  viewer.send("PATCH", QStringLiteral("/rest/v1/baptisms?id=eq.b1"), R"({"notes":"x"})");
  viewer.send("DELETE", QStringLiteral("/rest/v1/baptisms?id=eq.b1"));
  const Json row = LocalBackend::shared().sql(QStringLiteral("SELECT notes FROM baptisms WHERE id = 'b1'"));
  ASSERT_EQ(row.size(), 1u);
  EXPECT_TRUE(row[0]["notes"].is_null());
  EXPECT_EQ(viewer.post(QStringLiteral("/rest/v1/parish_configurations"), Json{{"id", "pv"}, {"name", "X"}}).status, 403);
}

// The parish id of a new account can be computed from its user id, so another user could know it
// before the parish exists. Knowing it must not be enough to create that parish, and the refused
// tries must not stand in the way of its real user.
TEST_F(Security, OwnershipComesOnlyFromTheServersGrantToTheCreator) {
  auto &backend = LocalBackend::shared();
  // Has an account but no parish yet, the state in which the derived id is still unused.
  const QString victimId = backend.createUser(QStringLiteral("victim@example.org"), QStringLiteral("secret-pass"));
  RawHttp attacker(userWithParish(QStringLiteral("att@example.org"), QStringLiteral("pz")));
  const QString derived = QString::fromStdString(
      backend.sql(QStringLiteral("SELECT public.derived_parish_id('%1') AS id").arg(victimId))[0]["id"].get<std::string>());
  // The same identifier the application derives for a new account.
  EXPECT_EQ(derived.size(), 36);
  // A UUID written out has 36 characters, with hyphens at 8, 13, 18 and 23. Index 14 starts the
  // third group and holds the version, so '5' marks an id computed from a name and not a random
  // one.
  EXPECT_EQ(derived[14], QLatin1Char('5'));
  // No parish has this id yet, so the refusal cannot come from an existing owner; it has to come
  // from whose id it is.
  EXPECT_EQ(attacker.post(QStringLiteral("/rest/v1/parishes"), Json{{"id", derived.toStdString()}, {"name", "Moja Parafia"}}).status, 403);
  EXPECT_EQ(attacker.post(QStringLiteral("/rest/v1/parish_configurations"), Json{{"id", derived.toStdString()}}).status, 403);
  // Rows naming someone else as their user.
  EXPECT_EQ(attacker.post(QStringLiteral("/rest/v1/parishes"), Json{{"id", "pz2"}, {"user_id", victimId.toStdString()}}).status, 403);
  // pz is the caller's own parish, so the row is found and the change of user_id is what gets
  // refused.
  EXPECT_EQ(attacker.send("PATCH", QStringLiteral("/rest/v1/parishes?id=eq.pz"),
                          json::dumpUtf8(Json{{"user_id", victimId.toStdString()}})).status, 403);
  // The refused requests must not have set off the automatic grant either, or the caller would
  // hold rights in a parish that is yet to be created.
  EXPECT_TRUE(backend.sql(QStringLiteral("SELECT 1 FROM user_parish_permissions WHERE parish_id = '%1'").arg(derived)).empty());

  // The victim creates their own parish and owns it.
  const Json session = signIn(QStringLiteral("victim@example.org"), QStringLiteral("secret-pass"));
  RawHttp victim(QString::fromStdString(session["access_token"].get<std::string>()));
  // The same id that got 403 above is accepted from the user it was derived from.
  ASSERT_EQ(victim.post(QStringLiteral("/rest/v1/parishes"), Json{{"id", derived.toStdString()}, {"user_id", victimId.toStdString()}}).status, 201);
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT user_id FROM user_parish_permissions WHERE parish_id = '%1'").arg(derived))[0]["user_id"],
            victimId.toStdString());
}

// Each helper turns a record's id into its parish, which would tell an outsider where the record
// belongs. A member gets ph, a signed-in user of another parish gets null, and a caller without a
// session gets 401.
TEST_F(Security, ParishLookupHelpersAnswerOnlyMembers) {
  RawHttp alice(userWithParish(QStringLiteral("ha@example.org"), QStringLiteral("ph")));
  ASSERT_EQ(alice.post(QStringLiteral("/rest/v1/families"), Json{{"id", "f1"}, {"parish_id", "ph"}}).status, 201);
  ASSERT_EQ(alice.post(QStringLiteral("/rest/v1/fundraising_campaigns"), Json{{"id", "c1"}, {"parish_id", "ph"}}).status, 201);
  RawHttp bob(userWithParish(QStringLiteral("hb@example.org"), QStringLiteral("pi")));
  // The keys of args are the parameter names of the database function, and the object is posted as
  // the body of the call.
  struct Probe {
    const char *function;
    Json args;
  };
  const std::vector<Probe> probes = {{"family_parish", {{"p_family_id", "f1"}}},
                                     {"campaign_parish", {{"p_campaign_id", "c1"}}},
                                     {"existing_parish", {{"p_table", "families"}, {"p_id", "f1"}}}};
  for (const auto &p : probes) {
    const QString path = QStringLiteral("/rest/v1/rpc/") + QLatin1String(p.function);
    EXPECT_EQ(alice.post(path, p.args).json(), "ph") << p.function;
    EXPECT_TRUE(bob.post(path, p.args).json().is_null()) << p.function;
    EXPECT_EQ(RawHttp().post(path, p.args).status, 401) << p.function;
  }
}

TEST_F(Security, TheClaimCheckAnswersSignedInUsersOnly) {
  RawHttp owner(userWithParish(QStringLiteral("cl@example.org"), QStringLiteral("pc")));
  ASSERT_EQ(owner.post(QStringLiteral("/rest/v1/parish_configurations"),
                       Json{{"id", "pc"}, {"name", "Św. Jakuba"}, {"address_city", "Toruń"}}).status,
            201);
  const QString rpc = QStringLiteral("/rest/v1/rpc/check_parish_claim_status");
  const Json ask{{"p_name", "Św. Jakuba"}, {"p_city", "Toruń"}, {"p_directory_id", ""}};
  const RawReply anon = RawHttp().post(rpc, ask);
  // Any error from 401 up will do. What counts is that the body gives away neither the parish's
  // name nor the time of the claim, which the next two checks look for.
  EXPECT_GE(anon.status, 401) << anon.body.toStdString();
  EXPECT_FALSE(anon.body.contains("Jakuba"));
  EXPECT_FALSE(anon.body.contains("claimed_at"));
  // The parish set-up asks it signed in, for another parish and for one's own.
  RawHttp other(userWithParish(QStringLiteral("cl2@example.org"), QStringLiteral("pd")));
  // The same question is answered according to the session: a user of pd learns that the parish is
  // claimed, its owner that it is their own.
  EXPECT_EQ(other.post(rpc, ask).json()["is_claimed"], true);
  EXPECT_EQ(owner.post(rpc, ask).json()["is_own_parish"], true);
}

// A member row holds both a parish_id and a family_id, and the two could disagree. A stored family
// must lie in the member's parish; an unknown family or none at all is let through.
TEST_F(Security, AFamilyMemberStaysInItsFamilysParish) {
  auto &backend = LocalBackend::shared();
  RawHttp alice(userWithParish(QStringLiteral("fa@example.org"), QStringLiteral("pa")));
  RawHttp bob(userWithParish(QStringLiteral("fb@example.org"), QStringLiteral("pb")));
  ASSERT_EQ(alice.post(QStringLiteral("/rest/v1/families"), Json{{"id", "f1"}, {"parish_id", "pa"}}).status, 201);
  ASSERT_EQ(bob.post(QStringLiteral("/rest/v1/families"), Json{{"id", "f2"}, {"parish_id", "pb"}}).status, 201);
  struct Case {
    const char *id;
    // Json and not a string, so that m4 can send a real null.
    Json familyId;
    bool taken;
  };
  // m1 names f1, which is alice's, and is refused although its parish_id is bob's own. m2 names
  // his family f2. m3 passes with an id that no family has yet, so a member may arrive before its
  // family.
  const Case cases[] = {{"m1", "f1", false}, {"m2", "f2", true}, {"m3", "not-stored-yet", true}, {"m4", nullptr, true}};
  for (const auto &c : cases)
    EXPECT_EQ(bob.post(QStringLiteral("/rest/v1/family_members"), Json{{"id", c.id}, {"parish_id", "pb"}, {"family_id", c.familyId}}).status,
              c.taken ? 201 : 403)
        << c.id;
  // Moving a member into another parish's family is refused too.
  bob.send("PATCH", QStringLiteral("/rest/v1/family_members?id=eq.m2"), R"({"family_id":"f1"})");
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT family_id FROM family_members WHERE id = 'm2'"))[0]["family_id"], "f2");
  // Covers m1 as well: neither the refused insert nor the refused move left a member in f1. It has
  // to run before m5 is placed there below.
  EXPECT_TRUE(backend.sql(QStringLiteral("SELECT 1 FROM family_members WHERE family_id = 'f1'")).empty());
  // A row attached to a foreign family before this rule can still be put right.
  backend.sql(QStringLiteral("INSERT INTO family_members (id, parish_id, family_id) VALUES ('m5', 'pb', 'f1')"));
  // The row is judged by the family it moves to, f2, which is bob's. If the old family counted
  // too, a row like m5 could never be corrected by its parish.
  EXPECT_LT(bob.send("PATCH", QStringLiteral("/rest/v1/family_members?id=eq.m5"), R"({"family_id":"f2"})").status, 300);
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT family_id FROM family_members WHERE id = 'm5'"))[0]["family_id"], "f2");
}

// The request names a table and a record but no parish, so the server has to find the parish
// through b1 before it can judge membership.
TEST_F(Security, LocksCheckMembershipBoundTheirTimeAndNameNoHolder) {
  auto &backend = LocalBackend::shared();
  RawHttp alice(userWithParish(QStringLiteral("la@example.org"), QStringLiteral("pl")));
  ASSERT_EQ(alice.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pl"}}).status, 201);
  RawHttp stranger(userWithParish(QStringLiteral("ls@example.org"), QStringLiteral("pm")));
  const Json lock = Json{{"table", "baptisms"}, {"recordId", "b1"}};
  // This refusal arrives as ok false in the body, hence no check of the status. The next line
  // makes sure that no lock was stored all the same.
  EXPECT_EQ(stranger.post(QStringLiteral("/functions/v1/acquireLock"), lock).json()["ok"], false);
  EXPECT_TRUE(backend.sql(QStringLiteral("SELECT 1 FROM record_locks")).empty());
  // Follows the stranger's try, so a lock left behind by it would show here as a refusal.
  EXPECT_EQ(alice.post(QStringLiteral("/functions/v1/acquireLock"), lock).json()["ok"], true);
  // A colleague sees the record locked, not by whom.
  const QString colleagueToken = userWithParish(QStringLiteral("lc@example.org"), QStringLiteral("pl"));
  // The colleague is in pl too, so the refusal is due to the lock and not to membership.
  const RawReply held = RawHttp(colleagueToken).post(QStringLiteral("/functions/v1/acquireLock"), lock);
  EXPECT_EQ(held.json()["ok"], false);
  // Searches the whole body for alice's id, so it would be found under any key or inside a
  // message.
  EXPECT_FALSE(held.body.contains(securityUserId(QStringLiteral("la@example.org")).toUtf8()));
  // Durations outside one second to ten minutes are refused.
  for (const int ttl : {0, -5, 601, 315360000})
    EXPECT_EQ(alice.post(QStringLiteral("/rest/v1/rpc/acquire_lock"),
                         Json{{"p_table", "baptisms"}, {"p_record_id", "b1"}, {"p_ttl_seconds", ttl}}).status, 400) << ttl;
  // The upper bound is included: 600 passes where 601 was refused. Alice already holds the lock on
  // b1, so this also shows that a holder may take it again.
  EXPECT_EQ(alice.post(QStringLiteral("/rest/v1/rpc/acquire_lock"),
                       Json{{"p_table", "baptisms"}, {"p_record_id", "b1"}, {"p_ttl_seconds", 600}}).json()["ok"], true);
}

// A topic leads to its parish in one of two ways: the name contains it, as in
// parish_pa_sync_broadcast, or it names a record, as in doc:baptisms:b1, whose stored row lies in
// pa.
TEST_F(Security, ParishChannelsAdmitOnlyMembers) {
  const QString alice = userWithParish(QStringLiteral("ca@example.org"), QStringLiteral("pa"));
  const QString bob = userWithParish(QStringLiteral("cb@example.org"), QStringLiteral("pb"));
  // The doc topic reaches a parish only through this row, so it has to be stored before the joins.
  ASSERT_EQ(RawHttp(alice).post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pa"}}).status, 201);
  const Json config = Json{{"broadcast", {{"self", true}}}, {"presence", {{"key", ""}}}, {"private", true}};
  struct Case {
    const char *topic;
    QString token;
    bool admitted;
  };
  // Alice joins both topics of her parish; bob and a caller without a token fail on the same two.
  // The last pair shows that a private topic leading to no parish, by an unknown table or an
  // unknown pattern, stays closed even to a signed-in user.
  const std::vector<Case> cases = {
      {"realtime:parish_pa_sync_broadcast", alice, true}, {"realtime:parish_pa_sync_broadcast", bob, false},
      {"realtime:parish_pa_sync_broadcast", {}, false},   {"realtime:doc:baptisms:b1", alice, true},
      {"realtime:doc:baptisms:b1", bob, false},           {"realtime:doc:baptisms:b1", {}, false},
      {"realtime:doc:no_such_table:b1", alice, false},    {"realtime:anything_private", alice, false}};
  for (const auto &c : cases) {
    // A new socket for each case, so that no token or channel of the case before can affect the
    // answer.
    Socket socket;
    const auto reply = socket.tryJoin(QString::fromLatin1(c.topic), config, c.token);
    // A refusal is still a reply, with another status than ok. No reply at all is a separate
    // failure and must be caught before the dereference.
    ASSERT_TRUE(reply) << c.topic;
    EXPECT_EQ((*reply)["payload"]["status"] == "ok", c.admitted) << c.topic << " " << reply->dump();
  }
  // A member who swaps in another user's token leaves the parish's channel.
  Socket swapped;
  swapped.join(QStringLiteral("realtime:parish_pa_sync_broadcast"), config, alice);
  // A token sent on a joined channel takes the place of the one used to join, and membership is
  // judged again. Bob is not in pa, so the server closes the channel.
  swapped.send(QStringLiteral("realtime:parish_pa_sync_broadcast"), QStringLiteral("access_token"),
               Json{{"access_token", bob.toStdString()}});
  EXPECT_TRUE(swapped.next(QStringLiteral("phx_close")));
  // Without the private flag the parish's channels are not open either.
  Socket anon;
  EXPECT_EQ((*anon.tryJoin(QStringLiteral("realtime:parish_pa_sync_broadcast"), Json{{"broadcast", {{"self", true}}}}, {}))["payload"]["status"],
            "error");
}

TEST_F(Security, TheConfigurationChannelIsPrivateToItsParish) {
  const QString alice = userWithParish(QStringLiteral("cfa@example.org"), QStringLiteral("pa"));
  const QString bob = userWithParish(QStringLiteral("cfb@example.org"), QStringLiteral("pb"));
  const QString topic = QStringLiteral("realtime:parish_pa_config_changes");
  const Json changes = Json{{"private", true},
                            {"postgres_changes", Json::array({Json{{"event", "*"}, {"schema", "public"}, {"table", "parish_configurations"}}})}};
  // Once as a user of another parish and once with an empty token, that is, without a session.
  for (const QString &token : {bob, QString()}) {
    Socket stranger;
    EXPECT_EQ((*stranger.tryJoin(topic, changes, token))["payload"]["status"], "error");
    // Not by leaving the private flag out either.
    EXPECT_EQ((*stranger.tryJoin(topic, Json{{"broadcast", {{"self", true}}}}, token))["payload"]["status"], "error");
  }
  // Both members join before the POST, as a change goes to channels that are open at that time.
  // office subscribes to row changes; desk does not and serves as the receiver of broadcasts.
  Socket office;
  office.join(topic, changes, alice);
  Socket desk;
  desk.join(topic, Json{{"private", true}}, alice);
  ASSERT_EQ(RawHttp(alice).post(QStringLiteral("/rest/v1/parish_configurations"), Json{{"id", "pa"}, {"name", "Parafia"}}).status, 201);
  const auto change = office.next(QStringLiteral("postgres_changes"));
  ASSERT_TRUE(change);
  EXPECT_EQ((*change)["payload"]["data"]["record"]["id"], "pa");
  // Members broadcast to each other.
  office.send(topic, QStringLiteral("broadcast"), Json{{"event", "note"}, {"payload", {{"n", 1}}}});
  // Looked for on desk, because what matters is delivery to a member other than the sender.
  EXPECT_TRUE(desk.next(QStringLiteral("broadcast")));

  // The rules are the policies on realtime.messages: without the write rule
  // a member still reads the channel but no longer writes to it.
  auto &backend = LocalBackend::shared();
  backend.sql(QStringLiteral("DROP POLICY sarvel_parish_channels_write ON realtime.messages"));
  // Puts the policy back when the test body is left, even by a failed ASSERT. The database is
  // shared, so later tests would otherwise find members unable to write to their channels. They
  // then run under the text given here, which must therefore stay in step with the real policy.
  struct Restore {
    ~Restore() {
      LocalBackend::shared().sql(QStringLiteral(
          "CREATE POLICY sarvel_parish_channels_write ON realtime.messages FOR INSERT TO authenticated "
          "WITH CHECK (public.may_join_channel(realtime.topic()))"));
    }
  } restore;
  Socket reader;
  // The join still succeeds, because the policy for reading is untouched. Only the sending below
  // is expected to fail.
  reader.join(topic, Json{{"private", true}}, alice);
  reader.send(topic, QStringLiteral("broadcast"), Json{{"event", "note"}, {"payload", {{"n", 2}}}});
  const auto refused = reader.next(QStringLiteral("phx_reply"));
  ASSERT_TRUE(refused);
  EXPECT_EQ((*refused)["payload"]["status"], "error");
  // desk is still joined to the topic, so silence for 300 ms shows that the refused message was
  // not passed on.
  EXPECT_FALSE(desk.next(QStringLiteral("broadcast"), 300));
  // Nothing of the checks stays in the table.
  EXPECT_TRUE(backend.sql(QStringLiteral("SELECT 1 FROM realtime.messages")).empty());
}

// Goes through the columns by which a row from bob can reach into alice's parish: the id of an
// existing row, parish_id and campaign_id.
TEST_F(Security, CrossParishWritesThroughSideDoorsAreRefused) {
  auto &backend = LocalBackend::shared();
  RawHttp alice(userWithParish(QStringLiteral("sa@example.org"), QStringLiteral("pa")));
  ASSERT_EQ(alice.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pa"}}).status, 201);
  ASSERT_EQ(alice.post(QStringLiteral("/rest/v1/fundraising_campaigns"), Json{{"id", "c1"}, {"parish_id", "pa"}}).status, 201);
  RawHttp bob(userWithParish(QStringLiteral("sb@example.org"), QStringLiteral("pb")));
  ASSERT_EQ(bob.post(QStringLiteral("/rest/v1/fundraising_campaigns"), Json{{"id", "c2"}, {"parish_id", "pb"}}).status, 201);

  // An upsert that ignores duplicates answers a foreign id like a refused insert.
  const QList<QPair<QByteArray, QByteArray>> ignore = {{"Prefer", "resolution=ignore-duplicates,return=representation"}};
  // b1 is alice's, and bob cannot see it: 403. His own b9 is inserted with 201, and when it is
  // sent again it is skipped, so the representation lists no row.
  EXPECT_EQ(bob.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pb"}}, ignore).status, 403);
  EXPECT_EQ(bob.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b9"}, {"parish_id", "pb"}}, ignore).status, 201);
  EXPECT_EQ(bob.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b9"}, {"parish_id", "pb"}}, ignore).json(), Json::array());

  struct Write {
    const char *table;
    Json row;
  };
  // m1, d1 and g1 give bob's own parish but hang on alice's campaign c1, so a check of parish_id
  // alone would let them in. d2 gives no parish at all. The device token is the reverse case:
  // bob's user id with alice's parish.
  const std::vector<Write> refused = {
      {"user_device_tokens", {{"user_id", securityUserId(QStringLiteral("sb@example.org")).toStdString()}, {"parish_id", "pa"}, {"device_token", "t"}}},
      {"campaign_milestones", {{"id", "m1"}, {"campaign_id", "c1"}, {"parish_id", "pb"}}},
      {"donor_wall_entries", {{"id", "d1"}, {"campaign_id", "c1"}, {"parish_id", "pb"}}},
      {"donor_wall_entries", {{"id", "d2"}, {"campaign_id", "c1"}}},
      {"donations", {{"id", "g1"}, {"campaign_id", "c1"}, {"parish_id", "pb"}}}};
  for (const auto &w : refused)
    EXPECT_EQ(bob.post(QStringLiteral("/rest/v1/") + QLatin1String(w.table), w.row).status, 403) << w.table << w.row.dump();
  // The same rows in one's own parish and campaign pass, except the donor wall, which the server alone writes.
  EXPECT_EQ(bob.post(QStringLiteral("/rest/v1/campaign_milestones"), Json{{"id", "m3"}, {"campaign_id", "c2"}, {"parish_id", "pb"}}).status, 201);
  EXPECT_EQ(bob.post(QStringLiteral("/rest/v1/donor_wall_entries"), Json{{"id", "d3"}, {"campaign_id", "c2"}, {"parish_id", "pb"}}).status, 403);
  EXPECT_EQ(bob.post(QStringLiteral("/rest/v1/user_device_tokens"),
                     Json{{"user_id", securityUserId(QStringLiteral("sb@example.org")).toStdString()}, {"parish_id", "pb"}, {"device_token", "t"}})
                .status,
            201);

  // The directory: readable, except the registrants' e-mails.
  backend.sql(QStringLiteral("INSERT INTO parishes_directory (id, name, registered_user_email) VALUES ('d1', 'Parafia', 'ks@example.org')"));
  EXPECT_EQ(bob.get(QStringLiteral("/rest/v1/parishes_directory?select=id,name")).json().size(), 1u);
  // The limit is on the column: the same row was readable by id and name just above, but asking
  // for this field refuses the whole request. The body is searched too, as an error message could
  // quote the value.
  const RawReply emails = bob.get(QStringLiteral("/rest/v1/parishes_directory?select=registered_user_email"));
  EXPECT_EQ(emails.status, 403);
  EXPECT_FALSE(emails.body.contains("ks@example.org"));
}

// Fields of the wrong type, where an object, a string or a whole number is expected, must end
// neither the connection nor the server.
TEST_F(Security, BadMessagesAndFieldsOfTheWrongTypeGetAnswers) {
  const QString token = userWithParish(QStringLiteral("bm@example.org"), QStringLiteral("pa"));
  Socket socket;
  // This topic belongs to no parish and is joined without the private flag. Two of the messages
  // below need a joined channel in order to get as far as their bad payload.
  socket.join(QStringLiteral("realtime:plain"), Json::object(), token);
  for (const char *text : {R"({"topic":"realtime:plain","event":"broadcast","payload":5,"ref":"1"})",
                           R"({"topic":"realtime:x","event":"phx_join","payload":{"config":5},"ref":"2"})",
                           R"({"topic":"realtime:y","event":"phx_join","payload":{"config":{"broadcast":{"self":"yes"},"presence":7,"postgres_changes":[5]}},"ref":"3"})",
                           R"({"topic":5,"event":["x"],"payload":"p","ref":{}})",
                           R"({"topic":"realtime:plain","event":"presence","payload":{"event":"track","payload":3},"ref":"4"})",
                           R"({"topic":"phoenix","event":"access_token","payload":{"access_token":5},"ref":"5"})"})
    socket.sendRaw(QString::fromLatin1(text));
  // Valid JSON, but 100000 arrays deep: code that recurses once per level, in parsing or in
  // freeing the value, could run out of stack.
  socket.sendRaw(QStringLiteral("[").repeated(100000) + QStringLiteral("]").repeated(100000));
  // A well-formed message after the bad ones. The test then waits up to five seconds for a message
  // on the topic phoenix and checks that the socket is still connected.
  socket.send(QStringLiteral("phoenix"), QStringLiteral("heartbeat"), Json::object());
  EXPECT_TRUE(processEventsUntil([&] {
    for (const auto &m : socket.messages)
      if (m.value("topic", "") == "phoenix") return true;
    return false;
  }, 5000));
  EXPECT_TRUE(socket.connected());

  RawHttp http(token);
  // The object must exist, so that the 400s below are about the body and not about a missing file.
  ASSERT_EQ(http.send("POST", QStringLiteral("/storage/v1/object/parish-assets/logos/pa/a.png"), "x").status, 200);
  // Text, a fraction, null, a body that is no object, and a number beyond any integer type. None
  // may be converted into some lifetime; in C++ casting a double such as 1e300 to an integer is
  // undefined.
  for (const char *body : {R"({"expiresIn":"abc"})", R"({"expiresIn":1.5})", R"({"expiresIn":null})", R"([1])", R"({"expiresIn":1e300})"})
    EXPECT_EQ(http.send("POST", QStringLiteral("/storage/v1/object/sign/parish-assets/logos/pa/a.png"), body).status, 400) << body;
  EXPECT_TRUE(securityServerAlive());
}

// Depth is tried in four places: inside a sign-up field, as a whole REST body, in an embedding
// select and in a filter tree.
TEST_F(Security, DeepNestingIsRefusedQuickly) {
  const QString token = userWithParish(QStringLiteral("dn@example.org"), QStringLiteral("pa"));
  QElapsedTimer clock;
  clock.start();
  // The brackets balance, so the text is valid JSON and the refusal of the sign-up cannot be put
  // down to a syntax error.
  const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
  EXPECT_EQ(RawHttp().send("POST", QStringLiteral("/auth/v1/signup"),
                           "{\"email\":\"d@example.org\",\"password\":\"Secret-pass-1\",\"data\":" + deep + "}").status, 400);
  RawHttp http(token);
  EXPECT_EQ(http.send("POST", QStringLiteral("/rest/v1/baptisms"), deep).status, 400);
  QString select = QStringLiteral("id");
  // Each turn wraps the text so far: id becomes id,baptisms(id), then
  // id,baptisms(id,baptisms(id)), up to 200 levels.
  for (int i = 0; i < 200; ++i) select = QStringLiteral("id,baptisms(%1)").arg(select);
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/baptisms?select=") + select).status, 400);
  QString tree = QStringLiteral("id.eq.1");
  // Grows in the same way: id.eq.1 becomes or(id.eq.1,id.eq.2), then
  // or(or(id.eq.1,id.eq.2),id.eq.2), up to 400 levels.
  for (int i = 0; i < 400; ++i) tree = QStringLiteral("or(%1,id.eq.2)").arg(tree);
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/baptisms?or=(") + tree + QStringLiteral(")")).status, 400);
  // The clock has run since before the first request, so the three seconds are for all four
  // together.
  EXPECT_LT(clock.elapsed(), 3000);
  EXPECT_TRUE(securityServerAlive());
}

// Uses bare sockets because neither request is ever completed: the first sends 4 of the 64 MB it
// announces, the second leaves out the closing chunk. The server has to answer without waiting for
// the end.
TEST_F(Security, AnOversizedBodyIsRefusedWhileOthersAreServed) {
  const QString token = userWithParish(QStringLiteral("ob@example.org"), QStringLiteral("pa"));
  // A raw socket announces 64 MB and sends the first megabytes.
  QTcpSocket big;
  QUrl url(LocalBackend::shared().url());
  big.connectToHost(url.host(), quint16(url.port()));
  ASSERT_TRUE(big.waitForConnected(3000));
  // 67108864 is 64 * 1024 * 1024. The blank line ends the headers, and what follows counts as
  // body.
  big.write("POST /rest/v1/baptisms HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\napikey: " +
            LocalBackend::shared().anonKey().toLatin1() + "\r\nContent-Length: 67108864\r\n\r\n");
  big.write(QByteArray(4 * 1024 * 1024, ' '));
  QElapsedTimer clock;
  clock.start();
  // Sent while the upload is unfinished. A server that served one request at a time and waited for
  // the large body would miss the two seconds.
  EXPECT_EQ(RawHttp(token).get(QStringLiteral("/rest/v1/baptisms")).status, 200);
  EXPECT_LT(clock.elapsed(), 2000);
  QByteArray answer;
  // Ends at the blank line after the reply's headers or when the connection closes, since the
  // server may hang up right after answering. The readAll after the wait collects bytes that came
  // in together with the close.
  processEventsUntil([&] {
    answer += big.readAll();
    return answer.contains("\r\n\r\n") || big.state() != QAbstractSocket::ConnectedState;
  }, 5000);
  answer += big.readAll();
  EXPECT_TRUE(answer.startsWith("HTTP/1.1 413")) << answer.left(80).toStdString();
  // A body that grows past the limit without announcing its size.
  QTcpSocket chunked;
  chunked.connectToHost(url.host(), quint16(url.port()));
  ASSERT_TRUE(chunked.waitForConnected(3000));
  chunked.write("POST /rest/v1/baptisms HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\napikey: " +
                LocalBackend::shared().anonKey().toLatin1() + "\r\n\r\n");
  // A chunk is its length in hexadecimal, a line break, the data and another line break. 1024 *
  // 1024 is written as 100000, and twelve chunks make 12 MB.
  const QByteArray chunk = QByteArray::number(1024 * 1024, 16) + "\r\n" + QByteArray(1024 * 1024, ' ') + "\r\n";
  for (int i = 0; i < 12; ++i) chunked.write(chunk);
  QByteArray refusal;
  processEventsUntil([&] {
    refusal += chunked.readAll();
    return refusal.contains("\r\n\r\n");
  }, 10000);
  EXPECT_TRUE(refusal.startsWith("HTTP/1.1 413")) << refusal.left(80).toStdString();
  EXPECT_TRUE(securityServerAlive());
}

// Both characters can change the meaning of a value between layers: NUL ends a C string, and a
// carriage return may be taken for the end of a header line.
TEST_F(Security, NulInFiltersAndControlCharactersInStoredTypes) {
  auto &backend = LocalBackend::shared();
  RawHttp http(userWithParish(QStringLiteral("nu@example.org"), QStringLiteral("pa")));
  ASSERT_EQ(http.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "ab"}, {"parish_id", "pa"}}).status, 201);
  // "a" followed by NUL would match "a" if the value were cut.
  ASSERT_EQ(http.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "a"}, {"parish_id", "pa"}}).status, 201);
  // %00 decodes to a NUL between a and b. Both a and ab are stored, so cutting at the NUL would
  // find the one and dropping it would find the other; an error rules out both.
  const RawReply r = http.get(QStringLiteral("/rest/v1/baptisms?id=eq.a%00b"));
  EXPECT_EQ(r.status, 400);
  EXPECT_FALSE(r.json().is_array());

  EXPECT_EQ(http.send("POST", QStringLiteral("/storage/v1/object/parish-assets/logos/pa/t.png"), "x",
                      {{"Content-Type", "image/png\rSet-Cookie: a=b"}}).status, 400);
  // A type already stored with a line break never reaches a header.
  ASSERT_EQ(http.send("POST", QStringLiteral("/storage/v1/object/parish-assets/logos/pa/u.png"), "x", {{"Content-Type", "image/png"}}).status, 200);
  // Written straight into the metadata, since the upload above refuses such a type. The doubled
  // backslash reaches PostgreSQL as \r inside an E string, which makes it one carriage return.
  backend.sql(QStringLiteral("UPDATE storage.objects SET metadata = jsonb_set(metadata, '{mimetype}', to_jsonb(E'image/png\\rX-Evil: 1'::text)) "
                             "WHERE name = 'logos/pa/u.png'"));
  const RawReply download = http.get(QStringLiteral("/storage/v1/object/parish-assets/logos/pa/u.png"));
  // The file is still served: a bad stored type affects the header, not the download.
  EXPECT_EQ(download.status, 200);
  EXPECT_TRUE(download.header("X-Evil").isEmpty());
  EXPECT_FALSE(download.header("Content-Type").contains('\r'));
}

// The flooder listens to baptisms, the very table the writer inserts into, but the two have
// different parishes. The writes must succeed, and none of them may be reported to the flooder.
TEST_F(Security, ManySubscriptionsLeaveAnotherParishsWritesUnaffected) {
  const QString flooder = userWithParish(QStringLiteral("fl@example.org"), QStringLiteral("pf"));
  RawHttp writer(userWithParish(QStringLiteral("wr@example.org"), QStringLiteral("pw")));
  // The pointers keep each Socket at one address while the vector grows. The sockets live to the
  // end of the test, where their messages are read.
  std::vector<std::unique_ptr<Socket>> sockets;
  int joined = 0;
  for (int s = 0; s < 3; ++s) {
    sockets.push_back(std::make_unique<Socket>());
    for (int i = 0; i < 100; ++i) {
      // The names run from flood_0_0 to flood_2_99 and never repeat, so each join opens a channel
      // of its own: 3 * 100 = 300.
      const auto reply = sockets.back()->tryJoin(
          QStringLiteral("realtime:flood_%1_%2").arg(s).arg(i),
          Json{{"postgres_changes", Json::array({Json{{"event", "*"}, {"schema", "public"}, {"table", "baptisms"}}})}}, flooder);
      if (reply && (*reply)["payload"]["status"] == "ok") ++joined;
    }
  }
  EXPECT_EQ(joined, 300);
  // A socket holds at most a hundred channels.
  const auto extra = sockets.back()->tryJoin(QStringLiteral("realtime:one_more"), Json::object(), flooder);
  // The last socket already holds flood_2_0 to flood_2_99, so this would be its channel number
  // 101.
  ASSERT_TRUE(extra);
  EXPECT_EQ((*extra)["payload"]["status"], "error");
  // How long the writes take beside the flood is bench/backend's realtime_flood bench.
  Json rows = Json::array();
  for (int i = 0; i < 20; ++i) rows.push_back(Json{{"id", "w" + std::to_string(i)}, {"parish_id", "pw"}});
  // One request for each row, so twenty separate changes are made while all 300 subscriptions are
  // open.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(writer.post(QStringLiteral("/rest/v1/baptisms"), rows[size_t(i)]).status, 201);
  // The subscriptions name the whole table without a filter. The rows lie in pw, where the flooder
  // has no grant, so keeping the events back is up to the server.
  for (auto &s : sockets)
    for (const auto &m : s->messages) EXPECT_NE(m.value("event", ""), "postgres_changes");
}

// Two limits are told apart: one on failures for a single account, the other on attempts from one
// address over many accounts.
TEST_F(Security, SignInIsThrottledPerAccountAndPerAddress) {
  auto &backend = LocalBackend::shared();
  // Both accounts have the same password, so a difference between them below comes from their
  // earlier attempts.
  backend.createUser(QStringLiteral("th@example.org"), QStringLiteral("Right-pass-1"));
  backend.createUser(QStringLiteral("other@example.org"), QStringLiteral("Right-pass-1"));
  RawHttp http;
  const auto attempt = [&](const char *email, const char *password) {
    return http.post(QStringLiteral("/auth/v1/token?grant_type=password"), Json{{"email", email}, {"password", password}});
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(attempt("th@example.org", "wrong").status, 400);
  // Five wrong passwords are answered as plain failures; this sixth try is the first to be
  // throttled.
  RawReply r = attempt("th@example.org", "wrong");
  EXPECT_EQ(r.status, 429);
  EXPECT_EQ(r.json()["error_code"], "over_request_rate_limit");
  // The right password does not get through while throttled; another account does.
  EXPECT_EQ(attempt("th@example.org", "Right-pass-1").status, 429);
  // The seven tries before this one came from the same address, yet it passes, so the limit met so
  // far belongs to the account th.
  EXPECT_EQ(attempt("other@example.org", "Right-pass-1").status, 200);
  // One address trying many accounts.
  int refused = 0;
  // Each name is tried once, so the limit per account cannot be the cause and a 429 has to come
  // from the address. At least one is asked for, without fixing where the limit lies.
  for (int i = 0; i < 70; ++i)
    if (http.post(QStringLiteral("/auth/v1/token?grant_type=password"),
                  Json{{"email", "nobody" + std::to_string(i) + "@example.org"}, {"password", "wrong"}})
            .status == 429)
      ++refused;
  EXPECT_GT(refused, 0);
  // After the counters are cleared the right password works again, so th was held back for a time
  // and not locked or altered.
  backend.clearFaults();
  EXPECT_EQ(attempt("th@example.org", "Right-pass-1").status, 200);
}

TEST_F(Security, PasswordsFollowTheSignUpPagesRules) {
  RawHttp http;
  struct Case {
    QString password;
    bool accepted;
  };
  // alllower-123 has no capital, ALLUPPER-123 no small letter, NoDigits-here no digit, and
  // MyPassword1 nothing but letters and digits. The case built with QString is 3 + 70 = 73
  // characters long. Good-Pass-42 has all four kinds, and the Polish password shows that letters
  // outside ASCII are accepted.
  const std::vector<Case> cases = {{QStringLiteral("      "), false},        {QStringLiteral("Short1a"), false},
                                   {QStringLiteral("alllower-123"), false},  {QStringLiteral("ALLUPPER-123"), false},
                                   {QStringLiteral("NoDigits-here"), false}, {QStringLiteral("MyPassword1"), false},
                                   {QStringLiteral("Aa1") + QString(70, QLatin1Char('x')), false},
                                   {QStringLiteral("Zażółć-Gęś-1"), true},   {QStringLiteral("Good-Pass-42"), true}};
  int n = 0;
  for (const auto &c : cases) {
    // A new address for each case, pw1 to pw9, so that a refusal is about the password and not
    // about an account that already exists.
    const RawReply r = http.post(QStringLiteral("/auth/v1/signup"),
                                 Json{{"email", "pw" + std::to_string(++n) + "@example.org"}, {"password", c.password.toStdString()}});
    EXPECT_EQ(r.status == 200, c.accepted) << c.password.toStdString() << " " << r.body.toStdString();
  }
}

// Takes the ways a session ends in turn: a replayed refresh token, a sign-out, and a password
// change made in another session. Each part signs in anew, because the sessions of the part before
// are gone.
TEST_F(Security, SessionsEndAsTheAuthServiceDocumentsIt) {
  auto &backend = LocalBackend::shared();
  const QString userId = backend.createUser(QStringLiteral("se@example.org"), QStringLiteral("Right-pass-1"));
  backend.grantParish(userId, QStringLiteral("pa"));
  RawHttp http;
  const auto refresh = [&](const Json &token) {
    return http.post(QStringLiteral("/auth/v1/token?grant_type=refresh_token"), Json{{"refresh_token", token}});
  };

  // A spent refresh token replayed after the reuse interval ends its whole family.
  const Json first = signIn(QStringLiteral("se@example.org"), QStringLiteral("Right-pass-1"));
  // The exchange gives out a new pair of tokens and spends the old refresh token. The new pair is
  // kept to show below that it ends too.
  const RawReply rotated = refresh(first["refresh_token"]);
  ASSERT_EQ(rotated.status, 200);
  // Moves the time of revocation back instead of waiting, so that the replay falls after the reuse
  // interval. Tokens still in force have no such time and are left alone.
  backend.sql(QStringLiteral("UPDATE auth.refresh_tokens SET revoked_at = revoked_at - interval '11 seconds' WHERE revoked_at IS NOT NULL"));
  EXPECT_EQ(refresh(first["refresh_token"]).json()["error_code"], "refresh_token_already_used");
  // This refresh token was never used, so it can only fail because the one before it was replayed.
  // The access token issued with it is refused as well.
  EXPECT_EQ(refresh(rotated.json()["refresh_token"]).status, 400);
  EXPECT_EQ(RawHttp(QString::fromStdString(rotated.json()["access_token"].get<std::string>())).get(QStringLiteral("/rest/v1/baptisms")).status, 401);

  // Sign-out ends the access token for REST and realtime.
  const QString access = QString::fromStdString(signIn(QStringLiteral("se@example.org"), QStringLiteral("Right-pass-1"))["access_token"].get<std::string>());
  RawHttp user(access);
  ASSERT_EQ(user.get(QStringLiteral("/rest/v1/baptisms")).status, 200);
  Socket live;
  // Joined before the sign-out, so the server has to close a channel that is already open. The
  // socket named late covers a join made afterwards.
  live.join(QStringLiteral("realtime:parish_pa_sync_broadcast"), Json{{"private", true}}, access);
  EXPECT_EQ(user.post(QStringLiteral("/auth/v1/logout?scope=local"), Json::object()).status, 204);
  // The very token that passed a moment ago: the server must look at the session behind it, not
  // just at the token's own signature and expiry.
  EXPECT_EQ(user.get(QStringLiteral("/rest/v1/baptisms")).status, 401);
  EXPECT_TRUE(live.next(QStringLiteral("phx_close")));
  Socket late;
  // A valid token may join this plain topic, so the refusal is due to the ended session.
  EXPECT_EQ((*late.tryJoin(QStringLiteral("realtime:plain"), Json::object(), access))["payload"]["status"], "error");

  // A password change from a session older than 24 hours needs a fresh
  // reauthentication; any change ends the other sessions.
  const QString one = QString::fromStdString(signIn(QStringLiteral("se@example.org"), QStringLiteral("Right-pass-1"))["access_token"].get<std::string>());
  // Ages the sessions that exist at this moment. The second sign-in has to come after it, so that
  // its session stays young while the first is 25 hours old, past the limit of 24.
  backend.sql(QStringLiteral("UPDATE auth.sessions SET created_at = now() - interval '25 hours' WHERE user_id = '%1'").arg(userId));
  const QString two = QString::fromStdString(signIn(QStringLiteral("se@example.org"), QStringLiteral("Right-pass-1"))["access_token"].get<std::string>());
  RawHttp changer(one);
  RawReply r = changer.send("PUT", QStringLiteral("/auth/v1/user"), R"({"password":"New-pass-2"})");
  EXPECT_EQ(r.json()["error_code"], "reauthentication_needed");
  // No reauthentication has been requested yet, so no nonce can match. The code differs from the
  // one for a missing nonce, which lets a client tell the two apart.
  EXPECT_EQ(changer.send("PUT", QStringLiteral("/auth/v1/user"), R"({"password":"New-pass-2","nonce":"000000"})").json()["error_code"],
            "reauthentication_not_valid");
  ASSERT_EQ(changer.get(QStringLiteral("/auth/v1/reauthenticate")).status, 200);
  // The request above stored a nonce for this user, and the test takes it from the table.
  const std::string nonce =
      backend.sql(QStringLiteral("SELECT nonce FROM auth.reauthentication_requests WHERE user_id = '%1'").arg(userId))[0]["nonce"].get<std::string>();
  r = changer.send("PUT", QStringLiteral("/auth/v1/user"), json::dumpUtf8(Json{{"password", "New-pass-2"}, {"nonce", nonce}}));
  EXPECT_EQ(r.status, 200) << r.body.toStdString();
  // This session is the younger one and took no part in the change; it ends because another
  // session changed the password. The one that made the change goes on, as the next line shows.
  EXPECT_EQ(RawHttp(two).get(QStringLiteral("/rest/v1/baptisms")).status, 401);
  EXPECT_EQ(changer.get(QStringLiteral("/rest/v1/baptisms")).status, 200);
  // The nonce is spent.
  EXPECT_EQ(changer.send("PUT", QStringLiteral("/auth/v1/user"), json::dumpUtf8(Json{{"password", "New-pass-3"}, {"nonce", nonce}})).status, 400);
  // A session signed in just now changes it at once.
  const QString fresh = QString::fromStdString(signIn(QStringLiteral("se@example.org"), QStringLiteral("New-pass-2"))["access_token"].get<std::string>());
  r = RawHttp(fresh).send("PUT", QStringLiteral("/auth/v1/user"), R"({"password":"New-pass-3"})");
  EXPECT_EQ(r.status, 200) << r.body.toStdString();
  // The roles are now reversed: the session that outlived its own change is the other one this
  // time.
  EXPECT_EQ(changer.get(QStringLiteral("/rest/v1/baptisms")).status, 401) << "the older session ended";
  // The refused request with the spent nonce carried this password too, but the sign-in with
  // New-pass-2 after it shows that it changed nothing. The password stored now comes from the
  // fresh session.
  EXPECT_TRUE(signIn(QStringLiteral("se@example.org"), QStringLiteral("New-pass-3")).contains("access_token"));
}

}  // namespace
}  // namespace sarvel::test
