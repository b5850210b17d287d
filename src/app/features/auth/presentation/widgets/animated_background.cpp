/*
 * Draws the backdrop from small frame values: the widget turns its animation progress, pointer
 * position and size into a GradientPainter, which does the painting. Timer ticks and hover events
 * compare the current frame with the last one painted and ask for a repaint only when they differ.
 * The timer runs only while the widget is shown, and progress survives hiding.
 */
#include "features/auth/presentation/widgets/animated_background.h"

#include <QEvent>
#include <QHoverEvent>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "core/theme/sarvel_tokens.h"
#include "core/utils/test_environment.h"
#include "features/auth/presentation/widgets/auth_metrics.h"

namespace sarvel {
namespace auth_m = auth_metrics;

QPointF GradientPainter::centre() const {
  // isNull() means exactly (0,0), so a pointer on the very corner also puts the glow in the
  // middle.
  if (pointer.isNull()) return QPointF(size.width() / 2.0, size.height() / 2.0);
  return pointer;
}

double GradientPainter::radiusFraction() const {
  return std::clamp(auth_m::kGlowMinRadius + auth_m::kGlowGrowth * (std::abs(offset.x()) + std::abs(offset.y())),
                    auth_m::kGlowMinRadius, auth_m::kGlowMaxRadius);
}

void GradientPainter::paint(QPainter &p) const {
  const QRectF area(0, 0, size.width(), size.height());
  p.fillRect(area, auth_m::kBackdropFill);
  const double radius = radiusFraction() * std::min(size.width(), size.height());
  // A widget without width or height gives radius 0, which leaves no glow to draw.
  if (radius <= 0) return;
  QRadialGradient glow(centre(), radius);
  glow.setColorAt(0, withOpacity(auth_m::kGlow, auth_m::kGlowOpacity));
  glow.setColorAt(1, withOpacity(auth_m::kGlow, 0));
  p.fillRect(area, glow);
}

bool GradientPainter::shouldRepaint(const GradientPainter &previous) const {
  return offset != previous.offset || pointer != previous.pointer || size != previous.size;
}

// Under test the animation runs forward once and stops, so it comes to rest.
AnimatedBackground::AnimatedBackground(QWidget *parent) : QWidget(parent), repeat_(!isTestEnvironment()) {
  setObjectName(QStringLiteral("animatedBackground"));
  setAttribute(Qt::WA_Hover);
  setMouseTracking(true);
}

AnimatedBackground::~AnimatedBackground() { timer_.stop(); }

GradientPainter AnimatedBackground::currentPainter() const {
  const double eased = SarvelTokens::curveDefault().valueForProgress(progress_);
  return GradientPainter{QPointF(eased * auth_m::kGlowOffsetEnd, eased * auth_m::kGlowOffsetEnd), pointer_, size()};
}

void AnimatedBackground::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (timer_.isActive()) return;
  // Backdates the start so that the animation resumes where it was hidden: at progress 0.25 the
  // start lies a quarter of a cycle back. The direction is not kept; it resumes forward.
  startedMs_ = platform::system::timeSource().monotonicMs() - qint64(progress_ * auth_m::kBackdropCycleMs);
  timer_.startPeriodic(auth_m::kBackdropFrameMs, [this] { tick(); });
}

void AnimatedBackground::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  timer_.stop();
}

void AnimatedBackground::tick() {
  const qint64 elapsed = platform::system::timeSource().monotonicMs() - startedMs_;
  if (!repeat_ && elapsed >= auth_m::kBackdropCycleMs) {
    progress_ = 1;
    timer_.stop();
  } else {
    // Forward, then back, for ever.
    const qint64 phase = elapsed % (2 * auth_m::kBackdropCycleMs);
    // Half a cycle gives 0.5 going forward; one and a half cycles give 2 - 1.5 = 0.5 coming back.
    // Both ends meet, so the glow never jumps.
    progress_ = phase <= auth_m::kBackdropCycleMs ? double(phase) / auth_m::kBackdropCycleMs
                                             : double(2 * auth_m::kBackdropCycleMs - phase) / auth_m::kBackdropCycleMs;
  }
  if (currentPainter().shouldRepaint(last_)) update();
}

bool AnimatedBackground::event(QEvent *e) {
  if (e->type() == QEvent::HoverMove || e->type() == QEvent::HoverEnter) {
    pointer_ = static_cast<QHoverEvent *>(e)->position();
    if (currentPainter().shouldRepaint(last_)) update();
  }
  return QWidget::event(e);
}

void AnimatedBackground::paintEvent(QPaintEvent *) {
  QPainter p(this);
  // Recorded here and not when update() is called, so that comparisons are made against what is
  // really on screen.
  last_ = currentPainter();
  last_.paint(p);
}

}  // namespace sarvel
