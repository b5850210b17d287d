/*
 * Checks over plain HTTP that the backend's row rules decide who may read or write a row. Users
 * are set up through userWithParish, or createUser with a sign-in; their token goes into a
 * RawHttp, and each request is judged by its status and body. LocalBackend::sql then shows what
 * was really stored, and it returns rows of any parish, which a user's token does not. The backend
 * is one shared instance whose data is reset before each test. Within a test later checks build on
 * rows written earlier, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "raw_http.h"

namespace sarvel::test {
namespace {

class RowSecurity : public ::testing::Test {
 protected:
  // The tests reuse short ids such as b1, t1 and pa on the one shared backend, so rows left by an
  // earlier test could turn an expected 201 into a conflict or add to a count.
  void SetUp() override { LocalBackend::shared().resetData(); }
};

// Reads and writes fail in different ways: rows the caller may not see are filtered out, which
// gives an empty list, while a new row that breaks the rule is an error.
TEST_F(RowSecurity, AUserNeitherReadsNorWritesAnotherParish) {
  RawHttp alice(userWithParish(QStringLiteral("alice@example.org"), QStringLiteral("pa")));
  RawHttp bob(userWithParish(QStringLiteral("bob@example.org"), QStringLiteral("pb")));
  // The row has to be there first, since an empty list for bob proves nothing when there is no row
  // to hide.
  ASSERT_EQ(alice.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pa"}}).status, 201);

  EXPECT_EQ(bob.get(QStringLiteral("/rest/v1/baptisms?select=id")).json(), Json::array());
  const RawReply insert = bob.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b2"}, {"parish_id", "pa"}});
  EXPECT_EQ(insert.status, 403);
  // 42501 is PostgreSQL's insufficient_privilege, so the refusal is one of rights and not of a
  // malformed body.
  EXPECT_EQ(insert.json()["code"], "42501");
  // An update of a row one cannot see touches nothing.
  const RawReply patch = bob.send("PATCH", QStringLiteral("/rest/v1/baptisms?id=eq.b1"), R"({"notes":"x"})",
                                  {{"Prefer", "return=representation"}});
  // With return=representation the reply lists the changed rows. The status alone would not tell,
  // because an update that matches no row is not an error.
  EXPECT_EQ(patch.status, 200);
  EXPECT_EQ(patch.json(), Json::array());
  // Moving one's own row into another parish is refused too.
  ASSERT_EQ(bob.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b3"}, {"parish_id", "pb"}}).status, 201);
  // Bob can see b3, so the row is found and its new parish_id is what gets refused: 403 here,
  // against 200 with an empty list for b1.
  EXPECT_EQ(bob.send("PATCH", QStringLiteral("/rest/v1/baptisms?id=eq.b3"), R"({"parish_id":"pa"})").status, 403);
  // Reads the stored row itself, so a change that was made but not reported to bob would show. SQL
  // NULL arrives as JSON null, which equals nullptr.
  EXPECT_EQ(LocalBackend::shared().sql(QStringLiteral("SELECT notes FROM baptisms WHERE id = 'b1'"))[0]["notes"], nullptr);
}

// Carol is made with createUser and not userWithParish, so she starts without a parish and the one
// grant found later can only follow from her own POST.
TEST_F(RowSecurity, TheServerGrantsTheOwnerOfANewParishAndNobodyWritesOwnerRows) {
  auto &backend = LocalBackend::shared();
  const QString carolId = backend.createUser(QStringLiteral("carol@example.org"), QStringLiteral("secret-pass"));
  RawHttp carol(QString::fromStdString(signIn(QStringLiteral("carol@example.org"), QStringLiteral("secret-pass"))["access_token"].get<std::string>()));
  ASSERT_EQ(carol.post(QStringLiteral("/rest/v1/parishes"), Json{{"id", "pc"}, {"name", "Nowa"}},
                       {{"Prefer", "resolution=merge-duplicates,return=representation"}})
                .status,
            201);
  const Json grants = backend.sql(QStringLiteral("SELECT user_id, permission_level FROM user_parish_permissions WHERE parish_id = 'pc'"));
  // Stops at an empty result, since grants[0] needs an element. Exactly one also rules out a
  // double grant.
  ASSERT_EQ(grants.size(), 1u);
  EXPECT_EQ(grants[0]["user_id"], carolId.toStdString());
  EXPECT_EQ(grants[0]["permission_level"], "owner");
  // The grant works at once: carol's token was issued before the parish existed and still writes
  // its configuration.
  EXPECT_EQ(carol.post(QStringLiteral("/rest/v1/parish_configurations"), Json{{"id", "pc"}, {"name", "Nowa"}, {"is_synced", true}}).status, 201);

  // Another user can neither claim that parish nor grant themselves into it.
  RawHttp dave(userWithParish(QStringLiteral("dave@example.org"), QStringLiteral("pd")));
  // With merge-duplicates a known id becomes an update, so this tries to rename carol's parish by
  // way of an upsert.
  EXPECT_EQ(dave.post(QStringLiteral("/rest/v1/parishes"), Json{{"id", "pc"}, {"name", "Przejęta"}},
                      {{"Prefer", "resolution=merge-duplicates"}})
                .status,
            403);
  const RawReply selfGrant = dave.post(QStringLiteral("/rest/v1/user_parish_permissions"),
                                       Json{{"user_id", "anyone"}, {"parish_id", "pc"}, {"permission_level", "owner"}});
  EXPECT_EQ(selfGrant.status, 403);
  // Carol owns pc and merely repeats the grant she holds. Being the owner is not enough to write
  // this table.
  EXPECT_EQ(carol.post(QStringLiteral("/rest/v1/user_parish_permissions"),
                       Json{{"user_id", carolId.toStdString()}, {"parish_id", "pc"}, {"permission_level", "owner"}})
                .status,
            403);
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT name FROM parishes WHERE id = 'pc'"))[0]["name"], "Nowa");
}

TEST_F(RowSecurity, AnonymousCallersSeeNoRows) {
  // The token is not needed here. The call makes sure that a parish exists which the anonymous
  // read could have shown.
  userWithParish(QStringLiteral("erin@example.org"), QStringLiteral("pe"));
  RawHttp anon;
  const RawReply read = anon.get(QStringLiteral("/rest/v1/parishes"));
  EXPECT_EQ(read.status, 200);
  EXPECT_EQ(read.json(), Json::array());
  // Without a session a read is answered but empty and a write gets 401; a signed-in user writing
  // to a foreign parish gets 403 instead.
  EXPECT_EQ(anon.post(QStringLiteral("/rest/v1/parishes"), Json{{"id", "px"}, {"name", "x"}}).status, 401);
}

}  // namespace
}  // namespace sarvel::test

namespace sarvel::test {
namespace {

// A marker carries an id but no parish_id, so the outcome has to depend on the parish of the
// stored row. r1 lies in pa: the same body gets 403 from bob and 201 from alice.
TEST_F(RowSecurity, DeletionMarkersByIdReachOnlyRowsOfOnesOwnParish) {
  RawHttp alice(userWithParish(QStringLiteral("ma@example.org"), QStringLiteral("pa")));
  RawHttp bob(userWithParish(QStringLiteral("mb@example.org"), QStringLiteral("pb")));
  ASSERT_EQ(alice.post(QStringLiteral("/rest/v1/priests"), Json::array({Json{{"id", "r1"}, {"parish_id", "pa"}, {"last_name", "Nowak"}}})).status, 201);
  const Json marker = Json::array({Json{{"id", "r1"}, {"is_deleted", true}, {"updated_by", "device"}}});
  EXPECT_EQ(bob.post(QStringLiteral("/rest/v1/priests"), marker, {{"Prefer", "resolution=merge-duplicates"}}).status, 403);
  EXPECT_EQ(alice.post(QStringLiteral("/rest/v1/priests"), marker, {{"Prefer", "resolution=merge-duplicates"}}).status, 201);
  // The merge touches only the columns in the body: is_deleted becomes true, while parish_id and
  // last_name, absent from the marker, keep the values of the first insert.
  const Json row = LocalBackend::shared().sql(QStringLiteral("SELECT parish_id, is_deleted, last_name FROM priests WHERE id = 'r1'"));
  EXPECT_EQ(row[0]["parish_id"], "pa");
  EXPECT_EQ(row[0]["is_deleted"], true);
  EXPECT_EQ(row[0]["last_name"], "Nowak");
  // A new row without a parish belongs to nobody and is refused.
  EXPECT_EQ(alice.post(QStringLiteral("/rest/v1/priests"), Json{{"id", "r2"}}).status, 403);
}

}  // namespace
}  // namespace sarvel::test

namespace sarvel::test {
namespace {

TEST_F(RowSecurity, TheDirectoryIsReadByAllAndKeptByOperators) {
  auto &backend = LocalBackend::shared();
  // Seeded through sql, because the REST route refuses an ordinary user this insert, as the 403
  // below shows.
  backend.sql(QStringLiteral("INSERT INTO parishes_directory (id, name, diocese, city) VALUES ('d1', 'Św. Jana', 'krakowska', 'Kraków')"));
  RawHttp user(userWithParish(QStringLiteral("dir@example.org"), QStringLiteral("pd")));
  EXPECT_EQ(user.get(QStringLiteral("/rest/v1/parishes_directory?select=name&diocese=eq.krakowska")).json()[0]["name"], "Św. Jana");
  EXPECT_EQ(user.post(QStringLiteral("/rest/v1/parishes_directory"), Json{{"id", "d2"}, {"name", "x"}}).status, 403);
  const QString opId = backend.createUser(QStringLiteral("op@example.org"), QStringLiteral("secret-pass"));
  // This account differs from the user above by its row in operators and by a token from
  // aal2Token; with them the insert of d2 passes.
  backend.sql(QStringLiteral("INSERT INTO operators (user_id) VALUES ('%1')").arg(opId));
  RawHttp op(aal2Token(QStringLiteral("op@example.org")));
  EXPECT_EQ(op.post(QStringLiteral("/rest/v1/parishes_directory"), Json{{"id", "d2"}, {"name", "Nowa"}}).status, 201);
  // Operators read every parish's rows but write none of them.
  ASSERT_EQ(user.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pd"}}).status, 201);
  EXPECT_EQ(op.get(QStringLiteral("/rest/v1/baptisms?select=id")).json().size(), 1u);
  EXPECT_EQ(op.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b2"}, {"parish_id", "pd"}}).status, 403);
}

}  // namespace
}  // namespace sarvel::test

namespace sarvel::test {
namespace {

// A row has to meet two conditions: user_id is the caller, and parish_id, if given, is a parish of
// the caller. t1 meets both, t2 breaks the first and t3 the second.
TEST_F(RowSecurity, DeviceTokenRowsAreTheirUsersOwnAndNameOnlyTheirParishes) {
  auto &backend = LocalBackend::shared();
  RawHttp alice(userWithParish(QStringLiteral("ta@example.org"), QStringLiteral("pa")));
  RawHttp bob(userWithParish(QStringLiteral("tb@example.org"), QStringLiteral("pb")));
  // Needed because userWithParish hands back a token, not an id. The account must exist, since the
  // first row is taken unchecked.
  auto idOf = [&](const char *email) {
    return backend.sql(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = '%1'").arg(email))[0]["id"]
        .get<std::string>();
  };
  const std::string aliceId = idOf("ta@example.org");
  const std::string bobId = idOf("tb@example.org");
  // on_conflict names the pair that identifies a row, so a repeated user and token is merged
  // although no id is sent.
  const QString path = QStringLiteral("/rest/v1/user_device_tokens?on_conflict=user_id,device_token");
  const QList<QPair<QByteArray, QByteArray>> upsert{{"Prefer", "resolution=merge-duplicates"}};
  ASSERT_EQ(alice.post(path, Json{{"user_id", aliceId}, {"device_token", "t1"}, {"device_type", "macOS"},
                                  {"parish_id", "pa"}}, upsert)
                .status,
            201);
  // The same pair again updates the row in place.
  EXPECT_LT(alice.post(path, Json{{"user_id", aliceId}, {"device_token", "t1"}, {"device_type", "Linux"}}, upsert).status,
            300);
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT device_type FROM user_device_tokens"))[0]["device_type"], "Linux");
  // Not for another user, nor tied to a parish of another user.
  EXPECT_EQ(alice.post(path, Json{{"user_id", bobId}, {"device_token", "t2"}}, upsert).status, 403);
  // The user_id is alice's own, so the 403 can only be due to pb, which is bob's parish.
  EXPECT_EQ(alice.post(path, Json{{"user_id", aliceId}, {"device_token", "t3"}, {"parish_id", "pb"}}, upsert).status, 403);
  EXPECT_EQ(alice.send("PATCH", QStringLiteral("/rest/v1/user_device_tokens?device_token=eq.t1"), R"({"parish_id":"pb"})")
                .status,
            403);
  // Another user sees and removes nothing of it.
  EXPECT_EQ(bob.get(QStringLiteral("/rest/v1/user_device_tokens?select=device_token")).json(), Json::array());
  // The status is not looked at, since a delete that matches nothing need not be an error. The
  // count below shows whether alice's row survived.
  bob.send("DELETE", QStringLiteral("/rest/v1/user_device_tokens?device_token=eq.t1"), {});
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT count(*)::int AS n FROM user_device_tokens"))[0]["n"], 1);
}

// The names in the body never win: a new ticket gets those of its signed-in author, and a later
// edit keeps the stored ones. Tried with a plain insert (t1), an upsert in an array (t2) and an
// operator's PATCH (t1 again).
TEST_F(RowSecurity, ATicketNamesItsAuthorAsTheSessionDoesWhateverTheBodySays) {
  auto &backend = LocalBackend::shared();
  RawHttp owner(userWithParish(QStringLiteral("owner@example.org"), QStringLiteral("pa")));
  const QString viewerToken = userWithParish(QStringLiteral("viewer@example.org"), QStringLiteral("pb"));
  const auto idOf = [&](const char *email) {
    return QString::fromStdString(
        backend.sql(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = '%1'").arg(QLatin1String(email)))[0]["id"].get<std::string>());
  };
  // userWithParish has to run first, as the grant needs the user's id. A ticket is thus open even
  // to someone with the viewer level.
  backend.grantParish(idOf("viewer@example.org"), QStringLiteral("pb"), QStringLiteral("viewer"));
  RawHttp viewer(viewerToken);
  const Json forged{{"user_email", "proboszcz@kuria.pl"}, {"user_name", "Ks. Proboszcz (Kuria)"}, {"status", "nowy"}, {"subject", "Pilne"}};
  Json fromOwner = forged;
  fromOwner["id"] = "t1";
  fromOwner["user_id"] = idOf("owner@example.org").toStdString();
  fromOwner["parish_id"] = "pa";
  ASSERT_EQ(owner.post(QStringLiteral("/rest/v1/support_tickets"), fromOwner).status, 201);
  Json fromViewer = forged;
  fromViewer["id"] = "t2";
  fromViewer["user_id"] = idOf("viewer@example.org").toStdString();
  ASSERT_EQ(viewer.post(QStringLiteral("/rest/v1/support_tickets?on_conflict=id"), Json::array({fromViewer}),
                        {{"Prefer", "resolution=merge-duplicates"}})
                .status,
            201);
  // The support staff change the status; the author stays as stored.
  const QString operatorId = backend.createUser(QStringLiteral("op@sarvel.example"), QStringLiteral("secret-pass"));
  backend.sql(QStringLiteral("INSERT INTO operators (user_id) VALUES ('%1')").arg(operatorId));
  RawHttp op(aal2Token(QStringLiteral("op@sarvel.example")));
  EXPECT_LT(op.send("PATCH", QStringLiteral("/rest/v1/support_tickets?id=eq.t1"),
                    R"({"status":"w_trakcie","user_email":"proboszcz@kuria.pl","user_name":"Kuria"})")
                .status,
            300);
  // ORDER BY fixes the order, on which the comparison of arrays depends. In t1 the operator's
  // status was taken while the names in the same body were dropped.
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT id, user_email, user_name, status FROM support_tickets ORDER BY id")),
            Json::parse(R"([{"id":"t1","user_email":"owner@example.org","user_name":"owner@example.org","status":"w_trakcie"},
                            {"id":"t2","user_email":"viewer@example.org","user_name":"viewer@example.org","status":"nowy"}])"));
}

}  // namespace
}  // namespace sarvel::test
