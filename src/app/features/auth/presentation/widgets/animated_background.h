#pragma once

// The backdrop of the sign-in page: a cream fill with a soft navy glow that
// follows the pointer and slowly breathes.

#include <QPointF>
#include <QSize>
#include <QWidget>

#include "platform/system/time_source.h"

class QPainter;

namespace sarvel {

// One frame of the backdrop.
struct GradientPainter {
  QPointF offset;   // the animated offset, (0,0) to (0.1,0.1)
  QPointF pointer;  // the last hover position; (0,0) until the pointer moves
  QSize size;

  // The glow's centre in widget coordinates.
  QPointF centre() const;
  // The glow's radius as a fraction of the shorter side.
  double radiusFraction() const;
  void paint(QPainter &painter) const;
  bool shouldRepaint(const GradientPainter &previous) const;
};

class AnimatedBackground : public QWidget {
  Q_OBJECT
 public:
  explicit AnimatedBackground(QWidget *parent = nullptr);
  ~AnimatedBackground() override;

  GradientPainter currentPainter() const;
  // Animation progress 0..1 before the curve (tests).
  double progress() const { return progress_; }
  bool isAnimating() const { return timer_.isActive(); }

 protected:
  bool event(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  void tick();

  QPointF pointer_;
  double progress_ = 0;
  qint64 startedMs_ = 0;
  bool repeat_;
  GradientPainter last_;
  platform::system::Timer timer_;
};

}  // namespace sarvel
