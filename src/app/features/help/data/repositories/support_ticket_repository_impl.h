/*
 * Declares the repository that passes ticket calls on to a shared remote source and gives its
 * exceptions back as failures in a Result.
 */
#pragma once

#include <memory>

#include "features/help/domain/repositories/support_ticket_repository.h"

namespace sarvel {

class SupportTicketRemoteDatasource;

class SupportTicketRepositoryImpl : public SupportTicketRepository {
 public:
  // The source must not be null: both operations use it without a test.
  explicit SupportTicketRepositoryImpl(std::shared_ptr<SupportTicketRemoteDatasource> remote) : remote_(std::move(remote)) {}
  QCoro::Task<Result<SupportNotice>> createSupportTicket(SupportTicket ticket) override;
  QCoro::Task<Result<std::vector<SupportTicket>>> listSupportTickets(std::optional<QString> parishId,
                                                                     QString userId) override;

 private:
  std::shared_ptr<SupportTicketRemoteDatasource> remote_;
};

}  // namespace sarvel
