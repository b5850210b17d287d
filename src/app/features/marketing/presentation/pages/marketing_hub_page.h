#pragma once

// The page of "/marketing": the header, three tabs (the bulletin generator,
// the recipients, the history and fundraisers) and their bodies, all kept
// built so that each keeps its own state while another is shown.

#include <QWidget>

#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QLabel;
class QPushButton;
class QStackedLayout;
class QBoxLayout;
class QSplitter;

namespace sarvel {

class MarketingSubscribersTab;
class MarketingCampaignsTab;

class MarketingHubPage : public QWidget {
  Q_OBJECT
 public:
  explicit MarketingHubPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  static QString mktTab1(const QString &languageCode, int count);
  static QString mktTab2(const QString &languageCode, int count);

  int selectedTab() const { return selectedTab_; }
  void selectTab(int index);

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void refresh();
  void buildGeneratorTab();
  void relayout();

  platform::state::WidgetRef ref_;
  platform::state::ProviderContainer *container_;
  int selectedTab_ = 0;
  QLabel *title_ = nullptr;
  QLabel *subtitle_ = nullptr;
  QPushButton *tabs_[3] = {nullptr, nullptr, nullptr};
  QStackedLayout *stack_ = nullptr;
  QWidget *generator_ = nullptr;
  QWidget *hero_ = nullptr;
  QWidget *workspace_ = nullptr;
  QBoxLayout *workspaceLayout_ = nullptr;
  QWidget *chat_ = nullptr;
  QWidget *preview_ = nullptr;
  QWidget *body_ = nullptr;
  bool workspaceOpen_ = false;
};

}  // namespace sarvel
