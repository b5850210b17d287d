#pragma once

// The assistant panel's state: the conversation, the session, the status of
// the running question, the unread count, whether the docked panel is open
// and the template category. Answers never write by themselves: a writing
// action is a proposal that runs once, when the user confirms it.

#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/agent/domain/agent_models.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class AgentService;
namespace platform::backend {
class RealtimeChannel;
class SupabaseClient;
}

struct AgentState {
  std::optional<AgentSession> session;
  std::vector<AgentMessage> messages;
  AgentStatus status = AgentStatus::idle;
  std::optional<QString> errorMessage;
  int unreadCount = 0;
  bool isOpen = false;
  AgentCategory selectedCategory = AgentCategory::all;

  bool hasActiveSession() const { return session && session->status == QLatin1String("active"); }
};

class AgentNotifier : public platform::state::Notifier<AgentState>,
                      public std::enable_shared_from_this<AgentNotifier> {
 public:
  static constexpr int kCachedMessages = 50;
  static constexpr const char *kMessagesKey = "agent.messages.cached";
  static constexpr const char *kSessionKey = "agent.session.id.cached";
  // The whole chain's last guard: past it the built-in engine answers.
  static int chainBudgetMs;

  AgentState build() override;

  QCoro::Task<> openSheet();
  void closeSheet();
  void toggleSheet();
  void markAsRead();
  QCoro::Task<> sendMessage(QString text);
  void clearHistory();
  void setSelectedCategory(AgentCategory category);
  std::vector<AgentPromptTemplate> getPromptTemplates(AgentCategory category) const;

  // Confirms the proposal `actionId` of message `messageId`: it runs once.
  QCoro::Task<> executeAction(QString messageId, QString actionId);
  // Declines it: it never runs.
  void rejectAction(const QString &messageId, const QString &actionId);
  bool isRunning(const QString &messageId, const QString &actionId) const;

  // For a broadcast on the session channel.
  void onBroadcast();
  // The language of the interface for the assistant's texts.
  static QString languageCode(platform::state::ProviderContainer &container);

 private:
  QCoro::Task<bool> ensureSession();
  void subscribeToRealtime();
  void unsubscribe();
  void saveMessages();
  void setError(const QString &text);
  void update(const std::function<void(AgentState &)> &change);
  void appendAssistant(QString content, std::vector<AgentAction> actions = {});
  void markAction(const QString &messageId, const QString &actionId, AgentActionState to);
  QString cacheKey() const;

  QString scope_;
  quint64 generation_ = 0;
  QSet<QString> running_;
  platform::backend::RealtimeChannel *channel_ = nullptr;
  std::shared_ptr<platform::backend::SupabaseClient> channelClient_;
};

extern const platform::state::NotifierProvider<AgentNotifier> agentProvider;
// The answering chain (overridden in tests).
extern const platform::state::Provider<std::shared_ptr<AgentService>> agentServiceProvider;
// The back-end client of the session channel, or none.
extern const platform::state::Provider<std::shared_ptr<platform::backend::SupabaseClient>> agentBackendProvider;

// "local-" and the time in microseconds: a message made on this device.
QString localAgentMessageId();

}  // namespace sarvel
