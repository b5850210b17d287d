/*
 * Moves a value towards its target on a periodic timer, computing each step from the elapsed time
 * so that late ticks do not lengthen the run, and reports it through onTick_ until finish() lands
 * on the exact target.
 */
#include "core/widgets/timed_animation.h"

namespace sarvel {

namespace {
constexpr int kFrameMs = 16;
}

void TimedAnimation::animateTo(double target, int durationMs, QEasingCurve curve, std::function<void()> onDone) {
  restart(eased_, target, durationMs, std::move(curve), std::move(onDone));
}

void TimedAnimation::restart(double from, double target, int durationMs, QEasingCurve curve,
                             std::function<void()> onDone) {
  timer_.stop();
  from_ = from;
  to_ = target;
  eased_ = from;
  curve_ = std::move(curve);
  onDone_ = std::move(onDone);
  durationMs_ = durationMs;
  startMs_ = platform::system::timeSource().monotonicMs();
  running_ = true;
  if (durationMs <= 0) {
    finish();
    return;
  }
  if (onTick_) onTick_(eased_);
  timer_.startPeriodic(kFrameMs, [this] { tick(); });
}

void TimedAnimation::set(double value) {
  timer_.stop();
  running_ = false;
  onDone_ = {};
  from_ = to_ = eased_ = value;
  if (onTick_) onTick_(eased_);
}

void TimedAnimation::finish() {
  if (!running_) return;
  timer_.stop();
  running_ = false;
  eased_ = to_;
  // Taken out before the callbacks run, so an onDone that starts another animation does not
  // overwrite itself while running.
  auto done = std::move(onDone_);
  onDone_ = {};
  if (onTick_) onTick_(eased_);
  if (done) done();
}

void TimedAnimation::tick() {
  const double t = double(platform::system::timeSource().monotonicMs() - startMs_) / durationMs_;
  if (t >= 1.0) {
    finish();
    return;
  }
  // From 1 to 0, an eased progress of 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
  eased_ = from_ + (to_ - from_) * curve_.valueForProgress(t);
  if (onTick_) onTick_(eased_);
}

}  // namespace sarvel
