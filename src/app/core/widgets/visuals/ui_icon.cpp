/*
 * Renders small line icons from coordinates in a 24 x 24 box, tinted at the moment of drawing.
 * Everything goes through UiIcon::pixmap: an AppIcon is handed to iconPixmap, a WidgetIcon is
 * scaled from the box and stroked here, and an empty icon gives a transparent picture. Painting
 * into a rectangle and building a QIcon both reuse that method. Since the painter is scaled,
 * coordinates and pen widths are all in box units and shrink or grow with the icon.
 */
#include "core/widgets/visuals/ui_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace sarvel {
namespace {

// Starts its own subpath at a, so it can be added to a path that already has a line without
// joining to it. The current point ends at b; call moveTo before drawing on.
void arrowHead(QPainterPath &path, QPointF tip, QPointF a, QPointF b) {
  path.moveTo(a);
  path.lineTo(tip);
  path.lineTo(b);
}

void drawLock(QPainter &p) {
  p.drawRoundedRect(QRectF(5, 10.5, 14, 10.5), 2, 2);
  QPainterPath arc;
  arc.moveTo(8, 10.5);
  arc.lineTo(8, 7.5);
  // QPainterPath angles are whole degrees, counter-clockwise from three o'clock. Sweeping -180
  // from 180 goes clockwise from the left side over the top to the right, which forms the shackle.
  arc.arcTo(QRectF(8, 3, 8, 8), 180, -180);
  arc.lineTo(16, 10.5);
  p.drawPath(arc);
}

void drawEye(QPainter &p) {
  QPainterPath eye;
  eye.moveTo(2.5, 12);
  // A quadratic curve reaches only halfway to its control point: with ends at y 12 and control at
  // y 2 the upper lid peaks at y 7, the lower one at 17. The pupil of radius 3 fits between them.
  eye.quadTo(12, 2, 21.5, 12);
  eye.quadTo(12, 22, 2.5, 12);
  p.drawPath(eye);
  p.drawEllipse(QPointF(12, 12), 3, 3);
}

// Drawn in a 24 x 24 box, in the frame icons' stroke style.
void draw(QPainter &p, WidgetIcon icon, const QColor &c) {
  // At size 12 the scale is 0.5, so this 1.8 stroke comes out 0.9 wide. The round cap also matters
  // for drawPoint below, which gives a dot as wide as the pen.
  const QPen pen(c, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  // drawPath fills even an open path with the current brush, so outlines need the brush switched
  // off.
  p.setBrush(Qt::NoBrush);
  QPainterPath path;
  // Puts the stroke pen and empty brush back after each dot, so shapes drawn afterwards remain
  // outlines.
  auto fillDot = [&](QPointF centre, double r) {
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, r, r);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
  };
  // There is no default label, so a compiler that checks enum switches can point out a new icon
  // without a case. At run time such an icon would come out blank.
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
      // A heavier stroke than the other icons, as the tick stands alone with no circle around it.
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
    // Same circle as errorOutline with the mark turned over: here the dot sits above the stem,
    // there below it.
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
      // The bin is left open at the top because the lid line at y 6.5 already closes it.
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
      // QPainter::drawArc counts in sixteenths of a degree, hence the * 16. The arcs cover 30 to
      // 180 and 210 to 360 degrees, leaving two gaps of 30. Each arrowhead sits where an arc
      // starts: at 30 degrees on a radius of 7.5 around (12, 12), that is about (18.5, 8.2).
      p.drawArc(QRectF(4.5, 4.5, 15, 15), 30 * 16, 150 * 16);
      p.drawArc(QRectF(4.5, 4.5, 15, 15), 210 * 16, 150 * 16);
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
    case WidgetIcon::undo:
      path.moveTo(20, 18);
      path.cubicTo(20, 11, 15, 8, 10, 8);
      path.lineTo(4, 8);
      arrowHead(path, {4, 8}, {8, 4}, {8, 12});
      p.drawPath(path);
      break;
    // The mirror image of undo, each x replaced by 24 - x (20 becomes 4, 15 becomes 9). Change the
    // two together.
    case WidgetIcon::redo:
      path.moveTo(4, 18);
      path.cubicTo(4, 11, 9, 8, 14, 8);
      path.lineTo(20, 8);
      arrowHead(path, {20, 8}, {16, 4}, {16, 12});
      p.drawPath(path);
      break;
    case WidgetIcon::checkCircle:
      p.setBrush(c);
      p.setPen(Qt::NoPen);
      // Radius 10 without a stroke looks as large as the outlined circles, whose radius 9 plus
      // half the pen reaches 9.9.
      p.drawEllipse(QPointF(12, 12), 10, 10);
      // The tick is white whatever the tint, so it shows only on a tint that contrasts with white.
      p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      path.moveTo(7.5, 12.5);
      path.lineTo(10.5, 15.5);
      path.lineTo(16.5, 9);
      p.drawPath(path);
      break;
    case WidgetIcon::copy:
      p.drawRoundedRect(QRectF(8, 8, 12, 13), 2, 2);
      // Only the left and top edges of the rear sheet are drawn. Nothing is filled, so a full
      // outline would show through the front sheet.
      path.moveTo(5, 16);
      path.lineTo(5, 5);
      path.quadTo(5, 3, 7, 3);
      path.lineTo(15, 3);
      p.drawPath(path);
      break;
    case WidgetIcon::shield:
      path.moveTo(12, 2.5);
      path.lineTo(20, 5.5);
      path.lineTo(20, 11);
      // The two curves mirror each other about x 12 and meet in the point at the bottom.
      path.cubicTo(20, 16, 16.5, 19.5, 12, 21.5);
      path.cubicTo(7.5, 19.5, 4, 16, 4, 11);
      path.lineTo(4, 5.5);
      path.closeSubpath();
      p.drawPath(path);
      break;
    case WidgetIcon::upload:
      p.drawLine(QPointF(12, 15), QPointF(12, 4));
      arrowHead(path, {12, 4}, {7.5, 8.5}, {16.5, 8.5});
      // Leaves the arrowhead and begins the tray; without this move a line would run from the
      // arrow down to it.
      path.moveTo(4, 17);
      path.lineTo(4, 20);
      path.lineTo(20, 20);
      path.lineTo(20, 17);
      p.drawPath(path);
      break;
    case WidgetIcon::edit:
      path.moveTo(4, 20);
      path.lineTo(4.8, 15.8);
      path.lineTo(15.5, 5);
      path.lineTo(19, 8.5);
      path.lineTo(8.2, 19.2);
      path.closeSubpath();
      p.drawPath(path);
      // Both ends lie on the long sides of the pencil, so moving the outline means moving this
      // line as well.
      p.drawLine(QPointF(13, 7.5), QPointF(16.5, 11));
      break;
    case WidgetIcon::eye:
      drawEye(p);
      break;
    case WidgetIcon::eyeOff:
      drawEye(p);
      p.drawLine(QPointF(4, 4), QPointF(20, 20));
      break;
    case WidgetIcon::moreVert:
      fillDot({12, 5.5}, 1.8);
      fillDot({12, 12}, 1.8);
      fillDot({12, 18.5}, 1.8);
      break;
    case WidgetIcon::scanner:
      // Four separate corner brackets; each moveTo keeps a bracket from being joined to the one
      // before it.
      path.moveTo(3, 8);
      path.lineTo(3, 3);
      path.lineTo(8, 3);
      path.moveTo(16, 3);
      path.lineTo(21, 3);
      path.lineTo(21, 8);
      path.moveTo(21, 16);
      path.lineTo(21, 21);
      path.lineTo(16, 21);
      path.moveTo(8, 21);
      path.lineTo(3, 21);
      path.lineTo(3, 16);
      p.drawPath(path);
      p.drawLine(QPointF(6.5, 12), QPointF(17.5, 12));
      break;
    case WidgetIcon::table:
      p.drawRoundedRect(QRectF(3.5, 4.5, 17, 15), 1.5, 1.5);
      p.drawLine(QPointF(3.5, 9.5), QPointF(20.5, 9.5));
      p.drawLine(QPointF(3.5, 14.5), QPointF(20.5, 14.5));
      p.drawLine(QPointF(9.5, 4.5), QPointF(9.5, 19.5));
      break;
    case WidgetIcon::cloudUpload:
      // The outline stays open between x 7 and 17 at the bottom, which lets the arrow's shaft pass
      // through.
      path.moveTo(7, 18.5);
      path.cubicTo(2, 18.5, 2, 11.5, 6.5, 11);
      path.cubicTo(7, 5, 16, 4.5, 17, 10);
      path.cubicTo(22, 10, 22.5, 18.5, 17, 18.5);
      p.drawPath(path);
      p.drawLine(QPointF(12, 20), QPointF(12, 12));
      {
        // A fresh path, because the cloud has already been stroked. Adding to the old one would
        // draw the cloud twice and thicken its antialiased edges.
        QPainterPath a;
        arrowHead(a, {12, 12}, {9.5, 14.5}, {14.5, 14.5});
        p.drawPath(a);
      }
      break;
    case WidgetIcon::question:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      path.moveTo(9.3, 9.5);
      path.cubicTo(9.3, 6.2, 14.7, 6.2, 14.7, 9.5);
      path.cubicTo(14.7, 11.5, 12, 11.5, 12, 14);
      p.drawPath(path);
      fillDot({12, 17}, 1.1);
      break;
    case WidgetIcon::document:
      path.moveTo(14, 3);
      path.lineTo(6, 3);
      path.lineTo(6, 21);
      path.lineTo(18, 21);
      path.lineTo(18, 7);
      // Closing runs from (18, 7) back to (14, 3), which makes the cut corner; the next subpath
      // adds the fold inside it.
      path.closeSubpath();
      path.moveTo(14, 3);
      path.lineTo(14, 7);
      path.lineTo(18, 7);
      p.drawPath(path);
      p.drawLine(QPointF(9, 12), QPointF(15, 12));
      p.drawLine(QPointF(9, 16), QPointF(15, 16));
      break;
    case WidgetIcon::expandLess:
      arrowHead(path, {12, 9}, {6, 15}, {18, 15});
      p.drawPath(path);
      break;
    case WidgetIcon::fingerprint:
      for (int i = 0; i < 4; ++i) {
        // Ridges at radii 2.5, 4.9, 7.3 and 9.7. The first runs clockwise from 200 to -20 degrees,
        // the last from 176 to 16, so outer ridges are shorter in angle yet each stays symmetric
        // about the vertical.
        const double r = 2.5 + i * 2.4;
        p.drawArc(QRectF(12 - r, 12 - r, 2 * r, 2 * r), (200 - i * 8) * 16, (-220 + i * 20) * 16);
      }
      p.drawLine(QPointF(12, 11), QPointF(12, 19));
      break;
    case WidgetIcon::key:
      p.drawEllipse(QPointF(7.5, 12), 4, 4);
      p.drawLine(QPointF(11.5, 12), QPointF(21, 12));
      p.drawLine(QPointF(18, 12), QPointF(18, 16));
      p.drawLine(QPointF(21, 12), QPointF(21, 15));
      break;
    case WidgetIcon::history:
      // Clockwise from 150 degrees through 300, leaving a gap of 60 on the left for the arrowhead.
      p.drawArc(QRectF(3.5, 3.5, 17, 17), 150 * 16, -300 * 16);
      p.drawLine(QPointF(3, 6), QPointF(4.8, 10.2));
      p.drawLine(QPointF(4.8, 10.2), QPointF(8.8, 8.8));
      p.drawLine(QPointF(12, 8), QPointF(12, 12));
      p.drawLine(QPointF(12, 12), QPointF(15, 14));
      break;
    case WidgetIcon::list:
      for (int i = 0; i < 3; ++i) {
        p.drawPoint(QPointF(5, 7 + i * 5));
        p.drawLine(QPointF(9, 7 + i * 5), QPointF(20, 7 + i * 5));
      }
      break;
    case WidgetIcon::timer:
      // The centre is lowered to 13.5 so that the dial's top, at y 6, leaves room for the button
      // at y 3.
      p.drawEllipse(QPointF(12, 13.5), 7.5, 7.5);
      p.drawLine(QPointF(9.5, 3), QPointF(14.5, 3));
      p.drawLine(QPointF(12, 13.5), QPointF(12, 9));
      break;
    case WidgetIcon::usb:
      p.drawRoundedRect(QRectF(8, 9, 8, 12), 1.5, 1.5);
      p.drawRect(QRectF(9.5, 3, 5, 6));
      p.drawPoint(QPointF(11, 6));
      p.drawPoint(QPointF(13, 6));
      break;
    case WidgetIcon::refresh:
      // Covers 60 to 340 degrees. The arrowhead sits at the 60 degree end, which on a radius of 8
      // is about (16, 5.1).
      p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
      p.drawLine(QPointF(16, 5.1), QPointF(17.5, 1.8));
      p.drawLine(QPointF(16, 5.1), QPointF(19.5, 6.4));
      break;
    case WidgetIcon::chevronRight:
      p.drawLine(QPointF(9, 6), QPointF(15, 12));
      p.drawLine(QPointF(15, 12), QPointF(9, 18));
      break;
    case WidgetIcon::checkCircleOutline:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawLine(QPointF(7.5, 12.5), QPointF(10.8, 15.5));
      p.drawLine(QPointF(10.8, 15.5), QPointF(16.5, 9));
      break;
    case WidgetIcon::lock:
      drawLock(p);
      break;
    // Differs from lock only by the dot in the body.
    case WidgetIcon::lockReset:
      drawLock(p);
      p.drawPoint(QPointF(12, 15.5));
      break;
    case WidgetIcon::email:
      p.drawRoundedRect(QRectF(3, 5.5, 18, 13), 2, 2);
      path.moveTo(3.5, 6.5);
      path.lineTo(12, 13);
      path.lineTo(20.5, 6.5);
      p.drawPath(path);
      break;
    case WidgetIcon::send:
      path.moveTo(3, 4);
      path.lineTo(21, 12);
      path.lineTo(3, 20);
      path.lineTo(6, 12);
      path.closeSubpath();
      p.drawPath(path);
      p.drawLine(QPointF(6, 12), QPointF(13, 12));
      break;
    case WidgetIcon::account:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawEllipse(QPointF(12, 9.5), 3, 3);
      // The upper part of an ellipse, from 30 to 150 degrees, gives shoulders that end inside the
      // outer circle.
      p.drawArc(QRectF(6.5, 14, 11, 9), 30 * 16, 120 * 16);
      break;
    case WidgetIcon::sparkle:
      path.moveTo(10, 3);
      // All four curves share the control point (10, 11), the star's centre, which pulls the sides
      // inward and leaves sharp tips.
      path.quadTo(10, 11, 17, 11);
      path.quadTo(10, 11, 10, 19);
      path.quadTo(10, 11, 3, 11);
      path.quadTo(10, 11, 10, 3);
      p.drawPath(path);
      p.drawLine(QPointF(18, 3), QPointF(18, 7));
      p.drawLine(QPointF(16, 5), QPointF(20, 5));
      break;
    case WidgetIcon::label:
      path.moveTo(3, 7);
      path.lineTo(15, 7);
      path.lineTo(21, 12);
      path.lineTo(15, 17);
      path.lineTo(3, 17);
      path.closeSubpath();
      p.drawPath(path);
      break;
    case WidgetIcon::save:
      path.moveTo(4, 4);
      path.lineTo(17, 4);
      path.lineTo(20, 7);
      path.lineTo(20, 20);
      path.lineTo(4, 20);
      path.closeSubpath();
      p.drawPath(path);
      p.drawRect(QRectF(8, 4, 7, 5));
      p.drawEllipse(QPointF(12, 14.5), 2.5, 2.5);
      break;
    case WidgetIcon::cancel:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
      p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
      break;
    case WidgetIcon::palette:
      // A painter's palette: a round board with a thumb notch and four dabs of paint.
      path.moveTo(12, 3);
      path.cubicTo(6.5, 3, 3, 7, 3, 12);
      path.cubicTo(3, 17, 7, 21, 12, 21);
      path.cubicTo(13.4, 21, 14, 20.1, 14, 19.2);
      path.cubicTo(14, 18, 13, 17.6, 13, 16.6);
      path.cubicTo(13, 15.6, 13.8, 15, 15, 15);
      path.lineTo(17, 15);
      path.cubicTo(19.5, 15, 21, 13.4, 21, 11);
      path.cubicTo(21, 6.6, 17, 3, 12, 3);
      path.closeSubpath();
      p.drawPath(path);
      // The dabs take the same tint as the outline, since an icon has a single colour.
      fillDot({7.5, 11.5}, 1.4);
      fillDot({9.8, 7.6}, 1.4);
      fillDot({14.2, 7.6}, 1.4);
      fillDot({16.8, 11}, 1.4);
      break;
    case WidgetIcon::person:
      p.drawEllipse(QPointF(12, 7.5), 3.5, 3.5);
      path.moveTo(5, 21);
      path.cubicTo(5, 15.5, 8, 13.5, 12, 13.5);
      path.cubicTo(16, 13.5, 19, 15.5, 19, 21);
      p.drawPath(path);
      break;
    case WidgetIcon::man:
      // Square shoulders and legs apart.
      p.drawEllipse(QPointF(12, 4.8), 2.6, 2.6);
      // Arms and shoulders form one stroke; the legs are subpaths of their own that start on the
      // shoulder line and so also draw the sides of the body.
      path.moveTo(7.5, 14.5);
      path.lineTo(7.5, 10);
      path.lineTo(16.5, 10);
      path.lineTo(16.5, 14.5);
      path.moveTo(10, 10);
      path.lineTo(10, 21.5);
      path.moveTo(14, 10);
      path.lineTo(14, 21.5);
      p.drawPath(path);
      break;
    case WidgetIcon::woman:
      // A dress widening to the hem.
      p.drawEllipse(QPointF(12, 4.8), 2.6, 2.6);
      path.moveTo(10, 10);
      path.lineTo(14, 10);
      path.lineTo(17.5, 17.5);
      path.lineTo(6.5, 17.5);
      path.closeSubpath();
      path.moveTo(10.3, 17.5);
      path.lineTo(10.3, 21.5);
      path.moveTo(13.7, 17.5);
      path.lineTo(13.7, 21.5);
      p.drawPath(path);
      break;
    case WidgetIcon::child:
      // Small, with a large head and arms raised.
      p.drawEllipse(QPointF(12, 9), 3.2, 3.2);
      path.moveTo(12, 12.2);
      path.lineTo(12, 17.5);
      path.moveTo(8, 12);
      path.lineTo(12, 14.5);
      path.lineTo(16, 12);
      // The legs bend at (12, 17.5), where the body line ends, so the two must move together.
      path.moveTo(9.5, 21.5);
      path.lineTo(12, 17.5);
      path.lineTo(14.5, 21.5);
      p.drawPath(path);
      break;
    case WidgetIcon::elder:
      // Bent forward, leaning on a stick.
      p.drawEllipse(QPointF(10.5, 4.8), 2.5, 2.5);
      path.moveTo(10, 8);
      path.quadTo(8, 12, 9, 15);
      path.lineTo(7.5, 21.5);
      path.moveTo(9, 15);
      path.lineTo(11.5, 21.5);
      path.moveTo(9.3, 10.5);
      path.lineTo(15, 13);
      // The stick starts slightly above the hand at (15, 13), so that it appears to be held.
      path.moveTo(15, 12.5);
      path.lineTo(16, 21.5);
      p.drawPath(path);
      break;
  }
}

}  // namespace

QPixmap UiIcon::pixmap(int size, const QColor &color, qreal dpr) const {
  if (const auto *app = std::get_if<AppIcon>(&icon_)) return iconPixmap(*app, size, color, dpr);
  // The fraction is dropped: size 15 at a ratio of 1.5 gives 22 pixels, not 22.5.
  QPixmap pm(int(size * dpr), int(size * dpr));
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  if (const auto *w = std::get_if<WidgetIcon>(&icon_)) {
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The device pixel ratio is left out here because the pixmap already applies it. Size 12 at
    // ratio 2 has 24 pixels but a scale of 0.5; multiplying the ratio in again would push the
    // drawing past the edges.
    p.scale(size / 24.0, size / 24.0);
    draw(p, *w, color);
  }
  return pm;
}

void UiIcon::paint(QPainter &painter, const QRectF &rect, const QColor &color) const {
  if (isNull()) return;
  const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  // Only the width picks the rendered size, so a rectangle that is not square stretches the icon.
  // The empty source rectangle stands for the whole pixmap.
  painter.drawPixmap(rect, pixmap(qRound(rect.width()), color, dpr), QRectF());
}

// An empty UiIcon gives a QIcon holding transparent pictures, not a null QIcon; callers who care
// should ask isNull first.
QIcon UiIcon::icon(int size, const QColor &color) const {
  QIcon result;
  result.addPixmap(pixmap(size, color, 1.0));
  result.addPixmap(pixmap(size, color, 2.0));
  return result;
}

}  // namespace sarvel
