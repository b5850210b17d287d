#pragma once

// Reads the text of one scan (an image, or each page of a PDF) with
// Tesseract's Polish model, and the boxes of its words for the
// layout. Safe to call from several threads at once: each thread keeps its
// own recogniser.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <vector>

namespace sarvel::ocrserver {

struct OcrWord {
  QRect box;  // in the page's pixels, the page's skew taken out
  QString text;
  float confidence = 0;  // 0..100
};

struct OcrPage {
  std::vector<OcrWord> words;  // in Tesseract's reading order
};

struct PageReading {
  bool ok = false;
  QString error;  // why the file could not be read
  QString text;
  double confidence = 0;  // 0..1
  int pageCount = 0;
  QString kind;  // "image" or "pdf"
  std::vector<OcrPage> pages;
};

PageReading readScan(const QByteArray &bytes);

}  // namespace sarvel::ocrserver
