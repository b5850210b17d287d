/*
 * Turns a transition's progress and status into the opacity and offset of one frame, with the
 * easing curve built once and shared by later calls.
 */
#include "core/theme/liquid_page_transitions_builder.h"

#include <QEasingCurve>
#include <algorithm>

namespace sarvel {

using platform::router::AnimationStatus;
using platform::router::TransitionFrame;

double LiquidPageTransitionsBuilder::standardEasing(double t) {
  static const QEasingCurve curve = [] {
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(0.2, 0.0), QPointF(0.0, 1.0), QPointF(1.0, 1.0));
    return c;
  }();
  return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

TransitionFrame LiquidPageTransitionsBuilder::frame(double value, AnimationStatus status) const {
  TransitionFrame f;
  f.opacity = std::clamp(value, 0.0, 1.0);
  const bool entering = status == AnimationStatus::forward || status == AnimationStatus::completed;
  // An entering page starts 0.05 away at value 0 and rests at value 1.
  f.offsetFraction = entering ? kSlideFraction * (1.0 - standardEasing(value)) : 0.0;
  return f;
}

}  // namespace sarvel
