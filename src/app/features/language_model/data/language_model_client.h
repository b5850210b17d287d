#pragma once

// The one client of the two hosted language-model services: Gemini
// generateContent and OpenRouter chat completions. It builds the envelopes,
// sends one request with its own deadline, decodes the answer strictly as
// UTF-8 and takes the reply text out of it. Keys travel in headers only
// (Gemini "x-goog-api-key", OpenRouter "Authorization: Bearer") and never
// reach a log line, a URL or a failure text.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel::platform::backend {
class HttpClient;
}
namespace sarvel::platform::storage {
class SecureStorage;
}

namespace sarvel {

using Json = nlohmann::ordered_json;

// Keys of the two services, trimmed; an empty key leaves its service unused.
struct ModelServiceKeys {
  QString gemini;
  QString openRouter;

  // The process environment: GEMINI_API_KEY (else SUPABASE_AI_KEY) and
  // OPENROUTER_API_KEY (else OCR_OPENROUTER_API_KEY).
  static ModelServiceKeys fromEnvironment();
  // The environment, and for a key it lacks the keychain entries
  // "sarvel_gemini_api_key" / "sarvel_openrouter_api_key". Never throws.
  static QCoro::Task<ModelServiceKeys> resolve(std::shared_ptr<platform::storage::SecureStorage> keychain);
  // The one lookup of every model client: the environment, then the app's
  // keychain (the global container's secure storage, when there is one).
  // Never the settings bundled into the executable.
  static QCoro::Task<ModelServiceKeys> lookup();

  bool any() const { return !gemini.isEmpty() || !openRouter.isEmpty(); }
};

// What one request gave. `failure` is a short class of what went wrong
// ("time-out", "network", "status 429", "malformed answer", ...), safe to log.
struct ModelReply {
  enum class Outcome { text, status, failure };
  Outcome outcome = Outcome::failure;
  int status = 0;
  QString text;  // the reply text (Outcome::text; may be empty)
  QString failure;
  // The whole decoded answer (Outcome::text), for callers that read more than the text.
  std::shared_ptr<const Json> answer;

  bool hasText() const { return outcome == Outcome::text; }
};

class LanguageModelClient {
 public:
  static constexpr int kDefaultDeadlineMs = 8000;

  explicit LanguageModelClient(std::shared_ptr<platform::backend::HttpClient> http = {});
  ~LanguageModelClient();
  LanguageModelClient(const LanguageModelClient &) = delete;
  LanguageModelClient &operator=(const LanguageModelClient &) = delete;

  // Service base addresses; tests point them at a stand-in. Empty restores the hosted ones.
  static void setServiceAddresses(QUrl gemini, QUrl openRouter);
  static QUrl geminiAddress();
  static QUrl openRouterAddress();

  // The Gemini body: "system_instruction" (left out when empty), "contents"
  // with one entry holding `parts` (a JSON list of part objects), then
  // "generationConfig" (left out when null).
  static QByteArray geminiBody(const QString &systemInstruction, const Json &parts, const Json &generationConfig);

  // POST {gemini}/v1beta/models/<model>:generateContent; the reply text is
  // the texts of every part of candidates[0].content.parts, in order. A 200
  // answer without candidates or text parts is a failure ("no candidates").
  QCoro::Task<ModelReply> generateContent(QString key, QString model, QByteArray body,
                                          int deadlineMs = kDefaultDeadlineMs);
  // POST {openRouter}/api/v1/chat/completions with `body` as the caller built
  // it; "X-Title" names the calling feature. The reply text is
  // choices[0].message.content (absent: empty text).
  QCoro::Task<ModelReply> chatCompletion(QString key, QString title, QByteArray body,
                                         int deadlineMs = kDefaultDeadlineMs);

  // The JSON object in a model's reply: the text itself, without a leading
  // ```json fence and a trailing ``` fence, else the span from the first "{"
  // to the last "}". Anything but an object gives none.
  static std::optional<Json> extractJson(const QString &reply);

  // Model candidates: the preferred one first, then the defaults; for Gemini
  // one leading "models/" and then "google/" is removed. Empty entries and
  // repeats are dropped.
  static QStringList geminiCandidates(const QString &preferred, const QStringList &defaults);
  static QStringList openRouterCandidates(const QString &preferred, const QStringList &defaults);

 private:
  std::shared_ptr<platform::backend::HttpClient> http_;
};

}  // namespace sarvel
