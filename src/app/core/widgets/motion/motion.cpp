/*
 * Runs animations on a periodic timer, working out each frame from the time elapsed since the
 * start rather than from a count of ticks. A late frame therefore jumps ahead and the total
 * duration holds. Starting again replaces the callbacks and the start time of the run before.
 */
#include "core/widgets/motion/motion.h"

#include <algorithm>

#include "core/theme/widget_metrics.h"

namespace sarvel {

namespace motion {
namespace {
std::optional<bool> &reduceOverride() {
  static std::optional<bool> value;
  return value;
}
}  // namespace
bool reduceMotion() { return reduceOverride().value_or(false); }
void setReduceMotion(std::optional<bool> value) { reduceOverride() = value; }
}  // namespace motion

namespace {
qint64 nowMs() { return platform::system::timeSource().monotonicMs(); }
}  // namespace

void Tween::animateTo(double target, int durationMs, QEasingCurve curve, Update onUpdate, std::function<void()> onDone) {
  onUpdate_ = std::move(onUpdate);
  onDone_ = std::move(onDone);
  // Starts from the value now shown, so interrupting a run causes no jump; the interrupted run's
  // onDone is dropped.
  from_ = value_;
  to_ = target;
  curve_ = curve;
  durationMs_ = durationMs;
  startMs_ = nowMs();
  if (durationMs <= 0 || from_ == to_) {
    timer_.stop();
    value_ = to_;
    if (onUpdate_) onUpdate_(value_);
    if (auto done = std::move(onDone_)) done();
    return;
  }
  timer_.startPeriodic(widget_metrics::kFrameMs, [this] { tick(); });
}

// Calls neither callback, so the caller has to show the new value itself.
void Tween::jumpTo(double value) {
  timer_.stop();
  value_ = from_ = to_ = value;
}

void Tween::tick() {
  const double t = std::clamp(double(nowMs() - startMs_) / durationMs_, 0.0, 1.0);
  // Halfway through a linear run from 1.0 to 0.97 this gives 0.985; the last frame takes to_
  // itself, free of rounding.
  value_ = t >= 1.0 ? to_ : from_ + (to_ - from_) * curve_.valueForProgress(t);
  if (t >= 1.0) timer_.stop();
  // The callbacks may start a new animation or destroy the owner: copy first.
  auto update = onUpdate_;
  if (update) update(value_);
  // A timer active again here means update began a new animation, and onDone_ now belongs to that
  // one.
  if (t >= 1.0 && !timer_.isActive()) {
    if (auto done = std::move(onDone_)) done();
  }
}

void Ticker::start(std::function<void(qint64)> onTick) {
  startMs_ = nowMs();
  timer_.startPeriodic(widget_metrics::kFrameMs, [this, onTick = std::move(onTick)] { onTick(nowMs() - startMs_); });
}

void Ticker::startCycle(int cycleMs, std::function<void(double)> onPhase) {
  // With a cycle of 1000, 2250 ms elapsed gives phase 0.25; the phase wraps to 0 before reaching
  // 1. cycleMs is a divisor and must not be 0.
  start([cycleMs, onPhase = std::move(onPhase)](qint64 elapsed) { onPhase(double(elapsed % cycleMs) / cycleMs); });
}

}  // namespace sarvel
