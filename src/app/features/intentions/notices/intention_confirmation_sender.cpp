#include "features/intentions/notices/intention_confirmation_sender.h"

#include "core/providers/supabase_provider.h"
#include "platform/json/json.h"

#include <chrono>
#include <qcoro/qcorotimer.h>

namespace sarvel {

QCoro::Task<IntentionConfirmationSender::Result> IntentionConfirmationSender::send(QString parishId, QString recipient,
                                                                                   QString subject, QString body) {
  auto call = call_;
  const Json payload{{"parishId", parishId.toStdString()},
                     {"to", recipient.trimmed().toStdString()},
                     {"subject", subject.toStdString()},
                     {"body", body.toStdString()}};
  auto calling = call(QStringLiteral("sendIntentionConfirmation"), payload);
  const Json answer = co_await calling;
  if (!answer.is_object() || answer.value("ok", false) != true)
    throw std::runtime_error("the confirmation was not accepted for sending");
  Result result;
  // Taken is not delivered: only a sender's confirmation makes it sent.
  if (answer.value("status", std::string()) == "sent") result.delivery = Delivery::sent;
  const QString id = json::stringOr(answer, "id");
  for (int check = 0; result.delivery == Delivery::queued && !id.isEmpty() && check < statusChecks_; ++check) {
    if (waitMs_ > 0) co_await QCoro::sleepFor(std::chrono::milliseconds(waitMs_));
    Json state;
    try {
      auto asking = call(QStringLiteral("outgoingEmailStatus"), Json{{"id", id.toStdString()}});
      state = co_await asking;
    } catch (...) {
      break;  // an unknown state is still "waiting"
    }
    const std::string status = state.is_object() ? state.value("status", std::string()) : std::string();
    if (status == "sent") result.delivery = Delivery::sent;
    if (status == "failed") {
      result.delivery = Delivery::failed;
      result.error = json::stringOr(state, "error");
    }
  }
  co_return result;
}

const platform::state::Provider<std::shared_ptr<IntentionConfirmationSender>> intentionConfirmationSenderProvider(
    "intentionConfirmationSenderProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<IntentionConfirmationSender>(serverFunctionsOf(ref.watch(supabaseProvider)));
    });

}  // namespace sarvel
