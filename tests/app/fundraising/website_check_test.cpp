// The web-site check against a small HTTP server of the test: the answer's
// status, redirects followed at most three times, the time limit, and the
// address rules.

#include <gtest/gtest.h>

#include "app/fundraising/site_server.h"
#include "features/fundraising/data/services/website_check.h"
#include "platform/backend/http_client.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

// 399 is the last status that counts as online and 400 the first that does not.
TEST(WebsiteCheck, TheStatusDecidesAndFourHundredIsTheLimit) {
  SiteServer site;
  platform::backend::HttpClient http;
  const std::vector<std::pair<QString, bool>> cases = {
      {"/", true}, {"/status/204", true}, {"/status/399", true}, {"/status/400", false}, {"/status/404", false},
      {"/status/500", false}};
  for (const auto &[path, online] : cases) EXPECT_EQ(await(checkWebsiteOnline(http, site.url(path))), online) << path.toStdString();
  EXPECT_TRUE(site.requests.first().startsWith("HEAD "));
}

TEST(WebsiteCheck, ThreeRedirectsAreFollowedAndAFourthOrALoopIsNoAnswer) {
  SiteServer site;
  platform::backend::HttpClient http;
  // The server strips one /to per answer: /to/to/to/ok, /to/to/ok, /to/ok, /ok. That makes four
  // requests, the first plus three redirects; with one more /to the last allowed answer is still a
  // redirect.
  EXPECT_TRUE(await(checkWebsiteOnline(http, site.url("/to/to/to/ok"))));
  EXPECT_EQ(site.requests.size(), 4);
  EXPECT_FALSE(await(checkWebsiteOnline(http, site.url("/to/to/to/to/ok"))));
  // Cleared so that the count below belongs to the loop alone, which is also given up after the
  // first request and three redirects.
  site.requests.clear();
  EXPECT_FALSE(await(checkWebsiteOnline(http, site.url("/loop"))));
  EXPECT_EQ(site.requests.size(), 4);
  // After a redirect the final status decides.
  EXPECT_FALSE(await(checkWebsiteOnline(http, site.url("/to/status/500"))));
}

TEST(WebsiteCheck, ASiteThatAnswersTooLateIsNoAnswer) {
  SiteServer site;
  platform::backend::HttpClient http;
  // Pins the default limit without waiting for it; the check below runs with 300 ms instead.
  EXPECT_EQ(WebsiteCheckOptions{}.timeoutMs, 4000);
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(await(checkWebsiteOnline(http, site.url("/silent"), {300, 3})));
  // The bound is generous for a slow machine yet below the default of 4000, so a check that
  // ignored its option would fail here.
  EXPECT_LT(clock.elapsed(), 3000);
  EXPECT_EQ(site.requests.size(), 1);
}

TEST(WebsiteCheck, OnlyHttpsLeavesTheMachineAndTheAddressGetsItsScheme) {
  platform::backend::HttpClient http;
  // Refused before any request: plain HTTP to another host, nonsense, nothing.
  for (const QString address : {"http://example.org", "ftp://example.org", "https://", "not an address", ""})
    EXPECT_FALSE(await(checkWebsiteOnline(http, address))) << address.toStdString();

  // Spaces are trimmed and https is added only where no scheme is given. A plain http address is
  // kept as it is, since refusing it is left to checkWebsiteOnline; a blank or absent address
  // falls back to the second argument.
  EXPECT_EQ(websiteCheckAddress(QStringLiteral("  parafia.example.org "), "sarvel.example"), "https://parafia.example.org");
  EXPECT_EQ(websiteCheckAddress(QStringLiteral("http://parafia.example.org"), "sarvel.example"), "http://parafia.example.org");
  EXPECT_EQ(websiteCheckAddress(QStringLiteral("   "), "sarvel.example"), "https://sarvel.example");
  EXPECT_EQ(websiteCheckAddress(std::nullopt, "sarvel.example"), "https://sarvel.example");
}
