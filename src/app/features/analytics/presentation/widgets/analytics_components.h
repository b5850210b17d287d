#pragma once

// Small pieces of the analytics page: the titled chart panel with its
// optional type switch, the pill that opens a register, the two strips of
// key figures, and the shared panel and pair layouts of the tabs.

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/widgets/visuals/ui_icon.h"
#include "features/analytics/domain/entities/analytics_models.h"

class QLabel;
class QToolButton;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class AnalyticsChartContainer : public QWidget {
  Q_OBJECT
 public:
  struct Params {
    QString title;
    QString subtitle;
    QWidget *chart = nullptr;
    int height = 290;
    std::optional<AnalyticsChartVisualType> currentType;
    std::function<void(AnalyticsChartVisualType)> onTypeChanged;
    QColor accent;
  };
  explicit AnalyticsChartContainer(Params params, QWidget *parent = nullptr);
  QString title() const;
  QString subtitle() const;
  QWidget *chart() const { return chart_; }
  // The switch's button of a type; none without a change operation.
  QToolButton *typeButton(AnalyticsChartVisualType type) const;

 private:
  QLabel *title_;
  QLabel *subtitle_;
  QWidget *chart_;
  std::vector<QToolButton *> typeButtons_;
};

class AnalyticsZizovoruzLinkButton : public QWidget {
  Q_OBJECT
 public:
  AnalyticsZizovoruzLinkButton(platform::state::ProviderContainer &container, QString label, QString route,
                               UiIcon icon, QColor accent, QWidget *parent = nullptr);
  const QString &route() const { return route_; }
  // What a tap does: the router goes to the route.
  void open();

 private:
  platform::state::ProviderContainer *container_;
  QString route_;
};

struct CategoryStatItem {
  QString title;
  QString figure;
  QString badge;
  bool positive = true;
  QColor accent;
  UiIcon icon;
};

class AnalyticsQuickStatsGrid : public QWidget {
  Q_OBJECT
 public:
  explicit AnalyticsQuickStatsGrid(const ComprehensiveAnalyticsData &data, QWidget *parent = nullptr);
  // The cards of the two strips, in order.
  static std::vector<CategoryStatItem> firstStrip(const ComprehensiveAnalyticsData &data);
  static std::vector<CategoryStatItem> secondStrip(const ComprehensiveAnalyticsData &data);
  static QString getMarriageDeltaText(const SacramentAnalyticsData &s);
  // Whether the cards share one row at this width of the card area.
  static bool sharesOneRow(double cardsWidth) { return cardsWidth >= 900; }
  // Strip one fades and slides in, strip two a moment later.
  void playEntrance();
};

// A translucent panel with a small heavy heading and the register links.
QWidget *analyticsLinkPanel(const QString &heading, const std::vector<QWidget *> &links, QWidget *parent);
// Two panels side by side (desktop) with the given shares, or one under the other.
QWidget *analyticsPair(QWidget *first, QWidget *second, bool sideBySide, int firstShare = 1, int secondShare = 1);

}  // namespace sarvel
