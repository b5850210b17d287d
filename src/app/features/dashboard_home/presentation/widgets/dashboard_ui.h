#pragma once

// What the dashboard's sections share: the gold accent, the hovered tile
// (tint, border and shadow follow the pointer over a short animation), the
// responsive grid of the hub and the statistics, the entry fade, the parish
// rules of the header and the navigation by route name.

#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/presentation/widgets/motion.h"

class QLabel;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

namespace dashboard {

inline QColor gold() { return QColor::fromRgba(0xFFC5A059); }

// "Moja Parafia" (trimmed) and a blank name count as no name.
bool hasRealParishName(const std::optional<QString> &name);
// The parish name as stored, or the localised word for a parish.
QString placeLabel(const std::optional<QString> &name);
// "EEEE, d MMMM yyyy" in the locale; "yyyy-MM-dd" when that cannot be made.
QString formatHeaderDate(const QDateTime &dateTime, const QLocale &locale);

// Columns of the hub and of the statistics block: more than 850 wide 4,
// more than 500 2, otherwise 1; and the cell's width-to-height ratio.
int gridColumnsFor(int width);
double gridRatioFor(int columns);

void goNamed(platform::state::ProviderContainer &container, const QString &routeName);

// Fades the widget in after the delay (none under reduced motion).
void fadeIn(QWidget *widget, int durationMs, int delayMs);

}  // namespace dashboard

// A rounded tile that follows the pointer: `hoverProgress` moves 0..1 over
// the duration, and the tile paints its tint, border and shadow from it.
class DashboardHoverTile : public QFrame {
  Q_OBJECT
 public:
  struct Look {
    double radius = 14;
    QColor restFill, hoverFill, restBorder, hoverBorder;
    double restBorderWidth = 1, hoverBorderWidth = 1.2;
    bool shadowOnHover = true;
    int durationMs = 150;
  };
  DashboardHoverTile(Look look, std::function<void()> onTap, QWidget *parent = nullptr);
  bool isHovered() const { return hovered_; }
  double hoverProgress() const { return tween_.value(); }
  // Called with the new hover flag (to recolour labels and arrows).
  void onHoverChanged(std::function<void(bool)> callback) { hoverChanged_ = std::move(callback); }
  void tap();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  void setHovered(bool hovered);
  Look look_;
  std::function<void()> onTap_;
  std::function<void(bool)> hoverChanged_;
  bool hovered_ = false;
  Tween tween_;
};

// Cells laid out by the width: the columns and ratio of gridColumnsFor,
// `gap` apart, the whole height taken (it never scrolls by itself).
class DashboardResponsiveGrid : public QWidget {
  Q_OBJECT
 public:
  DashboardResponsiveGrid(std::vector<QWidget *> cells, int gap, QWidget *parent = nullptr);
  int columns() const { return dashboard::gridColumnsFor(width()); }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return {0, heightForWidth(width() > 0 ? width() : 600)}; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void place();
  std::vector<QWidget *> cells_;
  int gap_;
};

}  // namespace sarvel
