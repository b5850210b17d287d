#pragma once

// Transitions of routes pushed as ordinary pages (not through the route
// table): a builder turns the route animation into the page's look, and an
// animator runs that animation over a widget on the injectable clock.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/system/time_source.h"

class QGraphicsOpacityEffect;

namespace sarvel::platform::router {

enum class AnimationStatus { forward, completed, reverse, dismissed };

// The page's look at one moment: its opacity and its downward offset as a
// fraction of its height.
struct TransitionFrame {
  double opacity = 1.0;
  double offsetFraction = 0.0;
};

class PageTransitionsBuilder {
 public:
  virtual ~PageTransitionsBuilder() = default;
  // `value` is the route animation's value, 0 (off) to 1 (shown).
  virtual TransitionFrame frame(double value, AnimationStatus status) const = 0;
};

// Runs a route animation over a page laid in `rect`: forward from 0 to 1 on
// push, in reverse from 1 to 0 on pop. Without a builder the page simply
// appears or goes.
class PageTransitionAnimator {
 public:
  PageTransitionAnimator(QWidget *page, std::shared_ptr<const PageTransitionsBuilder> builder, int durationMs);
  ~PageTransitionAnimator();
  PageTransitionAnimator(const PageTransitionAnimator &) = delete;
  PageTransitionAnimator &operator=(const PageTransitionAnimator &) = delete;

  void forward();
  // `done` runs once the page is off (at once without a builder).
  void reverse(std::function<void()> done);
  // Jumps to the end of the running animation.
  void finish();
  void setRect(const QRect &rect);

  double value() const { return value_; }
  AnimationStatus status() const { return status_; }
  bool running() const { return timer_.isActive(); }

 private:
  void start(AnimationStatus status);
  void tick();
  void apply();

  QPointer<QWidget> page_;
  std::shared_ptr<const PageTransitionsBuilder> builder_;
  int durationMs_;
  QRect rect_;
  double value_ = 0.0;
  double startValue_ = 0.0;
  qint64 startMs_ = 0;
  AnimationStatus status_ = AnimationStatus::dismissed;
  QPointer<QGraphicsOpacityEffect> effect_;
  std::function<void()> done_;
  system::Timer timer_;
};

}  // namespace sarvel::platform::router
