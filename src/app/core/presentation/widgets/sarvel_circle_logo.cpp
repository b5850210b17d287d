/*
 * Paints a round emblem inside a widget whose size is fixed at construction: a soft shadow, a
 * filled disc, the emblem clipped to that disc, then an optional ring. The shadow margin sets both
 * the widget's side and the disc's offset, so the constructor and the painting must keep using the
 * same value. When no emblem image loads, a tinted church icon is drawn instead.
 */
#include "core/presentation/widgets/sarvel_circle_logo.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "core/presentation/widgets/paint_helpers.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "core/ui/app_icons.h"

namespace sarvel {
namespace m = widget_metrics;
namespace {

// Room around the circle for the shadow.
int shadowPad() { return int(std::ceil(m::kEmblemShadowBlur / 2 + m::kEmblemShadowOffset)); }

// Loaded at the first paint and kept for the process, so every logo shares one decoded image; a
// failed load is kept as a null pixmap too.
const QPixmap &emblemPixmap() {
  static const QPixmap pm(SarvelCircleLogo::emblemAsset());
  return pm;
}

}  // namespace

SarvelCircleLogo::SarvelCircleLogo(double diameter, std::optional<QColor> borderColor, double borderWidth,
                                   QWidget *parent)
    : QWidget(parent), diameter_(diameter), borderColor_(borderColor), borderWidth_(borderWidth) {
  setObjectName(QStringLiteral("sarvelCircleLogo"));
  // The diameter is the disc's, not the widget's: 47.5 rounds up to 48 and the margin is added on
  // both sides.
  const int side = int(std::ceil(diameter)) + 2 * shadowPad();
  setFixedSize(side, side);
  setAttribute(Qt::WA_TranslucentBackground);
}

QColor SarvelCircleLogo::effectiveBorderColor() const {
  return borderColor_ ? *borderColor_ : withOpacity(m::kEmblemBorder, m::kEmblemBorderOpacity);
}

QString SarvelCircleLogo::emblemAsset() {
  for (const auto *name : {":/images/sarvel_clean.png", ":/images/sarvel.png"})
    if (!QPixmap(QString::fromLatin1(name)).isNull()) return QString::fromLatin1(name);
  return {};
}

void SarvelCircleLogo::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const double pad = shadowPad();
  const QRectF circle(pad, pad, diameter_, diameter_);
  QPainterPath shape;
  shape.addEllipse(circle);
  paintSoftShadow(p, shape, withOpacity(m::kEmblemShadow, m::kEmblemShadowOpacity), QPointF(0, m::kEmblemShadowOffset),
                  m::kEmblemShadowBlur / 2);
  p.fillPath(shape, m::kEmblemBackground);
  p.save();
  p.setClipPath(shape);
  const double inset = diameter_ * m::kEmblemInnerMargin;
  const QRectF inner = circle.adjusted(inset, inset, -inset, -inset);
  const QPixmap &emblem = emblemPixmap();
  if (!emblem.isNull()) {
    // Fits the image without distortion: 200 x 100 in an 80 x 80 area becomes 80 x 40, centred
    // with 20 free above and below.
    QSizeF fitted = QSizeF(emblem.size()).scaled(inner.size(), Qt::KeepAspectRatio);
    const QRectF target(inner.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    p.drawPixmap(target, emblem, emblem.rect());
  } else {
    const int side = int(inner.width());
    p.drawPixmap(inner.topLeft(), iconPixmap(AppIcon::church, side, m::kEmblemFallbackIcon, devicePixelRatioF()));
  }
  // Ends the clip, so the ring is drawn without it.
  p.restore();
  if (borderWidth_ > 0) {
    p.setPen(QPen(effectiveBorderColor(), borderWidth_));
    p.setBrush(Qt::NoBrush);
    // A pen straddles its path, so a 4 wide ring is moved in by 2 and its outer edge falls on the
    // disc's edge.
    const double h = borderWidth_ / 2;
    p.drawEllipse(circle.adjusted(h, h, -h, -h));
  }
}

}  // namespace sarvel
