#include <gtest/gtest.h>

#include "features/language_model/data/language_model_client.h"
#include "features/agent/application/agent_write_hooks.h"
#include "features/families/domain/entities/family.h"
#include "features/marketing/data/curated_marketing_templates.h"
#include "features/marketing/data/marketing_backend_service.h"
#include "features/marketing/marketing_feature.h"
#include "marketing_fixture.h"
#include "platform/json/json.h"
#include "support/model_service_stand_in.h"

namespace sarvel::test {
namespace {

MarketingSubscriber subscriber(const QString &email, bool consent = true) {
  return MarketingSubscriber{{"email", email}, {"name", email.section('@', 0, 0)}, {"group", "Parafianie"},
                             {"source", "Dodano w kancelarii"}, {"date", "1.1.2025"}, {"status", "Aktywny"},
                             {"rodoConsent", consent}};
}

// Fills just the name, the notes and the deletion mark. The import test varies these three, and
// the other fields keep their defaults.
Family family(const QString &name, const QString &notes, bool deleted = false) {
  Family f;
  f.familyName = name;
  f.notes = notes;
  f.isDeleted = deleted;
  return f;
}

// Looks a template up by id and throws when there is none, so a renamed id stops the test at once
// instead of checking another template. The reference points into the list that
// curatedMarketingTemplates() hands out, so that list has to outlive the call.
const MarketingTemplate &templateById(const QString &id) {
  for (const auto &t : curatedMarketingTemplates())
    if (t.id == id) return t;
  throw std::runtime_error("no template");
}

using MarketingBackend = MarketingFixture;
using MarketingHub = MarketingFixture;

// Two services share one preference store and differ in the user part of their scope, so an entry
// leaking between users would show up in b.
TEST_F(MarketingBackend, CacheIsKeyedByScopeAndParishAndUnreadableDataIsIgnored) {
  auto mailer = std::make_shared<ListmonkService>(std::nullopt);
  MarketingBackendService a(mailer, prefs, "user_a:p1");
  MarketingBackendService b(mailer, prefs, "user_b:p1");
  // Before anything is saved the result is empty, which callers can tell apart from a saved but
  // empty list.
  EXPECT_FALSE(a.loadLocalCache());
  MarketingCampaign c;
  c.id = "camp_1";
  c.createdAt = QDateTime(QDate(2025, 1, 1), QTime(9, 0));
  a.saveLocalCache({c}, {subscriber("a@b.pl")});
  ASSERT_TRUE(a.loadLocalCache());
  EXPECT_EQ(a.loadLocalCache()->campaigns->front(), c);
  EXPECT_FALSE(b.loadLocalCache());
  // Campaigns and subscribers are stored under separate keys. With one key gone the load still
  // succeeds, with that half left empty and the other intact.
  prefs->remove(a.campaignsKey());
  EXPECT_FALSE(a.loadLocalCache()->campaigns);
  EXPECT_EQ(a.loadLocalCache()->subscribers->size(), 1u);
  // A rate written as text makes the campaign reader throw. The load then reports no cache at all,
  // although the subscribers' key still holds readable data.
  prefs->setString(a.campaignsKey(), R"([{"id":"x","openRatePercent":"42"}])");
  EXPECT_FALSE(a.loadLocalCache());
  // Clearing takes the store and no scope, so it can run without a service for the user who is
  // leaving.
  MarketingBackendService::clearAllCaches(*prefs);
  EXPECT_TRUE(prefs->keys().isEmpty());
}

// The local list comes first in the result, followed by the server's addresses that it lacks.
TEST_F(MarketingBackend, ServerSubscribersJoinAndLocalRecordsWin) {
  // The first address differs from the local one just in its capitals and must count as the same
  // person. The second is new and lacks a name and a creation date, to show what is filled in.
  listmonk.serverSubscribers = Json::array(
      {Json{{"email", "Anna@Parafia.PL"}, {"name", "Serwer"}, {"status", "enabled"}, {"created_at", "2025-03-05T10:00:00Z"}},
       Json{{"email", "nowy@parafia.pl"}, {"name", ""}, {"status", "blocklisted"}, {"attribs", Json{{"app", "sarvel"}}}}});
  auto mailer = std::make_shared<ListmonkService>(ListmonkService::Config{listmonk.apiUrl().toString(), "office", "s3cret-pass", 7});
  MarketingBackendService backend(mailer, prefs, "s");
  MarketingSubscriber local = subscriber("anna@parafia.pl");
  local["name"] = "Anna z kancelarii";
  const auto merged = await(backend.syncSubscribers({local}));
  ASSERT_EQ(merged.size(), 2u);
  // The local record is kept whole: neither the server's name "Serwer" nor its date replaces
  // anything in it.
  EXPECT_EQ(merged[0], local);
  EXPECT_EQ(merged[1]["email"].toString(), "nowy@parafia.pl");
  EXPECT_EQ(merged[1]["name"].toString(), "nowy");
  EXPECT_EQ(merged[1]["source"].toString(), "Strona internetowa parafii");
  // A blocklisted address must not come in as active.
  EXPECT_EQ(merged[1]["status"].toString(), "Oczekujący");
  EXPECT_EQ(merged[1]["date"].toString(), "Dzisiaj");
}

TEST_F(MarketingBackend, RatesComeFromTheServerAndNeverDropToZero) {
  // The three entries cover a normal campaign, one with nothing sent and one with no views. Their
  // names equal the local titles while the local subjects stay empty, so the subject cannot be
  // what pairs them.
  listmonk.serverCampaigns = Json::array({Json{{"name", "A"}, {"subject", "x"}, {"sent", 200}, {"views", 50}, {"clicks", 3}},
                                          Json{{"name", "B"}, {"subject", "y"}, {"sent", 0}, {"views", 9}, {"clicks", 9}},
                                          Json{{"name", "C"}, {"subject", "z"}, {"sent", 100}, {"views", 0}, {"clicks", 0}}});
  auto mailer = std::make_shared<ListmonkService>(ListmonkService::Config{listmonk.apiUrl().toString(), "office", "s3cret-pass", 7});
  MarketingBackendService backend(mailer, prefs, "s");
  MarketingCampaign a, b, c;
  a.title = "A";
  b.title = "B";
  b.openRatePercent = 11;
  c.title = "C";
  c.openRatePercent = 7;
  const auto out = await(backend.syncCampaignAnalytics({a, b, c}));
  // 50 views of 200 sent give 25%.
  EXPECT_EQ(out[0].openRatePercent, 25);
  // 3 clicks of 200 are 1.5%, and the fraction is dropped rather than rounded up.
  EXPECT_EQ(out[0].clickRatePercent, 1);
  // With nothing sent there is no rate to work out, so the known 11 stays.
  EXPECT_EQ(out[1].openRatePercent, 11);
  // 0 views of 100 would come to 0%, but a rate already known is not replaced by zero.
  EXPECT_EQ(out[2].openRatePercent, 7);
}

TEST_F(MarketingBackend, BulletinHtmlEscapesEveryValue) {
  MarketingCampaign c;
  c.subject = "<b>Temat</b>";
  // Holds a single line break, a blank line, a tag and an ampersand, so paragraph building and
  // escaping are checked on the same text.
  c.content = "Linia 1\nLinia <script>2</script>\n\nAkapit & 3";
  c.type = MarketingCampaignType::fundraising;
  // No goal amount is set here. The mail then shows a goal of 10000 zł, and 7500 of it reads as
  // 75%.
  c.currentAmount = 7500;
  c.targetGoalName = "Dach & wieża";
  const QString html = MarketingBackendService::generateEmailHtml(c, "Gniezno", "PL 1", "Parafia \"Św\" <Jana>");
  EXPECT_FALSE(html.contains("<script>"));
  EXPECT_FALSE(html.contains("<b>Temat"));
  // A single line break becomes <br> inside the paragraph, and the blank line closes it. That is
  // why two paragraphs are counted next.
  EXPECT_TRUE(html.contains("Linia 1<br>Linia &lt;script&gt;2&lt;/script&gt;</p>"));
  EXPECT_EQ(html.count("<p style="), 2);
  EXPECT_TRUE(html.contains("Parafia &quot;Św&quot; &lt;Jana&gt;"));
  EXPECT_TRUE(html.contains("Zebrano: 7500 zł"));
  EXPECT_TRUE(html.contains("Cel: 10000 zł (75%)"));
  // In a link the goal's name is percent-encoded, not HTML-escaped: the space turns into %20, "&"
  // into %26 and "ż" into its two UTF-8 bytes, %C5%BC. A bare "&" would end the parameter early.
  EXPECT_TRUE(html.contains("/ofiary?cel=Dach%20%26%20wie%C5%BCa"));
  // The placeholder has to survive the escaping as it stands, because the mailing-list server
  // replaces it for each recipient.
  EXPECT_TRUE(html.contains("email={{ .Subscriber.Email }}"));
  c.type = MarketingCampaignType::newsletter;
  // The same campaign as a newsletter carries no donation button, although its amounts are still
  // set.
  EXPECT_FALSE(MarketingBackendService::generateEmailHtml(c, "", "", "").contains("Wpłać ofiarę online"));
  c.type = MarketingCampaignType::fundraising;
  c.goalAmount = 0;
  EXPECT_TRUE(MarketingBackendService::generateEmailHtml(c, "", "", "").contains("(100%)"));  // a goal of 0 never divides
  // Mail sent outside the mailing-list server has nobody to replace the placeholder, so
  // personalised() must leave none behind.
  EXPECT_EQ(MarketingBackendService::personalised(html, "a+b@c.pl").count("{{ .Subscriber.Email }}"), 0);
}

// Goes through the three outcomes of a dispatch: simulated locally, sent as a list campaign, and
// sent by the mail API while the list server is down.
TEST_F(MarketingBackend, DispatchNamesTheProviderAndTheNumberReached) {
  auto unconfigured = std::make_shared<ListmonkService>(std::nullopt);
  // Overrides the key for this test, so that one set on the developer's machine cannot turn the
  // simulation into real mail.
  EnvironmentOverride noResend({{"RESEND_API_KEY", QString()}});
  MarketingBackendService local(unconfigured, prefs, "s");
  const auto simulated = await(local.dispatchCampaign({}, "", "", "", {}));
  EXPECT_EQ(simulated.provider, "local_simulation");
  EXPECT_EQ(simulated.recipientsSent, 0);
  EXPECT_FALSE(simulated.delivered());
  // Two recipients are given here, yet the count stays 0: a simulation reaches nobody and must not
  // report the size of the audience.
  const auto nobody = await(local.dispatchCampaign({}, "", "", "", {"a@b.pl", "c@d.pl"}));
  EXPECT_EQ(nobody.provider, "local_simulation");
  EXPECT_EQ(nobody.recipientsSent, 0);

  auto mailer = std::make_shared<ListmonkService>(ListmonkService::Config{listmonk.apiUrl().toString(), "office", "s3cret-pass", 7});
  MarketingBackendService backend(mailer, prefs, "s");
  const auto listed = await(backend.dispatchCampaign({}, "", "", "", {"a@b.pl"}));
  EXPECT_EQ(listed.provider, "listmonk");
  EXPECT_EQ(listed.campaignId, "41");
  // The server is still configured but no longer answers, which is what leads to the mail API
  // instead of the simulation.
  listmonk.down = true;
  EnvironmentOverride withResend({{"RESEND_API_KEY", "re_test_key"}});
  ListmonkService::setResendAddress(resend.url());
  const auto hybrid = await(backend.dispatchCampaign({}, "", "", "", {"a@b.pl", "c@d.pl"}));
  EXPECT_EQ(hybrid.provider, "resend_hybrid");
  EXPECT_EQ(hybrid.recipientsSent, 2);
  // The mail API gets one request per recipient, so two addresses make two requests.
  ASSERT_EQ(resend.requests().size(), 2);
  const QString sentHtml = json::parse(resend.requests()[1].body)["html"].get<QString>();
  EXPECT_FALSE(sentHtml.contains("{{ .Subscriber.Email }}"));
  EXPECT_TRUE(sentHtml.contains("email=c%40d.pl"));
}

TEST_F(MarketingHub, StartsFromTheHeatingTemplateAndTheParish) {
  startHub();
  const auto s = state();
  EXPECT_EQ(s.parishName, "św. Jana Chrzciciela");
  EXPECT_EQ(s.parishCity, "Gniezno");
  EXPECT_EQ(s.activeDraft.title, "Zbiórka na Ogrzewanie Kościoła");
  // The goal comes from the heating template, and later tests rely on this 15000 as the draft's
  // starting goal.
  EXPECT_EQ(s.activeDraft.goalAmount, 15000.0);
  EXPECT_TRUE(s.activeDraft.id.startsWith("draft_"));
  ASSERT_EQ(s.chatMessages.size(), 1u);
  EXPECT_EQ(s.chatMessages[0].id, "msg_welcome");
  EXPECT_FALSE(s.isWorkspaceOpen);

  // The provider keeps the value it has read, so removing the parish shows only after it is
  // invalidated and the reload has run.
  parish.reset();
  container->invalidate(parishConfigurationProvider);
  settle();
  EXPECT_EQ(state().parishName, "Parafia");
  EXPECT_EQ(state().parishAccountNumber, "PL 00 0000 0000 0000 0000 0000 0000");
}

// A newsletter the assistant prepared and the user confirmed opens as the hub's draft.
TEST_F(MarketingHub, TheAssistantsConfirmedNewsletterBecomesTheActiveDraft) {
  startHub();
  // Sets a hook that is shared by the whole process, not by this container.
  installAgentNewsletterWriter();
  ASSERT_TRUE(bool(agentWriteHooks().createNewsletterDraft));
  const AgentWriteOutcome out = await(agentWriteHooks().createNewsletterDraft(
      *container, "p1", ProposedNewsletter{"Roraty", "Zaproszenie na roraty", "Zapraszamy o 6:30."}));
  // Cleared before the checks, so a failed expectation cannot leave the hook in place for later
  // tests.
  agentWriteHooks().createNewsletterDraft = {};
  EXPECT_TRUE(out.ok);
  EXPECT_EQ(out.written, 1);
  const auto draft = state().activeDraft;
  EXPECT_EQ(draft.title, "Roraty");
  EXPECT_EQ(draft.subject, "Zaproszenie na roraty");
  EXPECT_EQ(draft.content, "Zapraszamy o 6:30.");
  EXPECT_EQ(draft.status, MarketingCampaignStatus::draft);
}

// A template without a goal leaves the draft's goal alone, and one with a goal replaces it.
TEST_F(MarketingHub, TemplatesKeepOrReplaceTheGoal) {
  startHub();
  // The draft still holds the heating goal from the start. The bulletin changes the text and must
  // not wipe that goal.
  hub().applyTemplate(templateById("sunday_bulletin"));
  EXPECT_EQ(state().activeDraft.targetGoalName, "Ogrzewanie kościoła na zimę");
  EXPECT_EQ(state().activeDraft.goalAmount, 15000.0);
  EXPECT_EQ(state().chatMessages.back().badge, "Wzorzec załadowany");
  // Besides loading the template, this call opens the workspace.
  hub().startDraftFromTemplate(templateById("roof_renovation"));
  EXPECT_EQ(state().activeDraft.targetGoalName, "Remont Dachu i Wieży Kościoła");
  EXPECT_EQ(state().activeDraft.goalAmount, 45000.0);
  EXPECT_TRUE(state().isWorkspaceOpen);
}

TEST_F(MarketingHub, SendReachesTheConsentingAddressesAndRecordsTheCampaign) {
  startHub();
  hub().addSubscriber("anna@parafia.pl", "Anna", "", true);
  // A blank address does not stop the adding; the send has to leave it out.
  hub().addSubscriber("  ", "", "", true);
  hub().addSubscriber("jan@parafia.pl", "", "Schola", true);
  // New entries go to the front, so index 0 is the one added last. Its empty name was filled from
  // the address.
  EXPECT_EQ(state().subscribers[0]["name"].toString(), "jan");
  EXPECT_EQ(state().subscribers[0]["group"].toString(), "Schola");
  EXPECT_TRUE(await(hub().sendCampaign()));
  ASSERT_EQ(state().sentCampaigns.size(), 1u);
  // The blank entry has no address to reach.
  EXPECT_EQ(state().sentCampaigns[0].recipientsCount, 2);
  EXPECT_EQ(state().sentCampaigns[0].status, MarketingCampaignStatus::completed);
  EXPECT_TRUE(state().chatMessages.back().text.contains("wysłany do 2 odbiorców"));
  ASSERT_EQ(listmonk.requestsTo("POST", "/campaigns").size(), 1);
  // Saved under this user's and parish's keys.
  MarketingBackendService reader(std::make_shared<ListmonkService>(std::nullopt), prefs, "guest:parish-1");
  // The reader sees the campaign because its scope, "guest:parish-1", is the one the hub saves
  // under. An unconfigured mailer is enough for reading the cache.
  EXPECT_EQ(reader.loadLocalCache()->campaigns->size(), 1u);
}

// Subscribers as the mailing server lists them: on list 7 confirmed, unless told otherwise.
Json serverSubscriber(int id, const char *email, const char *subscription = "confirmed") {
  // The id is the server's handle for the address: removing id 3 later shows up as a DELETE on
  // "/subscribers/3".
  return Json{{"id", id}, {"email", email}, {"name", ""}, {"status", "enabled"},
              {"lists", Json::array({Json{{"id", 7}, {"subscription_status", subscription}}})}};
}

// Withdrawing consent and removing an address are two different things: the first keeps the record
// without consent, the second deletes it here and on the server.
TEST_F(MarketingHub, WithdrawnAndRemovedAddressesLeaveTheServerAndNeverComeBack) {
  listmonk.serverSubscribers = Json::array({serverSubscriber(1, "anna@parafia.pl"), serverSubscriber(2, "jan@parafia.pl"),
                                            serverSubscriber(3, "ola@parafia.pl"),
                                            serverSubscriber(4, "nowy@parafia.pl", "unconfirmed")});
  startHub();
  ASSERT_EQ(state().subscribers.size(), 4u);
  // Returns nothing for an address that is not in the list, so "removed" can be told apart from
  // "listed without consent".
  const auto consentOf = [this](const char *email) -> std::optional<bool> {
    for (const auto &s : state().subscribers)
      if (s.value("email").toString() == QLatin1String(email)) return s.value("rodoConsent").toBool();
    return std::nullopt;
  };
  // Only a confirmed subscription on the server counts as consent.
  EXPECT_EQ(consentOf("anna@parafia.pl"), true);
  EXPECT_EQ(consentOf("nowy@parafia.pl"), false);

  hub().updateSubscriber("jan@parafia.pl", "", "", false);
  hub().removeSubscriber("ola@parafia.pl");
  settle();
  // Both calls to the server run apart from the sync flag: wait for them on a loaded machine.
  processEventsUntil([this] { return listmonk.requestsTo("DELETE", "/subscribers/3").size() == 1 && listmonk.audienceOfList().size() == 2; }, 5000);
  // (the unconfirmed address is the next send's to settle)
  EXPECT_EQ(listmonk.audienceOfList(), (QStringList{"anna@parafia.pl", "nowy@parafia.pl"}));
  ASSERT_EQ(listmonk.requestsTo("DELETE", "/subscribers/3").size(), 1);

  // A later sync, even while the server still lists her, adds nobody back.
  listmonk.serverSubscribers.push_back(serverSubscriber(3, "ola@parafia.pl"));
  // Starting again syncs with a server that lists her once more, so her absence afterwards shows
  // that the removal outlasts the state.
  startHub();
  EXPECT_EQ(consentOf("ola@parafia.pl"), std::nullopt);
  EXPECT_EQ(consentOf("jan@parafia.pl"), false);
  EXPECT_TRUE(listmonk.problems().isEmpty()) << listmonk.problems().join('\n').toStdString();
}

// Before a list campaign goes out, the server's list is brought in line with the recorded
// consents, including changes made while it was unreachable.
TEST_F(MarketingHub, AListCampaignGoesOnlyToTheConsentingAndCountsThem) {
  listmonk.serverSubscribers = Json::array({serverSubscriber(1, "anna@parafia.pl"), serverSubscriber(2, "jan@parafia.pl"),
                                            serverSubscriber(3, "ola@parafia.pl")});
  startHub();
  // The withdrawal and the removal happen while the server is down.
  listmonk.down = true;
  // The server misses this change and the next two, so just the local record knows of them.
  hub().updateSubscriber("jan@parafia.pl", "", "", false);
  hub().removeSubscriber("ola@parafia.pl");
  hub().addSubscriber("piotr@parafia.pl", "Piotr", "", true);
  settle();
  listmonk.down = false;
  // The send has to make up for them first: jan and ola leave the audience and piotr joins it, or
  // the campaign would reach the wrong people.
  EXPECT_TRUE(await(hub().sendCampaign()));
  ASSERT_EQ(listmonk.campaignAudiences.size(), 1);
  EXPECT_EQ(listmonk.campaignAudiences[0], (QStringList{"anna@parafia.pl", "piotr@parafia.pl"}));
  EXPECT_EQ(state().sentCampaigns[0].recipientsCount, 2);
  EXPECT_TRUE(listmonk.problems().isEmpty()) << listmonk.problems().join('\n').toStdString();

  // A list that cannot be made right sends no list campaign: each consenting address gets its own mail.
  hub().updateSubscriber("piotr@parafia.pl", "", "", false);
  settle();
  // An address the hub has not seen is now on the server's list, so the list needs correcting
  // again before it may be used.
  listmonk.serverSubscribers.push_back(serverSubscriber(9, "obcy@parafia.pl"));
  // Counts the single mails sent so far, so that those of the next send can be told apart.
  QList<ScriptedRequest> before = listmonk.requestsTo("POST", "/tx");
  listmonk.down = false;
  // The server answers again but refuses changes to list membership, so the list cannot be
  // corrected.
  listmonk.refuse = QStringLiteral("/subscribers/lists");
  EXPECT_TRUE(await(hub().sendCampaign()));
  // Still the one campaign from before: the uncorrected list was not used.
  EXPECT_EQ(listmonk.campaignAudiences.size(), 1);
  const QList<ScriptedRequest> mails = listmonk.requestsTo("POST", "/tx");
  // One mail is left to send, since piotr has withdrawn and the stranger has no recorded consent.
  ASSERT_EQ(mails.size() - before.size(), 1);
  EXPECT_EQ(json::parse(mails.back().body)["subscriber_email"], "anna@parafia.pl");
}

TEST_F(MarketingHub, SendThatReachedNobodyIsNotRecordedAsSent) {
  // Neither mail service is set up, so the send can end only as a simulation.
  useMail(false, false);
  startHub();
  hub().addSubscriber("anna@parafia.pl", "Anna", "", true);
  EXPECT_FALSE(await(hub().sendCampaign()));
  EXPECT_TRUE(state().sentCampaigns.empty());
  EXPECT_EQ(state().chatMessages.back().badge, "Symulacja");
  EXPECT_FALSE(state().chatMessages.back().text.contains("pomyślnie"));
}

TEST_F(MarketingHub, TestMailGoesToOneAddressAndFallsBackWhenTheServerIsDown) {
  startHub();
  // The address has to be on the list with consent, or the test mail would be refused.
  hub().addSubscriber("proboszcz@parafia.pl", "Proboszcz", "", true);
  EXPECT_FALSE(await(hub().sendTestEmail("   ")));
  EXPECT_TRUE(listmonk.requests().isEmpty() || listmonk.requestsTo("POST", "/tx").isEmpty());
  listmonk.down = true;
  // The spaces around the address are trimmed before it is looked up and sent.
  EXPECT_TRUE(await(hub().sendTestEmail(" proboszcz@parafia.pl ")));
  ASSERT_EQ(resend.requests().size(), 1);
  EXPECT_EQ(json::parse(resend.requests()[0].body)["to"], Json::array({"proboszcz@parafia.pl"}));
  EXPECT_TRUE(listmonk.requestsTo("POST", "/campaigns").isEmpty());
}

TEST_F(MarketingHub, ImportOffersNoteAddressesAsCandidatesWithoutConsent) {
  startHub();
  hub().addSubscriber("Jan@Parafia.pl", "Jan", "", true);
  // Holds a new address in capitals, one already listed, a repeat within the import, a deleted
  // family and a family without a name. Two new addresses remain: nowak and bez.nazwy.
  const std::vector<Family> families = {family("Nowak", "kontakt: NOWAK@poczta.pl, jan@parafia.pl"),
                                        family("Kowalscy", "mail nowak@POCZTA.pl"),
                                        family("Usunięta", "stary@poczta.pl", true), family("", "bez.nazwy@poczta.pl")};
  EXPECT_EQ(hub().importFromParishioners(families), 2);
  const auto s = state();
  ASSERT_EQ(s.subscribers.size(), 3u);
  EXPECT_EQ(s.subscribers[0]["email"].toString(), "nowak@poczta.pl");
  // A family's name gives "Rodzina Nowak". The nameless family falls back to the part before the
  // "@".
  EXPECT_EQ(s.subscribers[0]["name"].toString(), "Rodzina Nowak");
  EXPECT_EQ(s.subscribers[0]["source"].toString(), "Kartoteka Parafialna");
  EXPECT_FALSE(s.subscribers[0]["rodoConsent"].toBool());
  EXPECT_EQ(s.subscribers[1]["name"].toString(), "bez.nazwy");
  // Running the import again adds nothing, because both addresses are now on the list.
  EXPECT_EQ(hub().importFromParishioners(families), 0);
  // Candidates are not mailed until their consent is recorded.
  EXPECT_TRUE(await(hub().sendCampaign()));
  // Of the three entries just Jan has consent, so the campaign counts one recipient.
  EXPECT_EQ(state().sentCampaigns[0].recipientsCount, 1);
  hub().updateSubscriber("nowak@poczta.pl", "", "", true);
  EXPECT_EQ(state().subscribers[0]["status"].toString(), "Aktywny");
  // The address is stored in lower case, and the spelling in capitals removes nothing.
  hub().removeSubscriber("NOWAK@poczta.pl");
  EXPECT_EQ(state().subscribers.size(), 3u);
  hub().removeSubscriber("nowak@poczta.pl");
  EXPECT_EQ(state().subscribers.size(), 2u);
}

TEST_F(MarketingHub, AssistantTurnUsesTheModelCascadeAndFallsBackLocally) {
  useMail();
  startHub();
  // A blank prompt ends at once: no message is added beside the welcome and no answer is awaited.
  hub().sendUserPrompt("   ");
  EXPECT_EQ(state().chatMessages.size(), 1u);
  EXPECT_FALSE(state().isAiThinking);

  // No key: the built-in rules answer.
  await(hub().sendUserPrompt("Przygotuj apel: remont dachu"));
  EXPECT_EQ(state().activeDraft.title, "Zbiórka na Remont Dachu i Świątyni");
  EXPECT_EQ(state().chatMessages.back().badge, "Asystent Sarvel");

  ModelServiceStandIn models(QString(), QStringLiteral("or-key"));
  LanguageModelClient::setServiceAddresses(QUrl(), models.url());
  EnvironmentOverride key({{"OPENROUTER_API_KEY", "or-key"}});
  // The first model keeps answering "too many requests", which must pass the prompt on to the next
  // model.
  models.script("nvidia/nemotron-3.5-lightning:free", {ModelServiceStandIn::Step::error(429)});
  models.script("google/gemma-4-26b-a4b-it:free",
                {ModelServiceStandIn::Step::reply("Gotowe.\n```json\n{\"title\":\"Rekolekcje\",\"subject\":\"Zaproszenie\","
                                                  "\"type\":\"event\",\"content\":\"Treść\"}\n```")});
  await(hub().sendUserPrompt("Zaproszenie na rekolekcje"));
  LanguageModelClient::setServiceAddresses(QUrl(), QUrl());
  EXPECT_EQ(state().activeDraft.title, "Rekolekcje");
  // The answer's type "event" is read as a pastoral event.
  EXPECT_EQ(state().activeDraft.type, MarketingCampaignType::pastoralEvent);
  EXPECT_EQ(state().activeDraft.goalAmount, 45000.0);  // a result without a goal keeps the draft's
  // What stands before the fenced JSON becomes the chat reply, while the JSON itself goes into the
  // draft.
  EXPECT_EQ(state().chatMessages.back().text, "Gotowe.");
  EXPECT_EQ(models.seen().size(), 3);  // the first model is asked twice without the setting
  EXPECT_TRUE(models.problems().isEmpty()) << models.problems().join("\n").toStdString();
}

}  // namespace
}  // namespace sarvel::test
