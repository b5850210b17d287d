#pragma once

// The assistant's value records and their JSON forms: the session, the chat
// messages, the answer with its actions, tools and usage, the panel's
// enumerations and the prompt templates.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/json/json.h"

namespace sarvel {

enum class AgentStatus { idle, initializing, thinking, error };
enum class AgentMessageRole { user, assistant, system, tool };
enum class AgentCategory { all, appGuide, shortcuts, registry, pastoral, canonicalKpk, latinGlossary };

inline constexpr AgentCategory kAgentCategories[] = {AgentCategory::all,          AgentCategory::appGuide,
                                                     AgentCategory::shortcuts,    AgentCategory::registry,
                                                     AgentCategory::pastoral,     AgentCategory::canonicalKpk,
                                                     AgentCategory::latinGlossary};

// The label of a category for a lower-cased language code (l10n/language_texts.h:
// German too; a code without texts gives Polish).
QString localizedLabel(AgentCategory category, const QString &languageCode);
QString roleName(AgentMessageRole role);

// Reading fails with this when a required member is missing or mistyped.
struct AgentJsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct AgentRealtimeChannels {
  QString agent;
  QString action;
  QString log;
  static AgentRealtimeChannels fromJson(const Json &json);
  bool operator==(const AgentRealtimeChannels &) const = default;
};

struct AgentSessionConfig {
  int maxMessagesInContext = 20;
  QStringList availableTools;
  QString llmModel;
  double costEstimatePerMessage = 0.002;
  static AgentSessionConfig fromJson(const Json &json);
  bool operator==(const AgentSessionConfig &) const = default;
};

struct AgentSession {
  QString id;
  QString parishId;
  QString userId;
  QString role;
  QString status;
  // An empty object made by its kind, not Json::object(): that one compiles the
  // initializer-list constructor in every unit that includes this header.
  Json context = Json(Json::value_t::object);
  QDateTime startedAt;
  QDateTime lastActivityAt;
  int messageCount = 0;
  QString model;
  int totalInputTokens = 0;
  int totalOutputTokens = 0;
  AgentSessionConfig config;
  AgentRealtimeChannels realtimeChannels;
  static AgentSession fromJson(const Json &json);
  bool operator==(const AgentSession &) const = default;
};

struct AgentToolCall {
  QString id;
  QString name;
  Json input = Json(Json::value_t::object);
  static AgentToolCall fromJson(const Json &json);
  Json toJson() const;
  bool operator==(const AgentToolCall &) const = default;
};

// What became of a writing action's proposal in this conversation.
enum class AgentActionState { proposed, executed, rejected };

struct AgentAction {
  QString id;
  QString label = QStringLiteral("Akcja");
  QString type = QStringLiteral("navigate");
  std::optional<QString> target;
  std::optional<Json> params;
  std::optional<QString> icon;
  // Kept with the stored message only; an answer never sets it.
  AgentActionState state = AgentActionState::proposed;

  static AgentAction fromJson(const Json &json);
  // A chip that opens a page (label in UTF-8, the rest in Latin-1).
  static AgentAction navigation(const char *id, const char *label, const char *target, const char *icon);
  Json toJson() const;
  // The types that write to the parish's data (a proposal to confirm).
  bool isWriting() const;
  bool operator==(const AgentAction &) const = default;
};

struct AgentToolExecution {
  QString name;
  bool success = true;
  int latencyMs = 0;
  Json resultPreview;
  static AgentToolExecution fromJson(const Json &json);
  bool operator==(const AgentToolExecution &) const = default;
};

struct AgentUsage {
  int inputTokens = 0;
  int outputTokens = 0;
  int totalLatencyMs = 0;
  double estimatedCostUsd = 0;
  static AgentUsage fromJson(const Json &json);
  bool operator==(const AgentUsage &) const = default;
};

struct AgentResponse {
  std::optional<QString> messageId;
  QString content;
  std::optional<QString> reasoning;
  std::vector<AgentToolExecution> toolExecutions;
  std::vector<AgentAction> actions;
  AgentUsage usage;
  static AgentResponse fromJson(const Json &json);
  bool operator==(const AgentResponse &) const = default;
};

struct AgentMessage {
  QString id;
  QString sessionId;
  AgentMessageRole role = AgentMessageRole::user;
  QString content;
  std::optional<QString> reasoning;
  std::vector<AgentToolCall> toolCalls;
  std::vector<AgentAction> actions;
  std::optional<int> inputTokens;
  std::optional<int> outputTokens;
  std::optional<int> latencyMs;
  QDateTime createdAt;

  static AgentMessage fromJson(const Json &json);
  // The stored form (no reasoning).
  Json toJson() const;
  static AgentMessage local(QString content, AgentMessageRole role, QString sessionId, QString id,
                            std::vector<AgentAction> actions = {});
  bool operator==(const AgentMessage &) const = default;
};

// A ready-made question of the empty panel; `prompt` is always sent in Polish.
struct AgentPromptTemplate {
  QString title;
  QString prompt;
  QString icon;
  AgentCategory category = AgentCategory::all;
  QString localizedTitle(const QString &languageCode) const;
  QString localizedPrompt(const QString &languageCode) const;
  bool operator==(const AgentPromptTemplate &) const = default;
};

const std::vector<AgentPromptTemplate> &agentPromptTemplates();
std::vector<AgentPromptTemplate> promptTemplatesOf(AgentCategory category);
QStringList agentQuickPrompts(const QString &languageCode);

// A fresh unique key (an action read without an id).
QString freshAgentKey();

}  // namespace sarvel
