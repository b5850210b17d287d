/*
 * Draws a tinted circle with either an icon or a child widget in its middle. The size follows the
 * larger of the icon size and the child, plus padding, and the resize then centres the child.
 */
#include "core/widgets/visuals/icon_badge.h"

#include <QPainter>

#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"

namespace sarvel {
namespace widget_m = widget_metrics;

IconBadge::IconBadge(UiIcon icon, QWidget *picture, double fillOpacity, QWidget *parent)
    : QWidget(parent), icon_(icon), picture_(picture), fillOpacity_(fillOpacity) {
  setObjectName(QStringLiteral("iconBadge"));
  // The badge becomes the Qt parent, so it deletes the picture with itself.
  if (picture_) picture_->setParent(this);
  setIconSize(iconSize_);
}

void IconBadge::setIconSize(int size) {
  iconSize_ = size;
  // The picture is measured only at this moment. With an icon size of 44 and a picture of 60 x 50,
  // the inner side is 60; a picture that grows later needs another call.
  const int inner = picture_ ? std::max(size, std::max(picture_->width(), picture_->height())) : size;
  const int side = inner + 2 * int(tokens().space16);
  setFixedSize(side, side);
  update();
}

void IconBadge::resizeEvent(QResizeEvent *) {
  if (picture_) picture_->move((width() - picture_->width()) / 2, (height() - picture_->height()) / 2);
}

void IconBadge::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor primary = currentTheme().scheme.primary;
  const double bw = widget_m::kBadgeBorderWidth;
  p.setPen(QPen(withOpacity(primary, widget_m::kBadgeBorder), bw));
  p.setBrush(withOpacity(primary, fillOpacity_));
  // Half the border width is taken off each side because a stroke straddles its outline and would
  // otherwise be clipped.
  p.drawEllipse(QRectF(rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2));
  if (!picture_ && !icon_.isNull()) {
    const QPixmap pm = icon_.pixmap(iconSize_, primary, devicePixelRatioF());
    p.drawPixmap((width() - iconSize_) / 2, (height() - iconSize_) / 2, pm);
  }
}

}  // namespace sarvel
