#pragma once

// The sections of the home dashboard: the statistics block, the sacraments
// chart with the year chip, the database health card (and the parish id
// chip), the recent activity tabs, the upcoming intentions and the chooser
// of a new act. Each reads its providers and follows them while shown.

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/widgets/motion/motion.h"
#include "features/intentions/domain/entities/intention.h"
#include "features/sacraments/domain/entities/sacrament_type.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QStackedWidget;
class QTabBar;
class QToolButton;
class QVBoxLayout;

namespace sarvel {

class ModalRoute;

// Four compact tiles (baptisms, confirmations, marriages, funerals): the
// year's count, the book's total, a tap to the register.
class DashboardStatsGrid : public QWidget {
  Q_OBJECT
 public:
  explicit DashboardStatsGrid(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  // The shown year value and total of a register's tile.
  QString yearText(SacramentType type) const;
  QString totalText(SacramentType type) const;
  QString headerText() const;

 private:
  void refresh();
  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QLabel *title_ = nullptr;
  std::array<QLabel *, 4> values_{};
  std::array<QLabel *, 4> totals_{};
};

// The bars of the five registers for one year, painted: the touched bar is
// wider, its tooltip names the register in Polish and the count.
class SacramentsAnalyticsChart : public QWidget {
  Q_OBJECT
 public:
  explicit SacramentsAnalyticsChart(QWidget *parent = nullptr);
  void setCounts(std::array<int, 5> counts);
  const std::array<int, 5> &counts() const { return counts_; }
  int touchedIndex() const { return touched_; }
  // The value axis ends here: 10 for nothing, else 1.35 of the largest, at least 10.
  static double axisTop(const std::array<int, 5> &counts);
  static QColor barColor(int index);
  static QString registerLabel(int index);  // in the interface language
  static QString tooltipTitle(int index);   // Polish in every language
  // The bar under a point, or -1.
  int barAt(const QPointF &point) const;
  QRectF barRect(int index) const;

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;

 private:
  QRectF plotArea() const;
  std::array<double, 5> targetShares() const;
  std::array<int, 5> counts_{};
  bool hasCounts_ = false;
  // Each bar's height as a share of the plot, moving to the new counts.
  std::array<double, 5> shown_{}, from_{};
  Tween change_{1.0};
  int touched_ = -1;
};

// The chart's card: the five counts (the year count, else the yearly map's
// entry, else 0), the title and the year chip with its menu of ten years.
class SacramentsAnalyticsLiveChart : public QWidget {
  Q_OBJECT
 public:
  explicit SacramentsAnalyticsLiveChart(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  SacramentsAnalyticsChart *chart() const { return chart_; }
  QToolButton *yearChip() const { return chip_; }
  // The ten years of the chip's menu, newest first, from the current year.
  static std::vector<int> menuYears();

 private:
  void refresh();
  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  SacramentsAnalyticsChart *chart_ = nullptr;
  QToolButton *chip_ = nullptr;
};

// The summary of the data-quality report: score and tone, counts, the
// first three findings, the review dialog and a rescan.
class DatabaseHealthCard : public QWidget {
  Q_OBJECT
 public:
  enum class Tone { green, amber, red };
  explicit DatabaseHealthCard(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  static Tone toneOf(double score);
  static QString bookName(int targetType);
  // "loading", "error" or "data".
  QString stateKey() const { return stateKey_; }

 private:
  void rebuild();
  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QVBoxLayout *layout_ = nullptr;
  QString stateKey_;
};

// The current parish's id, its first 8 characters when longer than 17;
// a tap copies it whole.
class ParishIdChip : public QLabel {
  Q_OBJECT
 public:
  explicit ParishIdChip(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  static QString shownId(const QString &id);

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  void refresh();
  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QString id_;
};

// Four tabs of the newest entries (baptisms, confirmations, marriages,
// funerals), each row with preview, edit and print, and a link to the
// register of the selected tab.
class RecentActivityTabs : public QWidget {
  Q_OBJECT
 public:
  explicit RecentActivityTabs(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  QTabBar *tabBar() const { return tabs_; }
  static QString typeLabel(SacramentType type);
  // The route the link opens for a tab, empty for any other index.
  static QString routeForTab(int index);

 private:
  platform::state::ProviderContainer &container_;
  QTabBar *tabs_ = nullptr;
  QStackedWidget *views_ = nullptr;
};

// The next three intentions, the print of the sacristy schedule and a link
// to the intentions page.
class UpcomingIntentionsList : public QWidget {
  Q_OBJECT
 public:
  explicit UpcomingIntentionsList(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  // The intentions the print button hands over (the shown list, else the last shown).
  std::vector<QString> printedIds() const;
  void printSchedule();
  // The printer (a setting for tests): the intentions and the parish name.
  using Printer = std::function<void(QWidget *context, const std::vector<Intention> &, const QString &)>;
  static void setPrinterForTests(Printer printer);

 private:
  void rebuild();
  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QVBoxLayout *body_ = nullptr;
  std::shared_ptr<std::vector<Intention>> lastShown_;
};

// The "Nowy akt" chooser: four registers, each opening its add form over
// the dashboard once the chooser has closed. Returns at once.
void showAddSacramentModal(QWidget *context, platform::state::ProviderContainer &container);
// The register's add form for a new entry, over the context (the chooser's tiles).
void openNewSacramentForm(QWidget *context, platform::state::ProviderContainer &container, SacramentType type);

// The intention form for a new intention on the current date at "18:00".
void openNewIntentionForm(QWidget *context, platform::state::ProviderContainer &container);

}  // namespace sarvel
