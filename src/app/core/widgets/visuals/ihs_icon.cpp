/*
 * Shows a monogram made of strokes, so it needs no font. On each paint the widget settles its
 * colour, redraws a cached pixmap if that colour or the pixel ratio has changed, and copies the
 * cache to the screen. The drawing itself is a static routine that works from proportions and can
 * be used on another painter.
 */
#include "core/widgets/visuals/ihs_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

IhsIcon::IhsIcon(double size, std::optional<QColor> color, QWidget *parent)
    : QWidget(parent), size_(size), color_(color) {
  setObjectName(QStringLiteral("ihsIcon"));
  // Rounded up so a fractional size is not cut off: 23.5 gives a widget of 24.
  setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
  setAccessibleName(QCoreApplication::translate("IhsIcon", "I Komunia Święta (IHS)"));
  setAttribute(Qt::WA_TranslucentBackground);
}

QColor IhsIcon::effectiveColor() const {
  if (color_) return *color_;
  // The nearest ancestor with a valid colour wins; a property that holds no valid colour is passed
  // over and the search goes on upwards. The result is not stored, so a changed property takes
  // effect at the next paint, but nothing here requests that paint.
  for (const QWidget *w = parentWidget(); w; w = w->parentWidget()) {
    const QVariant v = w->property(kIconColorProperty);
    if (v.isValid() && v.value<QColor>().isValid()) return v.value<QColor>();
  }
  const AppTheme &t = currentTheme();
  return t.iconColor.isValid() ? t.iconColor : t.scheme.primary;
}

// All positions are shares of the box. For 100 x 100 the radius is 45, the letters run from y 40
// to 70 and their middle is 55. Painter state is saved and restored for the caller.
void IhsIcon::paintMonogram(QPainter &p, double w, double h, const QColor &color) {
  const double s = std::min(w, h);
  const double R = 0.45 * s, y1 = 0.4 * h, y2 = 0.7 * h, ym = 0.55 * h;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  // The stroke grows with the smaller side but has a lower limit, so small icons stay legible.
  p.setPen(QPen(color, std::max(widget_metrics::kIhsMinStroke, widget_metrics::kIhsStrokeFactor * s), Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin));
  p.drawEllipse(QPointF(w / 2, h / 2), R, R);
  const double xi = 0.29 * w;
  p.drawLine(QPointF(xi, y1), QPointF(xi, y2));
  p.drawLine(QPointF(xi - 0.12 * R, y1), QPointF(xi + 0.12 * R, y1));
  p.drawLine(QPointF(xi - 0.12 * R, y2), QPointF(xi + 0.12 * R, y2));
  p.drawLine(QPointF(0.42 * w, y1), QPointF(0.42 * w, y2));
  p.drawLine(QPointF(0.58 * w, y1), QPointF(0.58 * w, y2));
  p.drawLine(QPointF(0.42 * w, ym), QPointF(0.58 * w, ym));
  // The cross stands on the H: its stem ends at ym, the height of the crossbar.
  p.drawLine(QPointF(0.5 * w, 0.21 * h), QPointF(0.5 * w, ym));
  p.drawLine(QPointF(0.5 * w - 0.16 * R, 0.3 * h), QPointF(0.5 * w + 0.16 * R, 0.3 * h));
  const double g = 0.12 * (y2 - y1);
  QPainterPath sPath;
  sPath.moveTo(0.82 * w, y1 + g);
  // The S is three joined curves. In a 100 x 100 box they pass through (82, 43.6), (70, 48.25),
  // (82, 63.25) and (70, 66.4).
  sPath.cubicTo(0.82 * w, y1, 0.7 * w, y1, 0.7 * w, y1 + 0.55 * (ym - y1));
  sPath.cubicTo(0.7 * w, ym, 0.82 * w, ym, 0.82 * w, ym + 0.55 * (y2 - ym));
  sPath.cubicTo(0.82 * w, y2, 0.7 * w, y2, 0.7 * w, y2 - g);
  p.drawPath(sPath);
  p.restore();
}

void IhsIcon::paintEvent(QPaintEvent *) {
  const QColor c = effectiveColor();
  const qreal dpr = devicePixelRatioF();
  // Redrawn only when the colour (or the pixel ratio) changes.
  if (cache_.isNull() || c != cachedColor_ || cache_.devicePixelRatio() != dpr) {
    cache_ = QPixmap(QSize(width(), height()) * dpr);
    cache_.setDevicePixelRatio(dpr);
    cache_.fill(Qt::transparent);
    // This painter ends with the block, before the pixmap is drawn below.
    QPainter cp(&cache_);
    paintMonogram(cp, size_, size_, c);
    cachedColor_ = c;
  }
  QPainter p(this);
  p.drawPixmap(0, 0, cache_);
}

}  // namespace sarvel
