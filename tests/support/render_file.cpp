#include "support/render_file.h"

#include <QByteArray>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>
#include <QtEndian>
#include <array>

namespace sarvel::test {

namespace {

const std::array<quint32, 256> &crcTable() {
  static const std::array<quint32, 256> table = [] {
    std::array<quint32, 256> t{};
    for (quint32 n = 0; n < 256; ++n) {
      quint32 c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

void appendBigEndian(QByteArray &out, quint32 value) {
  char bytes[4];
  qToBigEndian<quint32>(value, bytes);
  out.append(bytes, 4);
}

// A chunk: its length, type and data, and the CRC-32 of type and data.
void appendChunk(QByteArray &out, const char (&type)[5], const QByteArray &data) {
  appendBigEndian(out, quint32(data.size()));
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data);
  const auto &table = crcTable();
  quint32 crc = 0xffffffffu;
  for (qsizetype i = start; i < out.size(); ++i) crc = table[(crc ^ uchar(out.at(i))) & 0xffu] ^ (crc >> 8);
  appendBigEndian(out, crc ^ 0xffffffffu);
}

// zlib level 3: faster than level 1 on renders (fewer bytes to write) and
// close to the default's size.
constexpr int kRenderZlibLevel = 3;

QByteArray pngBytes(const QImage &source) {
  const bool alpha = source.hasAlphaChannel();
  // Converted to 32-bit pixels read by value: Qt's direct conversion of a
  // premultiplied image to 24-bit RGB rounds some opaque pixels by one.
  const QImage image = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const int width = image.width();
  const int height = image.height();
  const int channels = alpha ? 4 : 3;
  QByteArray rows(qsizetype(height) * (qsizetype(width) * channels + 1), Qt::Uninitialized);
  char *out = rows.data();
  for (int y = 0; y < height; ++y) {
    *out++ = 0;  // row filter: none
    const auto *pixel = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      *out++ = char(qRed(pixel[x]));
      *out++ = char(qGreen(pixel[x]));
      *out++ = char(qBlue(pixel[x]));
      if (alpha) *out++ = char(qAlpha(pixel[x]));
    }
  }
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  appendBigEndian(header, quint32(width));
  appendBigEndian(header, quint32(height));
  header.append(char(8));                // bits per channel
  header.append(char(alpha ? 6 : 2));    // RGBA or RGB
  header.append(3, char(0));             // deflate, adaptive filtering, no interlace
  appendChunk(png, "IHDR", header);
  if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
    QByteArray density;
    appendBigEndian(density, quint32(image.dotsPerMeterX()));
    appendBigEndian(density, quint32(image.dotsPerMeterY()));
    density.append(char(1));  // per metre
    appendChunk(png, "pHYs", density);
  }
  // qCompress gives a zlib stream after four bytes of its own (the length).
  appendChunk(png, "IDAT", qCompress(rows, kRenderZlibLevel).mid(4));
  appendChunk(png, "IEND", QByteArray());
  return png;
}

}  // namespace

bool saveRenderPng(const QImage &image, const QString &path) {
  if (image.isNull()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = pngBytes(image);
  if (file.write(bytes) != bytes.size()) return false;
  return file.commit();
}

bool saveRenderPng(const QPixmap &pixmap, const QString &path) { return saveRenderPng(pixmap.toImage(), path); }

bool saveWidgetRender(QWidget *widget, const QString &path) { return widget && saveRenderPng(widget->grab(), path); }

}  // namespace sarvel::test
