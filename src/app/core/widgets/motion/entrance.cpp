#include "core/widgets/motion/entrance.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "core/widgets/motion/fade_scale_effect.h"
#include "core/widgets/motion/motion.h"

namespace sarvel {

namespace {

// The effect owns its animation: deleting the widget stops both.
class EntranceEffect : public FadeScaleEffect {
 public:
  EntranceEffect(QWidget *widget, int durationMs, int slide, int delayMs) : FadeScaleEffect(widget) {
    setOpacity(0);
    setShift(slide);
    const int total = durationMs + delayMs;
    const double lead = total > 0 ? double(delayMs) / total : 0;
    QPointer<QWidget> owner(widget);
    tween_.animateTo(
        1, total, QEasingCurve::Linear,
        [this, lead, slide](double t) {
          const double local = lead < 1 ? std::max(0.0, (t - lead) / (1 - lead)) : 1;
          const double eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(local);
          setOpacity(eased);
          setShift((1 - eased) * slide);
        },
        [this, owner] {
          // Taken off after the animation's own call has returned.
          QPointer<QGraphicsEffect> self(this);
          QTimer::singleShot(0, owner, [owner, self] {
            if (owner && self && owner->graphicsEffect() == self) owner->setGraphicsEffect(nullptr);
          });
        });
  }

 private:
  Tween tween_;
};

}  // namespace

void playEntrance(QWidget *widget, int durationMs, int slide, int delayMs) {
  // A widget drawn through an effect of its own keeps it.
  if (!widget || motion::reduceMotion() || widget->graphicsEffect()) return;
  widget->setGraphicsEffect(new EntranceEffect(widget, durationMs, slide, delayMs));
}

}  // namespace sarvel
