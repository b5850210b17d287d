// The back end's mail worker against a stand-in of the Resend e-mail API:
// queued mail is sent, retried with a growing wait on the API's own faults,
// failed on a refusal, and its owner reads what became of it; a mail names its
// parish, goes only where its rules say, and a pass holds no connection while
// the API answers.

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <map>

#include "raw_http.h"
#include "support/test_support.h"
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
                        {"from", "Sarvel <powiadomienia@sarvel.example>"}});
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
  // A confirmation of a new intention of the parish to its orderer.
  static QString queue(RawHttp &user, const char *to, const QString &parish = QStringLiteral("pm")) {
    static int n = 0;
    const QString intention = QStringLiteral("%1-mail-%2").arg(parish).arg(++n);
    LocalBackend::shared().sql(
        QStringLiteral("INSERT INTO public.intentions (id, parish_id, description) VALUES ('%1', '%2', 'Za śp. Jana')")
            .arg(intention, parish));
    const RawReply r = user.post(QStringLiteral("/functions/v1/sendIntentionConfirmation"),
                                 Json{{"parishId", parish.toStdString()}, {"intentionId", intention.toStdString()},
                                      {"to", to}, {"subject", "Potwierdzenie intencji"},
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
  // The office reads a fixed text; the mail API's own words stay with the operators.
  EXPECT_EQ(failed.value("error", std::string()), "the mail service did not deliver this message") << failed.dump();
  EXPECT_EQ(LocalBackend::shared()
                .sql(QStringLiteral("SELECT last_error FROM private.outgoing_emails WHERE id = '%1'").arg(refused))
                .at(0)
                .value("last_error", std::string()),
            "HTTP 422: Invalid `to` field.");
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

TEST_F(OutgoingMail, ASupportNoticeGoesOnlyToTheSupportAddressAndRepliesToItsAuthor) {
  LocalBackend::shared().sql(
      QStringLiteral("INSERT INTO private.mail_settings (name, value) VALUES ('support_recipient', 'pomoc@sarvel.example')"));
  RawHttp alice(userWithParish(QStringLiteral("mail.d@example.org"), QStringLiteral("pm")));
  const std::string aliceId =
      LocalBackend::shared().sql(QStringLiteral("SELECT id::text FROM auth.users WHERE email = 'mail.d@example.org'")).at(0).value("id", std::string());
  const auto ticket = [&](const char *subject) {
    const RawReply r = alice.post(QStringLiteral("/rest/v1/support_tickets"),
                                  Json{{"parish_id", "pm"}, {"category", "techniczne"}, {"subject", subject},
                                       {"message", "Nie drukuje aktu."}, {"status", "nowy"}, {"user_id", aliceId}});
    ASSERT_LT(r.status, 300) << r.body.toStdString();
    // Whatever else the body names, the notice goes where the service says.
    const RawReply notice = alice.post(QStringLiteral("/functions/v1/send_support_email"),
                                       Json{{"subject", subject}, {"createdAt", ""}, {"to", "evil@example.org"},
                                            {"userEmail", "evil@example.org"}});
    ASSERT_EQ(notice.status, 200) << notice.body.toStdString();
  };
  ticket("Drukarka");
  ticket("Skaner");
  // However a row came to name another address, it is not the one used.
  LocalBackend::shared().sql(QStringLiteral("UPDATE private.outgoing_emails SET recipient = 'evil@example.org' "
                                            "WHERE subject LIKE '%Skaner%'"));
  EXPECT_EQ(pass().sent, 2);
  ASSERT_EQ(resend.requests().size(), 2);
  for (const ScriptedRequest &request : resend.requests()) {
    const Json body = json::tryParse(request.body).value_or(Json());
    EXPECT_EQ(body["to"], Json::array({"pomoc@sarvel.example"})) << body.dump();
    EXPECT_EQ(body.value("reply_to", std::string()), "mail.d@example.org");
    EXPECT_EQ(body.value("from", std::string()), "Sarvel <powiadomienia@sarvel.example>");
    EXPECT_NE(body.value("text", std::string()).find("Nie drukuje aktu."), std::string::npos);
    EXPECT_NE(body.value("text", std::string()).find("mail.d@example.org"), std::string::npos);
  }
  EXPECT_TRUE(resend.problems().isEmpty()) << resend.problems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(OutgoingMail, AConfirmationNamesItsParishRepliesToItAndGoesOnlyToItsOrderer) {
  RawHttp alice(userWithParish(QStringLiteral("mail.e@example.org"), QStringLiteral("pm")));
  RawHttp mallory(userWithParish(QStringLiteral("mail.f@example.org"), QStringLiteral("px")));
  LocalBackend::shared().sql(QStringLiteral(
      "INSERT INTO public.parish_configurations (id, parish_id, name, email) VALUES "
      "('pm', 'pm', 'Parafia św. Anny', 'kancelaria@anna.example'), "
      "('px', 'px', E'Bank \"PKO\" <security@bank.example>\r\nBcc: all@example.org', 'brak adresu')"));
  queue(alice, "jan@example.org");
  queue(mallory, "victim@example.org", QStringLiteral("px"));
  const QString moved = queue(alice, "anna@example.org");
  // However a row came to name another address than its intention's, nothing goes there.
  LocalBackend::shared().sql(
      QStringLiteral("UPDATE private.outgoing_emails SET recipient = 'elsewhere@example.org' WHERE id = '%1'").arg(moved));
  EXPECT_EQ(pass(), (Counts{2, 0, 1}));
  ASSERT_EQ(resend.requests().size(), 2);
  std::map<std::string, Json> sent;
  for (const ScriptedRequest &request : resend.requests()) {
    const Json body = json::tryParse(request.body).value_or(Json());
    sent[body["to"].at(0).get<std::string>()] = body;
  }
  ASSERT_TRUE(sent.contains("jan@example.org") && sent.contains("victim@example.org"));
  EXPECT_EQ(sent["jan@example.org"]["from"], "\"Parafia św. Anny przez Sarvel\" <powiadomienia@sarvel.example>");
  EXPECT_EQ(sent["jan@example.org"]["reply_to"], "kancelaria@anna.example");
  // A name cannot pose as an address or add a header; no valid address of its own, no reply address.
  EXPECT_EQ(sent["victim@example.org"]["from"],
            "\"Bank PKO security bank.example Bcc all example.org przez Sarvel\" <powiadomienia@sarvel.example>");
  EXPECT_FALSE(sent["victim@example.org"].contains("reply_to"));
  EXPECT_EQ(state(alice, moved).value("status", std::string()), "failed");
  EXPECT_TRUE(resend.problems().isEmpty()) << resend.problems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(OutgoingMail, APassHoldsNoConnectionWhileTheMailApiIsSlow) {
  RawHttp alice(userWithParish(QStringLiteral("mail.g@example.org"), QStringLiteral("pm")));
  queue(alice, "jan@example.org");
  // An API that takes its time: the request arrives and no answer comes.
  auto slow = std::make_unique<ResendStandIn>(QStringLiteral("re_test_key"));
  slow->hold = true;
  service().post(QStringLiteral("/_test/mail_sender"),
                 Json{{"url", slow->url().toString().toStdString()}, {"key", "re_test_key"},
                      {"from", "Sarvel <powiadomienia@sarvel.example>"}, {"timeout_ms", 60000}});
  QNetworkAccessManager network;
  QNetworkRequest request(QUrl(LocalBackend::shared().url() + QStringLiteral("/_test/send_mail")));
  request.setRawHeader("apikey", LocalBackend::shared().serviceKey().toLatin1());
  request.setRawHeader("Authorization", "Bearer " + LocalBackend::shared().serviceKey().toLatin1());
  request.setRawHeader("Content-Type", "application/json");
  request.setTransferTimeout(90000);
  QNetworkReply *passing = network.post(request, QByteArray("{}"));
  ASSERT_TRUE(processEventsUntil([&] { return slow->requests().size() == 1; }, 20000));
  // Meanwhile the office's requests and the controls are answered.
  const RawReply read = alice.get(QStringLiteral("/rest/v1/parishes?select=id"));
  EXPECT_EQ(read.status, 200);
  const RawReply control = service().post(QStringLiteral("/_test/auth_settings"), Json::object());
  EXPECT_EQ(control.status, 200);
  EXPECT_FALSE(passing->isFinished()) << "the pass ended before the other requests were answered";
  // The API goes away; the pass ends and the mail waits for another attempt.
  slow.reset();
  ASSERT_TRUE(processEventsUntil([&] { return passing->isFinished(); }, 30000));
  EXPECT_EQ(json::tryParse(passing->readAll()).value_or(Json()).value("retrying", -1), 1);
  passing->deleteLater();
}

}  // namespace
}  // namespace sarvel::test
