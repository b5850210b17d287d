#pragma once

// The analytics screen ("/analytics"): the header, the filter bar, the key
// figures, the insights banner, the row of seven tabs and the active tab's
// view, all following the one selection and one computation of the
// provider container.

#include <QPointer>
#include <QWidget>
#include <vector>

#include "features/analytics/domain/entities/analytics_models.h"
#include "platform/state/widget_ref.h"

class QComboBox;
namespace sarvel {
class PullToRefreshFrame;
}
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace sarvel {

class AnalyticsTopBar : public QWidget {
  Q_OBJECT
 public:
  explicit AnalyticsTopBar(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  // The years the selector offers: the computed list, else the current year alone.
  std::vector<int> offeredYears();
  static QString periodLabel(AnalyticsPeriodType period);
  // The compare dialog: chips of the offered years, applied at each tap.
  static QWidget *showMultiYearSelectionDialog(QWidget *context, platform::state::ProviderContainer &container,
                                               std::vector<int> years);
  void copySummary();

 private:
  void rebuild();
  platform::state::WidgetRef ref_;
  std::vector<int> lastYears_;
  bool rebuildQueued_ = false;
};

class AnalyticsDashboardPage : public QWidget {
  Q_OBJECT
 public:
  explicit AnalyticsDashboardPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  static QString tabLabel(AnalyticsTab tab);
  // Which view the page shows now: "skeleton", "error" or "content".
  QString shownState() const { return shownState_; }
  PullToRefreshFrame *pullToRefresh() const { return pull_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void scheduleRebuild();
  void rebuild();
  QWidget *buildContent(const ComprehensiveAnalyticsData &data);
  QWidget *buildSkeleton(bool mobile);
  QWidget *buildError(const QString &error);
  QWidget *buildHeader(const QString &parishName, int year);
  QWidget *buildTabsBar(AnalyticsTab active);
  QWidget *buildActiveTabView(const ComprehensiveAnalyticsData &data, AnalyticsTab tab);
  QString parishName();

  platform::state::ProviderContainer *container_;
  platform::state::WidgetRef ref_;
  QScrollArea *scroll_;
  PullToRefreshFrame *pull_ = nullptr;
  QString shownState_;
  // Whether the content being built replaces a placeholder (its strips enter).
  bool entering_ = false;
  bool rebuildQueued_ = false;
  int layoutClass_ = -1;
  // What the views keep while they stay on screen.
  struct ViewState {
    AnalyticsChartVisualType sacramentsType = AnalyticsChartVisualType::bar;
    AnalyticsChartVisualType offeringsType = AnalyticsChartVisualType::pie;
    bool bannerExpanded = false;
    QString sortKey = QStringLiteral("default");
    QString search;
  } view_;
  std::optional<AnalyticsTab> shownTab_;
  std::optional<ComprehensiveAnalyticsData> shownData_;
};

}  // namespace sarvel
