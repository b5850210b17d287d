#include <gtest/gtest.h>

#include "raw_http.h"

namespace sarvel::test {
namespace {

class IntentionNoticeFunction : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalBackend::shared().resetData();
    // The queue is server-only, outside what a reset empties.
    LocalBackend::shared().sql(QStringLiteral("DELETE FROM private.outgoing_emails"));
  }
  static Json message(const char *parish, const char *to = "jan@example.org") {
    return Json{{"parishId", parish}, {"to", to}, {"subject", "Potwierdzenie"}, {"body", "Szczęść Boże,\n"}};
  }
  static int queued() {
    return int(LocalBackend::shared().sql(QStringLiteral("SELECT id FROM private.outgoing_emails")).size());
  }
};

TEST_F(IntentionNoticeFunction, QueuesOnlyForTheCallersOwnParish) {
  RawHttp alice(userWithParish(QStringLiteral("na@example.org"), QStringLiteral("pn")));
  RawHttp bob(userWithParish(QStringLiteral("nb@example.org"), QStringLiteral("po")));
  const QString path = QStringLiteral("/functions/v1/sendIntentionConfirmation");
  const RawReply sent = alice.post(path, message("pn"));
  EXPECT_EQ(sent.status, 200);
  EXPECT_EQ(sent.json()["ok"], true);
  EXPECT_EQ(bob.post(path, message("pn")).status, 403);
  EXPECT_EQ(RawHttp().post(path, message("pn")).status, 401);
  // A recipient list or a header in the subject is refused.
  EXPECT_EQ(alice.post(path, message("pn", "a@x.pl, b@y.pl")).status, 400);
  Json injected = message("pn");
  injected["subject"] = "Temat\r\nBcc: evil@example.org";
  EXPECT_EQ(alice.post(path, injected).status, 400);
  EXPECT_EQ(queued(), 1);
  // The queue is the server's own: no user reads it over REST.
  const RawReply read = alice.get(QStringLiteral("/rest/v1/outgoing_emails"));
  EXPECT_TRUE(read.status >= 400 || read.json().empty()) << read.status;
}

TEST_F(IntentionNoticeFunction, LimitsTheRatePerUser) {
  RawHttp alice(userWithParish(QStringLiteral("nr@example.org"), QStringLiteral("pr")));
  const QString path = QStringLiteral("/functions/v1/sendIntentionConfirmation");
  for (int i = 0; i < 20; ++i) ASSERT_EQ(alice.post(path, message("pr")).status, 200) << i;
  const RawReply refused = alice.post(path, message("pr"));
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(queued(), 20);
}

}  // namespace
}  // namespace sarvel::test
