/*
 * Drives the sign-in service of the shared local backend over HTTP and compares its statuses,
 * error codes and stored rows with what a client relies on. The tests follow a session from
 * sign-up through token rotation to sign-out, then try phone sign-in, recovery requests and tokens
 * that must be refused. Where HTTP cannot show or bring about a state, they go to the database
 * with sql() or sign a token themselves with jwt::sign().
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include "jwt.h"
#include "raw_http.h"

namespace sarvel::test {
namespace {

class Auth : public ::testing::Test {
 protected:
  // Accounts outlive a test in the shared backend; a sign-up repeated with the same address would
  // be refused.
  void SetUp() override { LocalBackend::shared().resetData(); }
};

TEST_F(Auth, SignUpSignInRefreshRotationAndSignOut) {
  RawHttp http;
  RawReply r = http.post(QStringLiteral("/auth/v1/signup"),
                         Json{{"email", "New@Example.org"}, {"password", "Secret-pass-1"}, {"data", {{"first_name", "Józef"}}}});
  ASSERT_EQ(r.status, 200) << r.body.toStdString();
  const Json session = r.json();
  for (const char *key : {"access_token", "token_type", "expires_in", "expires_at", "refresh_token", "user"})
    EXPECT_TRUE(session.contains(key)) << key;
  EXPECT_EQ(session["token_type"], "bearer");
  EXPECT_EQ(session["user"]["email"], "new@example.org");
  EXPECT_EQ(session["user"]["user_metadata"]["first_name"], "Józef");
  // Stored as a slow salted hash, never as the password.
  const Json stored = LocalBackend::shared().sql(QStringLiteral("SELECT encrypted_password AS p FROM auth.users"));
  // bcrypt hashes begin with $2.
  EXPECT_TRUE(QString::fromStdString(stored[0]["p"].get<std::string>()).startsWith(QStringLiteral("$2")));
  // The same address in lower case counts as taken, so case cannot make a second account.
  EXPECT_EQ(http.post(QStringLiteral("/auth/v1/signup"), Json{{"email", "new@example.org"}, {"password", "Secret-pass-1"}}).json()["error_code"],
            "user_already_exists");

  EXPECT_EQ(http.post(QStringLiteral("/auth/v1/token?grant_type=password"), Json{{"email", "new@example.org"}, {"password", "wrong"}}).status, 400);
  // A session apart from the one that sign-up opened; the refresh steps below spend its token.
  const Json signedIn = signIn(QStringLiteral("new@example.org"), QStringLiteral("Secret-pass-1"));
  ASSERT_TRUE(signedIn.contains("access_token"));

  const Json refreshBody = Json{{"refresh_token", signedIn["refresh_token"]}};
  r = http.post(QStringLiteral("/auth/v1/token?grant_type=refresh_token"), refreshBody);
  ASSERT_EQ(r.status, 200);
  // A refresh rotates: it answers with a new refresh token and spends the one that was sent.
  EXPECT_NE(r.json()["refresh_token"], signedIn["refresh_token"]);
  // The spent token is refused once the reuse interval has passed.
  LocalBackend::shared().sql(QStringLiteral("UPDATE auth.refresh_tokens SET revoked_at = revoked_at - interval '11 seconds' "
                                            "WHERE revoked_at IS NOT NULL"));
  // The update above moves revoked_at back by 11 seconds, which saves the test a real wait. Its
  // condition leaves tokens that are still active alone.
  r = http.post(QStringLiteral("/auth/v1/token?grant_type=refresh_token"), refreshBody);
  EXPECT_EQ(r.status, 400);
  EXPECT_EQ(r.json()["error_code"], "refresh_token_already_used");

  // The replay ended that session; sign-out is tried on a new one.
  EXPECT_EQ(RawHttp(QString::fromStdString(signedIn["access_token"].get<std::string>())).get(QStringLiteral("/auth/v1/user")).json()["error_code"],
            "session_not_found");
  const Json again = signIn(QStringLiteral("new@example.org"), QStringLiteral("Secret-pass-1"));
  const QString access = QString::fromStdString(again["access_token"].get<std::string>());
  RawHttp user(access);
  EXPECT_EQ(user.get(QStringLiteral("/auth/v1/user")).json()["email"], "new@example.org");
  EXPECT_EQ(user.post(QStringLiteral("/auth/v1/logout"), Json::object()).status, 204);
  r = user.get(QStringLiteral("/auth/v1/user"));
  // The access token is the one that worked two requests earlier. It is refused because its
  // session is gone, so a valid signature alone is not enough.
  EXPECT_EQ(r.status, 403);
  EXPECT_EQ(r.json()["error_code"], "session_not_found");
  r = http.post(QStringLiteral("/auth/v1/token?grant_type=refresh_token"),
                Json{{"refresh_token", again["refresh_token"]}});
  // Sign-out ends the refresh token as well, or the client could get itself a new access token.
  EXPECT_EQ(r.status, 400);
}

TEST_F(Auth, PhoneSignInAndRecoveryRequestsAreRecorded) {
  auto &backend = LocalBackend::shared();
  backend.createUser(QStringLiteral("phone@example.org"), QStringLiteral("Secret-pass-1"), Json{{"role", "pastor"}},
                     QStringLiteral("+48600100200"));
  RawHttp http;
  const RawReply r = http.post(QStringLiteral("/auth/v1/token?grant_type=password"), Json{{"phone", "+48600100200"}, {"password", "Secret-pass-1"}});
  ASSERT_EQ(r.status, 200);
  // The metadata given to createUser() comes back with the session.
  EXPECT_EQ(r.json()["user"]["user_metadata"]["role"], "pastor");
  // Answered alike whether the address has an account or not.
  EXPECT_EQ(http.post(QStringLiteral("/auth/v1/recover"), Json{{"email", "phone@example.org"}}).status, 200);
  EXPECT_EQ(http.post(QStringLiteral("/auth/v1/recover"), Json{{"email", "nobody@example.org"}}).status, 200);
  const Json rows = backend.sql(QStringLiteral("SELECT email, user_id IS NOT NULL AS known FROM auth.recovery_requests ORDER BY id"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["known"], true);
  EXPECT_EQ(rows[1]["known"], false);
}

TEST_F(Auth, BadAndExpiredTokensAreRefused) {
  auto &backend = LocalBackend::shared();
  const QString id = backend.createUser(QStringLiteral("t@example.org"), QStringLiteral("Secret-pass-1"));
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  // Signed with the server's own secret and five seconds past its expiry, so the expiry is the
  // only thing wrong with it.
  const QByteArray expired = local_backend::jwt::sign(
      Json{{"sub", id.toStdString()}, {"role", "authenticated"}, {"exp", now - 5}}, backend.jwtSecret().toLatin1());
  RawReply r = RawHttp(QString::fromLatin1(expired)).get(QStringLiteral("/rest/v1/parishes"));
  EXPECT_EQ(r.status, 401);
  EXPECT_EQ(r.json()["code"], "PGRST303");
  EXPECT_EQ(r.json()["message"], "JWT expired");
  EXPECT_TRUE(r.json()["details"].is_null());
  EXPECT_EQ(r.header("www-authenticate"), R"(Bearer error="invalid_token", error_description="JWT expired")");
  // The auth service answers in its own shape, on every route that acts for the bearer.
  for (const char *path : {"/auth/v1/user", "/auth/v1/factors", "/auth/v1/logout"}) {
    // The user route is read with GET, the other two are called with POST. The std::string makes
    // this a comparison of text, not of pointers.
    r = RawHttp(QString::fromLatin1(expired)).send(path == std::string("/auth/v1/user") ? "GET" : "POST", QString::fromLatin1(path), "{}");
    EXPECT_EQ(r.status, 403) << path;
    // Here code is the number 403, while the REST routes above put a string such as PGRST303 in
    // it.
    EXPECT_EQ(r.json()["code"], 403) << path;
    EXPECT_EQ(r.json()["error_code"], "bad_jwt") << path;
    EXPECT_TRUE(QString::fromStdString(r.json().value("msg", "")).contains(QStringLiteral("token is expired"))) << path;
    // The text is under msg; message belongs to the REST shape, and a client tells the two
    // services apart by such fields.
    EXPECT_FALSE(r.json().contains("message")) << path;
  }
  // It claims the strongest role and has a minute left to run, so only the signature, made with
  // another secret, can get it refused.
  const QByteArray forged = local_backend::jwt::sign(
      Json{{"sub", id.toStdString()}, {"role", "service_role"}, {"exp", now + 60}}, "not-the-secret-of-this-server-at-all");
  EXPECT_EQ(RawHttp(QString::fromLatin1(forged)).get(QStringLiteral("/rest/v1/parishes")).status, 401);
  EXPECT_EQ(RawHttp({}, QStringLiteral("garbage")).get(QStringLiteral("/rest/v1/parishes")).status, 401);
  // A role that the server does not know is no role at all.
  const QByteArray odd = local_backend::jwt::sign(Json{{"role", "postgres"}, {"exp", now + 60}}, backend.jwtSecret().toLatin1());
  // Signature and expiry are both good here: the role alone leads to the 401.
  EXPECT_EQ(RawHttp(QString::fromLatin1(odd)).get(QStringLiteral("/rest/v1/parishes")).status, 401);
}

TEST_F(Auth, HealthAnswersWithADate) {
  RawHttp http;
  const RawReply r = http.get(QStringLiteral("/api/health"));
  EXPECT_EQ(r.status, 200);
  // The C locale reads the English day and month names whatever the machine's language. A missing
  // or malformed header gives an invalid date and fails here.
  EXPECT_TRUE(QLocale::c().toDateTime(QString::fromLatin1(r.header("Date")), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).isValid()) << r.header("Date").toStdString();
}

}  // namespace
}  // namespace sarvel::test
