/*
 * Paints a round emblem with a soft shadow and a thin border, and shares the finished picture
 * between widgets through QPixmapCache. The constructor fixes the widget's size to the circle plus
 * shadow room, and the painting offsets the circle by that same room, so both must keep using
 * shadowPad. The emblem picture is looked up and decoded on first use and then kept for the life
 * of the process.
 */
#include "core/widgets/visuals/sarvel_circle_logo.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <cmath>

#include "core/widgets/visuals/paint_helpers.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "core/widgets/visuals/app_icons.h"

namespace sarvel {
namespace widget_m = widget_metrics;
namespace {

// Room around the circle for the shadow.
int shadowPad() { return int(std::ceil(widget_m::kEmblemShadowBlur / 2 + widget_m::kEmblemShadowOffset)); }

// Loaded on the first paint, since a QPixmap needs a running GUI application. It stays null if no
// picture loads, which sends paintLogo to the church icon.
const QPixmap &emblemPixmap() {
  static const QPixmap pm(SarvelCircleLogo::emblemAsset());
  return pm;
}

void paintLogo(QPainter &p, double diameter, const QColor &border, double borderWidth) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const double pad = shadowPad();
  const QRectF circle(pad, pad, diameter, diameter);
  QPainterPath shape;
  shape.addEllipse(circle);
  // The shadow goes first so that the disc filled next covers its middle and only the rim shows.
  paintSoftShadow(p, shape, withOpacity(widget_m::kEmblemShadow, widget_m::kEmblemShadowOpacity), QPointF(0, widget_m::kEmblemShadowOffset),
                  widget_m::kEmblemShadowBlur / 2);
  p.fillPath(shape, widget_m::kEmblemBackground);
  p.save();
  p.setClipPath(shape);
  const double inset = diameter * widget_m::kEmblemInnerMargin;
  const QRectF inner = circle.adjusted(inset, inset, -inset, -inset);
  const QPixmap &emblem = emblemPixmap();
  if (!emblem.isNull()) {
    // Fits the whole picture without distortion: a 200 x 100 emblem in a 30 x 30 square becomes 30
    // x 15, placed 7.5 below the top.
    QSizeF fitted = QSizeF(emblem.size()).scaled(inner.size(), Qt::KeepAspectRatio);
    const QRectF target(inner.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    p.drawPixmap(target, emblem, emblem.rect());
  } else {
    const int side = int(inner.width());
    p.drawPixmap(inner.topLeft(), iconPixmap(AppIcon::church, side, widget_m::kEmblemFallbackIcon, p.device()->devicePixelRatioF()));
  }
  // Ends the circular clip before the border, whose antialiased outer edge would otherwise be cut
  // by it.
  p.restore();
  if (borderWidth > 0) {
    p.setPen(QPen(border, borderWidth));
    p.setBrush(Qt::NoBrush);
    // A stroke is centred on its path, so a 1.2 border moves in by 0.6 to keep its outer edge on
    // the circle.
    const double h = borderWidth / 2;
    p.drawEllipse(circle.adjusted(h, h, -h, -h));
  }
}

}  // namespace

SarvelCircleLogo::SarvelCircleLogo(double diameter, std::optional<QColor> borderColor, double borderWidth,
                                   QWidget *parent)
    : QWidget(parent), diameter_(diameter), borderColor_(borderColor), borderWidth_(borderWidth) {
  setObjectName(QStringLiteral("sarvelCircleLogo"));
  const int side = int(std::ceil(diameter)) + 2 * shadowPad();
  setFixedSize(side, side);
  setAttribute(Qt::WA_TranslucentBackground);
}

QColor SarvelCircleLogo::effectiveBorderColor() const {
  return borderColor_ ? *borderColor_ : withOpacity(widget_m::kEmblemBorder, widget_m::kEmblemBorderOpacity);
}

QString SarvelCircleLogo::emblemAsset() {
  // Looked up once: each look decodes the picture, and a conversation makes a logo per answer.
  static const QString found = [] {
    for (const auto *name : {":/images/sarvel_clean.png", ":/images/sarvel.png"})
      if (!QPixmap(QString::fromLatin1(name)).isNull()) return QString::fromLatin1(name);
    return QString();
  }();
  return found;
}

void SarvelCircleLogo::paintEvent(QPaintEvent *) {
  // The soft shadow and the scaled emblem are costly to draw, and a logo of
  // one size looks the same everywhere: drawn once per size, colour and scale.
  const qreal dpr = devicePixelRatioF();
  // Everything that changes the drawing must be in this key, or logos that differ would share one
  // picture.
  const QString key = QStringLiteral("sarvelCircleLogo:%1:%2:%3:%4:%5")
                          .arg(diameter_)
                          .arg(effectiveBorderColor().name(QColor::HexArgb))
                          .arg(borderWidth_)
                          .arg(dpr)
                          .arg(width());
  QPixmap drawn;
  if (!QPixmapCache::find(key, &drawn)) {
    drawn = QPixmap(size() * dpr);
    // Set before painting starts, so that paintLogo can work in widget units at any screen scale.
    drawn.setDevicePixelRatio(dpr);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    paintLogo(p, diameter_, effectiveBorderColor(), borderWidth_);
    p.end();
    QPixmapCache::insert(key, drawn);
  }
  QPainter(this).drawPixmap(0, 0, drawn);
}

}  // namespace sarvel
