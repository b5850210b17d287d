/*
 * Wraps each repository operation in a small callable object with a comparable parameter struct.
 * The calls unpack the parameters and hand back the repository's task unchanged, so failures
 * arrive in the Result.
 */
#pragma once

// The two operations the screens call, each over the repository.

#include <memory>

#include "features/help/domain/repositories/support_ticket_repository.h"

namespace sarvel {

struct CreateSupportTicketParams {
  SupportTicket ticket;
  // Uses the ticket's own equality, so parameters that differ just in the ticket's parishId
  // compare equal.
  bool operator==(const CreateSupportTicketParams &) const = default;
};

struct ListSupportTicketsParams {
  QString userId;
  std::optional<QString> parishId;
  bool operator==(const ListSupportTicketsParams &) const = default;
};

class CreateSupportTicket {
 public:
  explicit CreateSupportTicket(std::shared_ptr<SupportTicketRepository> repository) : repository_(std::move(repository)) {}
  // Not a coroutine itself: after it returns, the task no longer depends on this object. The
  // repository must not be null.
  QCoro::Task<Result<SupportNotice>> call(CreateSupportTicketParams params) const {
    return repository_->createSupportTicket(std::move(params.ticket));
  }

 private:
  std::shared_ptr<SupportTicketRepository> repository_;
};

class ListSupportTickets {
 public:
  explicit ListSupportTickets(std::shared_ptr<SupportTicketRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<std::vector<SupportTicket>>> call(ListSupportTicketsParams params) const {
    return repository_->listSupportTickets(std::move(params.parishId), std::move(params.userId));
  }

 private:
  std::shared_ptr<SupportTicketRepository> repository_;
};

}  // namespace sarvel
