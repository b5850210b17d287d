#pragma once

// The assistant's one way to an answer: the direct model client, then the
// back end's "agent-message" (while someone is signed in), then the built-in
// rule engine, which always answers. Failures of the first two go to the log
// and the monitoring service, never to the user.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>
#include <vector>

#include "features/agent/data/assistant_llm_service.h"
#include "features/agent/data/local_assistant_engine.h"
#include "features/agent/domain/agent_models.h"

namespace sarvel {

namespace platform::backend {
class SupabaseClient;
}

// An error reply of the two server functions.
class AgentException : public std::runtime_error {
 public:
  AgentException(QString error, QString code, std::optional<int> retryAfterSeconds = std::nullopt);
  const QString &error() const { return error_; }
  const QString &code() const { return code_; }
  std::optional<int> retryAfterSeconds() const { return retryAfter_; }
  QString toString() const;
  QString displayMessage() const;

 private:
  QString error_;
  QString code_;
  std::optional<int> retryAfter_;
};

struct AgentServiceLimits {
  int sessionStartMs = 45000;
  int edgeMessageMs = 15000;
};

class AgentService {
 public:
  AgentService(std::shared_ptr<platform::backend::SupabaseClient> backend, std::shared_ptr<AssistantLlmService> llm,
               AgentServiceLimits limits = {});

  // Never fails: a local session when the back end gives none.
  QCoro::Task<AgentSession> startSession();
  // Never fails. context holds "languageCode"; history ends with the new message.
  // A record question (context "recordQuestion") goes to no model: the server
  // answers it from the parish's rows, else recordAnswer, read from the book
  // on this device.
  QCoro::Task<AgentResponse> sendMessage(QString message, Json context, std::vector<AgentMessage> history,
                                         QString sessionId, std::optional<AgentResponse> recordAnswer = std::nullopt);

  // Removes the signed-in user's conversation from the server too; false
  // when signed out or when the server did not confirm it.
  QCoro::Task<bool> clearServerHistory();

  // The reply's data, or an AgentException when it is a map holding "error".
  static Json unwrapResponse(const Json &data);
  AgentSession localSession() const;

 private:
  bool signedIn() const;
  QCoro::Task<Json> callFunction(QString name, Json body, int timeoutMs);

  std::shared_ptr<platform::backend::SupabaseClient> backend_;
  LocalAssistantEngine engine_;
  std::shared_ptr<AssistantLlmService> llm_;
  AgentServiceLimits limits_;
};

}  // namespace sarvel
