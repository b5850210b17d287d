#include "features/language_model/data/language_model_client.h"

#include "core/services/platform/platform_providers.h"
#include "platform/state/provider_container.h"

#include <QStringDecoder>
#include <exception>
#include <mutex>

#include "core/config/environment.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/http_client.h"
#include "platform/json/json.h"
#include "platform/storage/secure_storage.h"

namespace sarvel {

namespace {

const char *const kHostedGemini = "https://generativelanguage.googleapis.com";
const char *const kHostedOpenRouter = "https://openrouter.ai";

struct ModelAddresses {
  std::mutex lock;
  QUrl gemini;
  QUrl openRouter;
};

ModelAddresses &modelAddresses() {
  static ModelAddresses addresses;
  return addresses;
}

QString firstProcessValue(std::initializer_list<const char *> names) {
  for (const char *name : names) {
    const QString value = qEnvironmentVariable(name).trimmed();
    if (!value.isEmpty()) return value;
  }
  return {};
}

QString joinedPath(const QUrl &base, const QString &path) {
  QString text = base.toString(QUrl::StripTrailingSlash);
  return text + path;
}

// Strict UTF-8: malformed bytes fail the attempt whatever the declared charset.
std::optional<QString> strictUtf8(const QByteArray &bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  return text;
}

ModelReply modelFailure(QString what) {
  ModelReply reply;
  reply.outcome = ModelReply::Outcome::failure;
  reply.failure = std::move(what);
  return reply;
}

// Sends one request and hands back the answer decoded as a JSON object, or
// the reply that ends the attempt (status, failure).
QCoro::Task<std::pair<std::optional<Json>, ModelReply>> modelExchange(platform::backend::HttpClient &http,
                                                                        platform::backend::HttpRequest request) {
  std::pair<std::optional<Json>, ModelReply> out;
  platform::backend::HttpResponse response;
  try {
    response = co_await http.send(std::move(request));
  } catch (const platform::backend::TimeoutError &) {
    out.second = modelFailure(QStringLiteral("time-out"));
    co_return out;
  } catch (const std::exception &) {
    // The transport's own text may carry the address; the class is enough.
    out.second = modelFailure(QStringLiteral("network"));
    co_return out;
  }
  if (response.status != 200) {
    out.second.outcome = ModelReply::Outcome::status;
    out.second.status = response.status;
    out.second.failure = QStringLiteral("status %1").arg(response.status);
    co_return out;
  }
  const auto text = strictUtf8(response.body);
  if (!text) {
    out.second = modelFailure(QStringLiteral("malformed UTF-8"));
    co_return out;
  }
  auto parsed = json::tryParse(*text);
  if (!parsed || !parsed->is_object()) {
    out.second = modelFailure(QStringLiteral("answer is not a JSON object"));
    co_return out;
  }
  out.first = std::move(*parsed);
  out.second.status = 200;
  co_return out;
}

ModelReply textReply(QString text) {
  ModelReply reply;
  reply.outcome = ModelReply::Outcome::text;
  reply.status = 200;
  reply.text = std::move(text);
  return reply;
}

QStringList modelCandidates(const QString &preferred, const QStringList &defaults, bool stripPrefixes) {
  QStringList all;
  if (!preferred.trimmed().isEmpty()) all.append(preferred.trimmed());
  all.append(defaults);
  QStringList out;
  for (QString id : all) {
    id = id.trimmed();
    if (stripPrefixes) {
      if (id.startsWith(QLatin1String("models/"))) id.remove(0, 7);
      if (id.startsWith(QLatin1String("google/"))) id.remove(0, 7);
    }
    if (id.isEmpty() || out.contains(id)) continue;
    out.append(id);
  }
  return out;
}

}  // namespace

ModelServiceKeys ModelServiceKeys::fromEnvironment() {
  ModelServiceKeys keys;
  keys.gemini = firstProcessValue({"GEMINI_API_KEY", "SUPABASE_AI_KEY"});
  keys.openRouter = firstProcessValue({"OPENROUTER_API_KEY", "OCR_OPENROUTER_API_KEY"});
  return keys;
}

QCoro::Task<ModelServiceKeys> ModelServiceKeys::resolve(std::shared_ptr<platform::storage::SecureStorage> keychain) {
  ModelServiceKeys keys = fromEnvironment();
  if (!keychain) co_return keys;
  try {
    if (keys.gemini.isEmpty()) {
      const std::optional<QString> stored = co_await keychain->read(QStringLiteral("sarvel_gemini_api_key"));
      if (stored) keys.gemini = stored->trimmed();
    }
    if (keys.openRouter.isEmpty()) {
      const std::optional<QString> stored = co_await keychain->read(QStringLiteral("sarvel_openrouter_api_key"));
      if (stored) keys.openRouter = stored->trimmed();
    }
  } catch (...) {
    // A locked or missing keychain leaves the environment's keys.
  }
  co_return keys;
}

QCoro::Task<ModelServiceKeys> ModelServiceKeys::lookup() {
  std::shared_ptr<platform::storage::SecureStorage> keychain;
  if (platform::state::ProviderContainer *c = platform::state::ProviderContainer::global()) {
    try {
      keychain = c->read(secureStorageProvider);
    } catch (...) {
      // No keychain in this process: the environment's keys alone.
    }
  }
  auto resolving = resolve(std::move(keychain));
  co_return co_await resolving;
}

LanguageModelClient::LanguageModelClient(std::shared_ptr<platform::backend::HttpClient> http)
    : http_(http ? std::move(http) : std::make_shared<platform::backend::HttpClient>()) {}

LanguageModelClient::~LanguageModelClient() = default;

void LanguageModelClient::setServiceAddresses(QUrl gemini, QUrl openRouter) {
  auto &a = modelAddresses();
  std::lock_guard guard(a.lock);
  a.gemini = std::move(gemini);
  a.openRouter = std::move(openRouter);
}

QUrl LanguageModelClient::geminiAddress() {
  auto &a = modelAddresses();
  std::lock_guard guard(a.lock);
  return a.gemini.isEmpty() ? QUrl(QLatin1String(kHostedGemini)) : a.gemini;
}

QUrl LanguageModelClient::openRouterAddress() {
  auto &a = modelAddresses();
  std::lock_guard guard(a.lock);
  return a.openRouter.isEmpty() ? QUrl(QLatin1String(kHostedOpenRouter)) : a.openRouter;
}

QByteArray LanguageModelClient::geminiBody(const QString &systemInstruction, const Json &parts,
                                           const Json &generationConfig) {
  Json body = Json::object();
  if (!systemInstruction.isEmpty()) {
    Json part = Json::object();
    part["text"] = systemInstruction;
    Json instruction = Json::object();
    instruction["parts"] = Json::array({part});
    body["system_instruction"] = std::move(instruction);
  }
  Json content = Json::object();
  content["parts"] = parts.is_array() ? parts : Json::array();
  body["contents"] = Json::array({content});
  if (!generationConfig.is_null()) body["generationConfig"] = generationConfig;
  return json::dumpUtf8(body);
}

QCoro::Task<ModelReply> LanguageModelClient::generateContent(QString key, QString model, QByteArray body,
                                                             int deadlineMs) {
  key = key.trimmed();
  if (key.isEmpty()) co_return modelFailure(QStringLiteral("no key"));
  platform::backend::HttpRequest request;
  request.method = "POST";
  request.url = QUrl(joinedPath(geminiAddress(), QStringLiteral("/v1beta/models/") +
                                                     QString::fromLatin1(QUrl::toPercentEncoding(model, "-._~")) +
                                                     QStringLiteral(":generateContent")));
  request.setHeader("Content-Type", "application/json");
  request.setHeader("x-goog-api-key", key.toUtf8());
  request.body = std::move(body);
  request.timeoutMs = deadlineMs;
  std::shared_ptr<platform::backend::HttpClient> http = http_;
  auto exchange = modelExchange(*http, std::move(request));
  const auto result = co_await exchange;
  if (!result.first) co_return ModelReply(result.second);
  const std::optional<Json> &answer = result.first;
  try {
    const Json &candidates = answer->at("candidates");
    if (!candidates.is_array() || candidates.empty()) co_return modelFailure(QStringLiteral("no candidates"));
    const Json &parts = candidates.at(0).at("content").at("parts");
    if (!parts.is_array() || parts.empty()) co_return modelFailure(QStringLiteral("no parts"));
    // A long answer can come in several parts: the reply is their texts in order.
    QString text;
    bool anyText = false;
    for (const Json &part : parts) {
      if (!part.is_object() || !part.contains("text")) continue;
      if (!part.at("text").is_string()) co_return modelFailure(QStringLiteral("unexpected answer"));
      text += part.at("text").get<QString>();
      anyText = true;
    }
    if (!anyText) co_return modelFailure(QStringLiteral("unexpected answer"));
    ModelReply reply = textReply(text);
    reply.answer = std::make_shared<const Json>(*answer);
    co_return reply;
  } catch (const std::exception &) {
    co_return modelFailure(QStringLiteral("unexpected answer"));
  }
}

QCoro::Task<ModelReply> LanguageModelClient::chatCompletion(QString key, QString title, QByteArray body,
                                                            int deadlineMs) {
  key = key.trimmed();
  if (key.isEmpty()) co_return modelFailure(QStringLiteral("no key"));
  platform::backend::HttpRequest request;
  request.method = "POST";
  request.url = QUrl(joinedPath(openRouterAddress(), QStringLiteral("/api/v1/chat/completions")));
  request.setHeader("Authorization", "Bearer " + key.toUtf8());
  request.setHeader("Content-Type", "application/json");
  request.setHeader("HTTP-Referer", Environment::appUrl().toUtf8());
  request.setHeader("X-Title", title.toUtf8());
  request.body = std::move(body);
  request.timeoutMs = deadlineMs;
  std::shared_ptr<platform::backend::HttpClient> http = http_;
  auto exchange = modelExchange(*http, std::move(request));
  const auto result = co_await exchange;
  if (!result.first) co_return ModelReply(result.second);
  const std::optional<Json> &answer = result.first;
  try {
    const Json &choices = answer->at("choices");
    if (!choices.is_array() || choices.empty()) co_return modelFailure(QStringLiteral("no choices"));
    const Json &message = choices.at(0).at("message");
    if (!message.is_object()) co_return modelFailure(QStringLiteral("unexpected answer"));
    const auto content = message.find("content");
    if (content != message.end() && !content->is_null() && !content->is_string())
      co_return modelFailure(QStringLiteral("unexpected answer"));
    ModelReply reply = textReply(content == message.end() || content->is_null() ? QString() : content->get<QString>());
    reply.answer = std::make_shared<const Json>(*answer);
    co_return reply;
  } catch (const std::exception &) {
    co_return modelFailure(QStringLiteral("unexpected answer"));
  }
}

std::optional<Json> LanguageModelClient::extractJson(const QString &reply) {
  const QString trimmed = reply.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  QString unfenced = trimmed;
  if (unfenced.startsWith(QLatin1String("```"))) {
    unfenced.remove(0, 3);
    if (unfenced.startsWith(QLatin1String("json"))) unfenced.remove(0, 4);
  }
  if (unfenced.endsWith(QLatin1String("```"))) unfenced.chop(3);
  if (auto whole = json::tryParse(unfenced.trimmed()); whole && whole->is_object()) return whole;
  const qsizetype open = reply.indexOf(QLatin1Char('{'));
  const qsizetype close = reply.lastIndexOf(QLatin1Char('}'));
  if (open < 0 || close <= open) return std::nullopt;
  if (auto span = json::tryParse(reply.mid(open, close - open + 1)); span && span->is_object()) return span;
  return std::nullopt;
}

QStringList LanguageModelClient::geminiCandidates(const QString &preferred, const QStringList &defaults) {
  return modelCandidates(preferred, defaults, true);
}

QStringList LanguageModelClient::openRouterCandidates(const QString &preferred, const QStringList &defaults) {
  return modelCandidates(preferred, defaults, false);
}

}  // namespace sarvel
