#pragma once

// Reading the intention printouts back: the text of a page, where a text
// stands on it, and the QR code drawn on a rendered page.

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <qrencode.h>
#include <vector>
#include "support/render_file.h"

namespace sarvel::test {

struct PrintedPdf {
  QByteArray bytes;
  QBuffer buffer;
  QPdfDocument document;
  explicit PrintedPdf(QByteArray b) : bytes(std::move(b)) {
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    document.load(&buffer);
  }
  bool ready() const { return document.status() == QPdfDocument::Status::Ready; }
  int pages() const { return document.pageCount(); }
  // The page's text with the line breaks as blanks, so wrapped lines still match.
  QString page(int i) { return document.getAllText(i).text().replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')); }
  QString all() {
    QString out;
    for (int i = 0; i < pages(); ++i) out += page(i) + QLatin1Char(' ');
    return out;
  }
  // Bounds (points) of the first occurrence of `text` on the page; empty when absent.
  QRectF where(int pageIndex, const QString &text) {
    const QString raw = document.getAllText(pageIndex).text();
    const int at = raw.indexOf(text);
    if (at < 0) return {};
    return document.getSelectionAtIndex(pageIndex, at, int(text.size())).boundingRectangle();
  }
  QImage render(int pageIndex, qreal scale) {
    const QSizeF pt = document.pagePointSize(pageIndex);
    const QImage page = document.render(pageIndex, (pt * scale).toSize());
    // The page is transparent where nothing is drawn: lay it on white paper.
    QImage paper(page.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, page);
    painter.end();
    return paper;
  }
  // Saves page 1 as a PNG under the test binary's folder.
  bool savePng(const QString &name, qreal scale = 3) {
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
    QDir().mkpath(QFileInfo(out).path());
    return saveRenderPng(render(0, scale), out);
  }
};

using QrMatrix = std::vector<std::vector<bool>>;

// libqrencode's own modules for the text (byte mode, level L).
inline QrMatrix expectedQr(const QString &text) {
  const QByteArray utf8 = text.toUtf8();
  QRcode *code = QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
  QrMatrix m;
  if (!code) return m;
  m.assign(std::size_t(code->width), std::vector<bool>(std::size_t(code->width), false));
  for (int y = 0; y < code->width; ++y)
    for (int x = 0; x < code->width; ++x) m[std::size_t(y)][std::size_t(x)] = code->data[y * code->width + x] & 1;
  QRcode_free(code);
  return m;
}

// The modules read from the dark pixels inside `window` (pixels of the
// rendered image): their bounding box is the symbol, sampled at module centres.
inline QrMatrix readQr(const QImage &image, const QRect &window, int modules) {
  QRect box;
  for (int y = window.top(); y <= window.bottom(); ++y)
    for (int x = window.left(); x <= window.right(); ++x)
      if (qGray(image.pixel(x, y)) < 80) box = box.united(QRect(x, y, 1, 1));
  QrMatrix m;
  if (box.isEmpty() || modules <= 0) return m;
  const qreal cell = qreal(box.width()) / modules;
  m.assign(std::size_t(modules), std::vector<bool>(std::size_t(modules), false));
  for (int y = 0; y < modules; ++y)
    for (int x = 0; x < modules; ++x) {
      const QPoint centre(box.left() + int((x + 0.5) * cell), box.top() + int((y + 0.5) * qreal(box.height()) / modules));
      m[std::size_t(y)][std::size_t(x)] = qGray(image.pixel(centre)) < 128;
    }
  return m;
}

}  // namespace sarvel::test
