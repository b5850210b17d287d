/*
 * Checks who may file, read and change parishioner requests, and that a parishioner gets nothing
 * from the office's tables. Office users get a parish grant, parishioners a role and a membership
 * written by SQL, and both then call the REST routes with their own tokens. Since a filtered read
 * or write can succeed while touching no row, the tests often confirm the outcome by reading the
 * table through SQL instead of trusting the status.
 */
#include <gtest/gtest.h>

#include "raw_http.h"

namespace sarvel::test {
namespace {

// A parishioner account: no office grant, a membership the server recorded.
struct Parishioner {
  QString id;
  QString token;
};

// Signs in last, so the token is issued once the role and the membership are in place. The
// membership goes in by SQL because the API refuses it to parishioners, as the first test shows.
Parishioner parishionerOf(const QString &email, const QString &parishId) {
  auto &backend = LocalBackend::shared();
  const QString id = backend.createUser(email, QStringLiteral("secret-pass"));
  // The || operator merges the role into the existing metadata and keeps its other keys.
  backend.sql(QStringLiteral("UPDATE auth.users SET raw_app_meta_data = raw_app_meta_data || '{\"role\":\"parishioner\"}' WHERE id = '%1'").arg(id));
  backend.sql(QStringLiteral("INSERT INTO public.parishioner_memberships (user_id, parish_id) VALUES ('%1', '%2')").arg(id, parishId));
  return {id, QString::fromStdString(signIn(email, QStringLiteral("secret-pass"))["access_token"].get<std::string>())};
}

// Leaves out the user and the status, so a plain request shows the defaults; tests that need a
// forbidden value add the key themselves.
Json request(const char *id, const char *parish, const char *kind = "intention") {
  return Json{{"id", id}, {"parish_id", parish}, {"kind", kind}, {"intention_text", "Za zmarłych z rodziny"}};
}

QString requestsPath() { return QStringLiteral("/rest/v1/parishioner_requests"); }

// Clears the shared backend before each test, which lets the tests reuse the same emails and
// request ids.
class ParishionerRequests : public ::testing::Test {
 protected:
  void SetUp() override { LocalBackend::shared().resetData(); }
};

TEST_F(ParishionerRequests, AParishionerInsertsOnlyOwnPendingRowsWhereAMember) {
  auto &backend = LocalBackend::shared();
  RawHttp office(userWithParish(QStringLiteral("office@example.org"), QStringLiteral("pa")));
  // Sets up pb with an office of its own, so the refusal of a request to pb is about anna's
  // missing membership and not about an unknown parish.
  userWithParish(QStringLiteral("other-office@example.org"), QStringLiteral("pb"));
  const Parishioner anna = parishionerOf(QStringLiteral("anna@example.org"), QStringLiteral("pa"));
  const Parishioner piotr = parishionerOf(QStringLiteral("piotr@example.org"), QStringLiteral("pb"));
  RawHttp http(anna.token);

  // The user column defaults to the caller.
  ASSERT_EQ(http.post(requestsPath(), request("r1", "pa")).status, 201);
  // Compares the whole row object: the user must be anna and the status pending, though the
  // request named neither.
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT user_id, status FROM parishioner_requests WHERE id = 'r1'"))[0],
            (Json{{"user_id", anna.id.toStdString()}, {"status", "pending"}}));
  ASSERT_EQ(http.post(requestsPath(), request("r2", "pa", "certificate")).status, 201);

  struct Refused {
    const char *what;
    Json row;
  };
  // Each refused row departs from the accepted one in a single point, here the user, so a refusal
  // shows which rule was at work. The ids are new, which rules out a conflict with an existing
  // row.
  Json asPiotr = request("x1", "pa");
  asPiotr["user_id"] = piotr.id.toStdString();
  Json confirmed = request("x2", "pa");
  confirmed["status"] = "confirmed";
  const Refused refused[] = {{"a parish without membership", request("x3", "pb")},
                             {"a parish nobody has", request("x4", "nowhere")},
                             {"another user's row", asPiotr},
                             {"a row not pending", confirmed}};
  for (const auto &r : refused) EXPECT_EQ(http.post(requestsPath(), r.row).status, 403) << r.what;
  // Without a token the answer is 401, caller unknown, as against 403 for a known caller who lacks
  // the right.
  EXPECT_EQ(RawHttp().post(requestsPath(), request("x5", "pa")).status, 401);
  // An office member is no parishioner: the office does not file requests in the parishioners' name.
  EXPECT_EQ(office.post(requestsPath(), request("x6", "pa")).status, 403);
  // Only r1 and r2 may be stored; x1 to x6 must have left nothing.
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT count(*) AS n FROM parishioner_requests"))[0]["n"], 2);

  // Nor may the parishioner record a membership of their own.
  EXPECT_EQ(http.post(QStringLiteral("/rest/v1/parishioner_memberships"), Json{{"user_id", anna.id.toStdString()}, {"parish_id", "pb"}}).status,
            403);
}

TEST_F(ParishionerRequests, TheParishOfficeReadsThemAndOnlyItsWritersSetTheStatus) {
  auto &backend = LocalBackend::shared();
  RawHttp owner(userWithParish(QStringLiteral("owner@example.org"), QStringLiteral("pa")));
  const QString viewerToken = userWithParish(QStringLiteral("viewer@example.org"), QStringLiteral("pa"));
  // The helper's grant let this user write; granting again with the viewer level lowers it. The
  // token from before is still used.
  backend.grantParish(QString::fromStdString(backend.sql(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = 'viewer@example.org'"))[0]["id"]
                                                 .get<std::string>()),
                      QStringLiteral("pa"), QStringLiteral("viewer"));
  RawHttp viewer(viewerToken);
  RawHttp stranger(userWithParish(QStringLiteral("stranger@example.org"), QStringLiteral("pb")));
  const Parishioner anna = parishionerOf(QStringLiteral("anna@example.org"), QStringLiteral("pa"));
  const Parishioner jan = parishionerOf(QStringLiteral("jan@example.org"), QStringLiteral("pa"));
  RawHttp annaHttp(anna.token);
  RawHttp janHttp(jan.token);
  ASSERT_EQ(annaHttp.post(requestsPath(), request("r1", "pa")).status, 201);

  const QString one = requestsPath() + QStringLiteral("?id=eq.r1");
  // A row the caller may not read is filtered out, not reported as an error, so access shows as
  // one row against an empty list.
  EXPECT_EQ(owner.get(one).json().size(), 1u);
  EXPECT_EQ(viewer.get(one).json().size(), 1u);
  EXPECT_EQ(annaHttp.get(one).json().size(), 1u);
  EXPECT_EQ(stranger.get(one).json(), Json::array());
  EXPECT_EQ(janHttp.get(one).json(), Json::array());  // another parishioner of the same parish

  // Neither the parishioner nor a viewer changes a request; nobody deletes one.
  for (RawHttp *who : {&annaHttp, &viewer, &stranger}) {
    who->send("PATCH", one, R"({"status":"confirmed"})");
    who->send("DELETE", one);
  }
  // Even the owner, who may set the status, must not remove the row; the check below reads its
  // first row and so needs it to be there.
  owner.send("DELETE", one);
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT status FROM parishioner_requests WHERE id = 'r1'"))[0]["status"], "pending");
  // Any success code will do, as the answer depends on whether the changed row is sent back.
  EXPECT_LT(owner.send("PATCH", one, R"({"status":"confirmed"})").status, 300);
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT status FROM parishioner_requests WHERE id = 'r1'"))[0]["status"], "confirmed");
  // The owner cannot move it into a parish they do not write.
  EXPECT_EQ(owner.send("PATCH", one, R"({"parish_id":"pb"})").status, 403);
}

TEST_F(ParishionerRequests, AParishionerIsRefusedOnTheOfficeTables) {
  auto &backend = LocalBackend::shared();
  RawHttp office(userWithParish(QStringLiteral("office@example.org"), QStringLiteral("pa")));
  // The office fills both tables first, so that an empty list for anna means hidden rows and not
  // empty tables.
  ASSERT_EQ(office.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pa"}}).status, 201);
  ASSERT_EQ(office.post(QStringLiteral("/rest/v1/intentions"), Json{{"id", "m1"}, {"parish_id", "pa"}}).status, 201);
  RawHttp anna(parishionerOf(QStringLiteral("anna@example.org"), QStringLiteral("pa")).token);
  for (const char *table : {"baptisms", "intentions"}) {
    const QString path = QStringLiteral("/rest/v1/") + QLatin1String(table);
    EXPECT_EQ(anna.get(path).json(), Json::array()) << table;
    EXPECT_EQ(anna.post(path, Json{{"id", "p1"}, {"parish_id", "pa"}}).status, 403) << table;
  }
  // The outcome is read from the stored row: notes was never set, so it must still be null.
  anna.send("PATCH", QStringLiteral("/rest/v1/baptisms?id=eq.b1"), R"({"notes":"x"})");
  EXPECT_TRUE(backend.sql(QStringLiteral("SELECT notes FROM baptisms WHERE id = 'b1'"))[0]["notes"].is_null());
  // Granting oneself an office level is refused as well.
  EXPECT_EQ(anna.post(QStringLiteral("/rest/v1/user_parish_permissions"),
                      Json{{"user_id", "self"}, {"parish_id", "pa"}, {"permission_level", "editor"}}).status,
            403);
}

TEST_F(ParishionerRequests, TheOfficeSetsOnlyTheStatusNeverTheSenderOrTheRequest) {
  auto &backend = LocalBackend::shared();
  RawHttp owner(userWithParish(QStringLiteral("owner@example.org"), QStringLiteral("pa")));
  const QString editorToken = userWithParish(QStringLiteral("editor@example.org"), QStringLiteral("pa"));
  backend.grantParish(QString::fromStdString(backend.sql(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = 'editor@example.org'"))[0]["id"]
                                                 .get<std::string>()),
                      QStringLiteral("pa"), QStringLiteral("editor"));
  RawHttp editor(editorToken);
  RawHttp stranger(userWithParish(QStringLiteral("stranger@example.org"), QStringLiteral("pb")));
  const Parishioner anna = parishionerOf(QStringLiteral("anna@example.org"), QStringLiteral("pa"));
  // Jan belongs to another parish, so a request passed to him would give him text that anna wrote
  // for pa.
  const Parishioner jan = parishionerOf(QStringLiteral("jan@example.org"), QStringLiteral("pb"));
  ASSERT_EQ(RawHttp(anna.token).post(requestsPath(), request("r1", "pa")).status, 201);
  const QString one = requestsPath() + QStringLiteral("?id=eq.r1");
  // Holds the columns the office may not change. The status is left out because the owner sets it
  // at the end.
  const Json before = backend.sql(QStringLiteral("SELECT user_id, parish_id, kind, intention_text FROM parishioner_requests"));

  const QString toJan = QStringLiteral(R"({"user_id":"%1"})").arg(jan.id);
  // The last change joins a permitted status with a forbidden user. It must be refused as a whole,
  // so a permitted column cannot carry another one along.
  for (const QByteArray &change : {toJan.toUtf8(), QByteArray(R"({"intention_text":"Inna intencja"})"), QByteArray(R"({"kind":"certificate"})"),
                                   QByteArray(R"({"status":"accepted","user_id":")") + jan.id.toUtf8() + R"("})"}) {
    // Four changes by three callers make twelve attempts. The owner must get 403 each time; for
    // the editor and the stranger a success code is accepted too, so the comparison after the
    // loops has to prove that nothing changed.
    for (RawHttp *who : {&owner, &editor, &stranger}) {
      const RawReply r = who->send("PATCH", one, change);
      // The owner writes the parish's rows and is refused; the others reach no row to change.
      EXPECT_TRUE(r.status == 403 || (who != &owner && r.status < 300)) << change.toStdString() << " " << r.status << " "
                                                                          << r.body.toStdString();
    }
  }
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT user_id, parish_id, kind, intention_text FROM parishioner_requests")), before);
  // Had the sender been changed to jan, he would now read the request as his own.
  EXPECT_EQ(RawHttp(jan.token).get(one).json(), Json::array());
  // The status is still the owner's to set.
  EXPECT_LT(owner.send("PATCH", one, R"({"status":"accepted"})").status, 300);
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT status FROM parishioner_requests WHERE id = 'r1'"))[0]["status"], "accepted");
}

}  // namespace
}  // namespace sarvel::test
