/*
 * Draws the toolkit's symbols in a given colour, either straight onto a painter or into pixmaps
 * and icons. Each request first goes to the symbols the shared widgets already have; the rest are
 * drawn here as paths on a 24 by 24 grid that is scaled to the target rectangle. toolkitIcon()
 * builds on toolkitPixmap(), which builds on paintToolkitIcon(), so the three give the same
 * shapes.
 */
#include "core/widgets/toolkit_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <optional>

#include "core/presentation/widgets/ui_icon.h"

namespace sarvel {
namespace {

// Adds an open, two-stroke head as a new subpath, so a shaft already in the path is not joined to
// it.
void arrowHead(QPainterPath &p, QPointF tip, QPointF a, QPointF b) {
  p.moveTo(a);
  p.lineTo(tip);
  p.lineTo(b);
}

}  // namespace

// The symbols the shared widgets already draw.
static std::optional<UiIcon> sharedIcon(ToolkitIcon icon) {
  switch (icon) {
    case ToolkitIcon::info: return UiIcon(WidgetIcon::info);
    case ToolkitIcon::check: return UiIcon(WidgetIcon::check);
    case ToolkitIcon::errorCircle: return UiIcon(WidgetIcon::errorOutline);
    case ToolkitIcon::warning: return UiIcon(WidgetIcon::warning);
    case ToolkitIcon::download: return UiIcon(WidgetIcon::download);
    case ToolkitIcon::print: return UiIcon(AppIcon::print);
    case ToolkitIcon::trash: return UiIcon(WidgetIcon::deleteBin);
    case ToolkitIcon::sync: return UiIcon(WidgetIcon::sync);
    case ToolkitIcon::close: return UiIcon(AppIcon::close);
    // An empty result sends the caller on to its own paths. A symbol listed above never reaches
    // them.
    default: return std::nullopt;
  }
}

void paintToolkitIcon(QPainter &painter, ToolkitIcon icon, const QRectF &rect, const QColor &color) {
  if (const auto shared = sharedIcon(icon)) {
    // The pixmap is requested at the device's own pixel ratio so that it stays sharp on dense
    // screens; 1.0 stands in when the painter has no device.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The empty source rectangle means the whole pixmap. Its size is taken from the width alone,
    // so the target is expected to be square.
    painter.drawPixmap(rect, shared->pixmap(qRound(rect.width()), color, dpr), QRectF());
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(rect.topLeft());
  // Everything below is in grid units, the pen included: in a rectangle 48 wide the 2.0 stroke
  // comes out 4 wide, at 12 it is 1.
  painter.scale(rect.width() / 24.0, rect.height() / 24.0);
  QPen pen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  QPainterPath p;
  // Dots are filled without an outline, then the stroke pen and empty brush are put back, so
  // drawing that follows a dot still gives outlines.
  auto fillDot = [&](QPointF c, double r) {
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(c, r, r);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
  };
  switch (icon) {
    case ToolkitIcon::undo:
      p.moveTo(20, 18);
      p.cubicTo(20, 11, 15, 8, 10, 8);
      p.lineTo(4, 8);
      arrowHead(p, {4, 8}, {8, 4}, {8, 12});
      painter.drawPath(p);
      break;
    case ToolkitIcon::redo:
      // The undo arrow mirrored, each x becoming 24 - x; a change to one shape needs the same
      // change in the other.
      p.moveTo(4, 18);
      p.cubicTo(4, 11, 9, 8, 14, 8);
      p.lineTo(20, 8);
      arrowHead(p, {20, 8}, {16, 4}, {16, 12});
      painter.drawPath(p);
      break;
    case ToolkitIcon::checkCircle:
      painter.setBrush(color);
      painter.setPen(Qt::NoPen);
      painter.drawEllipse(QPointF(12, 12), 10, 10);
      // The tick is white whatever the colour asked for, as it lies on a disc filled with that
      // colour.
      painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.setBrush(Qt::NoBrush);
      p.moveTo(7.5, 12.5);
      p.lineTo(10.5, 15.5);
      p.lineTo(16.5, 9);
      painter.drawPath(p);
      break;
    case ToolkitIcon::copy:
      painter.drawRoundedRect(QRectF(8, 8, 12, 13), 2, 2);
      p.moveTo(5, 16);
      p.lineTo(5, 5);
      p.quadTo(5, 3, 7, 3);
      p.lineTo(15, 3);
      painter.drawPath(p);
      break;
    case ToolkitIcon::shield:
      p.moveTo(12, 2.5);
      p.lineTo(20, 5.5);
      p.lineTo(20, 11);
      p.cubicTo(20, 16, 16.5, 19.5, 12, 21.5);
      p.cubicTo(7.5, 19.5, 4, 16, 4, 11);
      p.lineTo(4, 5.5);
      p.closeSubpath();
      painter.drawPath(p);
      break;
    case ToolkitIcon::upload:
      painter.drawLine(QPointF(12, 15), QPointF(12, 4));
      arrowHead(p, {12, 4}, {7.5, 8.5}, {16.5, 8.5});
      p.moveTo(4, 17);
      p.lineTo(4, 20);
      p.lineTo(20, 20);
      p.lineTo(20, 17);
      painter.drawPath(p);
      break;
    case ToolkitIcon::edit:
      p.moveTo(4, 20);
      p.lineTo(4.8, 15.8);
      p.lineTo(15.5, 5);
      p.lineTo(19, 8.5);
      p.lineTo(8.2, 19.2);
      p.closeSubpath();
      painter.drawPath(p);
      painter.drawLine(QPointF(13, 7.5), QPointF(16.5, 11));
      break;
    case ToolkitIcon::eye:
      p.moveTo(2.5, 12);
      // The control points lie at y = 2 and y = 22, but a quadratic curve goes only halfway
      // towards them: the lids reach y = 7 and y = 17.
      p.quadTo(12, 2, 21.5, 12);
      p.quadTo(12, 22, 2.5, 12);
      painter.drawPath(p);
      painter.drawEllipse(QPointF(12, 12), 3, 3);
      break;
    case ToolkitIcon::moreVert:
      fillDot({12, 5.5}, 1.8);
      fillDot({12, 12}, 1.8);
      fillDot({12, 18.5}, 1.8);
      break;
    case ToolkitIcon::scanner:
      // Each moveTo starts a separate corner, so the four brackets stay unconnected within one
      // path.
      p.moveTo(3, 8);
      p.lineTo(3, 3);
      p.lineTo(8, 3);
      p.moveTo(16, 3);
      p.lineTo(21, 3);
      p.lineTo(21, 8);
      p.moveTo(21, 16);
      p.lineTo(21, 21);
      p.lineTo(16, 21);
      p.moveTo(8, 21);
      p.lineTo(3, 21);
      p.lineTo(3, 16);
      painter.drawPath(p);
      painter.drawLine(QPointF(6.5, 12), QPointF(17.5, 12));
      break;
    case ToolkitIcon::table:
      painter.drawRoundedRect(QRectF(3.5, 4.5, 17, 15), 1.5, 1.5);
      painter.drawLine(QPointF(3.5, 9.5), QPointF(20.5, 9.5));
      painter.drawLine(QPointF(3.5, 14.5), QPointF(20.5, 14.5));
      painter.drawLine(QPointF(9.5, 4.5), QPointF(9.5, 19.5));
      break;
    case ToolkitIcon::cloudUpload:
      p.moveTo(7, 18.5);
      p.cubicTo(2, 18.5, 2, 11.5, 6.5, 11);
      p.cubicTo(7, 5, 16, 4.5, 17, 10);
      p.cubicTo(22, 10, 22.5, 18.5, 17, 18.5);
      painter.drawPath(p);
      painter.drawLine(QPointF(12, 20), QPointF(12, 12));
      {
        // A second path, because p has already been stroked; adding the arrow to it would paint
        // the cloud twice and thicken its smoothed edges.
        QPainterPath a;
        arrowHead(a, {12, 12}, {9.5, 14.5}, {14.5, 14.5});
        painter.drawPath(a);
      }
      break;
    case ToolkitIcon::question:
      painter.drawEllipse(QPointF(12, 12), 9, 9);
      p.moveTo(9.3, 9.5);
      p.cubicTo(9.3, 6.2, 14.7, 6.2, 14.7, 9.5);
      p.cubicTo(14.7, 11.5, 12, 11.5, 12, 14);
      painter.drawPath(p);
      fillDot({12, 17}, 1.1);
      break;
    case ToolkitIcon::document:
      p.moveTo(14, 3);
      p.lineTo(6, 3);
      p.lineTo(6, 21);
      p.lineTo(18, 21);
      p.lineTo(18, 7);
      // Closing the outline draws the slanted edge from (18, 7) back to (14, 3); the subpath after
      // it adds the folded corner.
      p.closeSubpath();
      p.moveTo(14, 3);
      p.lineTo(14, 7);
      p.lineTo(18, 7);
      painter.drawPath(p);
      painter.drawLine(QPointF(9, 12), QPointF(15, 12));
      painter.drawLine(QPointF(9, 16), QPointF(15, 16));
      break;
    case ToolkitIcon::expandMore:
      arrowHead(p, {12, 15}, {6, 9}, {18, 9});
      painter.drawPath(p);
      break;
    case ToolkitIcon::expandLess:
      arrowHead(p, {12, 9}, {6, 15}, {18, 15});
      painter.drawPath(p);
      break;
    // A symbol with no drawing leaves the target untouched, and the painter's state is still
    // restored below.
    default:
      break;
  }
  painter.restore();
}

QPixmap toolkitPixmap(ToolkitIcon icon, int size, const QColor &color, qreal dpr) {
  // The size is in logical units: 20 at a ratio of 2 allocates 40 by 40 pixels. With the ratio set
  // before painting starts, the drawing below can go on using 0 to 20.
  QPixmap pm(QSize(size, size) * dpr);
  pm.setDevicePixelRatio(dpr);
  // A new pixmap's contents are undefined, so it is cleared before the symbol is drawn.
  pm.fill(Qt::transparent);
  QPainter painter(&pm);
  paintToolkitIcon(painter, icon, QRectF(0, 0, size, size), color);
  return pm;
}

QIcon toolkitIcon(ToolkitIcon icon, int size, const QColor &color) {
  QIcon result;
  // Both densities are stored so that QIcon can pick the one that suits the screen instead of
  // enlarging the small one.
  result.addPixmap(toolkitPixmap(icon, size, color, 1.0));
  result.addPixmap(toolkitPixmap(icon, size, color, 2.0));
  return result;
}

}  // namespace sarvel
