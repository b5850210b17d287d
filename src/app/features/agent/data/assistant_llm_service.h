#pragma once

// Answers an assistant message through a hosted language model: Gemini
// (several model names in turn), then the OpenRouter cascade. Writes the
// system prompt, separates hidden reasoning from the answer and turns an
// intentions block into a "create_intentions" proposal. Each attempt has its
// own deadline and all attempts together a budget, so a dead service never
// keeps the panel waiting.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>
#include <utility>
#include <vector>

#include "features/agent/domain/agent_models.h"

namespace sarvel {

class LanguageModelClient;
namespace platform::storage {
class SecureStorage;
}

struct AssistantLlmSettings {
  QString geminiKey;
  QString geminiModel = QStringLiteral("gemini-2.5-flash");
  QString routerKey;
  QString routerModel = QStringLiteral("nvidia/nemotron-3.5-lightning:free");
  int attemptMs = 25000;
  // All model attempts of one message together.
  int budgetMs = 40000;
  // The settings file and the environment; keys the keychain adds at the first call.
  static AssistantLlmSettings fromEnvironment();
};

struct AssistantLlmError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class AssistantLlmService {
 public:
  explicit AssistantLlmService(AssistantLlmSettings settings,
                               std::shared_ptr<platform::storage::SecureStorage> keychain = {},
                               std::shared_ptr<LanguageModelClient> client = {});
  ~AssistantLlmService();

  // Fails (AssistantLlmError) when every candidate failed or no key is set.
  QCoro::Task<AgentResponse> generateResponse(Json context, std::vector<AgentMessage> history, QString userMessage);

  const AssistantLlmSettings &settings() const { return settings_; }

  static QString buildSystemPrompt(const Json &context);
  struct Parsed {
    QString content;
    std::vector<AgentAction> actions;
    std::vector<AgentToolExecution> tools;
  };
  static Parsed parseStructuredActions(const QString &content, const QString &userMessage);
  static std::vector<AgentAction> extractContextualActions(const QString &userMessage, const QString &answer);
  // (answer, reasoning)
  static std::pair<QString, std::optional<QString>> extractReasoningAndContent(
      const QString &text, const std::optional<QString> &explicitReasoning = std::nullopt);
  static QString stripThinkingProcess(const QString &text);
  static QStringList geminiCandidates(const QString &configured);
  static QStringList routerCandidates(const QString &configured);
  // The Gemini turns: the last 12 of the history, user first, neighbours of one role merged.
  static Json geminiContents(const std::vector<AgentMessage> &history, const QString &userMessage);
  static Json routerMessages(const QString &systemPrompt, const std::vector<AgentMessage> &history,
                             const QString &userMessage);

 private:
  QCoro::Task<AgentResponse> generateWithGemini(QString key, Json context, std::vector<AgentMessage> history,
                                                QString model, QString userMessage, int deadlineMs);

  AssistantLlmSettings settings_;
  std::shared_ptr<platform::storage::SecureStorage> keychain_;
  std::shared_ptr<LanguageModelClient> client_;
  bool keysResolved_ = false;
};

}  // namespace sarvel
