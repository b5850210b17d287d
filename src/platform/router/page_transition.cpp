/*
 * Moves one value between 0 and 1 on the monotonic clock and has the builder turn it into the
 * page's opacity and vertical offset. forward() and reverse() both go through start(), then tick()
 * advances the value until finish() settles it at an end and runs the callback. The page and its
 * effect are held weakly, so either may vanish during a run.
 */
#include "platform/router/page_transition.h"

#include <QGraphicsOpacityEffect>
#include <algorithm>
#include <cmath>

namespace sarvel::platform::router {

PageTransitionAnimator::PageTransitionAnimator(QWidget *page, std::shared_ptr<const PageTransitionsBuilder> builder,
                                               int durationMs)
    : page_(page), builder_(std::move(builder)), durationMs_(std::max(0, durationMs)) {
  if (page_) rect_ = page_->geometry();
}

PageTransitionAnimator::~PageTransitionAnimator() { timer_.stop(); }

void PageTransitionAnimator::setRect(const QRect &rect) {
  rect_ = rect;
  apply();
}

void PageTransitionAnimator::forward() {
  // A push that interrupts a pop drops the pop's callback, which then does not run.
  done_ = nullptr;
  start(AnimationStatus::forward);
}

void PageTransitionAnimator::reverse(std::function<void()> done) {
  done_ = std::move(done);
  start(AnimationStatus::reverse);
}

void PageTransitionAnimator::start(AnimationStatus status) {
  status_ = status;
  // Starting from the current value avoids a jump on a change of direction: with 200 ms, a reverse
  // from 0.6 reaches 0.3 after 60 ms and 0 after 120 ms.
  startValue_ = value_;
  startMs_ = system::timeSource().monotonicMs();
  if (!builder_ || durationMs_ == 0) {
    finish();
    return;
  }
  if (page_ && !effect_) {
    effect_ = new QGraphicsOpacityEffect(page_);
    page_->setGraphicsEffect(effect_);
  }
  apply();
  timer_.startPeriodic(16, [this] { tick(); });
}

void PageTransitionAnimator::tick() {
  const qint64 elapsed = system::timeSource().monotonicMs() - startMs_;
  const bool forwardRun = status_ == AnimationStatus::forward;
  // The animation moves at one full length per duration from wherever it was.
  const double step = double(elapsed) / double(std::max(1, durationMs_));
  value_ = std::clamp(forwardRun ? startValue_ + step : startValue_ - step, 0.0, 1.0);
  if ((forwardRun && value_ >= 1.0) || (!forwardRun && value_ <= 0.0)) {
    finish();
    return;
  }
  apply();
}

void PageTransitionAnimator::finish() {
  timer_.stop();
  const bool forwardRun = status_ == AnimationStatus::forward || status_ == AnimationStatus::completed;
  value_ = forwardRun ? 1.0 : 0.0;
  status_ = forwardRun ? AnimationStatus::completed : AnimationStatus::dismissed;
  apply();
  // Clearing the effect deletes it and nulls effect_, so the next run creates a new one.
  if (forwardRun && page_) page_->setGraphicsEffect(nullptr);  // a shown page draws without the effect
  // Taken out of the member before the call, so that a reverse() started inside the callback keeps
  // its own.
  if (auto done = std::move(done_)) {
    done_ = nullptr;
    done();
  }
}

void PageTransitionAnimator::apply() {
  if (!page_) return;
  TransitionFrame f;
  if (builder_) f = builder_->frame(value_, status_);
  if (effect_) effect_->setOpacity(std::clamp(f.opacity, 0.0, 1.0));
  // The offset is applied to the stored rect and not to the current geometry, so it does not add
  // up from tick to tick.
  page_->setGeometry(rect_.translated(0, int(std::lround(f.offsetFraction * rect_.height()))));
}

}  // namespace sarvel::platform::router
