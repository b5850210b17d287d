#pragma once

// Support tickets: the data source, repository and use cases, the one send
// state that the help page and the contact dialog share, and the list of the
// account's own tickets.

#include <memory>
#include <vector>

#include "features/help/domain/entities/support_ticket.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class SupportTicketRemoteDatasource;
class SupportTicketRepository;
class CreateSupportTicket;
class ListSupportTickets;

class SupportTicketNotifier : public platform::state::Notifier<SupportTicketState>,
                              public std::enable_shared_from_this<SupportTicketNotifier> {
 public:
  SupportTicketState build() override;
  // Sends one ticket under the signed-in account and the current parish;
  // reporterName is the name typed in the form (trimmed; none when empty).
  QCoro::Task<> createTicket(QString category, QString subject, QString message, QString reporterName = {});

 private:
  std::shared_ptr<CreateSupportTicket> create_;
  quint64 generation_ = 0;
};

using SupportTicketsList = platform::state::AsyncValue<std::vector<SupportTicket>>;

class SupportTicketsListNotifier : public platform::state::Notifier<SupportTicketsList>,
                                   public std::enable_shared_from_this<SupportTicketsListNotifier> {
 public:
  SupportTicketsList build() override;
  // The previous list (or error) stays until the new result arrives.
  QCoro::Task<> refresh();

 private:
  std::shared_ptr<ListSupportTickets> list_;
  quint64 generation_ = 0;
};

extern const platform::state::Provider<std::shared_ptr<SupportTicketRemoteDatasource>> supportTicketRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<SupportTicketRepository>> supportTicketRepositoryProvider;
extern const platform::state::Provider<std::shared_ptr<CreateSupportTicket>> createSupportTicketProvider;
extern const platform::state::Provider<std::shared_ptr<ListSupportTickets>> listSupportTicketsProvider;
extern const platform::state::NotifierProvider<SupportTicketNotifier> supportTicketNotifierProvider;
extern const platform::state::NotifierProvider<SupportTicketsListNotifier> supportTicketsListProvider;

// The support service's address and telephone number (settings).
QString supportEmailAddress();
QString supportPhoneNumber();

// What the office is told of a stored ticket whose notice was not mailed (yet);
// empty for a notice that was sent.
QString supportNoticeText(SupportNotice notice);

}  // namespace sarvel
