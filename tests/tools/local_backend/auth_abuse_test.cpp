#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <algorithm>
#include <limits>

#include "raw_http.h"
#include "support/test_support.h"

// What one address can do to others through the auth service: guess
// passwords, sign up without end, tell accounts apart by time.
namespace sarvel::test {
namespace {

// One request from another loopback address (the whole 127/8 reaches the
// server on 127.0.0.1), answered on a connection of its own.
RawReply abuseFrom(const QString &address, const QByteArray &method, const QString &path, const QByteArray &body) {
  QTcpSocket socket;
  if (!socket.bind(QHostAddress(address))) return {};
  const QUrl url(LocalBackend::shared().url());
  socket.connectToHost(QHostAddress(url.host()), quint16(url.port()));
  if (!socket.waitForConnected(3000)) return {};
  QByteArray request = method + ' ' + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  request += "apikey: " + LocalBackend::shared().anonKey().toLatin1() + "\r\nContent-Type: application/json\r\n";
  request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
  socket.write(request);
  QByteArray answer;
  processEventsUntil([&] {
    answer += socket.readAll();
    return socket.state() == QAbstractSocket::UnconnectedState;
  }, 10000);
  answer += socket.readAll();
  RawReply out;
  const int headEnd = answer.indexOf("\r\n\r\n");
  if (!answer.startsWith("HTTP/1.1 ") || headEnd < 0) return out;
  out.status = answer.mid(9, 3).toInt();
  for (const QByteArray &line : answer.left(headEnd).split('\n').mid(1)) {
    const int colon = line.indexOf(':');
    if (colon > 0) out.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
  }
  out.body = answer.mid(headEnd + 4);
  return out;
}

RawReply abuseSignIn(const QString &address, const char *email, const char *password) {
  return abuseFrom(address, "POST", QStringLiteral("/auth/v1/token?grant_type=password"),
                   json::dumpUtf8(Json{{"email", email}, {"password", password}}));
}

class AuthAbuse : public ::testing::Test {
 protected:
  void SetUp() override { LocalBackend::shared().resetData(); }
  void TearDown() override { LocalBackend::shared().clearFaults(); }
};

TEST_F(AuthAbuse, TheGuesserWaitsLongerEachTimeWhileTheOwnerSignsIn) {
  LocalBackend::shared().createUser(QStringLiteral("owner@example.org"), QStringLiteral("Right-pass-1"));
  const QString guesser = QStringLiteral("127.0.0.2");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(abuseSignIn(guesser, "owner@example.org", "wrong").status, 400) << i;
  const RawReply held = abuseSignIn(guesser, "owner@example.org", "wrong");
  EXPECT_EQ(held.status, 429);
  EXPECT_EQ(held.json()["error_code"], "over_request_rate_limit");
  const int firstWait = held.header("Retry-After").toInt();
  EXPECT_GE(firstWait, 1);
  // The guesser's address gets no further, not even with the right password...
  EXPECT_EQ(abuseSignIn(guesser, "owner@example.org", "Right-pass-1").status, 429);
  // ...while the owner, elsewhere, signs in at once.
  const RawReply owner = abuseSignIn(QStringLiteral("127.0.0.3"), "owner@example.org", "Right-pass-1");
  EXPECT_EQ(owner.status, 200) << owner.body.toStdString();
  EXPECT_TRUE(owner.json().contains("access_token"));
  // After the wait one more guess is heard; the next wait is longer.
  processEventsUntil([] { return false; }, firstWait * 1000 + 300);
  EXPECT_EQ(abuseSignIn(guesser, "owner@example.org", "wrong").status, 400);
  const RawReply again = abuseSignIn(guesser, "owner@example.org", "wrong");
  EXPECT_EQ(again.status, 429);
  EXPECT_GT(again.header("Retry-After").toInt(), firstWait);
}

TEST_F(AuthAbuse, SignUpsAreLimitedPerAddress) {
  const auto signUp = [](const QString &address, int n) {
    return abuseFrom(address, "POST", QStringLiteral("/auth/v1/signup"),
                     json::dumpUtf8(Json{{"email", "su" + std::to_string(n) + "@example.org"}, {"password", "Good-Pass-42"}}));
  };
  int accepted = 0;
  int refused = 0;
  for (int i = 0; i < 40; ++i) {
    const RawReply r = signUp(QStringLiteral("127.0.0.4"), i);
    if (r.status == 200) ++accepted;
    if (r.status == 429) {
      ++refused;
      EXPECT_EQ(r.json()["error_code"], "over_request_rate_limit");
    }
  }
  EXPECT_EQ(accepted, 30);
  EXPECT_EQ(refused, 10);
  // Another address signs up as before.
  EXPECT_EQ(signUp(QStringLiteral("127.0.0.5"), 100).status, 200);
}

TEST_F(AuthAbuse, AnUnknownAddressCostsAsMuchTimeAsAWrongPassword) {
  // A cost at which one hash takes long enough to be told from a round trip.
  RawHttp service(LocalBackend::shared().serviceKey(), LocalBackend::shared().serviceKey());
  ASSERT_EQ(service.post(QStringLiteral("/_test/auth_settings"), Json{{"bcrypt_cost", 11}}).status, 200);
  ASSERT_EQ(RawHttp().post(QStringLiteral("/auth/v1/signup"), Json{{"email", "known@example.org"}, {"password", "Good-Pass-42"}}).status,
            200);
  // Known and unknown tried by turns, the quickest of each kept: a busy
  // machine stretches single answers, never below the hash they must compute.
  const auto once = [](const char *email) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(abuseSignIn(QStringLiteral("127.0.0.6"), email, "Wrong-pass-1").status, 400) << email;
    return clock.elapsed();
  };
  qint64 known = std::numeric_limits<qint64>::max();
  qint64 unknown = known;
  for (int i = 0; i < 4; ++i) {
    known = std::min(known, once("known@example.org"));
    unknown = std::min(unknown, once("nobody-here@example.org"));
  }
  EXPECT_GT(known, 20);
  // Without the dummy hash an unknown address answered in about 1 ms against 57.
  EXPECT_GE(unknown * 3, known) << "known " << known << " ms, unknown " << unknown << " ms";
}

TEST_F(AuthAbuse, ANulInAnAuthFieldIsABadRequest) {
  LocalBackend::shared().createUser(QStringLiteral("nul@example.org"), QStringLiteral("Right-pass-1"));
  RawHttp http;
  struct Case {
    const char *path;
    QByteArray body;
  };
  const std::vector<Case> cases = {
      {"/auth/v1/signup", R"({"email":"a\u0000b@example.org","password":"Good-Pass-42"})"},
      {"/auth/v1/signup", R"({"email":"ab@example.org","password":"Good-Pass-42\u0000"})"},
      {"/auth/v1/token?grant_type=password", R"({"email":"nul@example.org\u0000","password":"Right-pass-1"})"},
      {"/auth/v1/token?grant_type=password", R"({"email":"nul@example.org","password":"Right\u0000pass-1"})"},
      {"/auth/v1/token?grant_type=refresh_token", R"({"refresh_token":"x\u0000"})"},
      {"/auth/v1/recover", R"({"email":"nul@example.org\u0000"})"},
      {"/auth/v1/signup", R"({"email":"c@example.org","password":"Good-Pass-42","data":{"n\u0000":1}})"},
      {"/auth/v1/token?grant_type=pass%00word", R"({"email":"nul@example.org","password":"Right-pass-1"})"},
  };
  for (const auto &c : cases) {
    const RawReply r = http.send("POST", QString::fromLatin1(c.path), c.body);
    EXPECT_EQ(r.status, 400) << c.path << " " << c.body.toStdString() << " " << r.body.toStdString();
  }
  EXPECT_EQ(http.get(QStringLiteral("/api/health")).status, 200);
}

TEST_F(AuthAbuse, AReplayedRefreshTokenWithinTheReuseIntervalGetsTheActiveToken) {
  LocalBackend::shared().createUser(QStringLiteral("reuse@example.org"), QStringLiteral("Right-pass-1"));
  RawHttp http;
  const auto refresh = [&](const Json &token) {
    return http.post(QStringLiteral("/auth/v1/token?grant_type=refresh_token"), Json{{"refresh_token", token}});
  };
  const Json first = signIn(QStringLiteral("reuse@example.org"), QStringLiteral("Right-pass-1"));
  const RawReply rotated = refresh(first["refresh_token"]);
  ASSERT_EQ(rotated.status, 200);
  // Two tabs, or a retry that raced the rotation: the active token comes back.
  const RawReply replayed = refresh(first["refresh_token"]);
  ASSERT_EQ(replayed.status, 200) << replayed.body.toStdString();
  EXPECT_EQ(replayed.json()["refresh_token"], rotated.json()["refresh_token"]);
  EXPECT_EQ(RawHttp(QString::fromStdString(replayed.json()["access_token"].get<std::string>())).get(QStringLiteral("/auth/v1/user")).status,
            200);
  // The active token still rotates as usual.
  const RawReply next = refresh(rotated.json()["refresh_token"]);
  ASSERT_EQ(next.status, 200);
  EXPECT_NE(next.json()["refresh_token"], rotated.json()["refresh_token"]);
  // Past the interval a replay is a copied token: the session ends.
  LocalBackend::shared().sql(QStringLiteral("UPDATE auth.refresh_tokens SET revoked_at = revoked_at - interval '11 seconds' "
                                            "WHERE revoked_at IS NOT NULL"));
  EXPECT_EQ(refresh(first["refresh_token"]).json()["error_code"], "refresh_token_already_used");
  EXPECT_EQ(refresh(next.json()["refresh_token"]).status, 400);
  EXPECT_EQ(RawHttp(QString::fromStdString(next.json()["access_token"].get<std::string>())).get(QStringLiteral("/rest/v1/baptisms")).status,
            401);
}

}  // namespace
}  // namespace sarvel::test
