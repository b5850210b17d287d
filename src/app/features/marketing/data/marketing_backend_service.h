#pragma once

// The marketing hub's data layer: its campaigns and subscribers kept in the
// preference store (under keys of the database scope and the parish), merged
// with what the mailing-list server knows, the send of a campaign to the
// subscribers and the bulletin e-mail as HTML. Never throws.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/marketing/domain/entities/marketing_campaign.h"

namespace sarvel::platform::storage {
class Preferences;
}

namespace sarvel {

class ListmonkService;

struct MarketingCache {
  std::optional<std::vector<MarketingCampaign>> campaigns;
  std::optional<std::vector<MarketingSubscriber>> subscribers;
};

struct MarketingDispatchResult {
  bool success = true;
  QString provider;  // "listmonk", "resend_hybrid" or "local_simulation"
  std::optional<QString> campaignId;
  int recipientsSent = 0;  // the number reached (0 for the simulation)
  bool delivered() const { return provider != QLatin1String("local_simulation"); }
};

class MarketingBackendService {
 public:
  static const char *const kCampaignsKey;    // "sarvel_marketing_campaigns_cache_v1"
  static const char *const kSubscribersKey;  // "sarvel_marketing_subscribers_cache_v1"
  // The placeholder of the unsubscribe link that the list server fills in.
  static const char *const kSubscriberPlaceholder;

  // `scope` names the database scope and the parish the cache belongs to.
  MarketingBackendService(std::shared_ptr<ListmonkService> mailer,
                          std::shared_ptr<platform::storage::Preferences> preferences, QString scope);

  ListmonkService &mailer() const { return *mailer_; }
  std::shared_ptr<ListmonkService> mailerShared() const { return mailer_; }
  void setScope(QString scope) { scope_ = std::move(scope); }
  QString campaignsKey() const;
  QString subscribersKey() const;
  QString removedKey() const;

  std::optional<MarketingCache> loadLocalCache() const;
  void saveLocalCache(const std::vector<MarketingCampaign> &campaigns,
                      const std::vector<MarketingSubscriber> &subscribers) const;
  // Removes the cache of every scope and parish, and the shared keys of older versions.
  static void clearAllCaches(platform::storage::Preferences &preferences);

  // The office's list is the truth: a server subscriber the office removed
  // never comes back, and one the office does not know joins without consent
  // unless the server holds a confirmed subscription to the list.
  QCoro::Task<std::vector<MarketingSubscriber>> syncSubscribers(std::vector<MarketingSubscriber> local);
  // Addresses the office removed, kept so that a sync does not bring them back.
  QStringList removedAddresses() const;
  void rememberRemoved(const QString &email) const;
  void forgetRemoved(const QString &email) const;
  // Makes the server's list the consenting addresses: removed ones are
  // deleted, others without consent unsubscribed, missing ones subscribed.
  // True only when the server holds exactly them afterwards.
  QCoro::Task<bool> reconcileList(QStringList consenting);
  // One withdrawal or removal, at once (best effort; a send reconciles again).
  QCoro::Task<bool> withdrawOnServer(QString email, bool erase);
  QCoro::Task<std::vector<MarketingCampaign>> syncCampaignAnalytics(std::vector<MarketingCampaign> local);
  QCoro::Task<MarketingDispatchResult> dispatchCampaign(MarketingCampaign campaign, QString parishCity,
                                                        QString parishAccountNumber, QString parishName,
                                                        QStringList recipients);
  // Every value HTML-escaped; line breaks of the content become <br>.
  static QString generateEmailHtml(const MarketingCampaign &campaign, const QString &parishCity,
                                   const QString &parishAccountNumber, const QString &parishName);
  // The document for one recipient: the unsubscribe placeholder filled in.
  static QString personalised(const QString &html, const QString &email);
  // The product's web site (APP_URL) and its domain.
  static QString siteUrl();
  static QString siteDomain();

 private:
  std::shared_ptr<ListmonkService> mailer_;
  std::shared_ptr<platform::storage::Preferences> preferences_;
  QString scope_;
};

}  // namespace sarvel
