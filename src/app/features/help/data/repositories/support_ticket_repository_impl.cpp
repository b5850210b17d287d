/*
 * Calls the remote source and turns whatever it throws into a Result, so callers need no try block
 * of their own. Both operations have the same shape: await inside the try, keep the exception, and
 * map it to a Failure afterwards.
 */
#include "features/help/data/repositories/support_ticket_repository_impl.h"

#include "core/error/exceptions.h"
#include "features/help/data/datasources/support_ticket_remote_datasource.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Throws the kept exception again just to sort it by type. The error must not be null. A
// ServerException keeps its message as a ServerFailure; the rest become UnknownFailure, with a
// fixed text when there is no what().
Failure supportFailureOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const ServerException &e) {
    return ServerFailure(e.message());
  } catch (const std::exception &e) {
    return UnknownFailure(QString::fromUtf8(e.what()));
  } catch (...) {
    return UnknownFailure(QCoreApplication::translate("SupportTicketRepositoryImpl", "Nieznany błąd"));
  }
}

}  // namespace

QCoro::Task<Result<SupportNotice>> SupportTicketRepositoryImpl::createSupportTicket(SupportTicket ticket) {
  std::exception_ptr error;
  // A starting value that is not returned: the await either replaces it or leaves an error.
  SupportNotice notice = SupportNotice::queued;
  try {
    auto creating = remote_->createSupportTicket(std::move(ticket));
    notice = co_await creating;
  } catch (...) {
    error = std::current_exception();
  }
  if (error) co_return Result<SupportNotice>(supportFailureOf(error));
  co_return Result<SupportNotice>(notice);
}

QCoro::Task<Result<std::vector<SupportTicket>>> SupportTicketRepositoryImpl::listSupportTickets(
    std::optional<QString> parishId, QString userId) {
  std::exception_ptr error;
  std::vector<SupportTicket> tickets;
  try {
    auto listing = remote_->listSupportTickets(std::move(parishId), std::move(userId));
    tickets = co_await listing;
  } catch (...) {
    error = std::current_exception();
  }
  if (error) co_return Result<std::vector<SupportTicket>>(supportFailureOf(error));
  co_return Result<std::vector<SupportTicket>>(std::move(tickets));
}

}  // namespace sarvel
