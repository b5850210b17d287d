/*
 * Turns wheel and mouse events on a scroll area's viewport into one pull distance, which places
 * and turns a badge drawn over the list. The event filter feeds setPull(); letting go, or a wheel
 * at rest, leads to release(), which either sends the badge back up or enters the refreshing state
 * and calls the owner's callback. That state lasts until the owner calls endRefresh(), and
 * meanwhile the filter leaves viewport events alone. The wheel, the drag and the retract animation
 * all write the same pull, so a new pull first stops the animation.
 */
#include "core/widgets/lists/pull_to_refresh.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "core/widgets/visuals/ui_icon.h"
#include "core/theme/app_theme.h"

namespace sarvel {

namespace {
constexpr int kBadgeSize = 36;
// A wheel at rest this long counts as letting go.
constexpr int kWheelRestMs = 220;
// Pixels of pull per notch of the wheel.
constexpr double kPullPerNotch = 22;
}  // namespace

// The round badge that follows the pull: its arrow turns with the pull and
// spins while the refresh runs.
class PullBadge : public QWidget {
 public:
  explicit PullBadge(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pullToRefreshBadge"));
    // The badge lies over the viewport, so mouse events under it must pass through to the list.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kBadgeSize, kBadgeSize);
  }
  void setTurn(double degrees) {
    turn_ = degrees;
    update();
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const AppTheme &theme = currentTheme();
    const QColor fill = theme.isDark() ? theme.cardColor : QColor(Qt::white);
    const QColor ink = theme.isDark() ? theme.scheme.primary : QColor(0x10, 0x2C, 0x57);
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    // With the origin at the centre, the rotation turns the arrow in place; the icon's rectangle
    // is centred on that origin.
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(turn_);
    UiIcon(WidgetIcon::refresh).paint(p, QRectF(-10, -10, 20, 20), ink);
  }

 private:
  double turn_ = 0;
};

PullToRefreshFrame::PullToRefreshFrame(QScrollArea *scroll, std::function<void()> onRefresh, QWidget *parent)
    : QWidget(parent), scroll_(scroll), onRefresh_(std::move(onRefresh)), badge_(new PullBadge(this)) {
  setObjectName(QStringLiteral("pullToRefresh"));
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(scroll_);
  // A scroll area gets its wheel and mouse events through its viewport, so the filter sits there
  // and not on the area itself.
  scroll_->viewport()->installEventFilter(this);
  badge_->hide();
  // The badge was created before the scroll joined this frame, so it has to be raised to lie above
  // it.
  badge_->raise();
}

bool PullToRefreshFrame::atTop() const {
  const QScrollBar *bar = scroll_->verticalScrollBar();
  return !bar || bar->value() <= bar->minimum();
}

void PullToRefreshFrame::setPull(double pull) {
  pull_ = std::clamp(pull, 0.0, kMaxPull);
  badge_->setVisible(pull_ > 0);
  // A pull of 32 turns the arrow 135 degrees, and the threshold of 64 turns it 270. During a
  // refresh the spin ticker owns the angle.
  if (!refreshing_) badge_->setTurn(pull_ / kThreshold * 270);
  placeBadge();
}

// With the badge 36 high, a pull of 0 gives y = -36, just out of view, and a pull of 64 gives y =
// 28.
void PullToRefreshFrame::placeBadge() {
  // Hidden above the top at no pull, at the pull's depth otherwise.
  badge_->move((width() - kBadgeSize) / 2, int(pull_) - kBadgeSize);
  badge_->raise();
}

void PullToRefreshFrame::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  placeBadge();
}

void PullToRefreshFrame::release() {
  dragStartY_ = -1;
  wheelRest_.stop();
  if (refreshing_) return;
  const bool still = motion::reduceMotion();
  if (pull_ >= kThreshold) {
    refreshing_ = true;
    retract_.jumpTo(pull_);
    retract_.animateTo(kThreshold, still ? 0 : 150, QEasingCurve::OutCubic, [this](double v) { setPull(v); });
    if (!still) spin_.startCycle(900, [this](double phase) { badge_->setTurn(phase * 360); });
    // Called last, with the state and animations already set, so a callback that calls
    // endRefresh() at once finds a refresh to end.
    if (onRefresh_) onRefresh_();
    return;
  }
  retract_.jumpTo(pull_);
  retract_.animateTo(0, still ? 0 : 200, QEasingCurve::OutCubic, [this](double v) { setPull(v); });
}

void PullToRefreshFrame::endRefresh() {
  if (!refreshing_) return;
  // Cleared before the retract starts, so that setPull() turns the arrow back along with the
  // shrinking pull.
  refreshing_ = false;
  spin_.stop();
  retract_.jumpTo(pull_);
  retract_.animateTo(0, motion::reduceMotion() ? 0 : 200, QEasingCurve::OutCubic, [this](double v) { setPull(v); });
}

bool PullToRefreshFrame::eventFilter(QObject *watched, QEvent *event) {
  if (watched != scroll_->viewport() || refreshing_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Wheel: {
      auto *wheel = static_cast<QWheelEvent *>(event);
      const int dy = wheel->angleDelta().y();
      if (dy > 0 && atTop()) {
        retract_.stop();
        // One notch is 120 units and adds 22 pixels, so three notches (66) pass the threshold.
        // Each notch restarts the rest timer.
        setPull(pull_ + dy / 120.0 * kPullPerNotch);
        wheelRest_.startSingleShot(kWheelRestMs, [this] { release(); });
        return true;
      }
      // Turning back takes from the pull first; the list scrolls down only once the pull is 0.
      if (dy < 0 && pull_ > 0) {
        setPull(pull_ + dy / 120.0 * kPullPerNotch);
        wheelRest_.startSingleShot(kWheelRestMs, [this] { release(); });
        return true;
      }
      break;
    }
    case QEvent::MouseButtonPress: {
      auto *mouse = static_cast<QMouseEvent *>(event);
      if (mouse->button() == Qt::LeftButton && atTop()) dragStartY_ = mouse->position().y();
      break;
    }
    case QEvent::MouseMove: {
      auto *mouse = static_cast<QMouseEvent *>(event);
      if (dragStartY_ >= 0 && (mouse->buttons() & Qt::LeftButton)) {
        const double dy = mouse->position().y() - dragStartY_;
        if (dy > 0 && atTop()) {
          retract_.stop();
          // The pull lags the pointer, as a rubber band does.
          setPull(dy * 0.5);
          return true;
        }
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      if (dragStartY_ >= 0) {
        // Read before release(), which starts the badge's way back. A release that ended a pull is
        // kept from the list; a plain click goes through.
        const bool pulled = pull_ > 0;
        release();
        if (pulled) return true;
      }
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace sarvel
