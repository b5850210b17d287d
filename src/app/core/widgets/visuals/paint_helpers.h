#pragma once

// Painting shared by the custom-drawn widgets.

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace sarvel {

// A soft shadow of a shape: layered strokes that fade out over `blur`.
void paintSoftShadow(QPainter &p, const QPainterPath &shape, const QColor &color, QPointF offset, double blur);
// An indeterminate progress ring of the given rectangle at a phase of 0..1.
void paintSpinner(QPainter &p, const QRectF &rect, const QColor &color, double stroke, double phase);

}  // namespace sarvel
