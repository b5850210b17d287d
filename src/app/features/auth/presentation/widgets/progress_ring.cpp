/*
 * Turns a three-quarter arc while the widget is visible: showing it starts a timer that advances
 * the angle and asks for a repaint, and hiding it stops the timer.
 */
#include "features/auth/presentation/widgets/progress_ring.h"

#include <QPainter>

namespace sarvel {

ProgressRing::ProgressRing(int diameter, double stroke, QColor color, QWidget *parent)
    : QWidget(parent), stroke_(stroke), color_(std::move(color)) {
  setFixedSize(diameter, diameter);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProgressRing::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  timer_.startPeriodic(16, [this] {
    angle_ = (angle_ + 6) % 360;
    update();
  });
}

void ProgressRing::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  timer_.stop();
}

void ProgressRing::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color_, stroke_, Qt::SolidLine, Qt::RoundCap));
  const QRectF r = QRectF(rect()).adjusted(stroke_, stroke_, -stroke_, -stroke_);
  // Qt counts arc angles in sixteenths of a degree, counterclockwise when positive, so the minus
  // sign turns the ring clockwise.
  p.drawArc(r, -angle_ * 16, 270 * 16);
}

}  // namespace sarvel
