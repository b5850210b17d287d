/*
 * Asks language models for better proposals on a batch of record fields and turns their JSON
 * answers into suggestions keyed by item id. A batch enters through analyzeFieldsBatch, which
 * settles the key and then walks the model list in order: requestBody builds the request for one
 * position, the client sends it, and parseAssistantResponse reads the reply. The first reply that
 * yields a suggestion ends the walk. An empty map is how failure reaches the caller, so trouble
 * with one model just moves the walk on to the next.
 */
#include "features/data_quality/data/open_router_data_quality_service.h"

#include <QRegularExpression>

#include "features/language_model/data/language_model_client.h"
#include "platform/json/json.h"

namespace sarvel {

// The order here is the order of the attempts, and requestBody addresses a model by its position
// in this list.
const QStringList &OpenRouterDataQualityService::models() {
  static const QStringList list = {QStringLiteral("nvidia/nemotron-3.5-lightning:free"),
                                   QStringLiteral("dots-studio/dots-3-note-preview:free"),
                                   QStringLiteral("google/gemma-4-26b-a4b-it:free"), QStringLiteral("openrouter/free")};
  return list;
}

const QString &OpenRouterDataQualityService::systemPrompt() {
  // Goes out as the system message of each request. The answer's field names are set in
  // requestBody's user text and read back in suggestionFromJson, so "explanation" in rule 5 has to
  // agree with both.
  static const QString prompt = QStringLiteral(
      "Jesteś modułem Inteligentnego Asystenta Jakości Danych w systemie kancelarii parafialnej Sarvel.\n"
      "Twoim zadaniem jest standaryzacja polskich nazw miejscowości, ulic, imion, nazwisk oraz analiza poprawności i "
      "spójności metrykalnej.\n"
      "\n"
      "ZASADY:\n"
      "1. Zawsze zwracaj poprawny, czysty format JSON.\n"
      "2. Zachowuj polskie znaki diakrytyczne (ą, ć, ę, ł, ń, ó, ś, ź, ż).\n"
      "3. Standaryzuj nazwy miast i ulic do oficjalnych form w Polsce (np. \"ul. Lipowa\", \"Warszawa\", "
      "\"Bielsko-Biała\").\n"
      "4. Cyfry rzymskie (np. I, II, III, IV, V, VI, VII, VIII, IX, X, XI, XII, XVI, XXI) w nazwach ulic (np. \"ul. "
      "Jana Pawła II\"), imionach i intencjach są w 100% poprawne i MUSZĄ zawsze pozostać wielkimi literami (nigdy "
      "\"Ii\", \"Iii\" czy \"Iv\").\n"
      "5. Zwięźle wyjaśnij powód w języku polskim w polu \"explanation\" (maks. 1 zdanie).\n"
      "6. NIE używaj w wypowiedziach słów: \"AI\", \"sztuczna inteligencja\", \"model\", \"LLM\", \"prompt\".\n");
  return prompt;
}

// Trimming makes a key of blanks count as empty, so the keychain still gets its turn in
// analyzeFieldsBatch.
OpenRouterDataQualityService::OpenRouterDataQualityService(QString key, std::shared_ptr<LanguageModelClient> client,
                                                           std::shared_ptr<platform::storage::SecureStorage> keychain,
                                                           int deadlineMs)
    : key_(key.trimmed()), client_(std::move(client)), keychain_(std::move(keychain)), deadlineMs_(deadlineMs) {}

// The caller keeps index within models(); analyzeFieldsBatch does so by looping over that list.
QByteArray OpenRouterDataQualityService::requestBody(int index, const QList<QHash<QString, QString>> &items) {
  const QStringList &all = models();
  Json fallbacks = Json::array();
  fallbacks.push_back(all[index].toStdString());
  // The chosen model leads and the others follow in list order until there are three: index 0
  // gives positions 0, 1, 2 and index 3 gives 3, 0, 1.
  for (int i = 0; i < all.size() && fallbacks.size() < 3; ++i)
    if (i != index) fallbacks.push_back(all[i].toStdString());
  Json list = Json::array();
  for (const auto &item : items) {
    Json entry = Json::object();
    // Just these four keys leave the program. One that the item lacks is sent as an empty string,
    // because QHash::value returns a default-built QString.
    for (const char *k : {"id", "field_key", "original_value", "current_suggestion"})
      entry[k] = item.value(QString::fromLatin1(k)).toStdString();
    list.push_back(std::move(entry));
  }
  const Json payload = {{"task", "normalize_and_validate_parish_data"}, {"items", list}};
  const QString user =
      QStringLiteral("Przeanalizuj poniższe pozycje z kartoteki parafialnej i zwróć JSON w formacie {\"suggestions\": "
                     "[{\"id\": \"...\", \"field_key\": \"...\", \"suggested_value\": \"...\", \"explanation\": "
                     "\"...\", \"is_high_confidence\": true}]}:\n") +
      QString::fromUtf8(json::dumpUtf8(payload));
  Json body = Json::object();
  body["model"] = all[index].toStdString();
  body["models"] = fallbacks;
  body["route"] = "fallback";
  body["provider"] = {{"zdr", true}, {"allow_fallbacks", true}};
  body["messages"] = Json::array({Json{{"role", "system"}, {"content", systemPrompt().toStdString()}},
                                  Json{{"role", "user"}, {"content", user.toStdString()}}});
  body["max_tokens"] = kMaxTokens;
  body["temperature"] = 0.1;
  body["response_format"] = {{"type", "json_object"}};
  return json::dumpUtf8(body);
}

AssistantSuggestion OpenRouterDataQualityService::suggestionFromJson(const Json &entry) {
  // A JSON null counts as no value, and a number or other type is kept as its JSON text, so 12
  // becomes "12".
  auto text = [](const Json &v) -> std::optional<QString> {
    if (v.is_null()) return std::nullopt;
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    return QString::fromStdString(v.dump());
  };
  AssistantSuggestion s;
  if (entry.contains("suggested_value")) s.suggestedValue = text(entry["suggested_value"]);
  const auto explanation = entry.contains("explanation") ? text(entry["explanation"]) : std::nullopt;
  // A suggestion without a reason still gets a general one to show, while a missing
  // suggested_value stays unset.
  s.explanation = explanation.value_or(QStringLiteral("Sugerowana korekta standaryzacyjna"));
  return s;
}

QHash<QString, AssistantSuggestion> OpenRouterDataQualityService::parseAssistantResponse(const QString &content) {
  QHash<QString, AssistantSuggestion> out;
  try {
    QString text = content;
    // Fences exactly as models write them: "```json" (lower case) opens.
    static const QRegularExpression opening(QStringLiteral("^```json\\s*"), QRegularExpression::MultilineOption);
    static const QRegularExpression closing(QStringLiteral("^```\\s*$\\n?"), QRegularExpression::MultilineOption);
    // The opening fence goes first, then a closing line of bare backticks. Prose around the JSON
    // is left in place, so such a reply fails to parse and gives an empty map.
    text.remove(opening);
    text.remove(closing);
    text = text.trimmed();
    const Json decoded = Json::parse(text.toStdString());
    Json list = Json::array();
    // Accepts an object with "suggestions", or failing that "items", and also a bare array. Any
    // other valid JSON leaves the list empty.
    if (decoded.is_object()) {
      if (decoded.contains("suggestions")) list = decoded.at("suggestions");
      else if (decoded.contains("items")) list = decoded.at("items");
      if (!list.is_array()) return {};
    } else if (decoded.is_array()) {
      list = decoded;
    }
    for (const auto &entry : list) {
      // Without an id a suggestion cannot be matched to its finding, so it is dropped and the rest
      // are still read.
      if (!entry.is_object() || !entry.contains("id") || entry["id"].is_null()) continue;
      const Json &id = entry["id"];
      // A model may return the id as a number: 7 becomes the key "7".
      const QString key = id.is_string() ? QString::fromStdString(id.get<std::string>()) : QString::fromStdString(id.dump());
      if (key.isEmpty()) continue;
      // When an id is repeated, the later entry replaces the earlier one.
      out.insert(key, suggestionFromJson(entry));
    }
  } catch (...) {
    return {};
  }
  return out;
}

QCoro::Task<QHash<QString, AssistantSuggestion>> OpenRouterDataQualityService::analyzeFieldsBatch(
    QList<QHash<QString, QString>> items) {
  if (items.isEmpty() || !client_) co_return {};
  // A key from the keychain stays in this local and key_ is left as it was, so the next batch with
  // an empty key_ asks again.
  QString key = key_;
  if (key.isEmpty() && keychain_) {
    try {
      auto resolving = ModelServiceKeys::resolve(keychain_);
      key = (co_await resolving).openRouter.trimmed();
    } catch (...) {
    }
  }
  if (key.isEmpty()) co_return {};
  // The deadline applies to each attempt, not to the batch: with the default 8000 ms, four models
  // that all run out take about 32 seconds.
  for (int i = 0; i < models().size(); ++i) {
    try {
      auto asking = client_->chatCompletion(key, QStringLiteral("Sarvel Modul Jakosci Danych"), requestBody(i, items),
                                            deadlineMs_);
      const ModelReply reply = co_await asking;
      if (!reply.hasText()) continue;
      auto answer = parseAssistantResponse(reply.text);
      // A reply that parses to nothing counts as a failed attempt, just like one without text.
      if (!answer.isEmpty()) co_return answer;
    } catch (...) {
      // The next model.
    }
  }
  co_return {};
}

}  // namespace sarvel
