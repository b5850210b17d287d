// The two-phase parse: the rules' map at once, then the model's map laid
// over it within 8 s per service; late answers are dropped.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/config/settings.h"
#include "features/dictation/data/dictation_model_client.h"
#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/data/language_model_dictation_client.h"
#include "features/language_model/data/language_model_client.h"
#include "support/model_service_stand_in.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;
using P = DictationParserService;

namespace {

// Answers when the test says so; remembers every request.
struct HeldModels : DictationModelClient {
  // requests keeps the calls to both services in one sequence, while the answers below are kept
  // per service: gemini[1] belongs to the second Gemini call, whatever OpenRouter was asked in
  // between.
  std::vector<std::pair<QString, DictationModelRequest>> requests;
  std::vector<Answer> gemini, openRouter;
  // The request is copied, so it can be checked after the call has returned; the answer is held
  // and not called here.
  void callGemini(const DictationModelRequest &r, Answer a) override {
    requests.emplace_back("gemini", r);
    gemini.push_back(std::move(a));
  }
  void callOpenRouter(const DictationModelRequest &r, Answer a) override {
    requests.emplace_back("openrouter", r);
    openRouter.push_back(std::move(a));
  }
};

// The process environment of the test: the two keys as given (the model
// keys are read from the environment and the keychain, never a settings file).
struct ModelKeys {
  // An empty argument leaves that service without a key, which is how a test switches it off.
  explicit ModelKeys(const QString &gemini, const QString &openRouter = {}) {
    // All four names are cleared first, so a key from the machine that runs the tests cannot cause
    // a request a test does not expect.
    for (const char *n : {"GEMINI_API_KEY", "SUPABASE_AI_KEY", "OPENROUTER_API_KEY", "OCR_OPENROUTER_API_KEY"}) qunsetenv(n);
    if (!gemini.isEmpty()) qputenv("GEMINI_API_KEY", gemini.toUtf8());
    if (!openRouter.isEmpty()) qputenv("OPENROUTER_API_KEY", openRouter.toUtf8());
  }
  // Removes the two names the constructor may have set. Values that stood there before are not
  // brought back.
  ~ModelKeys() {
    qunsetenv("GEMINI_API_KEY");
    qunsetenv("OPENROUTER_API_KEY");
  }
};

// Collects what one parse reports. The maps go into lists and not single values, so a test can
// prove that exactly one instant and one final map came. The callbacks hold this, so the record
// must live until the parse is over.
struct ParseRecord {
  std::vector<DictationFields> instant, final;
  bool done = false;
  void parse(const QString &text, const QString &type = QStringLiteral("baptism"), QVariantMap snapshot = {}) {
    // The language is always "pl" here; text, form type and form snapshot vary.
    P::parseDictationTwoPhase(
        text, type, "pl", snapshot, [this](const DictationFields &f) { instant.push_back(f); },
        [this](const DictationFields &f) { final.push_back(f); }, [this](DictationParseResult) { done = true; });
  }
};

}  // namespace

// Without a key the final map does not wait for anything: both maps and the done call are there
// when parse returns, and they are equal.
TEST(DictationTwoPhase, WithoutKeysTheFinalMapIsTheRulesMap) {
  auto held = std::make_shared<HeldModels>();
  const auto previous = P::modelClient();
  P::setModelClient(held);
  ModelKeys keys("", "");
  ParseRecord r;
  r.parse(QStringLiteral("Jan Kowalski urodzony 1.2.2024 w Krakowie"));
  ASSERT_EQ(r.instant.size(), 1u);
  ASSERT_EQ(r.final.size(), 1u);
  EXPECT_TRUE(r.done);
  EXPECT_EQ(r.instant[0], r.final[0]);
  EXPECT_EQ(r.final[0].value("_explicit_corrections").toStringList(), QStringList());
  EXPECT_TRUE(held->requests.empty());
  ParseRecord empty;
  // Only filler sounds, so nothing is left to parse. The caller still gets one instant and one
  // final map, both empty, and need not treat silence as a special case.
  empty.parse(QStringLiteral("yyy eee hmm"));
  ASSERT_EQ(empty.instant.size(), 1u);
  EXPECT_TRUE(empty.instant[0].isEmpty());
  EXPECT_TRUE(empty.final[0].isEmpty());
  P::setModelClient(previous);
}

TEST(DictationTwoPhase, ModelMapWinsWhereItGaveAValueAndLateAnswersAreDropped) {
  st::VirtualTime time;
  auto held = std::make_shared<HeldModels>();
  const auto previous = P::modelClient();
  P::setModelClient(held);
  // The blanks around the Gemini key are deliberate; the request must carry it without them.
  ModelKeys keys(" gem-key ", "or-key");
  ParseRecord r;
  r.parse(QStringLiteral("Jan Kowalski, zmień nazwisko na Nowak"), "baptism", {{"baptizedFirstName", "Jan"}});
  ASSERT_EQ(r.instant.size(), 1u);
  // With a key present the instant map comes at once, while the final one waits for the model.
  EXPECT_TRUE(r.final.empty());
  ASSERT_EQ(held->requests.size(), 1u);
  EXPECT_EQ(held->requests[0].second.key, "gem-key") << "trimmed";
  EXPECT_EQ(held->requests[0].second.model, "gemini-2.5-flash");
  EXPECT_EQ(held->requests[0].second.formSnapshot.value("baptizedFirstName").toString(), "Jan");
  // Laid over the rules' map, "Janek" replaces "Jan", but the empty last name does not erase
  // "Kowalski". An empty value from the model means no value.
  held->gemini[0](QVariantMap{{"first_name", "Janek"}, {"last_name", ""}});
  ASSERT_EQ(r.final.size(), 1u);
  EXPECT_EQ(r.final[0].value("first_name").toString(), "Janek");
  EXPECT_EQ(r.final[0].value("last_name").toString(), "Kowalski") << "an empty model value keeps the rule's";
  // The list of corrected fields comes from the rules and survives the merge, though the model's
  // map has no such key.
  EXPECT_TRUE(r.final[0].value("_explicit_corrections").toStringList().contains("last_name"));

  // Gemini silent for 8 s: OpenRouter is asked; Gemini's late answer changes nothing.
  ParseRecord slow;
  slow.parse(QStringLiteral("Jan Kowalski"));
  // The limit is 8000 ms: at 7999 OpenRouter is still unasked, one millisecond later it has its
  // request.
  time.advance(7999);
  EXPECT_EQ(held->openRouter.size(), 0u);
  time.advance(1);
  ASSERT_EQ(held->openRouter.size(), 1u);
  EXPECT_EQ(held->requests.back().second.model, "nvidia/nemotron-3.5-lightning:free");
  // Index 1, as gemini[0] belonged to the parse answered above.
  held->gemini[1](QVariantMap{{"first_name", "Late"}});
  EXPECT_TRUE(slow.final.empty()) << "after its 8 s the Gemini answer is dropped";
  // OpenRouter gets 8 s of its own, so a parse with two silent services ends after 8000 + 8000 ms
  // with the rules' map.
  time.advance(8000);
  ASSERT_EQ(slow.final.size(), 1u) << "both phases over: the rules' map";
  EXPECT_EQ(slow.final[0].value("first_name").toString(), "Jan");
  // The callback may still be called after the parse has ended; it must not produce a second final
  // map.
  held->openRouter[0](QVariantMap{{"first_name", "Later"}});
  EXPECT_EQ(slow.final.size(), 1u) << "exactly one final map";
  P::setModelClient(previous);
}

TEST(DictationModelRequests, CandidatesPromptAndJsonSalvage) {
  // The "models/" prefix is cut off and the given model comes first, followed by the one to fall
  // back on.
  EXPECT_EQ(P::geminiCandidates("models/gemini-2.0-flash"), QStringList({"gemini-2.0-flash", "gemini-1.5-flash"}));
  // An empty setting still yields models to ask, four of them.
  EXPECT_EQ(P::openRouterCandidates("").size(), 4);
  // The answer's JSON is found inside a code fence and, in the next check, between words of prose.
  // A valid array is refused, since the result has to be a map of field names to values.
  EXPECT_EQ(P::_extractJson("```json\n{\"a\": 1}\n```").value().value("a").toInt(), 1);
  EXPECT_EQ(P::_extractJson("Oto wynik: {\"a\": \"b\"} i koniec").value().value("a").toString(), "b");
  EXPECT_FALSE(P::_extractJson("[1, 2]").has_value());
  // Three kinds of nothing: an empty text, false and an invalid variant. A form with only such
  // values counts as blank, so the prompt carries no context section.
  const QString bare = P::_buildSystemPrompt("en", {{"a", ""}, {"b", false}, {"c", QVariant()}});
  EXPECT_TRUE(bare.startsWith("Target Language: ENGLISH."));
  EXPECT_FALSE(bare.contains("KONTEKST")) << "empty and false values add no context";
  const QString withContext = P::_buildSystemPrompt("pl", {{"lastName", "Nowak"}});
  EXPECT_TRUE(withContext.contains(QStringLiteral("KONTEKST AKTUALNIE WYPEŁNIONEGO FORMULARZA")));
  // The form's values are written as compact JSON, without blanks, so the text can be compared
  // literally.
  EXPECT_TRUE(withContext.contains("{\"lastName\":\"Nowak\"}"));
  EXPECT_TRUE(withContext.contains(QStringLiteral("GŁÓWNE ZASADY PARSOWANIA:")));
}

// The real requests against the scripted stand-in of both services.
TEST(DictationModelRequests, AskTheServicesInTurnAndNeverLogTheKey) {
  st::ModelServiceStandIn standIn("gem-secret", "or-secret");
  LanguageModelClient::setServiceAddresses(standIn.url(), standIn.url());
  // Each model on the way fails differently: 429, then an empty object, then text that is no JSON,
  // then 500 from the other service. An empty object counts as a failure too, because it would
  // fill nothing. Only the fifth model gives usable fields, in a code fence and with one null.
  standIn.script("gemini-2.5-flash", {st::ModelServiceStandIn::Step::error(429)});
  standIn.script("gemini-2.0-flash", {st::ModelServiceStandIn::Step::reply("{}")});
  standIn.script("gemini-1.5-flash", {st::ModelServiceStandIn::Step::reply("not json")});
  standIn.script("nvidia/nemotron-3.5-lightning:free", {st::ModelServiceStandIn::Step::error(500)});
  standIn.script("dots-studio/dots-3-note-preview:free",
                 {st::ModelServiceStandIn::Step::reply("```json\n{\"first_name\": \"Piotr\", \"witness\": null}\n```")});
  const auto previous = P::modelClient();
  // The real client this time, so the requests and their error handling run as they do in the
  // application.
  P::setModelClient(std::make_shared<LanguageModelDictationClient>());
  ModelKeys keys("gem-secret", "or-secret");
  // Capturing starts before the parse, so the log lines of all the requests are covered.
  st::LogCapture log;
  ParseRecord r;
  r.parse(QStringLiteral("chrzest Jana Kowalskiego"));
  // Here the answers arrive through the event loop in real time. 20000 ms is the longest wait, not
  // a pause: the loop ends as soon as done is set.
  ASSERT_TRUE(st::processEventsUntil([&] { return r.done; }, 20000));
  ASSERT_EQ(r.final.size(), 1u);
  EXPECT_EQ(r.final[0].value("first_name").toString(), "Piotr");
  EXPECT_EQ(r.final[0].value("baptized_first_name").toString(), "Piotr") << "the model's aliases come with it";
  EXPECT_EQ(r.final[0].value("last_name").toString(), "Kowalski") << "the rules' value stays where the model gave none";
  // A null from the model leaves no key behind, not even an empty one.
  EXPECT_FALSE(r.final[0].contains("witness"));
  EXPECT_TRUE(standIn.problems().isEmpty()) << standIn.problems().join("; ").toStdString();
  QStringList models;
  for (const auto &s : standIn.seen()) models << s.model;
  // The order matters as much as the names: all Gemini candidates come before the first OpenRouter
  // one, and each model is asked once.
  EXPECT_EQ(models, QStringList({"gemini-2.5-flash", "gemini-2.0-flash", "gemini-1.5-flash",
                                 "nvidia/nemotron-3.5-lightning:free", "dots-studio/dots-3-note-preview:free"}));
  // The last request seen is the second one to OpenRouter, sent after the 500.
  const auto second = QJsonDocument::fromJson(standIn.seen().last().request.body).object();
  EXPECT_EQ(second.value("model").toString(), "dots-studio/dots-3-note-preview:free");
  // Besides the model it asks, the body carries a list of three; the second entry is the model
  // that has just failed.
  EXPECT_EQ(second.value("models").toArray().size(), 3);
  EXPECT_EQ(second.value("models").toArray().at(1).toString(), "nvidia/nemotron-3.5-lightning:free");
  EXPECT_EQ(second.value("max_tokens").toInt(), 650);
  EXPECT_TRUE(log.contains("[DictationParser] Gemini gemini-2.5-flash zwrócił kod 429"));
  // Error lines such as the 429 above are written while the keys are in use, so every captured
  // line is searched for both keys.
  for (const QString &line : log.lines()) {
    EXPECT_FALSE(line.contains("gem-secret")) << line.toStdString();
    EXPECT_FALSE(line.contains("or-secret")) << line.toStdString();
  }
  LanguageModelClient::setServiceAddresses({}, {});
  P::setModelClient(previous);
}
