#pragma once

// A highlight that sweeps across a loading placeholder's painted shapes.

#include <QWidget>

#include "core/widgets/motion/motion.h"

namespace sarvel {

class ShimmerLoading : public QWidget {
  Q_OBJECT
 public:
  explicit ShimmerLoading(QWidget *child, QWidget *parent = nullptr);
  // The controller's value, 0..1, repeating every cycle while shown.
  double value() const { return value_; }
  // The horizontal shift of the gradient for a value and a child width.
  static double gradientShift(double value, double width) { return (2 * value - 1) * width; }
  bool isRunning() const { return ticker_.isRunning(); }

 protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  double value_ = 0;
  Ticker ticker_;
  class ShimmerEffect *effect_;
};

}  // namespace sarvel
