/*
 * Turns text into a square grid of modules through libqrencode and draws it as one filled path.
 * encode() copies the library's matrix row by row, and paint() scans that copy through isDark(). A
 * failed encoding leaves the size at 0, which paint() treats as nothing to draw.
 */
#include "platform/pdf/qr_code.h"

#include <QPainter>
#include <QPainterPath>
#include <qrencode.h>

namespace sarvel::platform::pdf {

QrCode QrCode::encode(const QString &text, Level level) {
  QRecLevel ec = QR_ECLEVEL_M;
  switch (level) {
    case Level::low: ec = QR_ECLEVEL_L; break;
    case Level::medium: ec = QR_ECLEVEL_M; break;
    case Level::quartile: ec = QR_ECLEVEL_Q; break;
    case Level::high: ec = QR_ECLEVEL_H; break;
  }
  const QByteArray utf8 = text.toUtf8();
  QrCode out;
  QRcode *code = QRcode_encodeString(utf8.constData(), 0, ec, QR_MODE_8, 1);
  if (!code) return out;
  out.size_ = code->width;
  out.modules_.resize(std::size_t(code->width) * std::size_t(code->width));
  // Bit 0 of each library byte is the module's colour; the higher bits describe its role in the
  // symbol and are masked off.
  for (std::size_t i = 0; i < out.modules_.size(); ++i) out.modules_[i] = (code->data[i] & 1) != 0;
  QRcode_free(code);
  return out;
}

bool QrCode::isDark(int x, int y) const {
  if (x < 0 || y < 0 || x >= size_ || y >= size_) return false;
  return modules_[std::size_t(y) * std::size_t(size_) + std::size_t(x)];
}

void QrCode::paint(QPainter &painter, const QRectF &area, const QColor &ink) const {
  if (isNull()) return;
  const qreal side = qMin(area.width(), area.height());
  // A 21-module code in a 210 x 300 area gets cells of 10 and fills the top 210 x 210; the rest
  // stays unpainted.
  const qreal cell = side / size_;
  // One path of the dark runs of each row, so neighbouring squares leave no seam.
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (int y = 0; y < size_; ++y) {
    int x = 0;
    while (x < size_) {
      if (!isDark(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < size_ && isDark(x, y)) ++x;
      path.addRect(QRectF(area.left() + start * cell, area.top() + y * cell, (x - start) * cell, cell));
    }
  }
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawPath(path);
  painter.restore();
}

}  // namespace sarvel::platform::pdf
