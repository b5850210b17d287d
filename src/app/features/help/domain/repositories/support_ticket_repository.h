/*
 * Sets the contract for storing and listing support tickets: both calls are coroutines that end in
 * a Result.
 */
#pragma once

#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/error/result.h"
#include "features/help/domain/entities/support_ticket.h"

namespace sarvel {

// Never throws: a failure travels in the result.
class SupportTicketRepository {
 public:
  virtual ~SupportTicketRepository() = default;
  // A success means the ticket was stored, even when the notice inside it says failed.
  virtual QCoro::Task<Result<SupportNotice>> createSupportTicket(SupportTicket ticket) = 0;
  virtual QCoro::Task<Result<std::vector<SupportTicket>>> listSupportTickets(std::optional<QString> parishId,
                                                                             QString userId) = 0;
};

}  // namespace sarvel
