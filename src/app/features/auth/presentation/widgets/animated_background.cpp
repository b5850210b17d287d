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
namespace m = auth_metrics;

QPointF GradientPainter::centre() const {
  if (pointer.isNull()) return QPointF(size.width() / 2.0, size.height() / 2.0);
  return pointer;
}

double GradientPainter::radiusFraction() const {
  return std::clamp(m::kGlowMinRadius + m::kGlowGrowth * (std::abs(offset.x()) + std::abs(offset.y())),
                    m::kGlowMinRadius, m::kGlowMaxRadius);
}

void GradientPainter::paint(QPainter &p) const {
  const QRectF area(0, 0, size.width(), size.height());
  p.fillRect(area, m::kBackdropFill);
  const double radius = radiusFraction() * std::min(size.width(), size.height());
  if (radius <= 0) return;
  QRadialGradient glow(centre(), radius);
  glow.setColorAt(0, withOpacity(m::kGlow, m::kGlowOpacity));
  glow.setColorAt(1, withOpacity(m::kGlow, 0));
  p.fillRect(area, glow);
}

bool GradientPainter::shouldRepaint(const GradientPainter &previous) const {
  return offset != previous.offset || pointer != previous.pointer || size != previous.size;
}

AnimatedBackground::AnimatedBackground(QWidget *parent) : QWidget(parent), repeat_(!isTestEnvironment()) {
  setObjectName(QStringLiteral("animatedBackground"));
  setAttribute(Qt::WA_Hover);
  setMouseTracking(true);
}

AnimatedBackground::~AnimatedBackground() { timer_.stop(); }

GradientPainter AnimatedBackground::currentPainter() const {
  const double eased = SarvelTokens::curveDefault().valueForProgress(progress_);
  return GradientPainter{QPointF(eased * m::kGlowOffsetEnd, eased * m::kGlowOffsetEnd), pointer_, size()};
}

void AnimatedBackground::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (timer_.isActive()) return;
  startedMs_ = platform::system::timeSource().monotonicMs() - qint64(progress_ * m::kBackdropCycleMs);
  timer_.startPeriodic(m::kBackdropFrameMs, [this] { tick(); });
}

void AnimatedBackground::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  timer_.stop();
}

void AnimatedBackground::tick() {
  const qint64 elapsed = platform::system::timeSource().monotonicMs() - startedMs_;
  if (!repeat_ && elapsed >= m::kBackdropCycleMs) {
    progress_ = 1;
    timer_.stop();
  } else {
    // Forward, then back, for ever.
    const qint64 phase = elapsed % (2 * m::kBackdropCycleMs);
    progress_ = phase <= m::kBackdropCycleMs ? double(phase) / m::kBackdropCycleMs
                                             : double(2 * m::kBackdropCycleMs - phase) / m::kBackdropCycleMs;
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
  last_ = currentPainter();
  last_.paint(p);
}

}  // namespace sarvel
