#pragma once

// What the dashboard's sections share: the gold accent, the hovered tile
// (tint, border and shadow follow the pointer over a short animation), the
// responsive grid of the hub and the statistics, the entrances of the
// sections, the loading spinner, the parish rules of the header and the
// navigation by route name.

#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QLocale>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/widgets/motion/motion.h"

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

// How a section enters once its view is built: after the delay it fades in
// (linearly) and may at the same time slide into place from a fraction of
// its own height (negative: from above) or grow to full size from a fraction
// of it over the fade.
struct EntranceMotion {
  int fadeMs = 0;
  int delayMs = 0;
  double slideFrom = 0;
  int slideMs = 0;
  QEasingCurve::Type slideCurve = QEasingCurve::Linear;
  double scaleFrom = 1;
  qint64 endMs() const { return delayMs + std::max(fadeMs, slideFrom != 0 ? slideMs : 0); }
};
// Where the entrance stands after elapsedMs: opacity, slide as a fraction of
// the height, and scale.
struct EntranceFrame {
  double opacity = 1, slide = 0, scale = 1;
};
EntranceFrame entranceAt(const EntranceMotion &motion, qint64 elapsedMs);
// Plays the entrance from now on the widget, which is drawn as itself again
// once it has played; nothing moves under reduced motion. The motion is
// asked again on every frame, so a section that changes its arrangement
// meanwhile goes on with the timing of the new one.
void enter(QWidget *widget, std::function<EntranceMotion()> motion);
inline void enter(QWidget *widget, EntranceMotion motion) {
  enter(widget, [motion] { return motion; });
}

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

// The indeterminate circular progress indicator of the loading view: an
// arc that turns once a second while shown, still under reduced motion.
class DashboardLoadingSpinner : public QWidget {
  Q_OBJECT
 public:
  explicit DashboardLoadingSpinner(QWidget *parent = nullptr);
  double phase() const { return phase_; }
  bool isTurning() const { return ticker_.isRunning(); }

 protected:
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  double phase_ = 0;
  Ticker ticker_;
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
