#pragma once

// The themes' page transition: a pushed page fades in while it slides up
// from 5 % of its height along the standard easing curve; a leaving page
// only fades.

#include "platform/router/page_transition.h"

namespace sarvel {

class LiquidPageTransitionsBuilder : public platform::router::PageTransitionsBuilder {
 public:
  static constexpr double kSlideFraction = 0.05;

  platform::router::TransitionFrame frame(double value, platform::router::AnimationStatus status) const override;
  // The standard easing curve, cubic (0.2, 0.0) (0.0, 1.0).
  static double standardEasing(double t);
};

}  // namespace sarvel
