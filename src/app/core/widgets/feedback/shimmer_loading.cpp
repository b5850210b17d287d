/*
 * Draws a moving tint over whatever a child widget paints. The widget's ticker runs only while it
 * is shown and passes each phase to a graphics effect, which asks for a repaint and rebuilds the
 * gradient from that phase.
 */
#include "core/widgets/feedback/shimmer_loading.h"

#include <QGraphicsEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"

namespace sarvel {
namespace widget_m = widget_metrics;

// Paints the source, then the gradient only where the source has paint.
class ShimmerEffect : public QGraphicsEffect {
 public:
  using QGraphicsEffect::QGraphicsEffect;
  void setValue(double v) {
    value_ = v;
    update();
  }

 protected:
  void draw(QPainter *painter) override {
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) return;
    // The blending below needs an alpha channel to tell painted pixels from empty ones.
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QSizeF size = source.deviceIndependentSize();
    {
      // The inner block ends this painter before the image is read again.
      QPainter p(&image);
      // The image is in device pixels while the gradient uses logical ones: at a ratio of 2 a
      // child 100 wide has an image 200 wide.
      p.scale(source.devicePixelRatio(), source.devicePixelRatio());
      p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
      // For a width of 200 the shift runs from -200 at phase 0 through 0 at 0.5 to 200 at 1, so
      // the bright middle crosses the child from side to side.
      const double shift = ShimmerLoading::gradientShift(value_, size.width());
      // Alignment (-1, -0.3) to (1, 0.3) of the child's box.
      QLinearGradient g(QPointF(shift, size.height() * 0.35), QPointF(shift + size.width(), size.height() * 0.65));
      const QColor primary = currentTheme().scheme.primary;
      g.setColorAt(0.1, withOpacity(primary, widget_m::kShimmerLow));
      g.setColorAt(0.5, withOpacity(primary, widget_m::kShimmerHigh));
      g.setColorAt(0.9, withOpacity(primary, widget_m::kShimmerLow));
      g.setSpread(QGradient::PadSpread);
      p.fillRect(QRectF(QPointF(0, 0), size), g);
    }
    QPixmap out = QPixmap::fromImage(image);
    out.setDevicePixelRatio(source.devicePixelRatio());
    painter->drawPixmap(offset, out);
  }

 private:
  double value_ = 0;
};

ShimmerLoading::ShimmerLoading(QWidget *child, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("shimmerLoading"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (child) layout->addWidget(child);
  effect_ = new ShimmerEffect(this);
  // The widget takes ownership of the effect; effect_ is just a way to reach it.
  setGraphicsEffect(effect_);
}

void ShimmerLoading::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  QPointer<ShimmerLoading> self(this);
  ticker_.startCycle(widget_m::kShimmerCycleMs, [self](double phase) {
    if (!self) return;
    self->value_ = phase;
    self->effect_->setValue(self->value_);
  });
}

void ShimmerLoading::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  // Without this a hidden placeholder would go on asking for repaints.
  ticker_.stop();
}

}  // namespace sarvel
