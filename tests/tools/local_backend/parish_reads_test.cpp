/*
 * Exercises the read and write rules of the parish tables against the shared local backend, over
 * its REST routes and through direct SQL. Each test starts from reset data, creates users with
 * parish grants, then calls as those users and compares the rows or status they get. Direct SQL
 * serves to seed rows that the service writes and to look at stored state apart from what a caller
 * may read. Two tests also set the role or claims by hand inside a transaction, so that the rules
 * can be reached without the HTTP layer.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>

#include "jwt.h"
#include "pg_connection.h"
#include "raw_http.h"

// The read rules of the parish tables check the caller's parishes once a
// statement; these cases hold them to what they admitted when they checked
// row by row: several parishes created by one statement, the service's own
// tables read by members, another parish and the operators, the foreign-id
// guard after a grant is gone, and the live-session check by session id.
namespace sarvel::test {
namespace {

// The backend is shared between tests, so the reset before each one is what lets them reuse the
// same emails, parish ids and row ids.
class ParishReads : public ::testing::Test {
 protected:
  void SetUp() override { LocalBackend::shared().resetData(); }
};

// Takes the first row of the result, so the user must exist already. The id is cast to text
// because it is read as a string.
QString userIdOf(const QString &email) {
  return QString::fromStdString(
      LocalBackend::shared()
          .sql(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = '%1'").arg(email))[0]["id"]
          .get<std::string>());
}

// Collects one field of the reply's rows into a set: order and duplicates are lost, and a row
// without the key adds an empty string. An empty reply gives an empty set, which is how "reads
// nothing" is compared.
QSet<QString> valuesOf(const RawReply &reply, const char *key) {
  QSet<QString> out;
  for (const auto &row : reply.json()) out.insert(QString::fromStdString(row.value(key, std::string())));
  return out;
}

// Merging turns the POST into an upsert, and asking for the representation makes the reply carry
// the written rows, so the read rule is applied to them as well.
const QList<QPair<QByteArray, QByteArray>> kMergeAndReturn = {{"Prefer", "resolution=merge-duplicates,return=representation"}};

TEST_F(ParishReads, OneStatementCreatesSeveralParishesAndReadsEachBack) {
  auto &backend = LocalBackend::shared();
  const QString carolId = backend.createUser(QStringLiteral("carol@example.org"), QStringLiteral("secret-pass"));
  RawHttp carol(QString::fromStdString(signIn(QStringLiteral("carol@example.org"), QStringLiteral("secret-pass"))["access_token"].get<std::string>()));

  // Each new parish gets its owner grant from the trigger of the very
  // statement that reads the row back.
  RawReply r = carol.post(QStringLiteral("/rest/v1/parishes"),
                          Json::array({Json{{"id", "pn1"}, {"name", "Pierwsza"}}, Json{{"id", "pn2"}, {"name", "Druga"}}}),
                          kMergeAndReturn);
  // Stops here on a failure, as the next check reads the body as a list of rows.
  ASSERT_EQ(r.status, 201) << r.body.toStdString();
  EXPECT_EQ(valuesOf(r, "id"), (QSet<QString>{"pn1", "pn2"}));
  // A known parish beside a new one.
  r = carol.post(QStringLiteral("/rest/v1/parishes"),
                 Json::array({Json{{"id", "pn1"}, {"name", "Pierwsza 2"}}, Json{{"id", "pn3"}, {"name", "Trzecia"}}}),
                 kMergeAndReturn);
  ASSERT_EQ(r.status, 201) << r.body.toStdString();
  // Names are compared rather than ids, to show that pn1 was updated: its row must come back as
  // "Pierwsza 2", not "Pierwsza".
  EXPECT_EQ(valuesOf(r, "name"), (QSet<QString>{"Pierwsza 2", "Trzecia"}));
  r = carol.post(QStringLiteral("/rest/v1/parish_configurations"),
                 Json::array({Json{{"id", "pn4"}, {"name", "Czwarta"}}, Json{{"id", "pn5"}, {"name", "Piąta"}}}),
                 kMergeAndReturn);
  ASSERT_EQ(r.status, 201) << r.body.toStdString();
  EXPECT_EQ(valuesOf(r, "id"), (QSet<QString>{"pn4", "pn5"}));
  // Two parishes, then one new one, then two configurations: 2 + 1 + 2 = 5 owner grants. The merge
  // over pn1 must not add a second one, and a configuration must bring its grant just as a parish
  // does.
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT count(*)::int AS n FROM user_parish_permissions WHERE user_id = '%1' "
                                       "AND permission_level = 'owner'")
                            .arg(carolId))[0]["n"],
            5);
  // pn4 and pn5 are absent because they were written as configurations only; the grant on them
  // adds no row to this table.
  EXPECT_EQ(valuesOf(carol.get(QStringLiteral("/rest/v1/parishes?select=id")), "id"), (QSet<QString>{"pn1", "pn2", "pn3"}));

  // Another parish's user reads none of them and takes none of them, not even
  // beside a parish of its own in the same statement.
  RawHttp dave(userWithParish(QStringLiteral("dave@example.org"), QStringLiteral("pd")));
  EXPECT_EQ(valuesOf(dave.get(QStringLiteral("/rest/v1/parishes?select=id")), "id"), QSet<QString>{"pd"});
  // The helper gave dave a parish row but no configuration, so an empty list is right here, and
  // carol's pn4 and pn5 must not show up.
  EXPECT_EQ(dave.get(QStringLiteral("/rest/v1/parish_configurations?select=id")).json(), Json::array());
  r = dave.post(QStringLiteral("/rest/v1/parishes"),
                Json::array({Json{{"id", "pn6"}, {"name", "Nowa"}}, Json{{"id", "pn2"}, {"name", "Przejęta"}}}),
                kMergeAndReturn);
  EXPECT_EQ(r.status, 403) << r.body.toStdString();
  // Looks at the table by SQL, since dave could not read pn2 anyway. The refusal must undo the
  // whole statement: pn2 keeps its name and pn6, which dave could have created alone, is not left
  // behind.
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT name FROM parishes WHERE id = 'pn2'"))[0]["name"], "Druga");
  EXPECT_TRUE(backend.sql(QStringLiteral("SELECT 1 FROM parishes WHERE id = 'pn6'")).empty());
}

TEST_F(ParishReads, TheServicesTablesAreReadByTheParishsMembersAndTheOperators) {
  auto &backend = LocalBackend::shared();
  RawHttp alice(userWithParish(QStringLiteral("alice@example.org"), QStringLiteral("pa")));
  RawHttp bob(userWithParish(QStringLiteral("bob@example.org"), QStringLiteral("pb")));
  const QString veraToken = userWithParish(QStringLiteral("vera@example.org"), QStringLiteral("pa"));
  // The helper has already given vera a grant on pa; this one replaces its level with viewer. The
  // count of three grants further down relies on it being replaced, not added.
  backend.grantParish(userIdOf(QStringLiteral("vera@example.org")), QStringLiteral("pa"), QStringLiteral("viewer"));
  RawHttp vera(veraToken);
  for (const char *parish : {"pa", "pb"}) {
    // Both markers are filled by the one argument, so "pa" gives the id pa and the name "Parafia
    // pa".
    backend.sql(QStringLiteral("INSERT INTO parish_configurations (id, name) VALUES ('%1', 'Parafia %1')").arg(parish));
    backend.sql(QStringLiteral("INSERT INTO parish_daily_backups (id, parish_id, status) VALUES ('s-%1', '%1', 'completed')").arg(parish));
    backend.sql(QStringLiteral("INSERT INTO system_incidents (id, parish_id, title) VALUES ('i-%1', '%1', 'Alarm')").arg(parish));
    backend.sql(QStringLiteral("INSERT INTO audit_logs (parish_id, action) VALUES ('%1', 'update')").arg(parish));
  }
  const QString operatorId = backend.createUser(QStringLiteral("op@example.org"), QStringLiteral("secret-pass"));
  backend.sql(QStringLiteral("INSERT INTO public.operators (user_id) VALUES ('%1')").arg(operatorId));
  RawHttp operatorAtAal2(aal2Token(QStringLiteral("op@example.org")));
  // An operator's rights need the second factor: a password alone reads what any user without a parish does.
  RawHttp operatorAtAal1(QString::fromStdString(signIn(QStringLiteral("op@example.org"), QStringLiteral("secret-pass"))["access_token"].get<std::string>()));

  // Holds a caller and the parishes whose rows that caller should see. The pointer does not own
  // the client, so the clients above must outlive the table.
  struct Reader {
    const char *who;
    RawHttp *http;
    QSet<QString> parishes;
  };
  const Reader readers[] = {{"owner", &alice, {"pa"}},
                            {"viewer", &vera, {"pa"}},
                            {"other parish", &bob, {"pb"}},
                            {"operator", &operatorAtAal2, {"pa", "pb"}},
                            {"operator without the second factor", &operatorAtAal1, {}}};
  for (const Reader &reader : readers) {
    // In these two tables the row's own id is the parish id, while the tables of the next loop
    // name the parish in parish_id. That is why the selected column differs.
    for (const char *table : {"parish_configurations", "parishes"})
      EXPECT_EQ(valuesOf(reader.http->get(QStringLiteral("/rest/v1/%1?select=id").arg(QLatin1String(table))), "id"), reader.parishes)
          << reader.who << " " << table;
    for (const char *table : {"parish_daily_backups", "system_incidents", "audit_logs"})
      EXPECT_EQ(valuesOf(reader.http->get(QStringLiteral("/rest/v1/%1?select=parish_id").arg(QLatin1String(table))), "parish_id"),
                reader.parishes)
          << reader.who << " " << table;
  }
  // Grants: one's own, and those of the parishes one shares.
  EXPECT_EQ(valuesOf(alice.get(QStringLiteral("/rest/v1/user_parish_permissions?select=user_id")), "user_id"),
            (QSet<QString>{userIdOf(QStringLiteral("alice@example.org")), userIdOf(QStringLiteral("vera@example.org"))}));
  EXPECT_EQ(valuesOf(bob.get(QStringLiteral("/rest/v1/user_parish_permissions?select=user_id")), "user_id"),
            QSet<QString>{userIdOf(QStringLiteral("bob@example.org"))});
  // Counts rows, not distinct users: one grant each for alice, vera and bob. The operator holds
  // none, being listed in the operators table instead.
  EXPECT_EQ(operatorAtAal2.get(QStringLiteral("/rest/v1/user_parish_permissions?select=user_id")).json().size(), 3u);
  EXPECT_EQ(operatorAtAal1.get(QStringLiteral("/rest/v1/user_parish_permissions?select=user_id")).json(), Json::array());
}

// An insert over an id of a parish the caller left is refused, even when it
// names a parish the caller still writes. The statements of one message share
// their start; the second insert runs after the caller lost the grant.
TEST_F(ParishReads, TheForeignIdGuardReadsTheGrantsOfEachStatement) {
  auto &backend = LocalBackend::shared();
  RawHttp alice(userWithParish(QStringLiteral("alice@example.org"), QStringLiteral("pa")));
  const QString aliceId = userIdOf(QStringLiteral("alice@example.org"));
  // With pz granted too, alice may write the parish named by the later inserts, so a refusal can
  // only come from the existing row's parish.
  backend.grantParish(aliceId, QStringLiteral("pz"));
  ASSERT_EQ(alice.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pa"}}).status, 201);
  const QString claims = QString::fromUtf8(json::dumpUtf8(Json{{"sub", aliceId.toStdString()}, {"role", "authenticated"}}));
  // The third argument keeps both settings local to the transaction, so this text has an effect on
  // later statements only after a BEGIN. The claims sit inside single quotes, which works because
  // the id and role contain none.
  const QString asAlice = QStringLiteral("SELECT set_config('role', 'authenticated', true), set_config('request.jwt.claims', '%1', true); ").arg(claims);
  // b1 already exists in pa, so DO NOTHING alone would skip the row without an error. The guard
  // has to notice the conflict with a parish the caller no longer holds.
  const QString overB1 = QStringLiteral("INSERT INTO public.baptisms (id, parish_id) VALUES ('b1', 'pz') ON CONFLICT (id) DO NOTHING; ");
  // Drops back to the connection's own role first, so the delete does not depend on what alice may
  // do. The caller's role must be set again before the next insert.
  const QString leavePa = QStringLiteral("RESET ROLE; DELETE FROM public.user_parish_permissions WHERE user_id = '%1' AND parish_id = 'pa'; ")
                              .arg(aliceId);
  // A member of both parishes: nothing happens, quietly.
  backend.sql(QStringLiteral("BEGIN; ") + asAlice + overB1 + QStringLiteral("COMMIT;"));

  QString code;
  try {
    // The order matters: the first insert passes while both grants stand, then pa is left, then
    // the same insert must fail. A guard that kept its answer from the first insert would let the
    // second through.
    backend.sql(QStringLiteral("BEGIN; ") + asAlice + overB1 + leavePa + asAlice + overB1 + QStringLiteral("COMMIT;"));
  } catch (const local_backend::PgError &e) {
    code = e.code;
  }
  // After the error the transaction stays aborted and would reject the queries below. Rolling back
  // also restores the grant on pa, which is why it is deleted again further down.
  backend.sql(QStringLiteral("ROLLBACK"));
  // 42501 is PostgreSQL's insufficient_privilege. Had nothing been thrown, the code would still be
  // empty and this would fail.
  EXPECT_EQ(code, QStringLiteral("42501"));
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT parish_id FROM baptisms WHERE id = 'b1'"))[0]["parish_id"], "pa");
  // Outside the transaction, one that left pa is refused as well.
  backend.sql(leavePa);
  EXPECT_EQ(alice.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pz"}},
                       {{"Prefer", "resolution=ignore-duplicates"}})
                .status,
            403);
}

TEST_F(ParishReads, OnlyALiveSessionsOwnIdNamesIt) {
  auto &backend = LocalBackend::shared();
  const QString id = backend.createUser(QStringLiteral("s@example.org"), QStringLiteral("secret-pass"));
  backend.grantParish(id, QStringLiteral("pa"));
  const Json session = signIn(QStringLiteral("s@example.org"), QStringLiteral("secret-pass"));
  // Read after the sign-in, which is what creates the session row.
  const QString live = QString::fromStdString(
      backend.sql(QStringLiteral("SELECT id::text AS id FROM auth.sessions WHERE user_id = '%1'").arg(id))[0]["id"].get<std::string>());
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  // Signs with the backend's own secret and an expiry ten minutes ahead, so tokens differ in the
  // session id alone and a 401 can be put down to it.
  const auto tokenFor = [&](const QString &sessionId) {
    return QString::fromLatin1(local_backend::jwt::sign(Json{{"sub", id.toStdString()},
                                                              {"role", "authenticated"},
                                                              {"session_id", sessionId.toStdString()},
                                                              {"exp", now + 600}},
                                                             backend.jwtSecret().toLatin1()));
  };
  // What the hosted API's pre-request hook answers for the same claims.
  const auto hook = [&](const QString &sessionId) {
    const QString claims = QString::fromUtf8(json::dumpUtf8(
        Json{{"sub", id.toStdString()}, {"role", "authenticated"}, {"session_id", sessionId.toStdString()}}));
    QString code;
    try {
      backend.sql(QStringLiteral("BEGIN; SELECT set_config('request.jwt.claims', '%1', true); "
                                 "SELECT public.require_live_session(); ROLLBACK;")
                      .arg(claims));
    } catch (const local_backend::PgError &e) {
      code = e.code;
      backend.sql(QStringLiteral("ROLLBACK"));
    }
    return code;
  };
  struct Case {
    const char *what;
    QString sessionId;
    bool live;
  };
  // PostgreSQL reads capitals, missing hyphens and braces as the same uuid, so a check that casts
  // the claim would accept those three. They are expected to fail: the id must match as text.
  const Case cases[] = {{"the session's id", live, true},
                        {"in capitals", live.toUpper(), false},
                        {"without hyphens", QString(live).remove(QLatin1Char('-')), false},
                        {"in braces", QLatin1Char('{') + live + QLatin1Char('}'), false},
                        {"not a uuid", QStringLiteral("not-a-session"), false},
                        {"a uuid of no session", QStringLiteral("00000000-0000-4000-8000-000000000000"), false}};
  for (const Case &c : cases) {
    // The server and the database function are asked about the same id, so a case fails if either
    // one departs from the expected answer.
    EXPECT_EQ(RawHttp(tokenFor(c.sessionId)).get(QStringLiteral("/rest/v1/baptisms?select=id")).status, c.live ? 200 : 401) << c.what;
    EXPECT_EQ(hook(c.sessionId), c.live ? QString() : QStringLiteral("PT401")) << c.what;
  }
  // The token issued at sign-in must pass too, so the result does not rest on hand-signed tokens
  // alone.
  EXPECT_EQ(RawHttp(QString::fromStdString(session["access_token"].get<std::string>())).get(QStringLiteral("/rest/v1/baptisms")).status, 200);
}

}  // namespace
}  // namespace sarvel::test
