#pragma once

// Motion of the shared widgets: one animated value (`Tween`) and a repeating
// frame clock (`Ticker`), both driven by the injectable time source so that
// tests move them in virtual time, and the reduced-motion setting.

#include <QEasingCurve>
#include <functional>
#include <optional>

#include "platform/system/time_source.h"

namespace sarvel {

namespace motion {
// Whether the platform asks for reduced motion. Qt gives no reading of that
// setting, and an unreadable setting means animations run; tests and the
// host may set it.
bool reduceMotion();
void setReduceMotion(std::optional<bool> value);
}  // namespace motion

class Tween {
 public:
  using Update = std::function<void(double value)>;
  explicit Tween(double initial = 0) : value_(initial), from_(initial), to_(initial) {}

  // Moves from the current value to target; a duration of 0 jumps at once.
  void animateTo(double target, int durationMs, QEasingCurve curve, Update onUpdate,
                 std::function<void()> onDone = {});
  void jumpTo(double value);
  void stop() { timer_.stop(); }
  double value() const { return value_; }
  double target() const { return to_; }
  bool isRunning() const { return timer_.isActive(); }

 private:
  void tick();

  double value_, from_, to_;
  qint64 startMs_ = 0;
  int durationMs_ = 0;
  QEasingCurve curve_;
  Update onUpdate_;
  std::function<void()> onDone_;
  platform::system::Timer timer_;
};

// Calls back every frame with the milliseconds since start until stopped.
class Ticker {
 public:
  void start(std::function<void(qint64 elapsedMs)> onTick);
  // Calls back every frame with the phase 0..1 of a repeating cycle.
  void startCycle(int cycleMs, std::function<void(double phase)> onPhase);
  void stop() { timer_.stop(); }
  bool isRunning() const { return timer_.isActive(); }

 private:
  qint64 startMs_ = 0;
  platform::system::Timer timer_;
};

}  // namespace sarvel
