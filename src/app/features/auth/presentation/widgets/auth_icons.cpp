/*
 * Turns an AuthIcon value into a pixmap or a QIcon in a given colour. authIconPixmap hands six of
 * the values to the app-wide iconPixmap; the others are stroked by draw() on a transparent pixmap,
 * through a painter scaled so that coordinates stay in a 24-unit box at any size. The two switches
 * must agree: a value that draw() skips has to return early from authIconPixmap, or its pixmap
 * stays blank. Nothing is cached here, so each call paints or fetches the icon again.
 */
#include "features/auth/presentation/widgets/auth_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "core/ui/app_icons.h"

namespace sarvel {
namespace {

// Sets no pen or brush of its own and relies on those that draw() has set, so call it only after
// them.
void drawLock(QPainter &p) {
  p.drawRoundedRect(QRectF(5, 10.5, 14, 10.5), 2, 2);
  QPainterPath arc;
  arc.moveTo(8, 10.5);
  arc.lineTo(8, 7.5);
  // Qt counts angles counter-clockwise from three o'clock, so 180 with a sweep of -180 runs from
  // (8, 7) over the top to (16, 7). arcTo joins the current point (8, 7.5) to the arc's start with
  // a short line, which keeps the path in one piece.
  arc.arcTo(QRectF(8, 3, 8, 8), 180, -180);
  arc.lineTo(16, 10.5);
  p.drawPath(arc);
}

void drawEye(QPainter &p) {
  QPainterPath eye;
  eye.moveTo(2.5, 12);
  // A quadratic curve reaches only halfway to its control point: with ends at y = 12 and the
  // control at y = 3 the lid peaks at y = 7.5, and the lower one at 16.5. The circle of radius 3
  // (y from 9 to 15) therefore fits inside.
  eye.quadTo(12, 3, 21.5, 12);
  eye.quadTo(12, 21, 2.5, 12);
  p.drawPath(eye);
  p.drawEllipse(QPointF(12, 12), 3, 3);
}

// Every icon is drawn in a 24 x 24 box.
void draw(QPainter &p, AuthIcon icon, const QColor &c) {
  // The width is in box units and grows with the painter's scale: at size 48 the stroke is 3.6
  // wide. The round cap also makes each drawPoint below a round dot.
  p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  // Starts empty and serves whichever case needs it, as only one case runs per call.
  QPainterPath path;
  switch (icon) {
    case AuthIcon::shield:
    case AuthIcon::logout:
    case AuthIcon::close:
    case AuthIcon::add:
    case AuthIcon::church:
    case AuthIcon::institution:
      break;  // from the frame's set
    case AuthIcon::fingerprint:
      for (int i = 0; i < 4; ++i) {
        const double r = 2.5 + i * 2.4;
        // drawArc takes sixteenths of a degree, hence the factor 16; a negative span runs
        // clockwise. The ridges go from r = 2.5, starting at 200 degrees and spanning -220, to r =
        // 9.7, starting at 176 and spanning -160, all open at the bottom.
        p.drawArc(QRectF(12 - r, 12 - r, 2 * r, 2 * r), (200 - i * 8) * 16, (-220 + i * 20) * 16);
      }
      p.drawLine(QPointF(12, 11), QPointF(12, 19));
      break;
    case AuthIcon::key:
      p.drawEllipse(QPointF(7.5, 12), 4, 4);
      p.drawLine(QPointF(11.5, 12), QPointF(21, 12));
      p.drawLine(QPointF(18, 12), QPointF(18, 16));
      p.drawLine(QPointF(21, 12), QPointF(21, 15));
      break;
    case AuthIcon::history:
      // Runs clockwise from 150 to 210 degrees, leaving a 60 degree gap on the left where the
      // arrowhead's corner (4.8, 10.2) sits.
      p.drawArc(QRectF(3.5, 3.5, 17, 17), 150 * 16, -300 * 16);
      p.drawLine(QPointF(3, 6), QPointF(4.8, 10.2));
      p.drawLine(QPointF(4.8, 10.2), QPointF(8.8, 8.8));
      p.drawLine(QPointF(12, 8), QPointF(12, 12));
      p.drawLine(QPointF(12, 12), QPointF(15, 14));
      break;
    case AuthIcon::list:
      for (int i = 0; i < 3; ++i) {
        p.drawPoint(QPointF(5, 7 + i * 5));
        p.drawLine(QPointF(9, 7 + i * 5), QPointF(20, 7 + i * 5));
      }
      break;
    case AuthIcon::timer:
      p.drawEllipse(QPointF(12, 13.5), 7.5, 7.5);
      p.drawLine(QPointF(9.5, 3), QPointF(14.5, 3));
      p.drawLine(QPointF(12, 13.5), QPointF(12, 9));
      break;
    case AuthIcon::usb:
      p.drawRoundedRect(QRectF(8, 9, 8, 12), 1.5, 1.5);
      p.drawRect(QRectF(9.5, 3, 5, 6));
      p.drawPoint(QPointF(11, 6));
      p.drawPoint(QPointF(13, 6));
      break;
    case AuthIcon::remove:
      p.drawLine(QPointF(4, 6.5), QPointF(20, 6.5));
      p.drawLine(QPointF(9.5, 6.5), QPointF(10, 3.5));
      p.drawLine(QPointF(10, 3.5), QPointF(14, 3.5));
      p.drawLine(QPointF(14, 3.5), QPointF(14.5, 6.5));
      path.moveTo(6, 6.5); path.lineTo(7.2, 20.5); path.lineTo(16.8, 20.5); path.lineTo(18, 6.5);
      p.drawPath(path);
      break;
    case AuthIcon::refresh:
      // The arc starts at 60 degrees on a radius of 8, which is about (16, 5.1), the point where
      // both arrowhead strokes begin. Move one and the other has to follow.
      p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
      p.drawLine(QPointF(16, 5.1), QPointF(17.5, 1.8));
      p.drawLine(QPointF(16, 5.1), QPointF(19.5, 6.4));
      break;
    case AuthIcon::chevron:
      p.drawLine(QPointF(9, 6), QPointF(15, 12));
      p.drawLine(QPointF(15, 12), QPointF(9, 18));
      break;
    case AuthIcon::check:
      p.drawLine(QPointF(5, 12.5), QPointF(10, 17.5));
      p.drawLine(QPointF(10, 17.5), QPointF(19.5, 7));
      break;
    case AuthIcon::checkCircle:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawLine(QPointF(7.5, 12.5), QPointF(10.8, 15.5));
      p.drawLine(QPointF(10.8, 15.5), QPointF(16.5, 9));
      break;
    case AuthIcon::copy:
      p.drawRoundedRect(QRectF(8, 8, 12, 13), 2, 2);
      // The rear sheet is left open and stops short of the front one, since without a fill the
      // front sheet would not hide its lines.
      path.moveTo(5, 16); path.lineTo(4, 16); path.lineTo(4, 3); path.lineTo(15, 3); path.lineTo(15, 5);
      p.drawPath(path);
      break;
    case AuthIcon::visibility:
      drawEye(p);
      break;
    case AuthIcon::visibilityOff:
      drawEye(p);
      p.drawLine(QPointF(4, 4), QPointF(20, 20));
      break;
    case AuthIcon::lock:
      drawLock(p);
      break;
    case AuthIcon::lockReset:
      drawLock(p);
      p.drawPoint(QPointF(12, 15.5));
      break;
    case AuthIcon::email:
      p.drawRoundedRect(QRectF(3, 5.5, 18, 13), 2, 2);
      path.moveTo(3.5, 6.5); path.lineTo(12, 13); path.lineTo(20.5, 6.5);
      p.drawPath(path);
      break;
    case AuthIcon::send:
      path.moveTo(3, 4); path.lineTo(21, 12); path.lineTo(3, 20); path.lineTo(6, 12); path.closeSubpath();
      p.drawPath(path);
      p.drawLine(QPointF(6, 12), QPointF(13, 12));
      break;
    case AuthIcon::account:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawEllipse(QPointF(12, 9.5), 3, 3);
      p.drawArc(QRectF(6.5, 14, 11, 9), 30 * 16, 120 * 16);
      break;
    case AuthIcon::error:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawLine(QPointF(12, 7), QPointF(12, 13));
      p.drawPoint(QPointF(12, 16.5));
      break;
    case AuthIcon::info:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawLine(QPointF(12, 11), QPointF(12, 17));
      p.drawPoint(QPointF(12, 7.5));
      break;
    case AuthIcon::warning:
      path.moveTo(12, 3); path.lineTo(21.5, 20); path.lineTo(2.5, 20); path.closeSubpath();
      p.drawPath(path);
      p.drawLine(QPointF(12, 9), QPointF(12, 14));
      p.drawPoint(QPointF(12, 17));
      break;
    case AuthIcon::sparkle:
      // All four curves use the centre (10, 11) as control point, which pulls the sides inwards
      // and gives a four-pointed star.
      path.moveTo(10, 3); path.quadTo(10, 11, 17, 11); path.quadTo(10, 11, 10, 19);
      path.quadTo(10, 11, 3, 11); path.quadTo(10, 11, 10, 3);
      p.drawPath(path);
      p.drawLine(QPointF(18, 3), QPointF(18, 7));
      p.drawLine(QPointF(16, 5), QPointF(20, 5));
      break;
    case AuthIcon::label:
      path.moveTo(3, 7); path.lineTo(15, 7); path.lineTo(21, 12); path.lineTo(15, 17); path.lineTo(3, 17);
      path.closeSubpath();
      p.drawPath(path);
      break;
    case AuthIcon::save:
      path.moveTo(4, 4); path.lineTo(17, 4); path.lineTo(20, 7); path.lineTo(20, 20); path.lineTo(4, 20);
      path.closeSubpath();
      p.drawPath(path);
      p.drawRect(QRectF(8, 4, 7, 5));
      p.drawEllipse(QPointF(12, 14.5), 2.5, 2.5);
      break;
    case AuthIcon::cancel:
      p.drawEllipse(QPointF(12, 12), 9, 9);
      p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
      p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
      break;
    case AuthIcon::search:
      p.drawEllipse(QPointF(10, 10), 6, 6);
      p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
      break;
  }
}

}  // namespace

QPixmap authIconPixmap(AuthIcon icon, int size, const QColor &color, qreal dpr) {
  switch (icon) {
    case AuthIcon::shield: return iconPixmap(AppIcon::security, size, color, dpr);
    case AuthIcon::logout: return iconPixmap(AppIcon::logout, size, color, dpr);
    case AuthIcon::close: return iconPixmap(AppIcon::close, size, color, dpr);
    case AuthIcon::add: return iconPixmap(AppIcon::addCircle, size, color, dpr);
    case AuthIcon::church: return iconPixmap(AppIcon::church, size, color, dpr);
    case AuthIcon::institution: return iconPixmap(AppIcon::accountBalance, size, color, dpr);
    default: break;
  }
  // Sized in device pixels: size 24 at a ratio of 2 gives 48 x 48. With the ratio set before the
  // painter opens, painting still uses logical units.
  QPixmap pm(QSize(size, size) * dpr);
  pm.setDevicePixelRatio(dpr);
  // A new pixmap's content is undefined, so it has to be cleared before the strokes go on.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 24.0, size / 24.0);
  draw(p, icon, color);
  return pm;
}

QIcon authIcon(AuthIcon icon, const QColor &color, int size) {
  // Drawn at a fixed ratio of 2, as no widget is at hand to ask: the default 24 yields 48 pixels,
  // enough for screens up to that ratio without enlarging.
  return QIcon(authIconPixmap(icon, size, color, 2.0));
}

}  // namespace sarvel
