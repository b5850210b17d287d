#pragma once

// The views of the analytics page's tabs: the overview with its switchable
// charts, the five register tabs, the multi-year tab with its year chips and
// table, and the insights banner above the tab row.

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "features/analytics/domain/entities/analytics_models.h"

class QComboBox;
class QLineEdit;
class QTableWidget;
class QToolButton;
class QVBoxLayout;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

// What every tab view is built from.
struct AnalyticsTabInput {
  const ComprehensiveAnalyticsData *data = nullptr;
  platform::state::ProviderContainer *container = nullptr;
  // The desktop layout class (960 logical pixels or wider).
  bool desktop = true;
};

class AnalyticsSacramentsTab : public QWidget {
  Q_OBJECT
 public:
  explicit AnalyticsSacramentsTab(AnalyticsTabInput input, QWidget *parent = nullptr);
};

class AnalyticsFamiliesTab : public QWidget {
  Q_OBJECT
 public:
  explicit AnalyticsFamiliesTab(AnalyticsTabInput input, QWidget *parent = nullptr);
};

class AnalyticsIntentionsTab : public QWidget {
  Q_OBJECT
 public:
  explicit AnalyticsIntentionsTab(AnalyticsTabInput input, QWidget *parent = nullptr);
};

class AnalyticsOfferingsTab : public QWidget {
  Q_OBJECT
 public:
  explicit AnalyticsOfferingsTab(AnalyticsTabInput input, QWidget *parent = nullptr);
};

class AnalyticsCampaignsTab : public QWidget {
  Q_OBJECT
 public:
  explicit AnalyticsCampaignsTab(AnalyticsTabInput input, QWidget *parent = nullptr);
};

class AnalyticsOverviewTab : public QWidget {
  Q_OBJECT
 public:
  explicit AnalyticsOverviewTab(AnalyticsTabInput input, QWidget *parent = nullptr);
  AnalyticsChartVisualType sacramentsType() const { return sacramentsType_; }
  AnalyticsChartVisualType offeringsType() const { return offeringsType_; }
  static QColor offeringCategoryColor(const QString &category);
  void setTypes(AnalyticsChartVisualType sacraments, AnalyticsChartVisualType offerings);
  std::function<void(AnalyticsChartVisualType, AnalyticsChartVisualType)> onTypesChanged;

 private:
  void rebuild();
  QWidget *buildSacramentsChart();
  QWidget *buildOfferingsChart();

  AnalyticsTabInput input_;
  AnalyticsChartVisualType sacramentsType_ = AnalyticsChartVisualType::bar;
  AnalyticsChartVisualType offeringsType_ = AnalyticsChartVisualType::pie;
  QWidget *charts_ = nullptr;
  QVBoxLayout *layout_ = nullptr;
};

class AnalyticsAiInsightsBanner : public QWidget {
  Q_OBJECT
 public:
  explicit AnalyticsAiInsightsBanner(std::vector<AiInsightItem> insights, QWidget *parent = nullptr);
  bool expanded() const { return expanded_; }
  int shownCount() const;
  // The text the copy button puts on the clipboard.
  static QString clipboardText(const std::vector<AiInsightItem> &insights);
  static QString badgeText(AiInsightType type);
  static QColor badgeColor(AiInsightType type);
  void setExpanded(bool expanded);
  std::function<void(bool)> onExpandedChanged;

 private:
  void rebuild();
  std::vector<AiInsightItem> insights_;
  bool expanded_ = false;
  QVBoxLayout *cards_ = nullptr;
  QToolButton *toggle_ = nullptr;
};

class AnalyticsMultiYearTab : public QWidget {
  Q_OBJECT
 public:
  explicit AnalyticsMultiYearTab(AnalyticsTabInput input, QWidget *parent = nullptr);
  // The rows the table shows for a search text and a sort key.
  static std::vector<MetricComparisonRow> shownRows(const ComparativeAnalyticsData &comparison, const QString &search,
                                                    const QString &sortKey);
  // The text of a year cell and its change badge (empty: no badge).
  static QString valueText(const MetricComparisonRow &row, int year);
  static QString badgeText(const MetricComparisonRow &row, int year, int baseYear);
  QTableWidget *table() const { return table_; }
  void setSortAndSearch(const QString &sortKey, const QString &search);
  std::function<void(const QString &sortKey, const QString &search)> onViewChanged;

 private:
  void refreshTable();
  AnalyticsTabInput input_;
  QString sortKey_ = QStringLiteral("default");
  QString search_;
  QTableWidget *table_ = nullptr;
  QComboBox *sort_ = nullptr;
  QLineEdit *searchField_ = nullptr;
};

}  // namespace sarvel
