#pragma once

// Press feedback: the child shrinks a little while pressed and a completed
// tap calls back. The whole area of the child takes the tap.

#include <QWidget>
#include <functional>

#include "core/widgets/motion/motion.h"

namespace sarvel {

class TapScale : public QWidget {
  Q_OBJECT
 public:
  static constexpr double kDefaultPressedScale = 0.97;
  TapScale(QWidget *child, std::function<void()> onTap, double pressedScale = kDefaultPressedScale,
           QWidget *parent = nullptr);
  double scale() const { return scale_.value(); }
  QWidget *child() const { return child_; }

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  void animateTo(double target, int durationMs, QEasingCurve curve);

  QWidget *child_;
  std::function<void()> onTap_;
  double pressedScale_;
  Tween scale_{1.0};
  class FadeScaleEffect *effect_;
  bool pressed_ = false;
};

}  // namespace sarvel
