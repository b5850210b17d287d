/*
 * Swaps the stack of page widgets and runs at most one opacity fade over the change. setPages()
 * sorts the old pages into kept and leaving, then starts a fade or drops the leaving ones at once;
 * a periodic timer drives tick() until endFade() clears the fade and schedules the leaving pages
 * for deletion. Visibility is worked out again from the page list and the fade after each change.
 */
#include "platform/router/navigator_view.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <algorithm>

namespace sarvel::platform::router {

NavigatorView::NavigatorView(QWidget *parent) : QWidget(parent) {}

NavigatorView::~NavigatorView() { timer_.stop(); }

void NavigatorView::setPages(const std::vector<QWidget *> &pages, Motion motion) {
  // Must come first: it empties leaving_, so the list built below holds only the pages dropped by
  // this call.
  finishTransitions();
  QWidget *oldTop = top();
  std::vector<QPointer<QWidget>> next;
  for (QWidget *p : pages) {
    if (p->parentWidget() != this) p->setParent(this);
    next.emplace_back(p);
  }
  for (auto &old : pages_) {
    if (!old) continue;
    const bool kept = std::find(pages.begin(), pages.end(), old.data()) != pages.end();
    if (!kept) leaving_.push_back(old);
  }
  pages_ = std::move(next);
  layoutPages();
  QWidget *newTop = top();
  if (motion == Motion::Enter && newTop && newTop != oldTop) {
    newTop->show();
    newTop->raise();
    // On a replace, [A, B] to [A, C], B stays in leaving_ and remains visible until C's fade ends.
    startFade(newTop, true, kEnterMs);
  } else if (motion == Motion::Exit && oldTop && oldTop != newTop &&
             std::find(leaving_.begin(), leaving_.end(), oldTop) != leaving_.end()) {
    if (newTop) newTop->show();
    oldTop->show();
    oldTop->raise();
    startFade(oldTop, false, kExitMs);
  } else {
    for (auto &w : leaving_)
      if (w) w->deleteLater();
    leaving_.clear();
  }
  updateVisibility();
}

void NavigatorView::startFade(QWidget *w, bool in, int durationMs) {
  auto *effect = new QGraphicsOpacityEffect(w);
  effect->setOpacity(in ? 0.0 : 1.0);
  w->setGraphicsEffect(effect);
  fade_.widget = w;
  fade_.effect = effect;
  fade_.startMs = platform::system::timeSource().monotonicMs();
  fade_.durationMs = durationMs;
  fade_.in = in;
  timer_.startPeriodic(16, [this] { tick(); });
}

void NavigatorView::tick() {
  // The fading page was destroyed by someone else; the timer still has to stop and the leaving
  // pages still have to go.
  if (!fade_.widget) {
    Fade done = fade_;
    endFade(done);
    return;
  }
  const qint64 elapsed = platform::system::timeSource().monotonicMs() - fade_.startMs;
  const double t = std::clamp(double(elapsed) / std::max(1, fade_.durationMs), 0.0, 1.0);
  // Ease-out cubic on the route's progress; the exit runs the same curve backwards.
  const double eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(fade_.in ? t : 1.0 - t);
  if (fade_.effect) fade_.effect->setOpacity(eased);
  if (t >= 1.0) endFade(fade_);
}

void NavigatorView::endFade(Fade &fade) {
  timer_.stop();
  if (fade.widget) fade.widget->setGraphicsEffect(nullptr);  // deletes the effect
  // The argument may be fade_ itself or a copy of it, so both are reset.
  fade = Fade{};
  fade_ = Fade{};
  for (auto &w : leaving_)
    if (w) w->deleteLater();
  leaving_.clear();
  updateVisibility();
}

void NavigatorView::finishTransitions() {
  if (fade_.widget || !leaving_.empty()) endFade(fade_);
}

void NavigatorView::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  layoutPages();
}

void NavigatorView::layoutPages() {
  for (auto &p : pages_)
    if (p) p->setGeometry(rect());
  for (auto &p : leaving_)
    if (p) p->setGeometry(rect());
}

void NavigatorView::updateVisibility() {
  QWidget *t = top();
  const bool fading = fade_.widget != nullptr;
  for (auto &p : pages_) {
    if (!p) continue;
    // While a page fades in, the one below stays visible beneath it.
    const bool under = fading && fade_.in && pages_.size() >= 2 && p == pages_[pages_.size() - 2];
    p->setVisible(p == t || under);
  }
  for (auto &p : leaving_)
    if (p) p->setVisible(fading);
  // Keeps the fading page above the siblings just shown, whether it is entering or leaving.
  if (fading && fade_.widget) fade_.widget->raise();
}

}  // namespace sarvel::platform::router
