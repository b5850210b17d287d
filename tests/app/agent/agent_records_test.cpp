// The assistant's records and their JSON forms, the templates and the
// checks a proposal passes before anyone is asked to confirm it.

#include <gtest/gtest.h>

#include "features/agent/domain/agent_models.h"
#include "features/agent/domain/agent_proposals.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace {

// Passes the literal's bytes on unchanged up to the terminating null, so letters beyond ASCII
// reach the parser as they stand in the source.
Json parsed(const char *text) { return json::parse(QByteArray(text)); }

// An empty object is accepted rather than refused. The id is made anew at each reading, so the
// same payload read twice gives two actions that can be told apart.
TEST(AgentRecords, ActionWithoutMembersTakesTheDefaultsAndAFreshKey) {
  const AgentAction a = AgentAction::fromJson(Json::object());
  const AgentAction b = AgentAction::fromJson(Json::object());
  EXPECT_EQ(a.label, QStringLiteral("Akcja"));
  EXPECT_EQ(a.type, QStringLiteral("navigate"));
  EXPECT_FALSE(a.target);
  EXPECT_FALSE(a.id.isEmpty());
  EXPECT_NE(a.id, b.id);
}

TEST(AgentRecords, SessionCountsAreTruncatedAndItsObjectsRequired) {
  const char *full = R"({"id":"s","parish_id":"p","user_id":"u","role":"priest","status":"active",
    "started_at":"2026-01-02T10:00:00","last_activity_at":"2026-01-02T10:00:00","message_count":3.9,"model":"m",
    "config":{"llm_model":"m"},"realtime_channels":{"agent":"a","action":"b","log":"c"}})";
  const AgentSession s = AgentSession::fromJson(parsed(full));
  // 3.9 becomes 3: the fraction is cut off, not rounded to 4.
  EXPECT_EQ(s.messageCount, 3);
  // The config above holds only llm_model, so this limit and the cost below are the defaults of a
  // config that leaves them out.
  EXPECT_EQ(s.config.maxMessagesInContext, 20);
  EXPECT_DOUBLE_EQ(s.config.costEstimatePerMessage, 0.002);
  for (const char *key : {"config", "realtime_channels", "model", "started_at"}) {
    // Parsed afresh for each key, so exactly one member is missing at a time and the exception can
    // be put down to it.
    Json j = parsed(full);
    j.erase(key);
    EXPECT_THROW(AgentSession::fromJson(j), AgentJsonError) << key;
  }
}

TEST(AgentRecords, AnswerDefaultsAndAStrayProposalStateIsIgnored) {
  // The payload claims that its action has already been executed, and leaves out the content and
  // the usage.
  const AgentResponse r = AgentResponse::fromJson(parsed(R"({"actions":[{"id":"x","type":"create_intentions","state":"executed"}]})"));
  EXPECT_EQ(r.content, QString());
  EXPECT_EQ(r.usage, AgentUsage{});
  ASSERT_EQ(r.actions.size(), 1u);
  // Whether a proposal ran is this device's to know, never the answerer's.
  EXPECT_EQ(r.actions[0].state, AgentActionState::proposed);
  // An element that is no object fails the whole answer; it is not skipped.
  EXPECT_THROW(AgentResponse::fromJson(parsed(R"({"actions":[1]})")), AgentJsonError);
}

TEST(AgentRecords, StoredMessageReadsBackEqualButForItsReasoning) {
  AgentAction a;
  a.id = QStringLiteral("a1");
  a.type = QStringLiteral("create_intentions");
  a.params = parsed(R"({"intentions":[{"description":"x"}]})");
  // A state other than the default, so that losing it on the way through storage would show.
  a.state = AgentActionState::executed;
  AgentMessage m = AgentMessage::local(QStringLiteral("Treść"), AgentMessageRole::assistant, QStringLiteral("s"),
                                       QStringLiteral("m1"), {a});
  m.reasoning = QStringLiteral("plan");
  m.latencyMs = 12;
  // The trip goes through UTF-8 bytes and not just through the Json object, so the text "Treść"
  // also tests the encoding.
  AgentMessage back = AgentMessage::fromJson(json::parse(json::dumpUtf8(m.toJson())));
  // The reasoning is not brought back from storage, so it is cleared on the original before the
  // two are compared; everything else that equality covers must match.
  m.reasoning.reset();
  EXPECT_EQ(back, m);
  // A message read from storage keeps the state of its actions, whereas AgentResponse::fromJson
  // above sets it back to proposed. The two readers must not be merged without keeping this
  // difference.
  EXPECT_EQ(back.actions[0].state, AgentActionState::executed);
}

TEST(AgentRecords, StoredRolesAndMissingTime) {
  Json j = parsed(R"({"id":"1","session_id":"","role":"moderator","created_at":"2026-01-02T10:00:00.000"})");
  // "moderator" is no known role and is read as system instead of failing.
  EXPECT_EQ(AgentMessage::fromJson(j).role, AgentMessageRole::system);
  j["role"] = "tool";
  EXPECT_EQ(AgentMessage::fromJson(j).role, AgentMessageRole::tool);
  j.erase("created_at");
  // A role has a fallback but the time has none: without created_at the message is refused.
  EXPECT_THROW(AgentMessage::fromJson(j), AgentJsonError);
}

TEST(AgentRecords, CategoryLabelsByExactLanguageCode) {
  EXPECT_EQ(localizedLabel(AgentCategory::registry, QStringLiteral("en")), QStringLiteral("Registers & Books"));
  EXPECT_EQ(localizedLabel(AgentCategory::registry, QStringLiteral("de")), QStringLiteral("Kirchenbücher"));
  // There is no Spanish label, so the Polish one is given. The upper-case "EN" below ends the same
  // way, because codes are compared letter for letter.
  EXPECT_EQ(localizedLabel(AgentCategory::registry, QStringLiteral("es")), QStringLiteral("Kartoteki i księgi"));
  EXPECT_EQ(localizedLabel(AgentCategory::registry, QStringLiteral("EN")), QStringLiteral("Kartoteki i księgi"));
}

TEST(AgentTemplates, CategoriesAndLocalisationRules) {
  // The category "all" works as no filter and gives the whole list.
  EXPECT_EQ(promptTemplatesOf(AgentCategory::all).size(), 25u);
  const auto registry = promptTemplatesOf(AgentCategory::registry);
  ASSERT_EQ(registry.size(), 3u);
  // Filtering keeps the order of the full list: the first registry template is the one at index 10
  // there.
  EXPECT_EQ(registry[0].title, agentPromptTemplates()[10].title);
  EXPECT_EQ(promptTemplatesOf(AgentCategory::latinGlossary).size(), 4u);
  const auto &all = agentPromptTemplates();
  // Rule T11 wants the lower-case "rodzin": no rule reaches template 9, so
  // it takes its own English title, and stays Polish in German.
  EXPECT_EQ(all[8].localizedTitle(QStringLiteral("en")), QStringLiteral("Go to Families"));
  EXPECT_EQ(all[8].localizedTitle(QStringLiteral("de")), all[8].title);
  EXPECT_EQ(all[12].localizedTitle(QStringLiteral("en")), QStringLiteral("A4 printouts & certificates"));
  EXPECT_EQ(all[12].localizedPrompt(QStringLiteral("en")),
            QStringLiteral("How to generate and print an official baptism or wedding certificate?"));
  // Title and prompt are localised separately: in German this template has a translated title
  // while its prompt, on the next line, stays as stored.
  EXPECT_EQ(all[13].localizedTitle(QStringLiteral("de")), QStringLiteral("Pfarrnachrichten für Sonntag"));
  EXPECT_EQ(all[13].localizedPrompt(QStringLiteral("de")), all[13].prompt);
  // Spanish has no translations, so each template must fall back to its own stored title and
  // prompt, never to an empty text.
  for (const auto &t : all) {
    EXPECT_EQ(t.localizedTitle(QStringLiteral("es")), t.title);
    EXPECT_EQ(t.localizedPrompt(QStringLiteral("es")), t.prompt);
  }
  EXPECT_EQ(agentQuickPrompts(QStringLiteral("es")), agentQuickPrompts(QStringLiteral("pl")));
  EXPECT_EQ(agentQuickPrompts(QStringLiteral("fr")).size(), 8);
}

// ---- proposals ---------------------------------------------------------------

QDateTime proposalNow() { return QDateTime(QDate(2026, 3, 10), QTime(9, 30), Qt::LocalTime); }

// The text is placed inside one pair of braces, so it must be bare members separated by commas,
// such as "time":"07:30".
Json oneIntention(const char *members) {
  return json::parse(QByteArray("{\"intentions\":[{") + members + "}]}");
}

TEST(AgentProposals, IntentionDefaults) {
  // Only the description is given. With the clock fixed at 10 March 2026, 09:30, the missing date
  // becomes 11 March and the missing time 18:00.
  const auto p = readIntentionProposal(oneIntention(R"("description":"Za śp. Jana")"), proposalNow());
  ASSERT_TRUE(p.ok()) << p.error.toStdString();
  const auto &e = p.entries.at(0);
  EXPECT_EQ(e.date.date(), QDate(2026, 3, 11));
  EXPECT_EQ(e.time, QStringLiteral("18:00"));
  EXPECT_EQ(e.orderedBy, QStringLiteral("Parafianin"));
  EXPECT_EQ(e.amount, 0);
  // An intention without an amount still counts as paid and recorded unless the payload says
  // otherwise.
  EXPECT_TRUE(e.isPaid && e.isRecorded);
  // A date that is no ISO date means the next day.
  EXPECT_EQ(readIntentionProposal(oneIntention(R"("date":"jutro")"), proposalNow()).entries.at(0).date.date(),
            QDate(2026, 3, 11));
}

TEST(AgentProposals, IntentionPayloadsThatAreRefused) {
  // One character over the limit of 500.
  const std::string longText(501, 'a');
  // Each row spoils a single member and leaves the others to their defaults, which are valid on
  // their own, so the refusal comes from the member shown.
  const std::vector<std::pair<std::string, const char *>> cases = {
      {R"("date":"2026-03-09")", "a day already past"},
      {R"("date":"2028-03-11")", "more than two years ahead"},
      {R"("time":"7:00")", "a time without two digits"},
      {R"("time":"25:00")", "no hour of a day"},
      {R"("amount":"100")", "an amount as text"},
      {R"("amount":-5)", "a negative amount"},
      {R"("amount":1e9)", "an amount past the limit"},
      {R"("is_paid":"tak")", "a paid flag as text"},
      {"\"description\":\"" + longText + "\"", "a text over 500 characters"},
  };
  for (const auto &[members, what] : cases) {
    const auto p = readIntentionProposal(oneIntention(members.c_str()), proposalNow());
    EXPECT_FALSE(p.ok()) << what;
    // A refused proposal carries no entries at all, so a caller cannot act on the part that was
    // read before the error.
    EXPECT_TRUE(p.entries.empty()) << what;
  }
  // The counterpart to the refusals: 10 March 2028 is exactly two years after the fixed clock and
  // is still accepted, while 11 March is not.
  EXPECT_TRUE(readIntentionProposal(oneIntention(R"("date":"2028-03-10","time":"07:30","amount":250.5)"), proposalNow()).ok());
}

TEST(AgentProposals, EntryCountLimits) {
  // Gives every entry a day of its own from 1 April 2026 on. They all take the default time, so on
  // a shared day they would be refused for meeting on one Mass and the count limit would not be
  // tested. Fifty entries end on 20 May, well within the two years.
  const auto series = [](int n, const char *description) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i) {
      Json e = Json::object();
      e["description"] = description;
      e["date"] = QDate(2026, 4, 1).addDays(i).toString(Qt::ISODate);
      list.push_back(e);
    }
    Json params = Json::object();
    params["intentions"] = list;
    return params;
  };
  EXPECT_TRUE(readIntentionProposal(series(50, "Za zmarłych"), proposalNow()).ok());
  EXPECT_FALSE(readIntentionProposal(series(51, "Za zmarłych"), proposalNow()).ok());
  // The wording of the description selects the limit: for a Gregorian series it is 30, so 31
  // entries are refused here although an ordinary list may hold 50.
  EXPECT_TRUE(readIntentionProposal(series(30, "Msza gregoriańska"), proposalNow()).ok());
  EXPECT_FALSE(readIntentionProposal(series(31, "Msza gregoriańska"), proposalNow()).ok());
  // An empty list is an error, not a proposal with nothing to do.
  EXPECT_FALSE(readIntentionProposal(json::parse(QByteArray(R"({"intentions":[]})")), proposalNow()).ok());
}

TEST(AgentProposals, TwoIntentionsOnOneMassAreRefused) {
  // The first entry names no time and the second says 18:00. They clash only because the default
  // of 18:00 is filled in before entries are compared.
  const auto p = readIntentionProposal(
      json::parse(QByteArray(R"({"intentions":[{"date":"2026-03-12"},{"date":"2026-03-12","time":"18:00"}]})")), proposalNow());
  EXPECT_FALSE(p.ok());
}

TEST(AgentProposals, OfferingsNewsletterAndTasks) {
  // The stray 7 is skipped and the offering beside it kept, unlike an action that is no object,
  // which fails a whole answer. Where both donor and donor_name are given, donor wins.
  const auto o = readOfferingProposal(json::parse(QByteArray(R"({"offerings":[{"amount":50,"donor":"A","donor_name":"B"},7]})")));
  ASSERT_TRUE(o.ok());
  ASSERT_EQ(o.entries.size(), 1u);
  EXPECT_EQ(o.entries[0].donor, QStringLiteral("A"));
  EXPECT_EQ(o.entries[0].description, QStringLiteral("Ofiara kancelaryjna"));
  // An entry that is an object but has an amount as text is not skipped: it refuses the proposal.
  EXPECT_FALSE(readOfferingProposal(json::parse(QByteArray(R"({"offerings":[{"amount":"50"}]})"))).ok());

  const auto n = readNewsletterProposal(json::parse(QByteArray(R"({"newsletter":{"title":"Adwent"}})")));
  ASSERT_TRUE(n.ok());
  // With no subject in the payload the title takes its place, and the missing content stays empty.
  EXPECT_EQ(n.entries[0].subject, QStringLiteral("Adwent"));
  EXPECT_EQ(n.entries[0].content, QString());

  const auto t = readTaskProposal(json::parse(QByteArray(
      R"({"tasks":[{"id":"t1","title":"Zadzwonić","actionTarget":"https://example.org"},{"id":"t2","title":"Chrzest","actionTarget":"/baptisms","actionLabel":"Otwórz"}]})")));
  ASSERT_TRUE(t.ok());
  // A page outside the route list opens nothing.
  EXPECT_FALSE(t.entries[0].actionTarget);
  EXPECT_EQ(t.entries[1].actionTarget, QStringLiteral("/baptisms"));
  // A task without an id refuses the proposal, whereas an unknown page only costs the task its
  // link.
  EXPECT_FALSE(readTaskProposal(json::parse(QByteArray(R"({"tasks":[{"title":"bez id"}]})"))).ok());
}

}  // namespace
}  // namespace sarvel
