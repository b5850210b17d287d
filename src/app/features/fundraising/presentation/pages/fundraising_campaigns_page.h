#pragma once

// "/fundraising": the parish's collections as cards with their progress, the
// number of active ones and what all of them have collected, the wizard that
// sets up a new one, and each collection's own page.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "features/fundraising/domain/entities/fundraising_campaign.h"

class QGridLayout;
class QLabel;
class QStackedWidget;

namespace sarvel {
namespace platform::state {
class ProviderContainer;
class WidgetRef;
}
class FundraisingDetailPage;
class ModalRoute;

class FundraisingCampaignsPage : public QWidget {
  Q_OBJECT
 public:
  // Shows a campaign's page; by default pushed over everything on the router.
  using PushDetail = std::function<void(FundraisingDetailPage *)>;

  explicit FundraisingCampaignsPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr,
                                    PushDetail pushDetail = {});
  ~FundraisingCampaignsPage() override;

  // The wizard for the parish, or the red notice when there is none.
  ModalRoute *openWizard(const QString &parishId);
  void openDetails(const FundraisingCampaign &campaign);
  const std::vector<FundraisingCampaign> &shown() const { return shown_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void refresh();
  void layoutCards();
  void fitContent();
  QString parishId() const;

  platform::state::ProviderContainer &container_;
  PushDetail pushDetail_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  QLabel *activeCount_;
  QLabel *collectedSum_;
  QStackedWidget *content_;
  QWidget *grid_;
  QGridLayout *gridLayout_;
  std::vector<FundraisingCampaign> shown_;
  std::vector<QWidget *> cards_;
  int columns_ = 0;
};

}  // namespace sarvel
