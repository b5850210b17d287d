/*
 * Sends a booking confirmation through a server function and reports the mail as queued, sent or
 * failed. send() calls once, synchronises and calls again if the first answer was a 404, then
 * follows a queued mail for a while. Errors of the call reach the caller as exceptions, but a mail
 * that was accepted and then failed comes back as a result.
 */
#include "features/intentions/notices/intention_confirmation_sender.h"

#include "core/providers/supabase_provider.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "platform/backend/backend_error.h"
#include "platform/json/json.h"


namespace sarvel {

QCoro::Task<IntentionConfirmationSender::Result> IntentionConfirmationSender::send(QString parishId, QString intentionId,
                                                                                   QString recipient, QString subject,
                                                                                   QString body) {
  // Copies held by the coroutine, so a later setSynchronise() does not affect a sending under way.
  auto call = call_;
  auto synchronise = synchronise_;
  const Json payload{{"parishId", parishId.toStdString()},
                     {"intentionId", intentionId.toStdString()},
                     {"to", recipient.trimmed().toStdString()},
                     {"subject", subject.toStdString()},
                     {"body", body.toStdString()}};
  Json answer;
  bool notInCloud = false;
  try {
    auto calling = call(QStringLiteral("sendIntentionConfirmation"), payload);
    answer = co_await calling;
  } catch (const platform::backend::FunctionsError &e) {
    // A confirmation names an intention the server holds: one booked a moment
    // ago goes up first, then the confirmation once more.
    if (e.status() != 404 || !synchronise) throw;
    // co_await is not allowed inside a handler, so the handler sets a flag and the second try
    // follows after it.
    notInCloud = true;
  }
  if (notInCloud) {
    try {
      auto syncing = synchronise();
      co_await syncing;
    } catch (...) {
      // What the server says to the second try tells the office.
    }
    auto calling = call(QStringLiteral("sendIntentionConfirmation"), payload);
    answer = co_await calling;
  }
  // The type is tested first because value() throws on anything but an object. A missing "ok"
  // counts as a refusal.
  if (!answer.is_object() || answer.value("ok", false) != true)
    throw std::runtime_error("the confirmation was not accepted for sending");
  Result result;
  // Taken is not delivered: only a sender's confirmation makes it sent.
  if (answer.value("status", std::string()) == "sent") result.delivery = Delivery::sent;
  // A mail already sent needs no checks; one still waiting after the last check stays queued.
  if (result.delivery == Delivery::queued) {
    auto waiting = awaitMailDelivery(call, json::stringOr(answer, "id"), statusChecks_, waitMs_);
    const MailDelivery mailed = co_await waiting;
    if (mailed.state == MailDelivery::State::sent) result.delivery = Delivery::sent;
    if (mailed.state == MailDelivery::State::failed) {
      result.delivery = Delivery::failed;
      result.error = mailed.error;
    }
  }
  co_return result;
}

const platform::state::Provider<std::shared_ptr<IntentionConfirmationSender>> intentionConfirmationSenderProvider(
    "intentionConfirmationSenderProvider", [](const platform::state::Ref &ref) {
      auto sync = ref.watch(improvedSyncServiceProvider);
      auto sender = std::make_shared<IntentionConfirmationSender>(serverFunctionsOf(ref.watch(supabaseProvider)));
      sender->setSynchronise([sync]() -> QCoro::Task<> {
        // Without a synchronisation service this ends at once and the second try follows directly.
        if (!sync) co_return;
        auto running = sync->synchronizeAll(false);
        co_await running;
      });
      return sender;
    });

}  // namespace sarvel
