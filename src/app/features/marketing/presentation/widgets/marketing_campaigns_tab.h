#pragma once

// The fundraisers among the sent campaigns with their progress and
// shortcode, and the history of every sent campaign with its rates; loads a
// campaign back into the draft, deletes it, shows its details and refreshes
// the statistics from the mailing-list server.

#include <QWidget>

#include "features/marketing/domain/entities/marketing_campaign.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QVBoxLayout;

namespace sarvel {

struct FundraiserFigures {
  double goal = 10000;
  double raised = 0;
  double progress = 0;  // 0..1
  int percent = 0;
  QString name;
  int donors = 0;
};

class MarketingCampaignsTab : public QWidget {
  Q_OBJECT
 public:
  explicit MarketingCampaignsTab(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  // A goal of 0 shows no progress rather than dividing by it.
  static FundraiserFigures figuresOf(const MarketingCampaign &campaign);
  static QString shortcode(const MarketingCampaign &campaign);
  static QString subjectLine(const QString &languageCode, const MarketingCampaign &campaign);

 private:
  void refresh();
  void showCampaignDetailsDialog(const MarketingCampaign &campaign);
  void handleDeleteCampaign(const MarketingCampaign &campaign);
  void loadIntoGenerator(const MarketingCampaign &campaign);

  platform::state::WidgetRef ref_;
  QVBoxLayout *column_ = nullptr;
};

}  // namespace sarvel
