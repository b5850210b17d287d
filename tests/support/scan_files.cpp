/*
 * Makes small scan files in the format that a file name asks for, a plain one-colour image or a
 * one-page PDF, and reports trouble as a test failure that does not stop the test.
 */
#include "support/scan_files.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace sarvel::test {

namespace {

QByteArray scanImageBytes(const char *format) {
  QImage page(40, 30, QImage::Format_RGB32);
  page.fill(QColor(245, 240, 225));
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  page.save(&buffer, format);
  return out;
}

QByteArray scanPdfBytes() {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  {
    // The PDF is complete only once the painter and then the writer are gone, so both end with
    // this block, before out is returned.
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A5));
    QPainter painter(&pdf);
    painter.drawLine(0, 0, 100, 0);
  }
  return out;
}

}  // namespace

QByteArray scanFileBytes(const QString &fileName) {
  // The part after the last dot decides, in any case: a.b.PDF gives pdf.
  const QString ext = fileName.section(QLatin1Char('.'), -1).toLower();
  QByteArray bytes;
  if (ext == QLatin1String("png")) bytes = scanImageBytes("PNG");
  else if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) bytes = scanImageBytes("JPEG");
  else if (ext == QLatin1String("pdf")) bytes = scanPdfBytes();
  else ADD_FAILURE() << "no scan page of the format of " << fileName.toStdString();
  EXPECT_FALSE(bytes.isEmpty()) << "the page of " << fileName.toStdString() << " was not made";
  return bytes;
}

QString writeScanFile(const QString &path) {
  const QByteArray bytes = scanFileBytes(path);
  QFile file(path);
  // The folder must already exist, as QFile does not make it.
  if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    ADD_FAILURE() << "cannot write the scan " << path.toStdString();
    return QString();
  }
  return path;
}

}  // namespace sarvel::test
