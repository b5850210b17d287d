// The answering chain: the direct model client against the scripted model
// services, and the built-in engine when every model fails.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "features/language_model/data/language_model_client.h"
#include "features/agent/data/agent_service.h"
#include "support/model_service_stand_in.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

using test::ModelServiceStandIn;

struct AgentChainTest : ::testing::Test {
  ModelServiceStandIn models{QStringLiteral("gemini-key"), QStringLiteral("router-key")};
  void SetUp() override { LanguageModelClient::setServiceAddresses(models.url(), models.url()); }
  void TearDown() override { LanguageModelClient::setServiceAddresses({}, {}); }

  AssistantLlmSettings settings(bool gemini = true, bool router = true) {
    AssistantLlmSettings s;
    s.geminiKey = gemini ? QStringLiteral("gemini-key") : QString();
    s.routerKey = router ? QStringLiteral("router-key") : QString();
    // One attempt may take 2000 ms and the whole chain 6000 ms. The scripted replies and errors
    // are meant to come well within that; the test with hanging models sets much shorter limits.
    s.attemptMs = 2000;
    s.budgetMs = 6000;
    return s;
  }
  static std::vector<AgentMessage> history(const QString &last) {
    return {AgentMessage::local(last, AgentMessageRole::user, QStringLiteral("s"), QStringLiteral("u1"))};
  }
  // The question goes in twice, as the last message of the history and as the text itself, so the
  // client has to avoid sending it double. The await helper blocks until the answer is there,
  // which lets the tests read models.seen() right afterwards.
  AgentResponse ask(AssistantLlmService &llm, const QString &text) {
    Json context = Json::object();
    context["languageCode"] = "pl";
    return test::await(llm.generateResponse(context, history(text), text));
  }
};

// One reply carries three parts that must end up in three places: "plan" from the think tags in
// reasoning, the greeting in content, and the fenced JSON as an action. The content is compared
// whole, so a leftover tag, fence or trailing line break fails the test.
TEST_F(AgentChainTest, GeminiAnswerSplitsReasoningAndTurnsTheBlockIntoAProposal) {
  models.script(QStringLiteral("gemini-2.5-flash"),
                {ModelServiceStandIn::Step::reply(QStringLiteral(
                    "<think>plan</think>Szczęść Boże! Przygotowałem intencję.\n```sarvel_action\n{\"action\": "
                    "\"create_intentions\", \"intentions\": [{\"description\": \"Za śp. Jana\", \"date\": \"2030-01-02\"}]}\n```"))});
  AssistantLlmService llm(settings());
  const AgentResponse r = ask(llm, QStringLiteral("Dodaj intencję za śp. Jana"));
  EXPECT_EQ(r.reasoning, QStringLiteral("plan"));
  EXPECT_EQ(r.content, QStringLiteral("Szczęść Boże! Przygotowałem intencję."));
  // Only the two ends of the list are fixed: the proposal comes first and the copy action last.
  // Other actions may stand between them, hence "at least two" and not an exact count.
  ASSERT_GE(r.actions.size(), 2u);
  EXPECT_EQ(r.actions.front().type, QStringLiteral("create_intentions"));
  EXPECT_EQ(r.actions.back().id, QStringLiteral("action_copy_content"));
  EXPECT_TRUE(models.problems().isEmpty()) << models.problems().join(QStringLiteral("; ")).toStdString();
  // The instruction must travel in its own system_instruction field, and the first entry of
  // contents must be the user's turn.
  const Json body = json::parse(models.seen().at(0).request.body);
  EXPECT_TRUE(body.contains("system_instruction"));
  EXPECT_EQ(body["contents"][0]["role"].get<QString>(), QStringLiteral("user"));
}

// The bare word oops makes the block unreadable as JSON. The reader must then leave the text as it
// came instead of dropping it, and must offer no create_intentions action. The full id list proves
// the second point.
TEST_F(AgentChainTest, AnInvalidBlockStaysInTheAnswer) {
  models.script(QStringLiteral("gemini-2.5-flash"),
                {ModelServiceStandIn::Step::reply(QStringLiteral("Tekst\n```json\n{\"action\": \"create_intentions\", oops}\n```"))});
  AssistantLlmService llm(settings());
  const AgentResponse r = ask(llm, QStringLiteral("Pytanie o pogrzeb na cmentarzu"));
  EXPECT_TRUE(r.content.contains(QStringLiteral("oops")));
  QStringList ids;
  for (const auto &a : r.actions) ids << a.id;
  // The reply mentions no funeral, so the funerals action has to come from the question, which
  // names both a funeral and a cemetery.
  EXPECT_EQ(ids, (QStringList{QStringLiteral("action_nav_funerals"), QStringLiteral("action_copy_content")}));
}

// Three Gemini models answer 503 and the first router model 429, so the fifth request is the first
// that succeeds. Both kinds of error have to move the chain on to the next model.
TEST_F(AgentChainTest, FailedGeminiModelsFallToTheRouterCascade) {
  for (const char *m : {"gemini-2.5-flash", "gemini-2.0-flash", "gemini-1.5-flash"})
    models.script(QString::fromLatin1(m), {ModelServiceStandIn::Step::error(503)});
  models.script(QStringLiteral("nvidia/nemotron-3.5-lightning:free"), {ModelServiceStandIn::Step::error(429)});
  // The reasoning here has no tags, only a "Thinking Process:" heading. The text up to the blank
  // line must be cut, leaving just the greeting.
  models.script(QStringLiteral("dots-studio/dots-3-note-preview:free"),
                {ModelServiceStandIn::Step::reply(QStringLiteral("Thinking Process: hmm\n\nSzczęść Boże, oto odpowiedź."))});
  AssistantLlmService llm(settings());
  const AgentResponse r = ask(llm, QStringLiteral("Pytanie"));
  EXPECT_EQ(r.content, QStringLiteral("Szczęść Boże, oto odpowiedź."));
  QStringList tried;
  for (const auto &s : models.seen()) tried << s.model;
  // The exact list fixes the order and also that a failed model is not asked again: a retry would
  // show up as a repeated name.
  EXPECT_EQ(tried, (QStringList{"gemini-2.5-flash", "gemini-2.0-flash", "gemini-1.5-flash",
                                "nvidia/nemotron-3.5-lightning:free", "dots-studio/dots-3-note-preview:free"}));
  const auto &last = models.seen().last().request;
  EXPECT_EQ(last.header("X-Title"), QByteArray("Sarvel Asystent Kancelarii"));
  const Json body = json::parse(last.body);
  EXPECT_EQ(body["models"].size(), 3u);
  EXPECT_EQ(body["messages"][0]["role"].get<QString>(), QStringLiteral("system"));
  EXPECT_TRUE(models.problems().isEmpty());
}

// The history has 20 messages: one old answer, then m0 to m18, where even numbers are the user's.
// The last 12 are m7 to m18, and the system message makes 13. The text "m18" is passed as well but
// is already the last message; adding it again would give 14.
TEST_F(AgentChainTest, HistoryIsCutToTwelveAndGeminiTurnsStartWithTheUser) {
  std::vector<AgentMessage> h;
  h.push_back(AgentMessage::local(QStringLiteral("stara odpowiedź"), AgentMessageRole::assistant, {}, QStringLiteral("a")));
  for (int i = 0; i < 19; ++i)
    h.push_back(AgentMessage::local(QStringLiteral("m%1").arg(i), i % 2 ? AgentMessageRole::assistant : AgentMessageRole::user,
                                    {}, QStringLiteral("id%1").arg(i)));
  const Json router = AssistantLlmService::routerMessages(QStringLiteral("sys"), h, QStringLiteral("m18"));
  EXPECT_EQ(router.size(), 13u);  // the system message and the last 12
  std::vector<AgentMessage> twoUsers = {AgentMessage::local(QStringLiteral("odp"), AgentMessageRole::assistant, {}, QStringLiteral("a")),
                                        AgentMessage::local(QStringLiteral("pierwsze"), AgentMessageRole::user, {}, QStringLiteral("b")),
                                        AgentMessage::local(QStringLiteral("drugie"), AgentMessageRole::user, {}, QStringLiteral("c"))};
  const Json turns = AssistantLlmService::geminiContents(twoUsers, QStringLiteral("drugie"));
  // The leading answer "odp" is dropped so that the turns begin with the user, and the two user
  // messages in a row merge into one turn with a blank line between them. "drugie" is also the
  // text passed in, yet it appears once.
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0]["parts"][0]["text"].get<QString>(), QStringLiteral("pierwsze\n\ndrugie"));
  // The name asked for is not in the result, and gemini-2.5-flash comes last here, whereas the
  // cascade with default settings starts with it.
  EXPECT_EQ(AssistantLlmService::geminiCandidates(QStringLiteral("gemini-flash-latest")),
            (QStringList{"gemini-2.0-flash", "gemini-1.5-flash", "gemini-2.5-flash"}));
}

TEST_F(AgentChainTest, WithEveryModelDownTheBuiltInEngineAnswersWithinTheBudget) {
  for (const char *m : {"gemini-2.5-flash", "gemini-2.0-flash", "gemini-1.5-flash"})
    models.script(QString::fromLatin1(m), {ModelServiceStandIn::Step::hang()});
  // The router's names are taken from the client's own list, so a model added there hangs too and
  // cannot answer by accident.
  for (const QString &m : AssistantLlmService::routerCandidates(QString())) models.script(m, {ModelServiceStandIn::Step::hang()});
  AssistantLlmSettings s = settings();
  // Three hanging attempts of 300 ms use up the 900 ms budget, so the service has to give up on
  // the models and turn to the built-in engine.
  s.attemptMs = 300;
  s.budgetMs = 900;
  AgentService service(nullptr, std::make_shared<AssistantLlmService>(s));
  QElapsedTimer clock;
  clock.start();
  Json context = Json::object();
  const AgentResponse r = test::await(service.sendMessage(QStringLiteral("otwórz księgę chrztów"), context,
                                                          history(QStringLiteral("otwórz księgę chrztów")), QStringLiteral("s")));
  // The limit lies 2100 ms above the budget to leave room for a slow machine. It is there to catch
  // a chain that waits without end, not to measure speed.
  EXPECT_LT(clock.elapsed(), 3000);
  ASSERT_FALSE(r.actions.empty());
  EXPECT_EQ(r.actions[0].id, QStringLiteral("nav_baptisms"));
}

// With both keys empty and an empty message, the answer has the four actions of the engine's
// general answer. The empty request list shows that no call was even tried.
TEST_F(AgentChainTest, WithoutKeysNoModelIsAsked) {
  AgentService service(nullptr, std::make_shared<AssistantLlmService>(settings(false, false)));
  const AgentResponse r = test::await(service.sendMessage(QString(), Json::object(), {}, QStringLiteral("s")));
  EXPECT_EQ(r.actions.size(), 4u);
  EXPECT_TRUE(models.seen().isEmpty());
}

// Only RATE_LIMIT has its own wording here, with the seconds when they are known and without them
// otherwise. The other two codes show the message they were given.
TEST(AgentExceptionTexts, DisplayMessages) {
  EXPECT_EQ(AgentException(QStringLiteral("x"), QStringLiteral("RATE_LIMIT"), 30).displayMessage(),
            QStringLiteral("Zbyt wiele zapytań. Spróbuj ponownie za 30s."));
  EXPECT_EQ(AgentException(QStringLiteral("x"), QStringLiteral("RATE_LIMIT")).displayMessage(),
            QStringLiteral("Zbyt wiele zapytań. Spróbuj za chwilę."));
  EXPECT_EQ(AgentException(QStringLiteral("Coś"), QStringLiteral("NOWY")).displayMessage(), QStringLiteral("Coś"));
  EXPECT_EQ(AgentException(QStringLiteral("x"), QStringLiteral("invalid_session")).displayMessage(), QStringLiteral("x"));
  try {
    // The body has no code, so UNKNOWN is filled in, and 12.7 seconds is cut to 12 rather than
    // rounded to 13.
    AgentService::unwrapResponse(json::parse(QByteArray(R"({"error":"zła sesja","retry_after_seconds":12.7})")));
    // Reached only when unwrapResponse returns instead of throwing. FAIL records the failure and
    // returns from the test, so the catch block below does not hide it.
    FAIL();
  } catch (const AgentException &e) {
    EXPECT_EQ(e.code(), QStringLiteral("UNKNOWN"));
    EXPECT_EQ(e.retryAfterSeconds(), 12);
    EXPECT_EQ(e.toString(), QStringLiteral("AgentException(UNKNOWN): zła sesja"));
  }
}

}  // namespace
}  // namespace sarvel
