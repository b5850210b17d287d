#pragma once

// Sends a booking confirmation through the back end's server function, with
// the signed-in user's session; the server checks the parish right, limits
// the rate and holds the mail key.

#include <QString>
#include <qcoro/qcorotask.h>

#include "features/data_sync/application/record_collaboration.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class IntentionConfirmationSender {
 public:
  // What the back end did with the message: queued for its mail worker, or
  // sent (only when the answer says so).
  enum class Delivery { queued, sent };

  explicit IntentionConfirmationSender(ServerFunctionCall call) : call_(std::move(call)) {}
  // Completes once the back end has taken the message; throws otherwise.
  QCoro::Task<Delivery> send(QString parishId, QString recipient, QString subject, QString body);

 private:
  ServerFunctionCall call_;
};

extern const platform::state::Provider<std::shared_ptr<IntentionConfirmationSender>> intentionConfirmationSenderProvider;

}  // namespace sarvel
