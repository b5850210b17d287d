/*
 * Paints the logo once, in the constructor, for the device pixel ratio at that moment, and keeps
 * the result as the label's pixmap. A tinted square with rounded corners lies under the picture
 * and is all that shows if the image cannot be read.
 */
#include "features/auth/presentation/widgets/login_logo.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/theme/app_theme.h"
#include "features/auth/presentation/widgets/auth_metrics.h"

namespace sarvel {
namespace auth_m = auth_metrics;

// At a ratio of 1.5 this gives 1.5 * 136 * 2 = 408.
int LoginLogo::decodeWidth(qreal dpr) { return static_cast<int>(std::lround(dpr * auth_m::kLogoSize * auth_m::kLogoDecodeFactor)); }

LoginLogo::LoginLogo(QWidget *parent) : QLabel(parent) {
  setObjectName(QStringLiteral("loginLogo"));
  setFixedSize(auth_m::kLogoSize, auth_m::kLogoSize);
  const qreal dpr = devicePixelRatioF();
  // Decoded at twice the display size, not at the asset's full size.
  QImageReader reader(QStringLiteral(":/images/sarvel.png"));
  const int w = decodeWidth(dpr);
  const QSize full = reader.size();
  // Has to be set before read() to take effect. A 1000 x 500 source at a ratio of 1 is read as 272
  // x 136; if the size is unknown, the image is read unscaled.
  if (full.isValid() && full.width() > 0) reader.setScaledSize(QSize(w, qRound(double(full.height()) * w / full.width())));
  const QImage image = reader.read();

  QPixmap out(QSize(auth_m::kLogoSize, auth_m::kLogoSize) * dpr);
  out.setDevicePixelRatio(dpr);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(0, 0, auth_m::kLogoSize, auth_m::kLogoSize), auth_m::kLogoRadius, auth_m::kLogoRadius);
  p.setClipPath(clip);
  p.fillRect(QRectF(0, 0, auth_m::kLogoSize, auth_m::kLogoSize),
             withOpacity(currentTheme().scheme.surfaceContainerHighest, auth_m::kLogoTint));
  if (!image.isNull()) {
    // Cover the box: scale to fill, centre, crop the overflow.
    const QSizeF box(auth_m::kLogoSize, auth_m::kLogoSize);
    QSizeF s = image.size();
    // A 272 x 136 image keeps that size and is placed at x = -68; the clip cuts 68 off each side.
    s.scale(box, Qt::KeepAspectRatioByExpanding);
    const QRectF target((box.width() - s.width()) / 2, (box.height() - s.height()) / 2, s.width(), s.height());
    p.drawImage(target, image);
  }
  // Ends painting before the pixmap is shared with the label.
  p.end();
  setPixmap(out);
}

}  // namespace sarvel
