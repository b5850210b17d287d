#include "features/intentions/notices/intention_confirmation_sender.h"

#include "core/providers/supabase_provider.h"
#include "platform/json/json.h"

namespace sarvel {

QCoro::Task<IntentionConfirmationSender::Delivery> IntentionConfirmationSender::send(QString parishId, QString recipient, QString subject, QString body) {
  auto call = call_;
  const Json payload{{"parishId", parishId.toStdString()},
                     {"to", recipient.trimmed().toStdString()},
                     {"subject", subject.toStdString()},
                     {"body", body.toStdString()}};
  auto calling = call(QStringLiteral("sendIntentionConfirmation"), payload);
  const Json answer = co_await calling;
  if (!answer.is_object() || answer.value("ok", false) != true)
    throw std::runtime_error("the confirmation was not accepted for sending");
  // Taken is not delivered: only a sender's confirmation makes it sent.
  co_return answer.value("status", std::string()) == "sent" ? Delivery::sent : Delivery::queued;
}

const platform::state::Provider<std::shared_ptr<IntentionConfirmationSender>> intentionConfirmationSenderProvider(
    "intentionConfirmationSenderProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<IntentionConfirmationSender>(serverFunctionsOf(ref.watch(supabaseProvider)));
    });

}  // namespace sarvel
