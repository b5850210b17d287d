/*
 * Checks the faults a test can arm on the shared local backend: failed, delayed and dropped
 * requests, chosen by path. A fault is armed first and then used up by the matching requests that
 * follow, so the order of the calls decides which request is hit. After each fault a plain request
 * must get 200 again. The last test checks who may arm faults over HTTP.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "raw_http.h"

namespace sarvel::test {
namespace {

class Faults : public ::testing::Test {
 protected:
  void SetUp() override { LocalBackend::shared().resetData(); }
  // The backend outlives the test, so a fault armed but not used up, say after a failed check,
  // would hit a later test's request.
  void TearDown() override { LocalBackend::shared().clearFaults(); }
};

TEST_F(Faults, FailDelayDropAndFailNth) {
  auto &backend = LocalBackend::shared();
  RawHttp http(userWithParish(QStringLiteral("f@example.org"), QStringLiteral("pf")));
  // The last argument is the number of requests to fail: two get this status and body, the third
  // is served.
  backend.failNext(QStringLiteral("/rest/v1/baptisms"), 503, Json{{"code", "PGRST301"}, {"message", "JWT expired"}}, 2);
  for (int i = 0; i < 2; ++i) {
    const RawReply r = http.get(QStringLiteral("/rest/v1/baptisms"));
    EXPECT_EQ(r.status, 503);
    EXPECT_EQ(r.json()["code"], "PGRST301");
  }
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/baptisms")).status, 200);
  // Other paths are not touched.
  backend.failNext(QStringLiteral("/rest/v1/marriages"), 500);
  // This request passes while the marriages fault is waiting and does not use it up.
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/baptisms")).status, 200);
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/marriages")).status, 500);

  // A long delay, so that a loaded machine cannot blur the difference.
  backend.delayNext(QStringLiteral("/rest/v1/baptisms"), 2000);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/baptisms")).status, 200);
  EXPECT_GE(clock.elapsed(), 1800);  // coarse server timers may fire up to 5 % early
  clock.restart();
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/baptisms")).status, 200);
  EXPECT_LT(clock.elapsed(), 1800) << "only the next request is delayed";

  backend.dropNext(QStringLiteral("/rest/v1/baptisms"));
  const RawReply dropped = http.get(QStringLiteral("/rest/v1/baptisms"));
  // A dropped connection brings no HTTP answer to compare, so the check is on Qt's network error.
  EXPECT_NE(dropped.error, QNetworkReply::NoError);
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/baptisms")).status, 200);

  // The count runs over the whole prefix from the moment of arming: baptisms is 1, funerals 2, and
  // the second baptisms request is the third and gets 502.
  backend.failNth(QStringLiteral("/rest/v1/"), 3, 502);
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/baptisms")).status, 200);
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/funerals")).status, 200);
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/baptisms")).status, 502);
  EXPECT_EQ(http.get(QStringLiteral("/rest/v1/baptisms")).status, 200);
}

TEST_F(Faults, TheControlsWantTheServiceKey) {
  RawHttp anon;
  EXPECT_EQ(anon.post(QStringLiteral("/_test/fail"), Json{{"path_prefix", "/"}, {"status", 500}}).status, 403);
  RawHttp user(userWithParish(QStringLiteral("g@example.org"), QStringLiteral("pg")));
  EXPECT_EQ(user.post(QStringLiteral("/_test/fail"), Json{{"path_prefix", "/"}, {"status", 500}}).status, 403);
  // Had either refused call armed its fault, the prefix "/" would match this path and give 500.
  EXPECT_EQ(user.get(QStringLiteral("/rest/v1/baptisms")).status, 200);
}

}  // namespace
}  // namespace sarvel::test
