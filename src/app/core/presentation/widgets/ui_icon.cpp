/*
 * Turns an icon value into a pixmap of a given logical size, colour and pixel ratio. An
 * application icon is passed on to the shared icon painter, a widget glyph is stroked here from
 * coordinates in a fixed box, and an empty icon gives a transparent pixmap of the same size. The
 * painter is scaled before drawing, so the glyph code never deals with the real size.
 */
#include "core/presentation/widgets/ui_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace sarvel {
namespace {

// Drawn in a 24 x 24 box, in the frame icons' stroke style.
void draw(QPainter &p, WidgetIcon icon, const QColor &c) {
  // The round cap also makes a drawPoint visible as a dot as wide as the pen, which the warning
  // and info glyphs rely on.
  p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  switch (icon) {
    case WidgetIcon::search:
      p.drawEllipse(QPointF(10.5, 10.5), 6, 6);
      p.drawLine(QPointF(15, 15), QPointF(20.5, 20.5));
      break;
    case WidgetIcon::add:
      p.drawLine(QPointF(12, 5), QPointF(12, 19));
      p.drawLine(QPointF(5, 12), QPointF(19, 12));
      break;
    case WidgetIcon::check:
      path.moveTo(5, 12.5);
      path.lineTo(10, 17.5);
      path.lineTo(19, 7);
      // Replaces the common pen with a heavier one for this glyph alone.
      p.setPen(QPen(c, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(path);
      break;
    case WidgetIcon::warning:
      path.moveTo(12, 3.5);
      path.lineTo(21.5, 20);
      path.lineTo(2.5, 20);
      path.closeSubpath();
      p.drawPath(path);
      p.drawLine(QPointF(12, 9.5), QPointF(12, 14));
      p.drawPoint(QPointF(12, 17));
      break;
    case WidgetIcon::info:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
      p.drawPoint(QPointF(12, 7.8));
      break;
    case WidgetIcon::download:
      p.drawLine(QPointF(12, 4), QPointF(12, 15));
      path.moveTo(7.5, 10.5);
      path.lineTo(12, 15);
      path.lineTo(16.5, 10.5);
      p.drawPath(path);
      p.drawLine(QPointF(5, 19.5), QPointF(19, 19.5));
      break;
    case WidgetIcon::deleteBin:
      p.drawLine(QPointF(4.5, 6.5), QPointF(19.5, 6.5));
      p.drawLine(QPointF(9.5, 6.5), QPointF(10, 4));
      p.drawLine(QPointF(10, 4), QPointF(14, 4));
      p.drawLine(QPointF(14, 4), QPointF(14.5, 6.5));
      path.moveTo(6.5, 6.5);
      path.lineTo(7.5, 20);
      path.lineTo(16.5, 20);
      path.lineTo(17.5, 6.5);
      p.drawPath(path);
      p.drawLine(QPointF(10.5, 10), QPointF(10.5, 16.5));
      p.drawLine(QPointF(13.5, 10), QPointF(13.5, 16.5));
      break;
    case WidgetIcon::calendar:
      p.drawRoundedRect(QRectF(3, 5, 18, 16), 2, 2);
      p.drawLine(QPointF(3, 10), QPointF(21, 10));
      p.drawLine(QPointF(8, 3), QPointF(8, 7));
      p.drawLine(QPointF(16, 3), QPointF(16, 7));
      break;
    case WidgetIcon::errorOutline:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawLine(QPointF(12, 7.5), QPointF(12, 13));
      p.drawPoint(QPointF(12, 16.5));
      break;
    case WidgetIcon::sync:
      // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arcs
      // run from 30 to 180 and from 210 to 360 degrees, leaving two gaps of 30.
      p.drawArc(QRectF(4.5, 4.5, 15, 15), 30 * 16, 150 * 16);
      p.drawArc(QRectF(4.5, 4.5, 15, 15), 210 * 16, 150 * 16);
      // The arrowheads sit where the arcs start: with centre 12 and radius 7.5, 30 degrees falls
      // at about (18.5, 8.2) and 210 degrees at about (5.5, 15.8). Moving an arc means moving its
      // arrowhead.
      p.drawLine(QPointF(18.5, 8.2), QPointF(19.3, 4.5));
      p.drawLine(QPointF(18.5, 8.2), QPointF(15, 7.5));
      p.drawLine(QPointF(5.5, 15.8), QPointF(4.7, 19.5));
      p.drawLine(QPointF(5.5, 15.8), QPointF(9, 16.5));
      break;
    case WidgetIcon::expand:
      path.moveTo(7, 10);
      path.lineTo(12, 15);
      path.lineTo(17, 10);
      p.drawPath(path);
      break;
  }
}

}  // namespace

QPixmap UiIcon::pixmap(int size, const QColor &color, qreal dpr) const {
  if (const auto *app = std::get_if<AppIcon>(&icon_)) return iconPixmap(*app, size, color, dpr);
  // The buffer is in device pixels: size 18 at ratio 2 makes 36 x 36, still laid out as 18.
  QPixmap pm(int(size * dpr), int(size * dpr));
  pm.setDevicePixelRatio(dpr);
  // A new pixmap has undefined contents, so it is cleared even when nothing is drawn on it.
  pm.fill(Qt::transparent);
  if (const auto *w = std::get_if<WidgetIcon>(&icon_)) {
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 24-unit box to the logical size; the painter applies the pixel ratio itself. At
    // size 18 the factor is 0.75 and the 1.8 stroke becomes 1.35.
    p.scale(size / 24.0, size / 24.0);
    draw(p, *w, color);
  }
  return pm;
}

}  // namespace sarvel
