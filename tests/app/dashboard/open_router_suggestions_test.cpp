// Model-assisted proposals against the scripted stand-in of OpenRouter: the
// request as the service documents it, the models in turn, and what counts
// as a usable answer.

#include <gtest/gtest.h>

#include "features/language_model/data/language_model_client.h"
#include "features/data_quality/data/open_router_data_quality_service.h"
#include "platform/json/json.h"
#include "support/model_service_stand_in.h"
#include "support/test_support.h"

using namespace sarvel;
using test::ModelServiceStandIn;
using Step = ModelServiceStandIn::Step;

namespace {

const QString kKey = QStringLiteral("sk-or-v1-qualitystandinkey42");

QList<QHash<QString, QString>> oneItem() {
  return {{{"id", "family_city_f1"}, {"field_key", "address_city"}, {"original_value", "krakow"},
           {"current_suggestion", "Kraków"}}};
}

class OpenRouterSuggestions : public ::testing::Test {
 protected:
  ModelServiceStandIn standIn{QStringLiteral("unused-gemini-key"), kKey};
  std::shared_ptr<LanguageModelClient> client = std::make_shared<LanguageModelClient>();
  OpenRouterSuggestions() { LanguageModelClient::setServiceAddresses(standIn.url(), standIn.url()); }
  ~OpenRouterSuggestions() override { LanguageModelClient::setServiceAddresses({}, {}); }
  QHash<QString, AssistantSuggestion> ask(QString key = kKey, QList<QHash<QString, QString>> items = oneItem()) {
    OpenRouterDataQualityService service(key, client, nullptr, 400);
    return test::await(service.analyzeFieldsBatch(items));
  }
};

TEST_F(OpenRouterSuggestions, ModelsAreTriedInTurnUntilOneAnswersUsably) {
  const auto &models = OpenRouterDataQualityService::models();
  standIn.script(models[0], {Step::reply(QStringLiteral("{\"suggestions\": []}"))});
  standIn.script(models[1], {Step::error(429)});
  standIn.script(models[2], {Step::reply(QStringLiteral(
                                "```json\n{\"suggestions\": [{\"id\": \"family_city_f1\", \"suggested_value\": "
                                "\"Kraków\", \"explanation\": \"Polska pisownia\"}]}\n```"))});
  const auto answer = ask();
  ASSERT_EQ(answer.size(), 1);
  EXPECT_EQ(answer.value("family_city_f1").suggestedValue, QStringLiteral("Kraków"));
  EXPECT_EQ(answer.value("family_city_f1").explanation, QStringLiteral("Polska pisownia"));
  EXPECT_TRUE(standIn.problems().isEmpty()) << standIn.problems().join("; ").toStdString();
  ASSERT_EQ(standIn.seen().size(), 3);
  const auto &request = standIn.seen()[2].request;
  EXPECT_EQ(request.header("X-Title"), "Sarvel Modul Jakosci Danych");
  EXPECT_EQ(request.header("Authorization"), "Bearer " + kKey.toUtf8());
  const Json body = json::parse(request.body);
  std::vector<std::string> keys;
  for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"model", "models", "route", "provider", "messages", "max_tokens",
                                            "temperature", "response_format"}));
  EXPECT_EQ(body["models"], Json::array({models[2].toStdString(), models[0].toStdString(), models[1].toStdString()}));
  EXPECT_EQ(body["provider"]["zdr"], true);
  EXPECT_EQ(body["messages"][0]["content"], OpenRouterDataQualityService::systemPrompt().toStdString());
  const QString user = QString::fromStdString(body["messages"][1]["content"].get<std::string>());
  const Json payload = Json::parse(user.section(u'\n', 1).toStdString());
  EXPECT_EQ(payload["task"], "normalize_and_validate_parish_data");
  EXPECT_EQ(payload["items"][0]["original_value"], "krakow");
}

TEST_F(OpenRouterSuggestions, NoKeyOrNoItemsMakesNoRequestAndEveryRefusalEndsEmpty) {
  EXPECT_TRUE(ask(QString()).isEmpty());
  EXPECT_TRUE(ask(kKey, {}).isEmpty());
  EXPECT_TRUE(standIn.seen().isEmpty());
  for (const auto &m : OpenRouterDataQualityService::models()) standIn.script(m, {Step::error(500)});
  EXPECT_TRUE(ask().isEmpty());
  EXPECT_EQ(standIn.seen().size(), 4);
}

TEST_F(OpenRouterSuggestions, TheModelDeadlineCountsAsThatModelsFailure) {
  const auto &models = OpenRouterDataQualityService::models();
  standIn.script(models[0], {Step::hang()});
  standIn.script(models[1], {Step::reply(QStringLiteral("[{\"id\": \"family_city_f1\", \"suggested_value\": \"Kraków\"}]"))});
  const auto answer = ask();
  ASSERT_EQ(answer.size(), 1);
  EXPECT_EQ(answer.value("family_city_f1").explanation, QStringLiteral("Sugerowana korekta standaryzacyjna"));
}

TEST(OpenRouterAnswers, WhatCountsAsAnAnswer) {
  using S = OpenRouterDataQualityService;
  EXPECT_TRUE(S::parseAssistantResponse("```JSON\n{\"suggestions\": [{\"id\": \"a\"}]}\n```").isEmpty());
  EXPECT_EQ(S::parseAssistantResponse("{\"items\": [{\"id\": \"a\", \"suggested_value\": \"x\"}]}").size(), 1);
  const auto numbered = S::parseAssistantResponse("{\"suggestions\": [{\"id\": 7, \"suggested_value\": \"x\"}, "
                                                  "{\"id\": \"\"}, {\"suggested_value\": \"y\"}, 3]}");
  ASSERT_EQ(numbered.size(), 1);
  EXPECT_TRUE(numbered.contains("7"));
  EXPECT_FALSE(S::parseAssistantResponse("{\"suggestions\": [{\"id\": \"a\"}]}").value("a").suggestedValue);
  EXPECT_TRUE(S::parseAssistantResponse("{\"suggestions\": 5}").isEmpty());
  EXPECT_TRUE(S::parseAssistantResponse("not json").isEmpty());
}

}  // namespace
