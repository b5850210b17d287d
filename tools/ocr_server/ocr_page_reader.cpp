#include "ocr_page_reader.h"

#include <QBuffer>
#include <QImage>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <memory>
#include <tesseract/baseapi.h>

namespace sarvel::ocrserver {

namespace {

constexpr int kDpi = 200;

tesseract::TessBaseAPI *threadRecogniser() {
  thread_local std::unique_ptr<tesseract::TessBaseAPI> api;
  thread_local bool failed = false;
  if (!api && !failed) {
    auto made = std::make_unique<tesseract::TessBaseAPI>();
    if (made->Init(nullptr, "pol+lat", tesseract::OEM_LSTM_ONLY) != 0) {
      failed = true;
      return nullptr;
    }
    made->SetPageSegMode(tesseract::PSM_AUTO);
    api = std::move(made);
  }
  return api.get();
}

bool readImage(const QImage &source, QString &text, double &confidence) {
  tesseract::TessBaseAPI *api = threadRecogniser();
  if (!api) return false;
  const QImage gray = source.convertToFormat(QImage::Format_Grayscale8);
  api->SetImage(gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
  api->SetSourceResolution(kDpi);
  std::unique_ptr<char[]> out(api->GetUTF8Text());
  text = out ? QString::fromUtf8(out.get()) : QString();
  confidence = std::max(0, api->MeanTextConf()) / 100.0;
  api->Clear();
  return true;
}

}  // namespace

PageReading readScan(const QByteArray &bytes) {
  PageReading reading;
  if (bytes.startsWith("%PDF")) {
    reading.kind = QStringLiteral("pdf");
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() <= 0) {
      reading.error = QStringLiteral("the PDF cannot be read");
      return reading;
    }
    QStringList texts;
    double sum = 0;
    for (int page = 0; page < document.pageCount(); ++page) {
      const QSizeF points = document.pagePointSize(page);
      const QSize pixels((points * kDpi / 72.0).toSize());
      QString text;
      double confidence = 0;
      if (!readImage(document.render(page, pixels), text, confidence)) {
        reading.error = QStringLiteral("the recogniser could not start");
        return reading;
      }
      texts << text;
      sum += confidence;
    }
    reading.pageCount = int(document.pageCount());
    reading.text = texts.join(QStringLiteral("\n"));
    reading.confidence = sum / reading.pageCount;
    reading.ok = true;
    return reading;
  }
  reading.kind = QStringLiteral("image");
  const QImage image = QImage::fromData(bytes);
  if (image.isNull()) {
    reading.error = QStringLiteral("the file is not a readable image");
    return reading;
  }
  if (!readImage(image, reading.text, reading.confidence)) {
    reading.error = QStringLiteral("the recogniser could not start");
    return reading;
  }
  reading.pageCount = 1;
  reading.ok = true;
  return reading;
}

}  // namespace sarvel::ocrserver
