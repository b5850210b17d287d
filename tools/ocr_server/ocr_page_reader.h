#pragma once

// Reads the text of one scan (an image, or each page of a PDF) with
// Tesseract, Polish and Latin models. Safe to call from several threads at
// once: each thread keeps its own recogniser.

#include <QByteArray>
#include <QString>

namespace sarvel::ocrserver {

struct PageReading {
  bool ok = false;
  QString error;  // why the file could not be read
  QString text;
  double confidence = 0;  // 0..1
  int pageCount = 0;
  QString kind;  // "image" or "pdf"
};

PageReading readScan(const QByteArray &bytes);

}  // namespace sarvel::ocrserver
