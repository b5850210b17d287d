#pragma once

// Support tickets in the back end: one row of support_tickets per ticket,
// announced to the support staff through the server function
// "send_support_email", which takes the sender from the caller's token and
// queues a mail; what became of that mail is asked for a few times after.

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
  // Throws ServerException when the row cannot be stored; else what became
  // of the notice to the support staff.
  virtual QCoro::Task<SupportNotice> createSupportTicket(SupportTicket ticket) = 0;
  // The account's tickets (of one parish when given), newest first.
  virtual QCoro::Task<std::vector<SupportTicket>> listSupportTickets(std::optional<QString> parishId, QString userId) = 0;
};

class SupportTicketRemoteDatasourceImpl : public SupportTicketRemoteDatasource {
 public:
  // noticeChecks: how often the notice's mail is asked for once it was
  // queued, checkWaitMs apart; the answer of the last check counts.
  SupportTicketRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                                    int noticeChecks = 6, int checkWaitMs = 1500);
  QCoro::Task<SupportNotice> createSupportTicket(SupportTicket ticket) override;
  QCoro::Task<std::vector<SupportTicket>> listSupportTickets(std::optional<QString> parishId, QString userId) override;

  // The object the server function receives (eight keys, text or null).
  static Json announcement(const SupportTicket &ticket);
  static constexpr char kTable[] = "support_tickets";
  static constexpr char kFunction[] = "send_support_email";

 private:
  std::shared_ptr<PostgrestApi> api_;
  QPointer<platform::backend::SupabaseClient> client_;
  int noticeChecks_;
  int checkWaitMs_;
};

}  // namespace sarvel
