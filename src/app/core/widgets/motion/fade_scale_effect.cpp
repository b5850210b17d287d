/*
 * Draws the widget from a pixmap of itself with the current opacity, scale and shift, and each
 * setter requests a repaint.
 */
#include "core/widgets/motion/fade_scale_effect.h"

#include <QPainter>

namespace sarvel {

void FadeScaleEffect::setScale(double scale) {
  scale_ = scale;
  update();
}

void FadeScaleEffect::setOpacity(double opacity) {
  opacity_ = opacity;
  update();
}

void FadeScaleEffect::setShift(double dy) {
  shift_ = dy;
  update();
}

void FadeScaleEffect::draw(QPainter *painter) {
  // At rest the source is painted directly, with no pixmap in between.
  if (scale_ >= 0.9999 && opacity_ >= 0.9999 && shift_ == 0.0) {
    drawSource(painter);
    return;
  }
  QPoint offset;
  const QPixmap pm = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
  const QRectF box(offset, pm.deviceIndependentSize());
  painter->save();
  painter->setOpacity(painter->opacity() * opacity_);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->translate(0, shift_);
  // Scales about the centre: a box from 0 to 100 at 0.97 spans 1.5 to 98.5.
  painter->translate(box.center());
  painter->scale(scale_, scale_);
  painter->translate(-box.center());
  painter->drawPixmap(offset, pm);
  painter->restore();
}

}  // namespace sarvel
