// The back end's mail worker against a stand-in of the Resend e-mail API:
// queued mail is sent, retried with a growing wait on the API's own faults,
// failed on a refusal, and its owner reads what became of it.

#include <gtest/gtest.h>

#include "raw_http.h"
#include "support/mailing_stand_in.h"

namespace sarvel::test {
namespace {

class OutgoingMail : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalBackend::shared().resetData();
    // The queue is server-only, outside what a reset empties.
    LocalBackend::shared().sql(QStringLiteral("DELETE FROM private.outgoing_emails"));
    LocalBackend::shared().sql(QStringLiteral("DELETE FROM private.mail_settings"));
    service().post(QStringLiteral("/_test/mail_sender"),
                   Json{{"url", resend.url().toString().toStdString()}, {"key", "re_test_key"},
                        {"from", "Parafia św. Anny <kancelaria@parafia.example>"}});
  }
  void TearDown() override { service().post(QStringLiteral("/_test/mail_sender"), Json::object()); }

  static RawHttp service() { return RawHttp(LocalBackend::shared().serviceKey(), LocalBackend::shared().serviceKey()); }
  // One pass of the worker: how many mails it sent, queued again and failed.
  struct Counts {
    int sent = 0, retrying = 0, failed = 0;
    bool operator==(const Counts &) const = default;
  };
  static Counts pass() {
    const RawReply r = service().post(QStringLiteral("/_test/send_mail"), Json::object());
    EXPECT_EQ(r.status, 200) << r.body.toStdString();
    const Json j = r.json();
    return {j.value("sent", -1), j.value("retrying", -1), j.value("failed", -1)};
  }
  // The waits are the database's: the next attempt becomes due now.
  static void timePasses() {
    LocalBackend::shared().sql(
        QStringLiteral("UPDATE private.outgoing_emails SET next_attempt_at = now() - interval '1 second'"));
  }
  static QString queue(RawHttp &user, const char *to) {
    const RawReply r = user.post(QStringLiteral("/functions/v1/sendIntentionConfirmation"),
                                 Json{{"parishId", "pm"}, {"to", to}, {"subject", "Potwierdzenie intencji"},
                                      {"body", "Szczęść Boże,\nintencja <za śp. Jana> przyjęta."}});
    EXPECT_EQ(r.status, 200) << r.body.toStdString();
    return json::stringOr(r.json(), "id");
  }
  static Json state(RawHttp &user, const QString &id) {
    return user.post(QStringLiteral("/functions/v1/outgoingEmailStatus"), Json{{"id", id.toStdString()}}).json();
  }

  ResendStandIn resend{QStringLiteral("re_test_key")};
};

TEST_F(OutgoingMail, AQueuedConfirmationIsSentAfterARetryAndItsOwnerIsTold) {
  RawHttp alice(userWithParish(QStringLiteral("mail.a@example.org"), QStringLiteral("pm")));
  const QString id = queue(alice, "jan@example.org");
  EXPECT_EQ(state(alice, id).value("status", std::string()), "queued");

  resend.script = {503};
  EXPECT_EQ(pass(), (Counts{0, 1, 0}));
  const Json waiting = state(alice, id);
  EXPECT_EQ(waiting.value("status", std::string()), "queued");
  EXPECT_EQ(waiting.value("attempts", 0), 1);
  EXPECT_FALSE(waiting.value("retry_at", Json()).is_null()) << waiting.dump();
  // Before the wait is over nothing goes out again.
  EXPECT_EQ(pass(), (Counts{0, 0, 0}));
  ASSERT_EQ(resend.requests().size(), 1);

  timePasses();
  EXPECT_EQ(pass(), (Counts{1, 0, 0}));
  EXPECT_EQ(state(alice, id).value("status", std::string()), "sent");
  ASSERT_EQ(resend.requests().size(), 2);
  const Json body = json::tryParse(resend.requests()[1].body).value_or(Json());
  EXPECT_EQ(body["to"], Json::array({"jan@example.org"}));
  EXPECT_EQ(body["subject"], "Potwierdzenie intencji");
  EXPECT_EQ(body["text"], "Szczęść Boże,\nintencja <za śp. Jana> przyjęta.");
  EXPECT_NE(body.value("html", std::string()).find("&lt;za śp. Jana&gt;"), std::string::npos) << body.dump();
  // Both attempts carry one key, so a lost answer never means two mails.
  EXPECT_FALSE(resend.requests()[0].header("Idempotency-Key").isEmpty());
  EXPECT_EQ(resend.requests()[0].header("Idempotency-Key"), resend.requests()[1].header("Idempotency-Key"));
  EXPECT_TRUE(resend.problems().isEmpty()) << resend.problems().join(QLatin1Char('\n')).toStdString();
  // A sent mail is never sent again.
  timePasses();
  EXPECT_EQ(pass().sent, 0);
  EXPECT_EQ(resend.requests().size(), 2);
}

TEST_F(OutgoingMail, ARefusedMailFailsAtOnceAndFaultsFailAfterTheLastAttempt) {
  RawHttp alice(userWithParish(QStringLiteral("mail.b@example.org"), QStringLiteral("pm")));
  RawHttp bob(userWithParish(QStringLiteral("mail.c@example.org"), QStringLiteral("px")));
  const QString refused = queue(alice, "nikt@example.org");
  resend.script = {422};
  EXPECT_EQ(pass(), (Counts{0, 0, 1}));
  const Json failed = state(alice, refused);
  EXPECT_EQ(failed.value("status", std::string()), "failed");
  EXPECT_NE(failed.value("error", std::string()).find("422"), std::string::npos) << failed.dump();
  // Another user learns nothing of it.
  const RawReply foreign = bob.post(QStringLiteral("/functions/v1/outgoingEmailStatus"), Json{{"id", refused.toStdString()}});
  EXPECT_EQ(foreign.status, 403);
  EXPECT_EQ(foreign.body.indexOf("nikt@"), -1);

  const QString faulty = queue(alice, "anna@example.org");
  resend.status = 500;
  resend.script = {429};
  std::vector<Counts> seen;
  for (int attempt = 1; attempt <= 5; ++attempt) {
    const Counts counts = pass();
    seen.push_back(counts);
    timePasses();
  }
  EXPECT_EQ(seen.back(), (Counts{0, 0, 1}));
  EXPECT_EQ(seen.front(), (Counts{0, 1, 0}));
  EXPECT_EQ(state(alice, faulty).value("attempts", 0), 5);
  EXPECT_EQ(state(alice, faulty).value("status", std::string()), "failed");
  EXPECT_EQ(pass().failed, 0);
  EXPECT_EQ(resend.requests().size(), 6);
}

TEST_F(OutgoingMail, ASupportNoticeGoesToTheSupportAddress) {
  LocalBackend::shared().sql(
      QStringLiteral("INSERT INTO private.mail_settings (name, value) VALUES ('support_recipient', 'pomoc@sarvel.example')"));
  RawHttp alice(userWithParish(QStringLiteral("mail.d@example.org"), QStringLiteral("pm")));
  const RawReply ticket = alice.post(
      QStringLiteral("/rest/v1/support_tickets"),
      Json{{"parish_id", "pm"}, {"category", "techniczne"}, {"subject", "Drukarka"}, {"message", "Nie drukuje aktu."},
           {"status", "nowy"},
           {"user_id", LocalBackend::shared().sql(QStringLiteral("SELECT id::text FROM auth.users WHERE email = 'mail.d@example.org'"))
                           .at(0).value("id", std::string())}});
  ASSERT_LT(ticket.status, 300) << ticket.body.toStdString();
  const RawReply notice =
      alice.post(QStringLiteral("/functions/v1/send_support_email"), Json{{"subject", "Drukarka"}, {"createdAt", ""}});
  ASSERT_EQ(notice.status, 200) << notice.body.toStdString();
  EXPECT_EQ(pass().sent, 1);
  ASSERT_EQ(resend.requests().size(), 1);
  const Json body = json::tryParse(resend.requests()[0].body).value_or(Json());
  EXPECT_EQ(body["to"], Json::array({"pomoc@sarvel.example"}));
  EXPECT_NE(body.value("text", std::string()).find("Nie drukuje aktu."), std::string::npos);
  EXPECT_NE(body.value("text", std::string()).find("mail.d@example.org"), std::string::npos);
  EXPECT_TRUE(resend.problems().isEmpty()) << resend.problems().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace sarvel::test
