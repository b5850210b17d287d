/*
 * Painting routines for a blurred shadow and a turning ring, each of which restores the painter's
 * state before returning.
 */
#include "core/widgets/visuals/paint_helpers.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>

namespace sarvel {

void paintSoftShadow(QPainter &p, const QPainterPath &shape, const QColor &color, QPointF offset, double blur) {
  if (color.alpha() == 0) return;
  p.save();
  p.setPen(Qt::NoPen);
  const QPainterPath moved = shape.translated(offset);
  const int steps = std::max(1, int(std::ceil(blur)));
  // Inner body at full strength, then rings of falling strength.
  QColor body = color;
  body.setAlphaF(color.alphaF() * 0.5);
  p.fillPath(moved, body);
  // Every ring has the same faint alpha and also covers the shape; the fade comes from overlap.
  // With a blur of 4 the rings reach 1, 2, 3 and 4 units out, so a point 3.5 out is covered by the
  // last one alone.
  for (int i = 1; i <= steps; ++i) {
    QPainterPathStroker stroker;
    stroker.setWidth(2.0 * i);
    stroker.setJoinStyle(Qt::RoundJoin);
    QColor ring = color;
    ring.setAlphaF(color.alphaF() * 0.5 / steps);
    p.fillPath(stroker.createStroke(moved).united(moved), ring);
  }
  p.restore();
}

void paintSpinner(QPainter &p, const QRectF &rect, const QColor &color, double stroke, double phase) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap));
  const QRectF r = rect.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
  // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. Phase 0 starts at
  // the top (90), phase 0.25 at 0, so the ring turns clockwise, and phase 1 meets phase 0 without
  // a jump.
  const int start = int(-phase * 360 * 16) + 90 * 16;
  p.drawArc(r, start, 270 * 16);
  p.restore();
}

}  // namespace sarvel
