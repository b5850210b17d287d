#include <gtest/gtest.h>

#include "features/mailing/data/listmonk_service.h"
#include "platform/json/json.h"
#include "platform/storage/secure_storage.h"
#include "support/mailing_stand_in.h"
#include "support/test_support.h"

namespace sarvel::test {
namespace {

struct ListmonkClientTest : ::testing::Test {
  ListmonkStandIn server{QStringLiteral("office"), QStringLiteral("pw")};
  ResendStandIn resend{QStringLiteral("re_key")};

  // Hands over the Config directly and so bypasses configFromSettings. The list id 7 is what later
  // turns up as "lists": [7] in request bodies.
  ListmonkService client(const QString &base = {}) {
    return ListmonkService(ListmonkService::Config{base.isEmpty() ? server.apiUrl().toString() : base, "office", "pw", 7});
  }
  void SetUp() override { ListmonkService::setResendAddress(resend.url()); }
  void TearDown() override { ListmonkService::setResendAddress(QUrl()); }
};

TEST_F(ListmonkClientTest, EveryRequestCarriesTheDocumentedHeadersAndBasicAuthentication) {
  // With APP_ENV overridden by a null string, the subscriber is expected to be tagged "production"
  // below.
  EnvironmentOverride env({{"APP_ENV", QString()}});
  ListmonkService c = client();
  const Json sent = await(c.sendTransactionalEmail(Json{{"parish_name", "Gniezno"}}, "a@b.pl", 14));
  EXPECT_TRUE(sent["success"].get<bool>());
  EXPECT_TRUE(await(c.checkHealth()));
  const Json sub = await(c.subscribeUser("jan.kowalski@parafia.pl"));
  EXPECT_TRUE(sub["success"].get<bool>());
  EXPECT_TRUE(server.problems().isEmpty()) << server.problems().join("\n").toStdString();
  const auto tx = server.requestsTo("POST", "/tx");
  // ASSERT rather than EXPECT, because the next lines index tx[0].
  ASSERT_EQ(tx.size(), 1);
  EXPECT_TRUE(tx[0].header("User-Agent").endsWith("SarvelApp/1.0"));
  const Json body = json::parse(tx[0].body);
  EXPECT_EQ(body["template_id"], 14);
  EXPECT_EQ(body["subscriber_email"], "a@b.pl");
  const Json subscriber = json::parse(server.requestsTo("POST", "/subscribers")[0].body);
  EXPECT_EQ(subscriber["name"], "jan.kowalski");
  EXPECT_EQ(subscriber["lists"], Json::array({7}));
  EXPECT_EQ(subscriber["attribs"]["app"], "sarvel");
  EXPECT_EQ(subscriber["attribs"]["environment"], "production");
  EXPECT_TRUE(subscriber["attribs"]["subscribed_at"].get<QString>().endsWith('Z'));
  EXPECT_EQ(subscriber["preconfirm_subscriptions"], true);
}

// Counts the whole exchange: a first POST to /tx is turned down, one POST to /subscribers adds the
// address, and a second POST to /tx delivers. That makes two and one, and a further retry would
// break the counts.
TEST_F(ListmonkClientTest, UnknownRecipientIsSubscribedOnceAndTheMailRetried) {
  server.acceptAllRecipients = false;
  ListmonkService c = client();
  const Json sent = await(c.sendTransactionalEmail(Json(), "new@parafia.pl", 9));
  EXPECT_TRUE(sent["success"].get<bool>());
  EXPECT_EQ(server.requestsTo("POST", "/tx").size(), 2);
  EXPECT_EQ(server.requestsTo("POST", "/subscribers").size(), 1);
  // An empty Json() passed as the mail's data must reach the server as an object, {}.
  EXPECT_EQ(json::parse(server.requestsTo("POST", "/tx")[0].body)["data"], Json::object());
}

TEST_F(ListmonkClientTest, RefusalsPassTheStatusAndBodyUp) {
  ListmonkStandIn strict{QStringLiteral("office"), QStringLiteral("other")};  // a wrong password: 401
  ListmonkService c(ListmonkService::Config{strict.apiUrl().toString(), "office", "pw", 7});
  const Json refused = await(c.sendTransactionalEmail(Json(), "a@b.pl", 1));
  EXPECT_FALSE(refused["success"].get<bool>());
  EXPECT_EQ(refused["status"], 401);
  EXPECT_TRUE(refused["error"].get<QString>().contains("invalid credentials"));
  // Only an unknown recipient may start the subscribe-and-retry path; a 401 goes straight back to
  // the caller.
  EXPECT_TRUE(strict.requestsTo("POST", "/subscribers").isEmpty());
}

TEST_F(ListmonkClientTest, BaseAddressLosesExactlyOneTrailingSlash) {
  // Both spellings of the address, with and without the slash, must give the same base. The
  // override lives for one pass, so its variables are restored before the next pass sets them.
  for (const QString &suffix : {QStringLiteral("/"), QString()}) {
    EnvironmentOverride env({{"LISTMONK_API_URL", server.apiUrl().toString() + suffix},
                             {"LISTMONK_USERNAME", "office"},
                             {"LISTMONK_PASSWORD", "pw"},
                             {"LISTMONK_SARVEL_LIST_ID", "abc"}});
    const auto config = ListmonkService::configFromSettings();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->baseUrl, server.apiUrl().toString());
    // "abc" is not a number, so this 7 is the default list id and not a value that was read.
    EXPECT_EQ(config->listId, 7);
  }
  // Two trailing slashes leave one, which shows that a single character is cut and not the whole
  // run.
  EnvironmentOverride doubled({{"LISTMONK_API_URL", "https://lists.example//"}, {"LISTMONK_USERNAME", "office"}});
  EXPECT_EQ(ListmonkService::configFromSettings()->baseUrl, "https://lists.example/");
}

TEST_F(ListmonkClientTest, UnconfiguredClientSendsNothingAndReadsNothing) {
  // User and password are present here, so the missing address alone is enough to yield no config.
  EnvironmentOverride env({{"LISTMONK_API_URL", QString()}, {"LISTMONK_USERNAME", "office"}, {"LISTMONK_PASSWORD", "pw"},
                           {"RESEND_API_KEY", QString()}});
  EXPECT_FALSE(ListmonkService::configFromSettings());  // no built-in address
  ListmonkService c(std::nullopt);
  EXPECT_EQ(await(c.sendTransactionalEmail(Json(), "a@b.pl", 1))["error"], ListmonkService::kNotConfigured);
  EXPECT_EQ(await(c.createAndSendCampaign("<p/>", "n", "s"))["error"], ListmonkService::kNotConfigured);
  EXPECT_TRUE(await(c.getSubscribers()).empty());
  EXPECT_FALSE(await(c.checkHealth()));
  const Json hybrid = await(c.sendHybridTransactionalEmail("<p/>", "Temat", "a@b.pl"));
  // This text belongs to the case where the first channel fails and no Resend key exists. It
  // differs from kNotConfigured, which the plain send returns.
  EXPECT_EQ(hybrid["error"], "Główny silnik pocztowy Sarvel zwrócił błąd, a zapasowy kanał wysyłki nie został skonfigurowany");
  EXPECT_TRUE(resend.requests().isEmpty());
}

TEST_F(ListmonkClientTest, HybridSendFallsBackToResendWhenTheServerIsDown) {
  EnvironmentOverride env({{"RESEND_API_KEY", "re_key"}, {"RESEND_FROM_EMAIL", "Parafia <biuro@parafia.pl>"}});
  server.down = true;
  ListmonkService c = client();
  const Json sent = await(c.sendHybridTransactionalEmail("<p>Treść</p>", "Temat", "jan@parafia.pl"));
  EXPECT_TRUE(sent["success"].get<bool>());
  EXPECT_EQ(sent["provider"], "resend_fallback");
  ASSERT_EQ(resend.requests().size(), 1);
  EXPECT_TRUE(resend.problems().isEmpty()) << resend.problems().join("\n").toStdString();
  const Json body = json::parse(resend.requests()[0].body);
  EXPECT_EQ(body["to"], Json::array({"jan@parafia.pl"}));
  EXPECT_EQ(body["from"], "Parafia <biuro@parafia.pl>");

  // The same client goes back to the primary server once it answers: an earlier fallback is not
  // remembered.
  server.down = false;
  const Json primary = await(c.sendHybridTransactionalEmail("<p>x</p>", "Temat", "jan@parafia.pl"));
  EXPECT_EQ(primary["provider"], "sarvel_primary_mailer");
  EXPECT_EQ(json::parse(server.requestsTo("POST", "/tx").last().body)["data"]["subject"], "Temat");

  server.down = true;
  resend.status = 500;
  const Json failed = await(c.sendHybridTransactionalEmail("<p>x</p>", "Temat", "jan@parafia.pl"));
  EXPECT_EQ(failed["error"], "Wysyłka nie powiodła się przez żaden z dostępnych kanałów pocztowych Sarvel. Kod statusu: 500");
}

TEST_F(ListmonkClientTest, SecretsComeFromTheEnvironmentOrTheKeychainNeverTheSettingsFile) {
  EnvironmentOverride env({{"LISTMONK_API_URL", server.apiUrl().toString()}, {"LISTMONK_USERNAME", "office"},
                           {"LISTMONK_PASSWORD", QString()}, {"RESEND_API_KEY", QString()}});
  auto keychain = std::make_shared<platform::storage::InMemorySecureStorage>();
  {
    // A missing password does not make the config empty, but the health check then fails before
    // any request leaves.
    ListmonkService bare(ListmonkService::configFromSettings(), keychain);
    EXPECT_FALSE(await(bare.checkHealth()));
    EXPECT_TRUE(server.requests().isEmpty());
  }
  // Both writes are awaited before the next client is built, so the secrets are in place by the
  // time it needs them.
  await(keychain->write(ListmonkService::kPasswordKeychainKey, "pw"));
  await(keychain->write(ListmonkService::kResendKeychainKey, "re_key"));
  ListmonkService c(ListmonkService::configFromSettings(), keychain);
  // Capture starts before the calls, so lines from the authenticated check and from the fallback
  // are both searched for secrets.
  LogCapture log;
  EXPECT_TRUE(await(c.checkHealth()));
  server.down = true;
  EXPECT_EQ(await(c.sendHybridTransactionalEmail("<p/>", "T", "a@b.pl"))["provider"], "resend_fallback");
  for (const QString &line : log.lines()) EXPECT_FALSE(line.contains("Basic ") || line.contains("re_key")) << line.toStdString();
}

TEST_F(ListmonkClientTest, CampaignIsCreatedThenStarted) {
  ListmonkService c = client();
  const Json ok = await(c.createAndSendCampaign("<p>Biuletyn</p>", "Biuletyn", "Temat"));
  EXPECT_TRUE(ok["success"].get<bool>());
  EXPECT_EQ(ok["campaignId"], 41);
  ASSERT_EQ(server.requestsTo("PUT", "/campaigns/41/status").size(), 1);
  const Json created = json::parse(server.requestsTo("POST", "/campaigns")[0].body);
  EXPECT_EQ(created["lists"], Json::array({7}));
  EXPECT_TRUE(created["send_at"].is_null());

  server.startCampaignStatus = 422;
  const Json notStarted = await(c.createAndSendCampaign("<p/>", "B", "T"));
  EXPECT_FALSE(notStarted["success"].get<bool>());
  // The campaign already exists on the server when the start is refused, so its id is still
  // reported beside the error.
  EXPECT_EQ(notStarted["campaignId"], 41);
  EXPECT_TRUE(notStarted["error"].get<QString>().startsWith("Created but failed to start campaign: "));

  server.createCampaignWithoutId = true;
  // Starts made so far are counted first, since the earlier steps used the same path. An unchanged
  // count proves that no start is tried without an id.
  const int starts = server.requestsTo("PUT", "/campaigns/41/status").size();
  EXPECT_EQ(await(c.createAndSendCampaign("<p/>", "B", "T"))["error"],
            "Identyfikator kampanii nie został zwrócony przez wewnętrzny silnik pocztowy Sarvel");
  EXPECT_EQ(server.requestsTo("PUT", "/campaigns/41/status").size(), starts);

  // The missing-id switch is cleared so that the 500 on creation is the only cause of the next
  // error.
  server.createCampaignWithoutId = false;
  server.createCampaignStatus = 500;
  EXPECT_TRUE(await(c.createAndSendCampaign("<p/>", "B", "T"))["error"].get<QString>().startsWith("Błąd tworzenia kampanii: "));
}

TEST_F(ListmonkClientTest, ReadsTakeTheFirstPageAndGiveNothingOnFailure) {
  server.serverSubscribers = Json::array({Json{{"email", "A@B.PL"}, {"name", "Anna"}, {"status", "enabled"}}});
  ListmonkService c = client();
  const auto subscribers = await(c.getSubscribers());
  ASSERT_EQ(subscribers.size(), 1u);
  // The address keeps its capitals; reading does not normalise it.
  EXPECT_EQ(subscribers[0].value("email").toString(), "A@B.PL");
  const auto read = server.requestsTo("GET", "/subscribers");
  EXPECT_EQ(read[0].query.queryItemValue("per_page"), "100");
  await(c.getCampaigns());
  EXPECT_EQ(server.requestsTo("GET", "/campaigns")[0].query.queryItemValue("per_page"), "50");
  server.down = true;
  // A failed read looks the same to the caller as an empty list.
  EXPECT_TRUE(await(c.getSubscribers()).empty());
  EXPECT_FALSE(await(c.checkHealth()));
}

}  // namespace
}  // namespace sarvel::test
