/*
 * Wraps a child widget, takes the mouse in its place and shrinks it while the left button is down.
 * The tween holds the scale and passes each step to the graphics effect, which does the drawing. A
 * tap counts only when press and release both arrive here and the release falls inside the widget.
 */
#include "core/widgets/motion/tap_scale.h"

#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QVBoxLayout>

#include "core/widgets/motion/fade_scale_effect.h"
#include "core/theme/widget_metrics.h"

namespace sarvel {

TapScale::TapScale(QWidget *child, std::function<void()> onTap, double pressedScale, QWidget *parent)
    : QWidget(parent), child_(child), onTap_(std::move(onTap)), pressedScale_(pressedScale) {
  setObjectName(QStringLiteral("tapScale"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (child_) {
    layout->addWidget(child_);
    // The child's own controls must not swallow the press.
    child_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  effect_ = new FadeScaleEffect(this);
  // The widget takes ownership of the effect; effect_ only borrows it.
  setGraphicsEffect(effect_);
  setCursor(Qt::PointingHandCursor);
}

void TapScale::animateTo(double target, int durationMs, QEasingCurve curve) {
  QPointer<TapScale> self(this);
  scale_.animateTo(target, durationMs, curve, [self](double v) {
    if (self) self->effect_->setScale(v);
  });
}

void TapScale::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressed_ = true;
  // With reduced motion the scale stays at 1.0, so the animation on release finds start and target
  // equal and ends at once.
  if (!motion::reduceMotion()) animateTo(pressedScale_, widget_metrics::kTapDownMs, QEasingCurve::InOutQuad);
}

void TapScale::mouseReleaseEvent(QMouseEvent *event) {
  // pressed_ is also false after a hide, so a release that follows one does not count as a tap.
  if (event->button() != Qt::LeftButton || !pressed_) return QWidget::mouseReleaseEvent(event);
  pressed_ = false;
  animateTo(1.0, widget_metrics::kTapUpMs, QEasingCurve::OutCubic);
  if (rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

void TapScale::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  // A cancelled press returns to full size.
  pressed_ = false;
  // jumpTo() reports no value, so the effect is reset separately on the next line.
  scale_.jumpTo(1.0);
  effect_->setScale(1.0);
}

}  // namespace sarvel
