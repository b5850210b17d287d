/*
 * Turns an icon name, a size and a colour into a transparent pixmap holding a line drawing.
 * iconPixmap prepares the surface and scales the painter, then draw picks the strokes by a switch
 * with coordinates on a fixed grid. One round pen serves all icons, so stroke width grows with the
 * icon. Nothing is cached here: each call paints a new pixmap.
 */
#include "core/widgets/visuals/app_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "core/theme/app_theme.h"

namespace sarvel {
namespace {

// Every icon is drawn in a 24 x 24 box.
void draw(QPainter &p, AppIcon icon, const QColor &c) {
  // The width is in grid units, so 1.8 becomes 3.6 at a size of 48. Round caps also turn a
  // drawPoint into a visible dot of that width. Strokes reach 0.9 beyond their coordinates, so
  // shapes need to keep that distance from the edges 0 and 24 or they are clipped.
  QPen pen(c, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  // Shapes stay outlines unless a case sets a brush itself.
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  // There is no default case: a value without a case of its own would leave the pixmap fully
  // transparent. Cases that build a path share the one above, which starts empty on each call.
  switch (icon) {
    case AppIcon::dashboard:
      // Tiles leave a gap of 2 units: the left column breaks between y 13 and 15, the right one
      // between 9 and 11.
      p.drawRoundedRect(QRectF(3, 3, 8, 10), 1.5, 1.5);
      p.drawRoundedRect(QRectF(13, 3, 8, 6), 1.5, 1.5);
      p.drawRoundedRect(QRectF(3, 15, 8, 6), 1.5, 1.5);
      p.drawRoundedRect(QRectF(13, 11, 8, 10), 1.5, 1.5);
      break;
    case AppIcon::home:
      path.moveTo(3, 11); path.lineTo(12, 3.5); path.lineTo(21, 11);
      p.drawPath(path);
      // The walls start at y 10, slightly above the eaves at 11, so the two outlines overlap
      // without a gap.
      p.drawRect(QRectF(5.5, 10, 13, 10.5));
      break;
    case AppIcon::editCalendar:
    case AppIcon::calendarMonth:
      p.drawRoundedRect(QRectF(3, 5, 18, 16), 2, 2);
      p.drawLine(QPointF(3, 10), QPointF(21, 10));
      p.drawLine(QPointF(8, 3), QPointF(8, 7));
      p.drawLine(QPointF(16, 3), QPointF(16, 7));
      // The shared calendar sheet gets a slanting pen stroke for editing, or else a row of dots at
      // x 7.5, 12 and 16.5.
      if (icon == AppIcon::editCalendar) p.drawLine(QPointF(11, 18), QPointF(17, 13));
      else for (int i = 0; i < 3; ++i) p.drawPoint(QPointF(7.5 + i * 4.5, 15));
      break;
    case AppIcon::print:
      p.drawRect(QRectF(7, 3, 10, 5));
      p.drawRoundedRect(QRectF(3, 8, 18, 9), 2, 2);
      // With no fill, the lower sheet's outline from y 14 to 21 shows across the body, which ends
      // at 17.
      p.drawRect(QRectF(7, 14, 10, 7));
      break;
    case AppIcon::familyRestroom:
      p.drawEllipse(QPointF(7, 5.5), 2.2, 2.2);
      p.drawEllipse(QPointF(17, 5.5), 2.2, 2.2);
      p.drawEllipse(QPointF(12, 11), 1.8, 1.8);
      p.drawLine(QPointF(7, 9), QPointF(7, 21));
      p.drawLine(QPointF(17, 9), QPointF(17, 21));
      p.drawLine(QPointF(12, 14), QPointF(12, 21));
      break;
    case AppIcon::waterDrop:
      path.moveTo(12, 3);
      path.cubicTo(16, 8, 19, 11.5, 19, 15);
      path.cubicTo(19, 19, 15.8, 21.5, 12, 21.5);
      path.cubicTo(8.2, 21.5, 5, 19, 5, 15);
      // The last curve returns to the starting point (12, 3), which closes the outline without
      // closeSubpath.
      path.cubicTo(5, 11.5, 8, 8, 12, 3);
      p.drawPath(path);
      break;
    case AppIcon::fireDepartment:
      path.moveTo(12, 2.5);
      path.cubicTo(13, 7, 19, 9, 19, 15);
      path.cubicTo(19, 19, 16, 21.5, 12, 21.5);
      path.cubicTo(8, 21.5, 5, 19, 5, 15);
      path.cubicTo(5, 11, 8, 10, 9, 7);
      // These last two curves cut the notch between the small left tongue and the main flame, and
      // end where the path began.
      path.cubicTo(10, 9, 11, 10, 12, 10);
      path.cubicTo(12, 7, 11.5, 5, 12, 2.5);
      p.drawPath(path);
      break;
    case AppIcon::favoriteBorder:
    case AppIcon::volunteerActivism:
      path.moveTo(12, 20);
      path.cubicTo(4, 14.5, 2.5, 11, 3.5, 8);
      path.cubicTo(4.5, 4.5, 9.5, 3.5, 12, 7.5);
      path.cubicTo(14.5, 3.5, 19.5, 4.5, 20.5, 8);
      path.cubicTo(21.5, 11, 20, 14.5, 12, 20);
      p.drawPath(path);
      // Both icons share the heart; this one adds a ground line below its tip at y 20.
      if (icon == AppIcon::volunteerActivism) p.drawLine(QPointF(2, 21.5), QPointF(22, 21.5));
      break;
    case AppIcon::church:
      p.drawLine(QPointF(12, 1.5), QPointF(12, 7));
      p.drawLine(QPointF(9.5, 3.5), QPointF(14.5, 3.5));
      // The roof's apex at (12, 7) is the lower end of the cross, so the two have to move
      // together.
      path.moveTo(5, 21); path.lineTo(5, 12); path.lineTo(12, 7); path.lineTo(19, 12); path.lineTo(19, 21);
      path.closeSubpath();
      p.drawPath(path);
      p.drawRect(QRectF(10, 15, 4, 6));
      break;
    case AppIcon::circleOutline:
      p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
      break;
    case AppIcon::menuBook:
      path.moveTo(12, 6); path.cubicTo(9, 4, 5, 4, 2.5, 5); path.lineTo(2.5, 19.5);
      path.cubicTo(5, 18.5, 9, 18.5, 12, 20.5); path.cubicTo(15, 18.5, 19, 18.5, 21.5, 19.5);
      // After the right page is closed at the top of the fold, the path runs down to (12, 20.5) to
      // draw the spine.
      path.lineTo(21.5, 5); path.cubicTo(19, 4, 15, 4, 12, 6); path.lineTo(12, 20.5);
      p.drawPath(path);
      break;
    case AppIcon::people:
      p.drawEllipse(QPointF(9, 8), 3.2, 3.2);
      p.drawEllipse(QPointF(17, 9), 2.5, 2.5);
      path.moveTo(2.5, 20); path.cubicTo(3, 15, 15, 15, 15.5, 20);
      // The second moveTo begins a separate stroke; a lineTo would join the two pairs of
      // shoulders.
      path.moveTo(16, 14.5); path.cubicTo(19, 14.5, 21.5, 16, 21.5, 19);
      p.drawPath(path);
      break;
    case AppIcon::folder:
      path.moveTo(3, 6); path.lineTo(9.5, 6); path.lineTo(11.5, 8); path.lineTo(21, 8); path.lineTo(21, 19);
      path.lineTo(3, 19); path.closeSubpath();
      p.drawPath(path);
      break;
    case AppIcon::markEmailRead:
      p.drawRoundedRect(QRectF(3, 5, 18, 14), 2, 2);
      path.moveTo(3.5, 6); path.lineTo(12, 12.5); path.lineTo(20.5, 6);
      p.drawPath(path);
      break;
    case AppIcon::barChart:
      p.drawLine(QPointF(3, 21), QPointF(21, 21));
      // Each bar's top and height add up to 19 (12 + 7, 6 + 13, 9 + 10), so the bars stand level,
      // 2 units above the base line.
      p.drawRoundedRect(QRectF(5, 12, 3.5, 7), 1, 1);
      p.drawRoundedRect(QRectF(10.25, 6, 3.5, 13), 1, 1);
      p.drawRoundedRect(QRectF(15.5, 9, 3.5, 10), 1, 1);
      break;
    case AppIcon::wallet:
      p.drawRoundedRect(QRectF(3, 6, 18, 14), 2.5, 2.5);
      p.drawRoundedRect(QRectF(14, 10.5, 7, 5), 1.5, 1.5);
      p.drawLine(QPointF(5, 6), QPointF(16, 3));
      break;
    case AppIcon::dns:
      p.drawRoundedRect(QRectF(3, 4, 18, 7), 1.5, 1.5);
      p.drawRoundedRect(QRectF(3, 13, 18, 7), 1.5, 1.5);
      // A point drawn with the round pen serves as the lamp in the middle of each unit's height: 4
      // + 3.5 = 7.5 and 13 + 3.5 = 16.5.
      p.drawPoint(QPointF(7, 7.5));
      p.drawPoint(QPointF(7, 16.5));
      break;
    case AppIcon::accountBalance:
      path.moveTo(2.5, 9); path.lineTo(12, 3); path.lineTo(21.5, 9); path.closeSubpath();
      p.drawPath(path);
      for (double x : {5.5, 10.0, 14.0, 18.5}) p.drawLine(QPointF(x, 11), QPointF(x, 18));
      p.drawLine(QPointF(2.5, 21), QPointF(21.5, 21));
      break;
    case AppIcon::creditCard:
      p.drawRoundedRect(QRectF(2.5, 5, 19, 14), 2, 2);
      p.drawLine(QPointF(2.5, 9.5), QPointF(21.5, 9.5));
      p.drawLine(QPointF(6, 15), QPointF(10, 15));
      break;
    case AppIcon::security:
      path.moveTo(12, 2.5); path.lineTo(20, 5.5); path.lineTo(20, 11);
      // The right and left sides mirror each other about x = 12; a change to one needs its
      // counterpart, such as 16.5 against 7.5.
      path.cubicTo(20, 16, 16.5, 19.5, 12, 21.5); path.cubicTo(7.5, 19.5, 4, 16, 4, 11);
      path.lineTo(4, 5.5); path.closeSubpath();
      p.drawPath(path);
      break;
    case AppIcon::settings:
      p.drawEllipse(QPointF(12, 12), 3, 3);
      for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees place eight teeth around the centre. For i = 0 the tooth runs from
        // (18, 12) to (21, 12).
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(12 + 6 * std::cos(a), 12 + 6 * std::sin(a)), QPointF(12 + 9 * std::cos(a), 12 + 9 * std::sin(a)));
      }
      // The ring of radius 6.2 covers the inner ends of the teeth, which start at radius 6.
      p.drawEllipse(QPointF(12, 12), 6.2, 6.2);
      break;
    case AppIcon::supportAgent:
      // The control points at y 1 only pull the band upwards: halfway it is at (14 + 3 + 3 + 14) /
      // 8 = 4.25, so it stays inside the grid.
      path.moveTo(4, 14); path.cubicTo(4, 1, 20, 1, 20, 14);
      p.drawPath(path);
      p.drawRoundedRect(QRectF(3, 12, 4, 6), 1.5, 1.5);
      p.drawRoundedRect(QRectF(17, 12, 4, 6), 1.5, 1.5);
      p.drawLine(QPointF(19, 18), QPointF(14, 21));
      break;
    case AppIcon::logout:
      path.moveTo(10, 4); path.lineTo(4, 4); path.lineTo(4, 20); path.lineTo(10, 20);
      p.drawPath(path);
      // The shaft starts at x 9, inside the door frame whose open side ends at x 10, so the arrow
      // appears to leave through it.
      p.drawLine(QPointF(9, 12), QPointF(20, 12));
      p.drawLine(QPointF(16, 8), QPointF(20, 12));
      p.drawLine(QPointF(16, 16), QPointF(20, 12));
      break;
    case AppIcon::addCircle:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawLine(QPointF(12, 7.5), QPointF(12, 16.5));
      p.drawLine(QPointF(7.5, 12), QPointF(16.5, 12));
      break;
    case AppIcon::menu:
      for (double y : {6.5, 12.0, 17.5}) p.drawLine(QPointF(4, y), QPointF(20, y));
      break;
    case AppIcon::swapHoriz:
      p.drawLine(QPointF(4, 8), QPointF(19, 8));
      // Each arrow has a single barb, the upper one at its right end and the lower one at its
      // left.
      p.drawLine(QPointF(15, 4.5), QPointF(19, 8));
      p.drawLine(QPointF(5, 16), QPointF(20, 16));
      p.drawLine(QPointF(9, 19.5), QPointF(5, 16));
      break;
    case AppIcon::arrowDown:
      p.drawLine(QPointF(7, 10), QPointF(12, 15));
      p.drawLine(QPointF(17, 10), QPointF(12, 15));
      break;
    case AppIcon::assistant:
      path.moveTo(12, 3); path.cubicTo(12.8, 8.5, 15.5, 11.2, 21, 12);
      path.cubicTo(15.5, 12.8, 12.8, 15.5, 12, 21); path.cubicTo(11.2, 15.5, 8.5, 12.8, 3, 12);
      path.cubicTo(8.5, 11.2, 11.2, 8.5, 12, 3);
      // The star is the one filled icon. The brush stays set afterwards, which matters to nothing
      // because the painter is used for a single icon.
      p.setBrush(c);
      p.drawPath(path);
      break;
    case AppIcon::ihs: {
      p.drawEllipse(QPointF(12, 12), 10, 10);
      QFont f = appFont(8.5, 700);
      p.setFont(f);
      // Text takes the pen's colour and is enlarged by the painter's scale like the lines.
      // Centring it in the whole grid puts it in the middle of the circle.
      p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("IHS"));
      break;
    }
    case AppIcon::close:
      p.drawLine(QPointF(6, 6), QPointF(18, 18));
      p.drawLine(QPointF(18, 6), QPointF(6, 18));
      break;
  }
}

}  // namespace

// The size is in logical pixels. A size of 20 at a ratio of 1.5 gives a bitmap of 30 x 30 that
// still occupies 20 x 20 when drawn.
QPixmap iconPixmap(AppIcon icon, int size, const QColor &color, qreal dpr) {
  QPixmap pm(QSize(size, size) * dpr);
  // The ratio must be set before the painter opens, since the painter then works in logical pixels
  // and the scale below need not include it.
  pm.setDevicePixelRatio(dpr);
  // A new pixmap has undefined contents, so it has to be cleared before anything is drawn.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Maps the grid to the requested size: at 48 the factor is 2, so (12, 12) lands on (24, 24).
  p.scale(size / 24.0, size / 24.0);
  draw(p, icon, color);
  return pm;
}

}  // namespace sarvel
