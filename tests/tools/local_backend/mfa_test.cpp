/*
 * Checks sign-in with a second factor over HTTP: enrolling a TOTP factor, verifying it, and what a
 * session may do before and after. A password sign-in gives a session at level aal1, and a
 * challenge followed by a verification returns tokens at aal2 for the same session. Most tests
 * start from mfaOwnerWithFactor, which leaves behind parish data, a verified factor and its aal2
 * session, and then compare that session with a fresh password-only one. Codes follow the clock
 * and an accepted step cannot be used again, so later verifications must ask for a later step.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "auth_service.h"
#include "raw_http.h"

namespace sarvel::test {
namespace {

using local_backend::AuthService;

// The backend is shared between tests, so its data is reset before each one. The exact row counts
// below rely on that.
class SecondFactor : public ::testing::Test {
 protected:
  void SetUp() override { LocalBackend::shared().resetData(); }
};

// Decodes the middle part of the token, its payload, without checking the signature. A token that
// has no three parts, or a payload that does not parse, gives a null value, so a comparison of its
// claims fails instead of crashing.
Json mfaClaims(const QString &token) {
  const QStringList parts = token.split(QLatin1Char('.'));
  if (parts.size() != 3) return Json();
  return json::tryParse(QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding)).value_or(Json());
}

// Gives an empty string when the reply holds no token, as after a refused sign-in.
QString mfaToken(const Json &session) { return QString::fromStdString(session.value("access_token", "")); }

// A step is 30 seconds long and counted from the epoch: second 59 lies in step 1, and an offset of
// -1 gives the code of step 0. The secret must be valid base32, because the decoded value is used
// without a check.
QString mfaCode(const QString &secret, int stepOffset = 0) {
  return AuthService::totpCode(*AuthService::base32Decode(secret), QDateTime::currentSecsSinceEpoch() / 30 + stepOffset);
}

// Challenge and verify in one go; the reply of the verification.
RawReply mfaVerify(RawHttp &http, const QString &factorId, const QString &code) {
  const RawReply challenge = http.post(QStringLiteral("/auth/v1/factors/%1/challenge").arg(factorId), Json::object());
  EXPECT_EQ(challenge.status, 200) << challenge.body.toStdString();
  // The verification names the challenge just issued. If that request failed, the id is empty and
  // the verification fails too, so the caller still gets a reply to judge.
  return http.post(QStringLiteral("/auth/v1/factors/%1/verify").arg(factorId),
                   Json{{"challenge_id", challenge.json().value("id", "")}, {"code", code.toStdString()}});
}

// What a test needs to go on after enrolment: the factor's id for the URLs, the base32 secret for
// new codes, and the full reply of the verification, which carries both the access and the refresh
// token.
struct Enrolled {
  QString factorId;
  QString secret;
  Json aal2Session;
};

// A parish owner with one object and one register row, then a verified factor.
Enrolled mfaOwnerWithFactor(const QString &email) {
  // This client uses a session from before the factor existed, when a password was enough to write
  // parish data. The rows must be created now, since later password-only sessions are refused.
  RawHttp before(userWithParish(email, QStringLiteral("pm")));
  EXPECT_EQ(before.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pm"}}).status, 201);
  EXPECT_EQ(before.send("POST", QStringLiteral("/storage/v1/object/parish-assets/logos/pm/pm.png"), "png", {{"Content-Type", "image/png"}}).status,
            200);
  // A second session does the enrolment and is the one lifted to aal2. The first one ends with the
  // verification.
  RawHttp http(mfaToken(signIn(email, QStringLiteral("secret-pass"))));
  const RawReply enrolled = http.post(QStringLiteral("/auth/v1/factors"), Json{{"factor_type", "totp"}, {"friendly_name", "Sarvel"}});
  // EXPECT is used because ASSERT returns without a value and so does not compile in a function
  // that returns one.
  EXPECT_EQ(enrolled.status, 200) << enrolled.body.toStdString();
  Enrolled e;
  e.factorId = QString::fromStdString(enrolled.json().value("id", ""));
  e.secret = QString::fromStdString(enrolled.json()["totp"].value("secret", ""));
  // This uses up the current step. A test that verifies again soon after must pass an offset of 1,
  // since the same code is refused.
  const RawReply verified = mfaVerify(http, e.factorId, mfaCode(e.secret));
  EXPECT_EQ(verified.status, 200) << verified.body.toStdString();
  e.aal2Session = verified.json();
  return e;
}

// Integer division makes 59 / 30 the step number 1, which is the counter the expected code belongs
// to.
TEST_F(SecondFactor, TotpCodesFollowTheRfcVector) {
  // RFC 6238, SHA-1 key "12345678901234567890", T = 59 s: 94287082, six digits kept.
  EXPECT_EQ(AuthService::totpCode(QByteArray("12345678901234567890"), 59 / 30), QStringLiteral("287082"));
  // Twenty bytes are 160 bits, which fill 32 base32 characters of five bits exactly, so the round
  // trip needs no padding.
  EXPECT_EQ(AuthService::base32Decode(AuthService::base32Encode(QByteArray("12345678901234567890"))),
            QByteArray("12345678901234567890"));
  // The space and the exclamation mark are outside the base32 alphabet. The decoder reports that
  // with an empty optional instead of skipping them.
  EXPECT_FALSE(AuthService::base32Decode(QStringLiteral("not base32!")).has_value());
}

// Follows one factor from enrolment to use, with two sessions of the same user: one enrols, the
// other shows what the first verification does to bystanders. The verifications use the steps +5,
// -1 and +1 in that order, and the order matters because a step must be later than the last
// accepted one.
TEST_F(SecondFactor, EnrollmentGivesASecretAndTheVerificationLiftsTheSessionToAal2) {
  auto &backend = LocalBackend::shared();
  userWithParish(QStringLiteral("e@example.org"), QStringLiteral("pm"));
  const Json first = signIn(QStringLiteral("e@example.org"), QStringLiteral("secret-pass"));
  const Json other = signIn(QStringLiteral("e@example.org"), QStringLiteral("secret-pass"));
  EXPECT_EQ(mfaClaims(mfaToken(first))["aal"], "aal1");
  RawHttp http(mfaToken(first));
  RawReply r = http.post(QStringLiteral("/auth/v1/factors"), Json{{"factor_type", "totp"}, {"friendly_name", "Sarvel"}});
  ASSERT_EQ(r.status, 200) << r.body.toStdString();
  const Json factor = r.json();
  const QString id = QString::fromStdString(factor["id"].get<std::string>());
  const QString secret = QString::fromStdString(factor["totp"]["secret"].get<std::string>());
  EXPECT_EQ(factor["type"], "totp");
  EXPECT_EQ(factor["friendly_name"], "Sarvel");
  // 32 characters of base32 carry a 160-bit key.
  EXPECT_EQ(secret.size(), 32);
  EXPECT_TRUE(QString::fromStdString(factor["totp"]["uri"].get<std::string>()).startsWith(QStringLiteral("otpauth://totp/")));
  // The authenticator app reads the secret from this URI, so it must be the same one the reply
  // gives as text.
  EXPECT_TRUE(QString::fromStdString(factor["totp"]["uri"].get<std::string>()).contains(QStringLiteral("secret=") + secret));
  EXPECT_TRUE(QString::fromStdString(factor["totp"]["qr_code"].get<std::string>()).startsWith(QStringLiteral("data:image/svg+xml")));
  // The secret is kept encrypted.
  const Json stored = backend.sql(QStringLiteral("SELECT secret FROM auth.mfa_factors"));
  ASSERT_EQ(stored.size(), 1u);
  // The check looks for the plain secret inside the stored text, so a prefix or suffix around it
  // would not hide it.
  EXPECT_FALSE(QString::fromStdString(stored[0]["secret"].get<std::string>()).contains(secret));
  // The name is the user's own; the user lists the factor, unverified so far.
  EXPECT_EQ(http.post(QStringLiteral("/auth/v1/factors"), Json{{"factor_type", "totp"}, {"friendly_name", "Sarvel"}}).json()["error_code"],
            "mfa_factor_name_conflict");
  Json user = http.get(QStringLiteral("/auth/v1/user")).json();
  // The refused second enrolment has left no factor behind.
  ASSERT_EQ(user["factors"].size(), 1u);
  EXPECT_EQ(user["factors"][0]["status"], "unverified");
  // An unverified factor changes nothing yet.
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/parishes?select=id")).json().size(), 1u);

  // Five steps ahead lies outside the tolerated window. The refusal must not count as a use: if
  // step +5 were recorded as the last one, the next code, of step -1, would be refused as too old.
  r = mfaVerify(http, id, mfaCode(secret, 5));
  EXPECT_EQ(r.status, 422);
  EXPECT_EQ(r.json()["error_code"], "mfa_verification_failed");
  // A code of the previous step still counts.
  r = mfaVerify(http, id, mfaCode(secret, -1));
  ASSERT_EQ(r.status, 200) << r.body.toStdString();
  const Json aal2 = r.json();
  const Json claims = mfaClaims(mfaToken(aal2));
  EXPECT_EQ(claims["aal"], "aal2");
  // The session is lifted in place and keeps its id; only its tokens are new.
  EXPECT_EQ(claims["session_id"], mfaClaims(mfaToken(first))["session_id"]);
  // The amr claim lists the methods the session has passed. The order is not fixed here, so the
  // loop accepts totp at any position.
  bool totp = false;
  for (const auto &m : claims["amr"]) totp = totp || m.value("method", "") == "totp";
  EXPECT_TRUE(totp) << claims.dump();
  EXPECT_EQ(aal2["user"]["factors"][0]["status"], "verified");
  // The first verification ends the user's other sessions.
  EXPECT_EQ(RawHttp(mfaToken(other)).get(QStringLiteral("/auth/v1/user")).json()["error_code"], "session_not_found");

  // A challenge is used once, and an unknown factor is nobody's.
  const RawReply challenge = http.post(QStringLiteral("/auth/v1/factors/%1/challenge").arg(id), Json::object());
  // Step +1 is later than the accepted step -1 and still inside the window, so the first use
  // succeeds.
  const Json body{{"challenge_id", challenge.json()["id"]}, {"code", mfaCode(secret, 1).toStdString()}};
  EXPECT_EQ(http.post(QStringLiteral("/auth/v1/factors/%1/verify").arg(id), body).status, 200);
  // The same body again gives 404 and not 422: the challenge is gone, and that is found before the
  // code is judged.
  EXPECT_EQ(http.post(QStringLiteral("/auth/v1/factors/%1/verify").arg(id), body).status, 404);
  EXPECT_EQ(http.post(QStringLiteral("/auth/v1/factors/%1/challenge").arg(QStringLiteral("00000000-0000-0000-0000-000000000000")),
                      Json::object())
                .status,
            404);
}

// Runs the same requests twice, first with a password-only session and then with that session
// after verification. The first pass must be refused and the second must succeed, which shows that
// the level makes the difference and not a missing row or a wrong path.
TEST_F(SecondFactor, AnAal1SessionOfAUserWithAFactorReachesNoParishDataUntilVerified) {
  const Enrolled e = mfaOwnerWithFactor(QStringLiteral("g@example.org"));
  const Json fresh = signIn(QStringLiteral("g@example.org"), QStringLiteral("secret-pass"));
  ASSERT_EQ(mfaClaims(mfaToken(fresh))["aal"], "aal1");
  RawHttp aal1(mfaToken(fresh));

  // One request with the answer expected at aal1. A null aal1Body means that the body is not
  // compared.
  struct Probe {
    const char *what;
    QByteArray method;
    QString path;
    QByteArray body;
    int aal1Status;  // with aal1 (400: any refusal); every probe passes with aal2
    Json aal1Body;   // the answer with aal1, when it is a fixed one
  };
  // Reads are refused quietly: the rows are filtered out and the answer is 200 with an empty
  // array. That is why the body has to be compared as well as the status. The lock likewise
  // answers 200 and says no in its body.
  const Probe probes[] = {
      {"register read", "GET", QStringLiteral("/rest/v1/baptisms?select=id"), {}, 200, Json::array()},
      {"register insert", "POST", QStringLiteral("/rest/v1/baptisms"), R"({"id":"b9","parish_id":"pm"})", 403, Json()},
      {"parish read", "GET", QStringLiteral("/rest/v1/parishes?select=id"), {}, 200, Json::array()},
      {"memberships", "GET", QStringLiteral("/rest/v1/user_parish_permissions?select=parish_id"), {}, 200, Json::array()},
      {"object read", "GET", QStringLiteral("/storage/v1/object/parish-assets/logos/pm/pm.png"), {}, 400, Json()},
      {"object sign", "POST", QStringLiteral("/storage/v1/object/sign/parish-assets/logos/pm/pm.png"), R"({"expiresIn":60})", 400, Json()},
      {"object list", "POST", QStringLiteral("/storage/v1/object/list/parish-assets"), R"({"prefix":"logos"})", 200, Json::array()},
      {"lock", "POST", QStringLiteral("/functions/v1/acquireLock"), R"({"table":"baptisms","recordId":"b1"})", 200, Json{{"ok", false}}},
  };
  for (const Probe &p : probes) {
    const RawReply refused = aal1.send(p.method, p.path, p.body);
    // 400 stands for a refusal with any status from 400 up, while the other values must match
    // exactly.
    if (p.aal1Status == 400) {
      EXPECT_GE(refused.status, 400) << p.what << " " << refused.body.toStdString();
    } else {
      EXPECT_EQ(refused.status, p.aal1Status) << p.what << " " << refused.body.toStdString();
    }
    if (!p.aal1Body.is_null()) {
      EXPECT_EQ(refused.json(), p.aal1Body) << p.what;
    }
  }
  // The one row is b1 from the setup, so the refused insert of b9 has stored nothing.
  EXPECT_EQ(LocalBackend::shared().sql(QStringLiteral("SELECT count(*)::int AS n FROM baptisms"))[0]["n"], 1);

  // After the verification the same session reaches everything.
  const RawReply lifted = mfaVerify(aal1, e.factorId, mfaCode(e.secret, 1));
  ASSERT_EQ(lifted.status, 200) << lifted.body.toStdString();
  // The level is a claim inside the token, so the lifted session needs a client with the newly
  // issued one.
  RawHttp aal2(mfaToken(lifted.json()));
  // The insert can succeed here because the first pass left no b9 to collide with.
  for (const Probe &p : probes) {
    const RawReply allowed = aal2.send(p.method, p.path, p.body);
    EXPECT_LT(allowed.status, 300) << p.what << " " << allowed.body.toStdString();
    if (!p.aal1Body.is_null()) {
      // For these probes the status was 200 in both passes, so the changed body is the proof: rows
      // instead of an empty array, and a lock that is granted.
      EXPECT_NE(allowed.json(), p.aal1Body) << p.what;
    }
  }
}

// Covers what outlasts a verification: the used step stays used even for another session, a
// refreshed token keeps its level, and changing the set of factors needs that level.
TEST_F(SecondFactor, ACodeCountsOnceRefreshKeepsAal2AndUnenrollingNeedsIt) {
  const Enrolled e = mfaOwnerWithFactor(QStringLiteral("r@example.org"));
  // The code of the enrolment again, on a new session: refused.
  RawHttp aal1(mfaToken(signIn(QStringLiteral("r@example.org"), QStringLiteral("secret-pass"))));
  // Within the same 30 seconds this is the very code that enrolment used. The step is remembered
  // for the factor and not for the session, so a new sign-in does not free it.
  RawReply r = mfaVerify(aal1, e.factorId, mfaCode(e.secret));
  EXPECT_EQ(r.status, 422);
  EXPECT_EQ(r.json()["error_code"], "mfa_verification_failed");
  // An earlier step than the last one used is refused too.
  EXPECT_EQ(mfaVerify(aal1, e.factorId, mfaCode(e.secret, -1)).status, 422);

  RawHttp http;
  // The client has no access token; the refresh token in the body is enough.
  r = http.post(QStringLiteral("/auth/v1/token?grant_type=refresh_token"), Json{{"refresh_token", e.aal2Session["refresh_token"]}});
  ASSERT_EQ(r.status, 200) << r.body.toStdString();
  // If the level were lost here, users would have to enter a code each time the access token is
  // renewed.
  EXPECT_EQ(mfaClaims(mfaToken(r.json()))["aal"], "aal2");
  RawHttp refreshed(mfaToken(r.json()));
  EXPECT_EQ(refreshed.get(QStringLiteral("/rest/v1/baptisms?select=id")).json().size(), 1u);

  // If a password were enough to remove the factor, the factor would protect nothing.
  r = aal1.send("DELETE", QStringLiteral("/auth/v1/factors/%1").arg(e.factorId));
  EXPECT_EQ(r.status, 403);
  EXPECT_EQ(r.json()["error_code"], "insufficient_aal");
  // Adding a factor is held to the same rule, or a password-only session could enrol one of its
  // own and verify with that.
  EXPECT_EQ(aal1.post(QStringLiteral("/auth/v1/factors"), Json{{"factor_type", "totp"}, {"friendly_name", "Drugi"}}).json()["error_code"],
            "insufficient_aal");
  r = refreshed.send("DELETE", QStringLiteral("/auth/v1/factors/%1").arg(e.factorId));
  ASSERT_EQ(r.status, 200) << r.body.toStdString();
  // The reply names the factor that was removed.
  EXPECT_EQ(r.json()["id"], e.factorId.toStdString());
  // Without a factor the password session reaches the parish again.
  EXPECT_EQ(aal1.get(QStringLiteral("/rest/v1/baptisms?select=id")).json().size(), 1u);
  // The key is absent when there are no factors; it is not an empty list.
  EXPECT_FALSE(aal1.get(QStringLiteral("/auth/v1/user")).json().contains("factors"));
}

// Recovery codes are the way back for a user whose device is gone. They are stored from an aal2
// session and spent from an aal1 session, so the test keeps a client for each.
TEST_F(SecondFactor, ARecoveryCodeRemovesTheFactorOnce) {
  auto &backend = LocalBackend::shared();
  const Enrolled e = mfaOwnerWithFactor(QStringLiteral("k@example.org"));
  RawHttp aal1(mfaToken(signIn(QStringLiteral("k@example.org"), QStringLiteral("secret-pass"))));
  RawHttp aal2(mfaToken(e.aal2Session));
  // The inner braces hold plain strings and no pairs, so they become a JSON array of two codes.
  const Json codes{{"p_codes", {"ABCD1234", "EFGH5678"}}};
  EXPECT_EQ(aal1.post(QStringLiteral("/rest/v1/rpc/set_mfa_recovery_codes"), codes).status, 403);
  RawReply r = aal2.post(QStringLiteral("/rest/v1/rpc/set_mfa_recovery_codes"), codes);
  ASSERT_EQ(r.status, 200) << r.body.toStdString();
  // The procedure answers with the number of codes it has stored.
  EXPECT_EQ(r.json(), 2);
  const Json stored = backend.sql(QStringLiteral("SELECT code_hash FROM sarvel_private.mfa_recovery_codes"));
  ASSERT_EQ(stored.size(), 2u);
  // The prefix marks a bcrypt hash, so the table does not hold the codes themselves.
  for (const auto &row : stored) EXPECT_TRUE(QString::fromStdString(row["code_hash"].get<std::string>()).startsWith(QStringLiteral("$2")));
  // Nobody reads them or calls the check directly.
  EXPECT_GE(aal2.get(QStringLiteral("/rest/v1/mfa_recovery_codes")).status, 400);
  EXPECT_GE(aal2.post(QStringLiteral("/rest/v1/rpc/consume_mfa_recovery_code"),
                      Json{{"p_user_id", mfaClaims(mfaToken(e.aal2Session))["sub"]}, {"p_code", "ABCD1234"}})
                .status,
            400);

  // A wrong code is an ordinary answer with recovered set to false, and the next line shows that
  // it has not opened the data.
  EXPECT_EQ(aal1.post(QStringLiteral("/functions/v1/mfaRecover"), Json{{"code", "ZZZZ9999"}}).json()["recovered"], false);
  EXPECT_EQ(aal1.get(QStringLiteral("/rest/v1/baptisms?select=id")).json(), Json::array());
  // The stored code is ABCD1234, so the comparison ignores case.
  r = aal1.post(QStringLiteral("/functions/v1/mfaRecover"), Json{{"code", "abcd1234"}});
  ASSERT_EQ(r.status, 200) << r.body.toStdString();
  EXPECT_EQ(r.json()["recovered"], true);
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT count(*)::int AS n FROM auth.mfa_factors"))[0]["n"], 0);
  // The same aal1 token works at once: with the factor gone, a password session is enough again.
  EXPECT_EQ(aal1.get(QStringLiteral("/rest/v1/baptisms?select=id")).json().size(), 1u);
  // The code that worked a moment ago no longer does.
  EXPECT_EQ(aal1.post(QStringLiteral("/functions/v1/mfaRecover"), Json{{"code", "ABCD1234"}}).json()["recovered"], false);
  // This code has not been used, but without a session it is not looked at. A recovery code
  // supplements the password and does not replace it.
  EXPECT_EQ(RawHttp().post(QStringLiteral("/functions/v1/mfaRecover"), Json{{"code", "EFGH5678"}}).status, 401);
}

// The first five wrong codes get a normal refusal and the sixth gets 429, so the short codes
// cannot be tried at length.
TEST_F(SecondFactor, WrongRecoveryCodesAreLimited) {
  mfaOwnerWithFactor(QStringLiteral("w@example.org"));
  RawHttp aal1(mfaToken(signIn(QStringLiteral("w@example.org"), QStringLiteral("secret-pass"))));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(aal1.post(QStringLiteral("/functions/v1/mfaRecover"), Json{{"code", "WRONG123"}}).json()["recovered"], false);
  EXPECT_EQ(aal1.post(QStringLiteral("/functions/v1/mfaRecover"), Json{{"code", "WRONG123"}}).status, 429);
}

}  // namespace
}  // namespace sarvel::test

namespace sarvel::test {
namespace {

// Signing out other sessions takes aal2 once the user has a factor. The refused request is not
// without effect, though: it still ends the session that sent it.
TEST_F(SecondFactor, APasswordOnlySessionEndsOnlyItselfWhenTheUserHasAFactor) {
  const Enrolled e = mfaOwnerWithFactor(QStringLiteral("go@example.org"));
  RawHttp verified(mfaToken(e.aal2Session));
  for (const char *scope : {"global", "others"}) {
    // Each round needs a fresh sign-in, because the previous password-only session has ended by
    // then.
    const QString aal1 = mfaToken(signIn(QStringLiteral("go@example.org"), QStringLiteral("secret-pass")));
    ASSERT_EQ(mfaClaims(aal1)["aal"], "aal1");
    RawHttp weak(aal1);
    const RawReply refused = weak.post(QStringLiteral("/auth/v1/logout?scope=") + QLatin1String(scope), Json::object());
    // The caller sees an error although its own session is closed, since the wider sign-out it
    // asked for did not happen.
    EXPECT_EQ(refused.status, 403) << scope << " " << refused.body.toStdString();
    EXPECT_EQ(refused.json()["error_code"], "insufficient_aal") << scope;
    // The verified session goes on; the password-only one has ended.
    EXPECT_EQ(verified.get(QStringLiteral("/auth/v1/user")).status, 200) << scope;
    EXPECT_EQ(weak.get(QStringLiteral("/auth/v1/user")).status, 403) << scope;
  }
  // A verified session signs everyone out.
  const QString other = mfaToken(signIn(QStringLiteral("go@example.org"), QStringLiteral("secret-pass")));
  // Status 204 has no body, so there is nothing more to compare.
  EXPECT_EQ(verified.post(QStringLiteral("/auth/v1/logout?scope=global"), Json::object()).status, 204);
  // This token was issued before the sign-out and is refused after it, so sessions are checked on
  // the server and not by the token's lifetime alone.
  EXPECT_EQ(RawHttp(other).get(QStringLiteral("/auth/v1/user")).status, 403);
}

// Compares three callers: a password-only session of a user with a factor, the verified session of
// the same user, and a user without a factor. Only the first is refused.
TEST_F(SecondFactor, APasswordOnlySessionChangesNeitherThePasswordNorTheEmailOfAUserWithAFactor) {
  auto &backend = LocalBackend::shared();
  const Enrolled e = mfaOwnerWithFactor(QStringLiteral("pw@example.org"));
  RawHttp verified(mfaToken(e.aal2Session));
  RawHttp weak(mfaToken(signIn(QStringLiteral("pw@example.org"), QStringLiteral("secret-pass"))));
  // The last case sends both fields at once, so a check that looks at one of them cannot let the
  // other through.
  for (const Json &change : {Json{{"password", "Nowe-Haslo-77"}}, Json{{"email", "thief@example.org"}},
                             Json{{"email", "thief@example.org"}, {"password", "Nowe-Haslo-77"}}}) {
    const RawReply refused = weak.send("PUT", QStringLiteral("/auth/v1/user"), json::dumpUtf8(change));
    EXPECT_EQ(refused.status, 403) << change.dump() << " " << refused.body.toStdString();
    EXPECT_EQ(refused.json()["error_code"], "insufficient_aal") << change.dump();
  }
  // The old address is still in place after three refusals.
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT count(*) AS n FROM auth.users WHERE email = 'pw@example.org'"))[0]["n"], 1);
  // Signing in with the new password yields no token, so the password has not changed either.
  EXPECT_TRUE(signIn(QStringLiteral("pw@example.org"), QStringLiteral("Nowe-Haslo-77")).value("access_token", "").empty());
  EXPECT_EQ(verified.get(QStringLiteral("/auth/v1/user")).status, 200);
  // A user of another parish without a factor, and an editor there, changes it as before.
  const QString plain = userWithParish(QStringLiteral("ed@example.org"), QStringLiteral("pn"));
  const Json editor = backend.sql(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = 'ed@example.org'"));
  // The grant is made by user id, which is why the id was read from the table first.
  backend.grantParish(QString::fromStdString(editor[0]["id"].get<std::string>()), QStringLiteral("pn"), QStringLiteral("editor"));
  EXPECT_EQ(RawHttp(plain).send("PUT", QStringLiteral("/auth/v1/user"), R"({"password":"Nowe-Haslo-77"})").status, 200);
  // The verified session changes it; the password-only one ends with the others.
  EXPECT_EQ(verified.send("PUT", QStringLiteral("/auth/v1/user"), R"({"password":"Nowe-Haslo-77"})").status, 200);
  // The change through the verified session has really taken effect: the new password now gives a
  // token.
  EXPECT_FALSE(signIn(QStringLiteral("pw@example.org"), QStringLiteral("Nowe-Haslo-77")).value("access_token", "").empty());
  // A password change ends the user's other sessions, including this one, which was still alive
  // after its refusals.
  EXPECT_EQ(weak.get(QStringLiteral("/auth/v1/user")).status, 403);
}

}  // namespace
}  // namespace sarvel::test
