/*
 * Paints a switch from its stored state and turns a click into a request for the opposite state;
 * the picture changes when the owner answers with setOn.
 */
#include "features/auth/presentation/widgets/toggle_switch.h"

#include <QPainter>

#include "core/theme/app_theme.h"

namespace sarvel {

ToggleSwitch::ToggleSwitch(const QString &name, bool on, QWidget *parent) : QAbstractButton(parent), on_(on) {
  setObjectName(name);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(sizeHint());
  connect(this, &QAbstractButton::clicked, this, [this] { emit requested(!on_); });
}

void ToggleSwitch::setOn(bool on) {
  on_ = on;
  update();
}

QSize ToggleSwitch::sizeHint() const { return QSize(48, 28); }

void ToggleSwitch::paintEvent(QPaintEvent *) {
  const AppTheme &t = currentTheme();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF track = QRectF(rect()).adjusted(1, 3, -1, -3);
  p.setPen(on_ ? Qt::NoPen : QPen(t.scheme.outline, 1.5));
  p.setBrush(on_ ? t.scheme.primary : withOpacity(t.scheme.outline, 0.15));
  if (!isEnabled()) p.setOpacity(0.5);
  p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
  const double d = on_ ? track.height() - 6 : track.height() - 10;
  // In a 48 by 28 widget the track is 46 by 22: when on, the knob is 16 wide and ends 3 from the
  // right; when off, it is 12 wide and starts 5 from the left.
  const double x = on_ ? track.right() - 3 - d : track.left() + 5;
  p.setPen(Qt::NoPen);
  p.setBrush(on_ ? t.scheme.onPrimary : t.scheme.outline);
  p.drawEllipse(QRectF(x, track.center().y() - d / 2, d, d));
}

}  // namespace sarvel
