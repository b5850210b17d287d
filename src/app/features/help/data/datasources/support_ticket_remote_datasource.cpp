/*
 * Stores a support ticket as a row, then asks the back end to mail a notice about it to the staff,
 * and reads tickets back for one account. Creation runs in two stages: until the row is stored,
 * trouble is thrown as ServerException; after that, a failed announcement only changes the
 * SupportNotice that is returned. The mail's fate is then polled through a small callback around
 * the same client. Reading takes the rows from the table, filters them by user here and sorts
 * them.
 */
#include "features/help/data/datasources/support_ticket_remote_datasource.h"

#include <algorithm>
#include <stdexcept>

#include "core/error/exceptions.h"
#include "platform/system/log.h"
#include "data/remote/postgrest_api.h"
#include "features/data_sync/application/record_collaboration.h"
#include "platform/backend/supabase_client.h"
#include "platform/json/json.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

SupportTicketRemoteDatasourceImpl::SupportTicketRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                                                                     platform::backend::SupabaseClient *client,
                                                                     int noticeChecks, int checkWaitMs)
    : api_(std::move(api)), client_(client), noticeChecks_(noticeChecks), checkWaitMs_(checkWaitMs) {}

// The keys differ from the snake_case columns of toMap. An absent name or parish is sent as null
// instead of being dropped, so the set of keys is the same for every ticket; id, status and
// reporterName stay out.
Json SupportTicketRemoteDatasourceImpl::announcement(const SupportTicket &ticket) {
  const auto optional = [](const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); };
  return Json{{"userEmail", ticket.userEmail.toStdString()},
              {"userName", optional(ticket.userName)},
              {"userId", ticket.userId.toStdString()},
              {"parishId", optional(ticket.parishId)},
              {"category", ticket.category.toStdString()},
              {"subject", ticket.subject.toStdString()},
              {"message", ticket.message.toStdString()},
              {"createdAt", SupportTicket::isoUtc(ticket.createdAt).toStdString()}};
}

QCoro::Task<SupportNotice> SupportTicketRemoteDatasourceImpl::createSupportTicket(SupportTicket ticket) {
  // Taken before the first wait: the source may go while this runs.
  QPointer<platform::backend::SupabaseClient> client = client_;
  // Copied into the coroutine's frame for the same reason as the client: reading a member after a
  // wait would need the source to be still alive.
  const int checks = noticeChecks_;
  const int waitMs = checkWaitMs_;
  if (!api_) throw ServerException(QCoreApplication::translate("SupportTicketRemoteDatasource", "Brak połączenia z serwerem."));
  std::exception_ptr failure;
  try {
    std::vector<Json> rows{ticket.toMap()};
    // The last use of a data member in this coroutine; after the wait it works on locals and on
    // the ticket held by value.
    auto storing = api_->upsert(QString::fromLatin1(kTable), std::move(rows));
    const UpsertReport report = co_await storing;
    // A call that returns normally can still have left the row unwritten, so an incomplete report
    // is turned into the same kind of failure as an exception.
    if (!report.complete()) failure = std::make_exception_ptr(ServerException(QCoreApplication::translate("SupportTicketRemoteDatasource", "Zgłoszenie nie zostało zapisane.")));
  } catch (const ServerException &) {
    failure = std::current_exception();
  } catch (const std::exception &e) {
    failure = std::make_exception_ptr(ServerException(QString::fromUtf8(e.what())));
  }
  if (failure) std::rethrow_exception(failure);
  // The ticket counts as sent once stored; the notice to the staff may fail,
  // and the office is told which.
  if (!client) co_return SupportNotice::failed;
  QString mailId;
  try {
    auto announcing = client->functions().invoke(QString::fromLatin1(kFunction), announcement(ticket));
    const platform::backend::FunctionResponse answer = co_await announcing;
    // The object test comes first because value() throws on other JSON types. A missing "ok"
    // counts as false, and an "ok" that is not a boolean throws and ends in the handler below,
    // also as failed.
    if (!answer.data.is_object() || answer.data.value("ok", false) != true) co_return SupportNotice::failed;
    mailId = json::stringOr(answer.data, "id");
  } catch (const std::exception &e) {
    // Logged and not rethrown: the row already exists, and an exception would tell the caller that
    // the ticket was not stored.
    platform::system::printLine(QStringLiteral("[Support] send_support_email failed: %1").arg(QString::fromUtf8(e.what())));
    co_return SupportNotice::failed;
  }
  // Queued is not mailed: only the mail worker's word makes it sent.
  ServerFunctionCall call = [client](QString name, Json body) -> QCoro::Task<Json> {
    // Tested on every call, since the client can go between two checks. The captured pointer lives
    // in the closure and not in this coroutine's frame, so it is read before the wait; name and
    // body are frame copies.
    if (!client) throw std::runtime_error("the back-end client is gone");
    auto invoking = client->functions().invoke(name, body);
    const platform::backend::FunctionResponse response = co_await invoking;
    co_return response.data;
  };
  // With the default 6 checks, 1500 ms apart, the caller can wait several seconds after the row
  // was stored.
  auto waiting = awaitMailDelivery(call, mailId, checks, waitMs);
  const MailDelivery mailed = co_await waiting;
  if (mailed.state == MailDelivery::State::sent) co_return SupportNotice::sent;
  if (mailed.state == MailDelivery::State::failed) co_return SupportNotice::failed;
  // Neither mailed nor refused by the last check: the mail may still go out later.
  co_return SupportNotice::queued;
}

QCoro::Task<std::vector<SupportTicket>> SupportTicketRemoteDatasourceImpl::listSupportTickets(std::optional<QString> parishId,
                                                                                               QString userId) {
  if (!api_) throw ServerException(QCoreApplication::translate("SupportTicketRemoteDatasource", "Brak połączenia z serwerem."));
  std::vector<Json> rows;
  std::exception_ptr failure;
  try {
    SelectOptions options;
    // The parish narrows the query itself; without one the select carries no parish condition.
    if (parishId) options.parishId = *parishId;
    auto reading = api_->select(QString::fromLatin1(kTable), options);
    rows = co_await reading;
  } catch (const ServerException &) {
    failure = std::current_exception();
  } catch (const std::exception &e) {
    failure = std::make_exception_ptr(ServerException(QString::fromUtf8(e.what())));
  }
  if (failure) std::rethrow_exception(failure);
  std::vector<SupportTicket> tickets;
  for (const Json &row : rows) {
    SupportTicket t = SupportTicket::fromMap(row);
    // The user is matched here, after the read. A row without a user_id has an empty userId and so
    // matches no real account.
    if (t.userId == userId) tickets.push_back(std::move(t));
  }
  // Stable, so tickets with the same creation time keep the order in which the rows came.
  std::stable_sort(tickets.begin(), tickets.end(),
                   [](const SupportTicket &a, const SupportTicket &b) { return a.createdAt > b.createdAt; });
  co_return tickets;
}

}  // namespace sarvel
