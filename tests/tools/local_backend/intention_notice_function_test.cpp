// The booking confirmation's server function: a confirmation names an
// intention of the caller's own parish, goes only to the orderer's address
// stored with it, and is capped per user, parish and address.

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
  static const QString &path() {
    static const QString p = QStringLiteral("/functions/v1/sendIntentionConfirmation");
    return p;
  }
  static Json message(const QString &parish, const QString &intention, const char *to = "jan@example.org") {
    return Json{{"parishId", parish.toStdString()}, {"intentionId", intention.toStdString()}, {"to", to},
                {"subject", "Potwierdzenie"}, {"body", "Szczęść Boże,\n"}};
  }
  // An intention as the parish's devices store it in the cloud.
  static QString intention(const QString &parish, int n = 1) {
    const QString id = QStringLiteral("%1-int-%2").arg(parish).arg(n);
    LocalBackend::shared().sql(QStringLiteral("INSERT INTO public.intentions (id, parish_id, description) "
                                              "VALUES ('%1', '%2', 'Za śp. Jana')")
                                   .arg(id, parish));
    return id;
  }
  // A parish as old as its owner's grant says.
  static void ageParish(const QString &parish, int days) {
    LocalBackend::shared().sql(QStringLiteral("UPDATE public.user_parish_permissions SET created_at = now() - interval '%1 days' "
                                              "WHERE parish_id = '%2'")
                                   .arg(days)
                                   .arg(parish));
  }
  static int queued() {
    return int(LocalBackend::shared().sql(QStringLiteral("SELECT id FROM private.outgoing_emails")).size());
  }
};

TEST_F(IntentionNoticeFunction, QueuesOnlyForAnIntentionOfTheCallersOwnParish) {
  RawHttp alice(userWithParish(QStringLiteral("na@example.org"), QStringLiteral("pn")));
  RawHttp bob(userWithParish(QStringLiteral("nb@example.org"), QStringLiteral("po")));
  // A colleague who only reads the parish's books.
  const QString carolId = LocalBackend::shared().createUser(QStringLiteral("nc@example.org"), QStringLiteral("secret-pass"));
  LocalBackend::shared().grantParish(carolId, QStringLiteral("pn"), QStringLiteral("viewer"));
  RawHttp carol(QString::fromStdString(signIn(QStringLiteral("nc@example.org"), QStringLiteral("secret-pass"))["access_token"].get<std::string>()));
  const QString ours = intention(QStringLiteral("pn"));
  const QString theirs = intention(QStringLiteral("po"));

  const RawReply sent = alice.post(path(), message("pn", ours));
  EXPECT_EQ(sent.status, 200) << sent.body.toStdString();
  EXPECT_EQ(sent.json()["ok"], true);
  struct Refusal {
    const char *what;
    RawHttp *who;
    Json body;
    int status;
  };
  RawHttp anonymous;
  Json deleted = message("pn", intention(QStringLiteral("pn"), 2));
  LocalBackend::shared().sql(QStringLiteral("UPDATE public.intentions SET is_deleted = true WHERE id = 'pn-int-2'"));
  Json listed = message("pn", ours, "a@x.pl, b@y.pl");
  Json injected = message("pn", ours);
  injected["subject"] = "Temat\r\nBcc: evil@example.org";
  Json unnamed = message("pn", ours);
  unnamed.erase("intentionId");
  const std::vector<Refusal> refusals = {
      {"another parish's owner, for this parish", &bob, message("pn", ours), 403},
      {"a viewer of the parish", &carol, message("pn", ours), 403},
      {"no one signed in", &anonymous, message("pn", ours), 401},
      {"another parish's intention under this parish", &alice, message("pn", theirs), 404},
      {"another parish's intention under its parish", &alice, message("po", theirs), 403},
      {"an intention the cloud does not hold", &alice, message("pn", QStringLiteral("pn-int-9")), 404},
      {"a deleted intention", &alice, deleted, 404},
      {"no intention at all", &alice, unnamed, 404},
      {"a recipient list", &alice, listed, 400},
      {"a header in the subject", &alice, injected, 400},
  };
  for (const Refusal &r : refusals) EXPECT_EQ(r.who->post(path(), r.body).status, r.status) << r.what;
  EXPECT_EQ(queued(), 1);
  // The former form, an address for any parish, is gone.
  EXPECT_GE(alice.post(QStringLiteral("/rest/v1/rpc/send_intention_confirmation"),
                       Json{{"p_parish_id", "pn"}, {"p_to", "evil@example.org"}, {"p_subject", "s"}, {"p_body", "b"}})
                .status,
            400);
  EXPECT_EQ(queued(), 1);
  // Called over REST the procedure's own status stands, as the service's REST API keeps it.
  EXPECT_EQ(alice.post(QStringLiteral("/rest/v1/rpc/send_intention_confirmation"),
                       Json{{"p_parish_id", "pn"}, {"p_intention_id", "pn-int-9"}, {"p_to", "jan@example.org"},
                            {"p_subject", "s"}, {"p_body", "b"}})
                .status,
            404);
  // The queue is the server's own: no user reads it over REST.
  const RawReply read = alice.get(QStringLiteral("/rest/v1/outgoing_emails"));
  EXPECT_TRUE(read.status >= 400 || read.json().empty()) << read.status;
}

TEST_F(IntentionNoticeFunction, AnIntentionsConfirmationGoesOnlyToItsOrderersAddress) {
  RawHttp alice(userWithParish(QStringLiteral("nd@example.org"), QStringLiteral("pd")));
  const QString booked = intention(QStringLiteral("pd"));
  ASSERT_EQ(alice.post(path(), message("pd", booked, "jan@example.org")).status, 200);
  // Sent again (a corrected text) to the same orderer, whatever the letter case.
  ASSERT_EQ(alice.post(path(), message("pd", booked, "Jan@Example.org")).status, 200);
  const RawReply elsewhere = alice.post(path(), message("pd", booked, "stranger@example.org"));
  EXPECT_EQ(elsewhere.status, 400);
  EXPECT_NE(elsewhere.body.indexOf("jan@example.org"), -1) << elsewhere.body.toStdString();
  EXPECT_EQ(queued(), 2);
  // An address that never received it (the mail service refused both) may be corrected.
  LocalBackend::shared().sql(QStringLiteral("UPDATE private.outgoing_emails SET status = 'failed'"));
  EXPECT_EQ(alice.post(path(), message("pd", booked, "jan.kowalski@example.org")).status, 200);
  EXPECT_EQ(alice.post(path(), message("pd", booked, "jan@example.org")).status, 400);
  const Json stored = LocalBackend::shared().sql(
      QStringLiteral("SELECT recipient FROM private.intention_mail_recipients WHERE intention_id = '%1'").arg(booked));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["recipient"], "jan.kowalski@example.org");
}

TEST_F(IntentionNoticeFunction, CapsPerUserParishAndAddress) {
  RawHttp fresh(userWithParish(QStringLiteral("ne@example.org"), QStringLiteral("pe")));
  RawHttp settled(userWithParish(QStringLiteral("nf@example.org"), QStringLiteral("pf")));
  RawHttp other(userWithParish(QStringLiteral("ng@example.org"), QStringLiteral("pg")));
  ageParish(QStringLiteral("pf"), 30);
  ageParish(QStringLiteral("pg"), 30);
  const auto send = [&](RawHttp &who, const QString &parish, int n, const std::string &to) {
    return who.post(path(), message(parish, intention(parish, n), to.c_str()));
  };
  // A parish made in the last days: ten confirmations a day.
  for (int i = 1; i <= 10; ++i) ASSERT_EQ(send(fresh, "pe", i, "o" + std::to_string(i) + "@example.org").status, 200) << i;
  const RawReply young = send(fresh, "pe", 11, "o11@example.org");
  EXPECT_EQ(young.status, 429);
  EXPECT_NE(young.body.indexOf("10 confirmations"), -1) << young.body.toStdString();
  // An older parish sends more, up to the hour's twenty of one user.
  for (int i = 1; i <= 20; ++i) ASSERT_EQ(send(settled, "pf", i, "s" + std::to_string(i) + "@example.org").status, 200) << i;
  EXPECT_EQ(send(settled, "pf", 21, "s21@example.org").status, 429);
  // One address gets five a day from the whole service, from any parish.
  LocalBackend::shared().sql(QStringLiteral("DELETE FROM private.outgoing_emails WHERE parish_id = 'pf'"));
  for (int i = 31; i <= 33; ++i) ASSERT_EQ(send(settled, "pf", i, "Anna@example.org").status, 200) << i;
  for (int i = 1; i <= 2; ++i) ASSERT_EQ(send(other, "pg", i, "anna@example.org").status, 200) << i;
  const RawReply flooded = send(other, "pg", 3, "anna@example.org");
  EXPECT_EQ(flooded.status, 429);
  EXPECT_NE(flooded.body.indexOf("address"), -1) << flooded.body.toStdString();
  EXPECT_EQ(send(other, "pg", 4, "someone.else@example.org").status, 200);
  EXPECT_EQ(queued(), 10 + 3 + 2 + 1);
}

}  // namespace
}  // namespace sarvel::test
