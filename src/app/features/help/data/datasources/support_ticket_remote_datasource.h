#pragma once

// Support tickets in the back end: one row of support_tickets per ticket,
// announced to the support staff through the server function
// "send_support_email", which takes the sender from the caller's token.

#include <QPointer>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/help/domain/entities/support_ticket.h"

namespace sarvel {

class PostgrestApi;
namespace platform::backend {
class SupabaseClient;
}

class SupportTicketRemoteDatasource {
 public:
  virtual ~SupportTicketRemoteDatasource() = default;
  // Throws ServerException when the row cannot be stored.
  virtual QCoro::Task<> createSupportTicket(SupportTicket ticket) = 0;
  // The account's tickets (of one parish when given), newest first.
  virtual QCoro::Task<std::vector<SupportTicket>> listSupportTickets(std::optional<QString> parishId, QString userId) = 0;
};

class SupportTicketRemoteDatasourceImpl : public SupportTicketRemoteDatasource {
 public:
  SupportTicketRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client);
  QCoro::Task<> createSupportTicket(SupportTicket ticket) override;
  QCoro::Task<std::vector<SupportTicket>> listSupportTickets(std::optional<QString> parishId, QString userId) override;

  // The object the server function receives (eight keys, text or null).
  static Json announcement(const SupportTicket &ticket);
  static constexpr char kTable[] = "support_tickets";
  static constexpr char kFunction[] = "send_support_email";

 private:
  std::shared_ptr<PostgrestApi> api_;
  QPointer<platform::backend::SupabaseClient> client_;
};

}  // namespace sarvel
