#pragma once

// Sends a booking confirmation through the back end's server function, with
// the signed-in user's session; the server checks the parish right and that
// the intention is the parish's, keeps the orderer's address with it, limits
// the rate and holds the mail key.

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "features/data_sync/application/record_collaboration.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class IntentionConfirmationSender {
 public:
  // What became of the message: still queued for the back end's mail worker
  // (also while it waits to retry), sent, or failed for good (with why).
  enum class Delivery { queued, sent, failed };
  struct Result {
    Delivery delivery = Delivery::queued;
    QString error;
    bool operator==(Delivery d) const { return delivery == d; }
  };

  // statusChecks: how often the mail's state is asked for after it was
  // queued, waitMs apart; the answer of the last check counts.
  explicit IntentionConfirmationSender(ServerFunctionCall call, int statusChecks = 6, int waitMs = 1500)
      : call_(std::move(call)), statusChecks_(statusChecks), waitMs_(waitMs) {}
  // Completes once the back end has taken the message; throws otherwise.
  QCoro::Task<Result> send(QString parishId, QString intentionId, QString recipient, QString subject, QString body);
  // Sends the outbox, for an intention that the server does not hold yet.
  void setSynchronise(std::function<QCoro::Task<>()> synchronise) { synchronise_ = std::move(synchronise); }

 private:
  ServerFunctionCall call_;
  std::function<QCoro::Task<>()> synchronise_;
  int statusChecks_;
  int waitMs_;
};

extern const platform::state::Provider<std::shared_ptr<IntentionConfirmationSender>> intentionConfirmationSenderProvider;

}  // namespace sarvel
