/*
 * Encodes a text once into a square grid of modules and paints that grid on each repaint, scaled
 * to the widget. The side length ties the parts together: it sizes the grid, indexes it row by
 * row, and is 0 while there is nothing to draw.
 */
#include "features/security/presentation/widgets/qr_code_view.h"

#include <QPainter>
#include <qrencode.h>

#include "features/auth/presentation/widgets/auth_metrics.h"

namespace sarvel {
namespace auth_m = auth_metrics;

QrCodeView::QrCodeView(const QString &text, int size, QWidget *parent) : QWidget(parent) {
  setFixedSize(size, size);
  setText(text);
}

void QrCodeView::setText(const QString &text) {
  text_ = text;
  // Reset before encoding, so an empty text or a failed encoding leaves no modules of the previous
  // code behind.
  width_ = 0;
  modules_.clear();
  update();
  if (text.isEmpty()) return;
  const QByteArray utf8 = text.toUtf8();
  if (QRcode *code = QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1)) {
    width_ = code->width;
    modules_.resize(width_ * width_);
    // libqrencode keeps other flags in the upper bits of each byte; only the lowest one tells dark
    // from light.
    for (int i = 0; i < width_ * width_; ++i) modules_[i] = code->data[i] & 1;
    QRcode_free(code);
  }
}

bool QrCodeView::isDark(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= width_) return false;
  return modules_[y * width_ + x];
}

void QrCodeView::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), auth_m::kQrBackground);
  if (width_ == 0) return;
  const int total = width_ + 2 * auth_m::kQrQuietZone;
  // For example, 25 modules with a quiet zone of 4 make 33 cells; in a 330 pixel widget a cell is
  // 10 pixels and the code starts at (330 - 250) / 2 = 40, four cells in.
  const double cell = double(std::min(width(), height())) / total;
  const double origin = (std::min(width(), height()) - cell * width_) / 2.0;
  p.setPen(Qt::NoPen);
  p.setBrush(auth_m::kQrInk);
  // The extra 0.05 makes neighbouring modules overlap slightly, so fractional cell sizes leave no
  // hairlines between them.
  for (int y = 0; y < width_; ++y)
    for (int x = 0; x < width_; ++x)
      if (modules_[y * width_ + x]) p.drawRect(QRectF(origin + x * cell, origin + y * cell, cell + 0.05, cell + 0.05));
}

}  // namespace sarvel
