#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QUrl>
#include <QWebSocket>

#include "jwt.h"
#include "raw_http.h"
#include "realtime_socket.h"

// Input of every shape reaches the server before anyone is known: keys,
// select lists and auth fields. Each gets an answer and the server goes on.
namespace sarvel::test {
namespace {

bool shapesServerAlive() { return RawHttp().get(QStringLiteral("/api/health")).status == 200; }

QByteArray shapesToken(const QByteArray &header, const QByteArray &claims, bool sign) {
  const QByteArray input = local_backend::jwt::base64Url(header) + '.' + local_backend::jwt::base64Url(claims);
  const QByteArray signature =
      sign ? local_backend::jwt::hmacSha256(LocalBackend::shared().jwtSecret().toUtf8(), input) : QByteArray("sig");
  return input + '.' + local_backend::jwt::base64Url(signature);
}

// Opens a realtime socket with the key; true when the server took it.
bool shapesSocketAccepted(const QByteArray &key) {
  QWebSocket ws;
  QUrl url(LocalBackend::shared().url());
  url.setScheme(QStringLiteral("ws"));
  url.setPath(QStringLiteral("/realtime/v1/websocket"));
  url.setQuery(QStringLiteral("apikey=") + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(key))) +
               QStringLiteral("&vsn=1.0.0"));
  bool closed = false;
  QObject::connect(&ws, &QWebSocket::disconnected, [&] { closed = true; });
  ws.open(url);
  processEventsUntil([&] { return closed; }, 3000);
  return !closed;
}

class InputShapes : public ::testing::Test {
 protected:
  void SetUp() override { LocalBackend::shared().resetData(); }
  void TearDown() override { LocalBackend::shared().clearFaults(); }
};

TEST_F(InputShapes, KeysWithMembersOfAnyTypeAreRefused) {
  struct Case {
    const char *header;
    const char *claims;
    bool signedWithSecret;
  };
  const std::vector<Case> cases = {
      {R"({"alg":5})", R"({"role":"anon"})", false},
      {R"({"alg":null})", R"({"role":"anon"})", false},
      {R"({"alg":["HS256"]})", R"({"role":"anon"})", false},
      {R"({"alg":{"x":1}})", R"({"role":"anon"})", false},
      {R"(["HS256"])", R"({"role":"anon"})", false},
      {R"({"alg":"HS256"})", R"([5])", false},
      // Signed, with claims of the wrong types.
      {R"({"alg":"HS256"})", R"({"role":5,"exp":"later"})", true},
      {R"({"alg":"HS256"})", R"({"role":["anon"],"session_id":7})", true},
      {R"({"alg":"HS256"})", R"({"role":"authenticated","session_id":{"a":1},"sub":[1]})", true},
  };
  for (const auto &c : cases) {
    const QByteArray key = shapesToken(c.header, c.claims, c.signedWithSecret);
    EXPECT_FALSE(shapesSocketAccepted(key)) << c.header << c.claims;
    ASSERT_TRUE(shapesServerAlive()) << c.header << c.claims;
    const RawReply asKey = RawHttp(QString(), QString::fromLatin1(key)).get(QStringLiteral("/rest/v1/baptisms"));
    EXPECT_EQ(asKey.status, 401) << c.header << c.claims << " " << asKey.body.toStdString();
    const RawReply asBearer = RawHttp(QString::fromLatin1(key)).get(QStringLiteral("/rest/v1/baptisms"));
    EXPECT_EQ(asBearer.status, 401) << c.header << c.claims << " " << asBearer.body.toStdString();
  }
  // The same on a socket that is already open: a join or a token swap.
  Socket socket;
  socket.send(QStringLiteral("realtime:x"), QStringLiteral("phx_join"),
              Json{{"access_token", shapesToken(R"({"alg":7})", "{}", false).toStdString()}});
  const auto joined = socket.next(QStringLiteral("phx_reply"));
  ASSERT_TRUE(joined);
  EXPECT_EQ((*joined)["payload"]["status"], "error");
  EXPECT_TRUE(socket.connected());
  EXPECT_TRUE(shapesServerAlive());
}

TEST_F(InputShapes, SelectNestingIsCountedOnTheParsedList) {
  RawHttp http(userWithParish(QStringLiteral("sn@example.org"), QStringLiteral("pa")));
  ASSERT_EQ(http.post(QStringLiteral("/rest/v1/fundraising_campaigns"), Json{{"id", "c1"}, {"parish_id", "pa"}}).status, 201);
  ASSERT_EQ(http.post(QStringLiteral("/rest/v1/campaign_milestones"), Json{{"id", "m1"}, {"campaign_id", "c1"}, {"parish_id", "pa"}}).status, 201);
  const auto nested = [](int levels, const QString &opening) {
    QString select;
    for (int i = 0; i < levels; ++i) select += opening.arg(i % 2 ? "fundraising_campaigns" : "campaign_milestones");
    return select + QStringLiteral("id") + QString(levels, QLatin1Char(')'));
  };
  QElapsedTimer clock;
  clock.start();
  // Each level's alias opens a quote that no later one closes (a backslash
  // escapes the quote only inside quotes): a count of the parentheses outside
  // quotes sees no level at all.
  QString hiddenSelect;
  for (int i = 0; i < 3000; ++i) hiddenSelect += QStringLiteral("\\\"x:masses(");
  hiddenSelect += QStringLiteral("*") + QString(3000, QLatin1Char(')'));
  const RawReply hidden = RawHttp().get(QStringLiteral("/rest/v1/masses?select=") + hiddenSelect);
  EXPECT_EQ(hidden.status, 400) << hidden.body.left(200).toStdString();
  EXPECT_EQ(hidden.json()["code"], "PGRST100");
  EXPECT_LT(clock.elapsed(), 3000);
  ASSERT_TRUE(shapesServerAlive());

  // Eight levels are served, nine refused, however the names are written.
  const RawReply eight = http.get(QStringLiteral("/rest/v1/fundraising_campaigns?select=") + nested(8, QStringLiteral("%1(")));
  EXPECT_EQ(eight.status, 200) << eight.body.toStdString();
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/fundraising_campaigns?select=") + nested(9, QStringLiteral("%1("))).status, 400);
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/fundraising_campaigns?select=") + nested(9, QStringLiteral("\"a b\":\"%1\"("))).status, 400);

  // Quoted names and aliases are names, not text to look inside.
  const RawReply quoted = http.get(QStringLiteral("/rest/v1/fundraising_campaigns?select=\"my id\":\"id\",\"m(s\":campaign_milestones(\"id\")"));
  ASSERT_EQ(quoted.status, 200) << quoted.body.toStdString();
  EXPECT_EQ(quoted.json(), Json::parse(R"([{"my id":"c1","m(s":[{"id":"m1"}]}])"));
  for (const char *bad : {"\"id", "id,(", "campaign_milestones(id", "a:", "id::text::", "campaign_milestones(*)x"})
    EXPECT_EQ(http.get(QStringLiteral("/rest/v1/fundraising_campaigns?select=") + QString::fromLatin1(bad)).status, 400) << bad;

  // A logic tree is counted the same way.
  QString tree = QStringLiteral("id.eq.1");
  for (int i = 0; i < 8; ++i) tree = QStringLiteral("or(%1,id.eq.\"(\")").arg(tree);
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/fundraising_campaigns?or=(") + tree + QStringLiteral(")")).status, 400);
  EXPECT_TRUE(shapesServerAlive());
}

}  // namespace
}  // namespace sarvel::test
