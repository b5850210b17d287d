#pragma once

// One animated value from 0 to 1 (or back), stepped on the injectable time
// source so that tests run animations in virtual time.

#include <QEasingCurve>
#include <functional>

#include "platform/system/time_source.h"

namespace sarvel {

class TimedAnimation {
 public:
  explicit TimedAnimation(std::function<void(double)> onTick = {}) : onTick_(std::move(onTick)) {}

  // Runs from the current value to target over durationMs; onDone runs when it arrives.
  void animateTo(double target, int durationMs, QEasingCurve curve = QEasingCurve::OutCubic,
                 std::function<void()> onDone = {});
  // Starts again from `from`.
  void restart(double from, double target, int durationMs, QEasingCurve curve = QEasingCurve::OutCubic,
               std::function<void()> onDone = {});
  // Jumps to the value without animating (and without onDone).
  void set(double value);
  // Ends a running animation at its target, running its onDone.
  void finish();
  double value() const { return eased_; }
  double target() const { return to_; }
  bool running() const { return running_; }

 private:
  void tick();

  std::function<void(double)> onTick_;
  std::function<void()> onDone_;
  platform::system::Timer timer_;
  QEasingCurve curve_ = QEasingCurve::OutCubic;
  double from_ = 0, to_ = 0, eased_ = 0;
  qint64 startMs_ = 0;
  int durationMs_ = 0;
  bool running_ = false;
};

}  // namespace sarvel
