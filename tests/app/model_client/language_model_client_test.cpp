/*
 * Drives the language model client against a local service and checks what it sends, how it sorts
 * the answers, and where it finds its keys. A request test scripts the replies for a model name,
 * calls the client through a fixture helper that builds the body and waits, then looks at the
 * reply or at the requests the service recorded. The remaining tests call static functions and
 * need no service. The service addresses, the environment, the loaded settings and the global
 * container are shared by the whole process, so a test that sets one has to undo it.
 */
#include <gtest/gtest.h>

#include "core/config/settings.h"
#include "features/language_model/data/language_model_client.h"
#include "core/services/platform/platform_providers.h"
#include "platform/state/provider_container.h"
#include "platform/storage/secure_storage.h"
#include "platform/json/json.h"
#include "support/model_service_stand_in.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

using test::ModelServiceStandIn;
using Step = ModelServiceStandIn::Step;

const QString kGeminiKey = QStringLiteral("AIzaStandInGeminiKey0123456789");
const QString kRouterKey = QStringLiteral("sk-or-v1-standinrouterkey987");

class ModelClientTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the service already has its address. Both
  // addresses are set to the same service, which answers Gemini and OpenRouter requests alike.
  ModelClientTest() : standIn(kGeminiKey, kRouterKey) {
    LanguageModelClient::setServiceAddresses(standIn.url(), standIn.url());
  }
  // The addresses are static and outlast the fixture. They are cleared in the destructor body,
  // which runs before the members, and so the service, are destroyed.
  ~ModelClientTest() override { LanguageModelClient::setServiceAddresses({}, {}); }

  // Sends one text part with a system text and blocks until the reply is there. The key is a
  // parameter so that a test can send a wrong or a blank one.
  ModelReply gemini(const QString &model, int deadlineMs = 8000, QString key = kGeminiKey) {
    Json part = Json::object();
    part["text"] = "Tekst";
    Json config = Json::object();
    config["temperature"] = 0.0;
    const QByteArray body = LanguageModelClient::geminiBody(QStringLiteral("System"), Json::array({part}), config);
    return test::await(client.generateContent(key, model, body, deadlineMs));
  }
  // Here the model name travels inside the JSON body, whereas the Gemini call takes it as an
  // argument of its own.
  ModelReply router(const QString &model, int deadlineMs = 8000) {
    Json body = Json::object();
    body["model"] = model;
    Json message = Json::object();
    message["role"] = "user";
    message["content"] = "Tekst";
    body["messages"] = Json::array({message});
    return test::await(client.chatCompletion(kRouterKey, QStringLiteral("Sarvel Parish Management"),
                                             json::dumpUtf8(body), deadlineMs));
  }

  ModelServiceStandIn standIn;
  LanguageModelClient client;
};

TEST_F(ModelClientTest, GeminiEnvelopeCarriesTheKeyInItsHeaderOnly) {
  standIn.script(QStringLiteral("gemini-2.5-flash"), {Step::reply(QStringLiteral("{\"a\":1}"))});
  const ModelReply reply = gemini(QStringLiteral("gemini-2.5-flash"));
  ASSERT_TRUE(reply.hasText()) << reply.failure.toStdString();
  EXPECT_EQ(reply.text, "{\"a\":1}");
  EXPECT_TRUE(standIn.problems().isEmpty()) << standIn.problems().join(QStringLiteral("; ")).toStdString();
  ASSERT_EQ(standIn.seen().size(), 1);
  const auto &request = standIn.seen().front().request;
  // The target is the path with its query. Addresses are often written to logs, so the key must
  // not be part of one.
  EXPECT_FALSE(request.target.contains(kGeminiKey.toUtf8()));
  const Json body = json::parse(request.body);
  ASSERT_EQ(body.size(), 3u);
  // The first member is checked by position, so the body has to keep its members in the order they
  // were added and not sort them by name.
  EXPECT_EQ(body.begin().key(), "system_instruction");
  EXPECT_EQ(body["system_instruction"]["parts"][0]["text"], "System");
  EXPECT_EQ(body["contents"][0]["parts"][0]["text"], "Tekst");
  EXPECT_EQ(body["generationConfig"]["temperature"], 0.0);
}

// A long answer comes in several parts; a part without text (a function
// call, an image) adds nothing.
TEST_F(ModelClientTest, GeminiRepliesAreTheTextsOfEveryPart) {
  standIn.script(QStringLiteral("m"),
                 {Step::body(R"({"candidates":[{"content":{"parts":[{"text":"{\"records\":["},{"inlineData":{}},)"
                             R"({"text":"{\"first_name\":\"Jan\"}]}"}]}}]})")});
  const ModelReply reply = gemini(QStringLiteral("m"));
  ASSERT_TRUE(reply.hasText()) << reply.failure.toStdString();
  // Neither text is valid JSON alone: {"records":[ and {"first_name":"Jan"}]} have to be joined
  // with nothing between them, not even a line break.
  EXPECT_EQ(reply.text, QStringLiteral("{\"records\":[{\"first_name\":\"Jan\"}]}"));
  standIn.script(QStringLiteral("m"), {Step::body(R"({"candidates":[{"content":{"parts":[{"inlineData":{}}]}}]})")});
  EXPECT_FALSE(gemini(QStringLiteral("m")).hasText()) << "no text part: no reply";
}

TEST_F(ModelClientTest, OpenRouterEnvelopeAndEmptyContent) {
  // Two steps are scripted for one model: the first call gets the text and the second gets a
  // message without content.
  standIn.script(QStringLiteral("a/model:free"), {Step::reply(QStringLiteral("tekst")),
                                                  Step::body(R"({"choices":[{"message":{"role":"assistant"}}]})")});
  ModelReply reply = router(QStringLiteral("a/model:free"));
  ASSERT_TRUE(reply.hasText());
  EXPECT_EQ(reply.text, "tekst");
  const auto &request = standIn.seen().front().request;
  EXPECT_EQ(request.header("X-Title"), "Sarvel Parish Management");
  EXPECT_TRUE(request.header("HTTP-Referer").startsWith("https://"));
  EXPECT_TRUE(standIn.problems().isEmpty()) << standIn.problems().join(QStringLiteral("; ")).toStdString();
  // This differs from Gemini on purpose of the check: there a reply without text has no text at
  // all, here it has one that is empty.
  reply = router(QStringLiteral("a/model:free"));
  ASSERT_TRUE(reply.hasText()) << "no content member counts as an empty reply";
  EXPECT_EQ(reply.text, "");
}

TEST_F(ModelClientTest, FailuresAreClassesWithoutTheKey) {
  // The status is the HTTP code when the service refused the request, and 0 when no usable reply
  // came of it, be it a time-out or a body that cannot be read.
  struct Case {
    const char *name;
    Step step;
    ModelReply::Outcome outcome;
    int status;
  };
  // Apart from the first two, the cases are answers that arrive but cannot be used. In the bad
  // UTF-8, the byte C3 opens a two-byte character and 28 cannot continue it. The others are JSON
  // of the wrong shape: a list, no candidate, a number as text.
  const std::vector<Case> cases = {
      {"429", Step::error(429), ModelReply::Outcome::status, 429},
      {"hang", Step::hang(), ModelReply::Outcome::failure, 0},
      {"bad utf8", Step::body(QByteArray("{\"candidates\":\"\xC3\x28\"}")), ModelReply::Outcome::failure, 0},
      {"a list", Step::body("[1,2]"), ModelReply::Outcome::failure, 0},
      {"no candidates", Step::body(R"({"candidates":[]})"), ModelReply::Outcome::failure, 0},
      {"text of another type", Step::body(R"({"candidates":[{"content":{"parts":[{"text":5}]}}]})"),
       ModelReply::Outcome::failure, 0},
  };
  for (const Case &c : cases) {
    standIn.script(QStringLiteral("m"), {c.step});
    // The short deadline keeps the hanging case brief; the other cases are answered without
    // waiting for it.
    const ModelReply reply = gemini(QStringLiteral("m"), 400);
    EXPECT_EQ(reply.outcome, c.outcome) << c.name;
    EXPECT_EQ(reply.status, c.status) << c.name;
    EXPECT_FALSE(reply.failure.isEmpty()) << c.name;
    EXPECT_FALSE(reply.failure.contains(kGeminiKey)) << c.name;
  }
  standIn.script(QStringLiteral("m"), {Step::hang()});
  EXPECT_EQ(gemini(QStringLiteral("m"), 300).failure, "time-out");
  // No step is scripted for this call: the service itself compares the key and answers 400.
  const ModelReply wrongKey = gemini(QStringLiteral("m"), 400, QStringLiteral("other"));
  EXPECT_EQ(wrongKey.status, 400);
  // A key of spaces counts as missing and gets its own message, so the user is not told of a
  // refusal by the service.
  EXPECT_EQ(gemini(QStringLiteral("m"), 400, QStringLiteral("  ")).failure, "no key");
}

TEST(ModelClientJson, ExtractsTheObjectOfAReply) {
  struct Case {
    const char *reply;
    const char *expected;  // dumped object, or nullptr for none
  };
  // The object may stand alone, in a code fence with or without a language name, or between lines
  // of prose. A list is valid JSON but no object, "} a {" has its braces in the wrong order, and
  // {} is an object, so it must not be taken for none.
  const Case cases[] = {
      {"{\"a\":1}", "{\"a\":1}"},
      {"```json\n{\"a\":1}\n```", "{\"a\":1}"},
      {"```\n{\"a\":2}```", "{\"a\":2}"},
      {"Oto wynik:\n{\"a\":{\"b\":[1]}}\nPozdrawiam", "{\"a\":{\"b\":[1]}}"},
      {"[1,2]", nullptr},
      {"   ", nullptr},
      {"brak", nullptr},
      {"} a {", nullptr},
      {"{}", "{}"},
  };
  for (const Case &c : cases) {
    const auto got = LanguageModelClient::extractJson(QString::fromUtf8(c.reply));
    if (!c.expected) {
      EXPECT_FALSE(got.has_value()) << c.reply;
    } else {
      ASSERT_TRUE(got.has_value()) << c.reply;
      EXPECT_EQ(json::dump(*got), QString::fromUtf8(c.expected)) << c.reply;
    }
  }
}

TEST(ModelClientCandidates, PrefixesAndRepeatsAreDropped) {
  const QStringList geminiDefaults = {QStringLiteral("gemini-2.0-flash"), QStringLiteral("gemini-1.5-flash")};
  EXPECT_EQ(LanguageModelClient::geminiCandidates(QStringLiteral("models/gemini-2.0-flash"), geminiDefaults),
            geminiDefaults);
  // Both prefixes go, one after the other: models/google/x becomes google/x and then x, which is
  // placed ahead of the defaults.
  EXPECT_EQ(LanguageModelClient::geminiCandidates(QStringLiteral("models/google/x"), geminiDefaults).front(), "x");
  // Nothing is left once the prefix is cut, so the name is dropped and no empty candidate leads
  // the list.
  EXPECT_EQ(LanguageModelClient::geminiCandidates(QStringLiteral("models/"), geminiDefaults), geminiDefaults);
  // The empty name and the second "a" are dropped and the order is kept. The google/ prefix stays
  // here, because OpenRouter names its models with the provider in front.
  EXPECT_EQ(LanguageModelClient::openRouterCandidates({}, {QStringLiteral("a"), QString(), QStringLiteral("a"),
                                                           QStringLiteral("google/b")}),
            (QStringList{QStringLiteral("a"), QStringLiteral("google/b")}));
}

TEST(ModelClientKeys, EnvironmentNamesAndTheirFallbacks) {
  // A value of spaces counts as not set, so the second name is used, and " fallback " is trimmed
  // to "fallback". For OpenRouter both names hold a key, and the general one wins over the OCR
  // one.
  qputenv("GEMINI_API_KEY", "  ");
  qputenv("SUPABASE_AI_KEY", " fallback ");
  qputenv("OPENROUTER_API_KEY", "router");
  qputenv("OCR_OPENROUTER_API_KEY", "ocr");
  ModelServiceKeys keys = ModelServiceKeys::fromEnvironment();
  EXPECT_EQ(keys.gemini, "fallback");
  EXPECT_EQ(keys.openRouter, "router");
  for (const char *name : {"GEMINI_API_KEY", "SUPABASE_AI_KEY", "OPENROUTER_API_KEY", "OCR_OPENROUTER_API_KEY"})
    qunsetenv(name);
  keys = ModelServiceKeys::fromEnvironment();
  EXPECT_TRUE(keys.gemini.isEmpty());
  EXPECT_TRUE(keys.openRouter.isEmpty());
}

// Every model client's one lookup: the environment first, then the app's
// keychain; the bundled settings never.
TEST(ModelClientKeys, TheLookupTakesTheEnvironmentThenTheKeychain) {
  // A key set on the machine that runs the test would win over the keychain and hide what is
  // checked here.
  for (const char *name : {"GEMINI_API_KEY", "SUPABASE_AI_KEY", "OPENROUTER_API_KEY", "OCR_OPENROUTER_API_KEY"})
    qunsetenv(name);
  auto keychain = std::make_shared<platform::storage::InMemorySecureStorage>();
  keychain->entries().insert(QStringLiteral("sarvel_gemini_api_key"), QStringLiteral(" from-keychain "));
  platform::state::ProviderContainer container({secureStorageProvider.overrideWithValue(
      std::static_pointer_cast<platform::storage::SecureStorage>(keychain))});
  platform::state::ProviderContainer::setGlobal(&container);
  // The settings offer a key for both services. The keychain has no OpenRouter entry, so a lookup
  // that read the settings would return "bundled" for it instead of nothing.
  LoadedSettings::instance().load(".env", [](const QString &) {
    return std::optional<QByteArray>("GEMINI_API_KEY=bundled\nOPENROUTER_API_KEY=bundled\n");
  });
  ModelServiceKeys keys = test::await(ModelServiceKeys::lookup());
  EXPECT_EQ(keys.gemini, "from-keychain");
  EXPECT_TRUE(keys.openRouter.isEmpty()) << "the bundled settings are no source of keys";
  // The keychain entry is still there, so this shows the order of the two sources and not just
  // that the environment is read.
  qputenv("GEMINI_API_KEY", "from-environment");
  keys = test::await(ModelServiceKeys::lookup());
  EXPECT_EQ(keys.gemini, "from-environment");
  qunsetenv("GEMINI_API_KEY");
  LoadedSettings::instance().clear();
  // Cleared while the container still exists, and needed for the last check, in which the lookup
  // must cope without a container.
  platform::state::ProviderContainer::setGlobal(nullptr);
  EXPECT_FALSE(test::await(ModelServiceKeys::lookup()).any()) << "no container, no environment: no key";
}

}  // namespace
}  // namespace sarvel
