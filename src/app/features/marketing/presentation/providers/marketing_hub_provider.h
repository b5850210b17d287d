#pragma once

// The marketing hub's single state and its only writer: the draft being
// edited, the assistant chat, the campaigns sent, the subscribers and the
// flags the screens show. Rebuilt when the current parish changes; reset at
// sign-out. The analytics read `sentCampaigns` and `subscribers`; the
// assistant agent hands its drafts in with `updateActiveDraft`.

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/marketing/domain/entities/marketing_campaign.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class MarketingBackendService;
class NewsletterAgentService;
struct Family;

struct MarketingHubState {
  MarketingCampaign activeDraft;
  std::vector<MarketingChatMessage> chatMessages;  // oldest first
  std::vector<MarketingCampaign> sentCampaigns;    // newest first
  std::vector<MarketingSubscriber> subscribers;
  bool isAiThinking = false;
  bool isSyncing = false;
  bool isWorkspaceOpen = false;
  QString parishName = QStringLiteral("Parafia");
  QString parishCity;
  QString parishAccountNumber = QStringLiteral("PL 00 0000 0000 0000 0000 0000 0000");

  bool operator==(const MarketingHubState &) const = default;

  struct Changes {
    std::optional<MarketingCampaign> activeDraft;
    std::optional<std::vector<MarketingChatMessage>> chatMessages;
    std::optional<std::vector<MarketingCampaign>> sentCampaigns;
    std::optional<std::vector<MarketingSubscriber>> subscribers;
    std::optional<bool> isAiThinking, isSyncing, isWorkspaceOpen;
  };
  // The parish fields stay as built.
  MarketingHubState copyWith(const Changes &changes) const;
};

class MarketingHubNotifier : public platform::state::Notifier<MarketingHubState>,
                             public std::enable_shared_from_this<MarketingHubNotifier> {
 public:
  MarketingHubNotifier();
  ~MarketingHubNotifier() override;

  MarketingHubState build() override;

  QCoro::Task<> sendUserPrompt(QString prompt);
  QCoro::Task<> startDraftFromPrompt(QString prompt);
  void startDraftFromTemplate(const MarketingTemplate &tpl);
  void applyTemplate(const MarketingTemplate &tpl);
  void returnToHero();
  void updateActiveDraft(const MarketingCampaign &draft);
  void updateDraftContent(const QString &content);
  void updateDraftSubject(const QString &subject);
  void duplicateCampaignAsDraft(const MarketingCampaign &campaign);
  void deleteCampaign(const QString &campaignId);
  QCoro::Task<bool> sendCampaign();
  // A single bulletin to one listed address whose consent is recorded; any other address gets nothing.
  QCoro::Task<bool> sendTestEmail(QString email);
  // `consent` is what the office says the recipient agreed to; nothing is assumed.
  void addSubscriber(const QString &email, const QString &name, const QString &group, bool consent = false);
  // `consent`, when given, records the data-processing consent as given or withdrawn.
  void updateSubscriber(const QString &email, const QString &group, const QString &name,
                        std::optional<bool> consent = std::nullopt);
  void removeSubscriber(const QString &email);
  // Addresses found in the families' notes join as candidates without consent.
  int importFromParishioners(const std::vector<Family> &families);
  QCoro::Task<> refreshAnalytics();

  // The services of this hub (made once, for the notifier's life).
  MarketingBackendService &backend() const { return *backend_; }

  // The addresses a send reaches: those with a recorded consent, each once.
  static QStringList consentedRecipients(const std::vector<MarketingSubscriber> &subscribers);
  static bool hasRecordedConsent(const MarketingSubscriber &subscriber);

  // The product's web domain that the hub's texts quote.
  static QString productDomain();

 private:
  QCoro::Task<> loadAndSyncBackend(int generation);
  QCoro::Task<> syncLists(int generation, std::vector<MarketingCampaign> campaigns,
                          std::vector<MarketingSubscriber> subscribers);
  QCoro::Task<> saveCache();
  void startSave();
  void appendMessage(MarketingChatMessage message);

  std::shared_ptr<MarketingBackendService> backend_;
  std::shared_ptr<NewsletterAgentService> agent_;
  int generation_ = 0;
  QString cacheScope_;
};

extern const platform::state::NotifierProvider<MarketingHubNotifier> marketingHubProvider;

}  // namespace sarvel
