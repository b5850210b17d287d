/*
 * Paints a rounded translucent panel in layers: blurred backdrop, surface colour, then a thin
 * outline. The backdrop comes from grabbing the parent, which paints this widget again, so
 * grabbing_ must be set around that call.
 */
#include "core/widgets/layout/glass_container.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "core/theme/app_theme.h"

namespace sarvel {
namespace {

QPixmap blurred(const QPixmap &source, double sigma) {
  // The scene takes ownership of the item, and the item of its effect, so both go with this local
  // scene.
  QGraphicsScene scene;
  auto *item = new QGraphicsPixmapItem(source);
  auto *effect = new QGraphicsBlurEffect;
  // The effect's radius is about three sigmas of a Gaussian.
  effect->setBlurRadius(sigma * 3);
  effect->setBlurHints(QGraphicsBlurEffect::QualityHint);
  item->setGraphicsEffect(effect);
  scene.addItem(item);
  QPixmap out(source.size());
  out.setDevicePixelRatio(source.devicePixelRatio());
  // A new pixmap starts with undefined contents.
  out.fill(Qt::transparent);
  QPainter p(&out);
  scene.render(&p, QRectF(), QRectF(0, 0, source.width(), source.height()));
  return out;
}

}  // namespace

GlassContainer::GlassContainer(QWidget *child, double borderRadius, double blur, double opacity, QMargins padding,
                               QMargins margin, QWidget *parent)
    : QWidget(parent), radius_(borderRadius), blur_(blur), opacity_(opacity), margin_(margin) {
  setObjectName(QStringLiteral("glassContainer"));
  auto *layout = new QVBoxLayout(this);
  // The child is inset by both amounts, while panelRect removes only the margin; with 8 and 16 it
  // sits 24 from the widget's edge.
  layout->setContentsMargins(margin + padding);
  if (child) layout->addWidget(child);
}

QColor GlassContainer::fillColor() const { return withOpacity(currentTheme().scheme.surface, opacity_); }

QRect GlassContainer::panelRect() const { return rect().marginsRemoved(margin_); }

void GlassContainer::paintEvent(QPaintEvent *) {
  // Stops the recursion: grab() below renders this widget too, and would otherwise grab again
  // without end.
  if (grabbing_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRect r = panelRect();
  QPainterPath clip;
  clip.addRoundedRect(QRectF(r), radius_, radius_);
  p.setClipPath(clip);
  if (usesBackdropBlur() && parentWidget()) {
    // What lies behind: the parent drawn without this panel.
    grabbing_ = true;
    const QPixmap behind = parentWidget()->grab(QRect(mapToParent(r.topLeft()), r.size()));
    grabbing_ = false;
    p.drawPixmap(r.topLeft(), blurred(behind, blur_));
  }
  p.fillRect(r, fillColor());
  p.setClipping(false);
  p.setPen(QPen(withOpacity(currentTheme().scheme.onSurface, 0.10), 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel inset puts the one-pixel line on pixel centres, so it stays sharp.
  p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
}

}  // namespace sarvel
