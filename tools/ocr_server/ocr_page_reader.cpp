/*
 * Turns the bytes of one scan into text, a confidence and word boxes. readScan renders each page
 * of a PDF to an image, and decodes anything else as a single picture, through libheif when the
 * header has a HEIF brand. Both paths end in readImage, which runs the calling thread's Tesseract
 * instance and clears it for the next page. ok is set last, so a failure leaves it false with
 * error filled in.
 */
#include "ocr_page_reader.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QTransform>
#include <cmath>
#include <algorithm>
#include <memory>
#include <vector>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>
#include <libheif/heif.h>

namespace sarvel::ocrserver {

namespace {

// A scanner's resolution: small print in a register's table needs it.
constexpr int kPdfDpi = 300;

// Loads the model on a thread's first call and keeps it until the thread ends. A failed load is
// remembered, so later calls on that thread return null at once. The thread keeps ownership;
// callers must not delete the pointer.
tesseract::TessBaseAPI *threadRecogniser() {
  thread_local std::unique_ptr<tesseract::TessBaseAPI> api;
  thread_local bool failed = false;
  if (!api && !failed) {
    auto made = std::make_unique<tesseract::TessBaseAPI>();
    // Polish alone: beside it the Latin model wins small print and drops the
    // Polish letters ("gruzlica", "Pajak"); Latin captions read well without it.
    if (made->Init(nullptr, "pol", tesseract::OEM_LSTM_ONLY) != 0) {
      failed = true;
      return nullptr;
    }
    made->SetPageSegMode(tesseract::PSM_AUTO);
    api = std::move(made);
  }
  return api.get();
}

// The image's own resolution when it says one, else a scanner's usual.
int sourceDpi(const QImage &image) {
  // Dots per metre to dots per inch: 11811 * 0.0254 = 299.9994, which only rounding brings to 300.
  const int dpi = int(std::lround(image.dotsPerMeterX() * 0.0254));
  return dpi >= 70 && dpi <= 1200 ? dpi : kPdfDpi;
}

// Appends the words to page. On false, text and confidence are left as they were.
bool readImage(const QImage &source, QString &text, double &confidence, OcrPage &page) {
  tesseract::TessBaseAPI *api = threadRecogniser();
  if (!api) return false;
  // Transparent parts (a PDF's page, a PNG's background) are paper, not ink.
  QImage flat(source.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  {
    // The scope ends the painter before flat is read.
    QPainter p(&flat);
    p.drawImage(0, 0, source);
  }
  const QImage gray = flat.convertToFormat(QImage::Format_Grayscale8);
  // One byte per pixel. The row length is passed apart from the width because QImage pads rows to
  // four bytes: 1001 pixels take 1004.
  api->SetImage(gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
  api->SetSourceResolution(sourceDpi(source));
  if (api->Recognize(nullptr) != 0) {
    api->Clear();
    return false;
  }
  std::unique_ptr<char[]> out(api->GetUTF8Text());
  text = out ? QString::fromUtf8(out.get()) : QString();
  confidence = std::max(0, api->MeanTextConf()) / 100.0;
  std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
  struct Raw {
    QRect box;
    QString text;
    float confidence;
  };
  std::vector<Raw> raw;
  std::vector<double> slopes;  // of the longer lines' baselines
  if (it) {
    do {
      if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Short lines are left out, as a pixel's error tilts them too much: at 2400 pixels wide, a
        // baseline must span over 300. This also keeps the divisor above zero.
        if (it->Baseline(tesseract::RIL_TEXTLINE, &x1, &y1, &x2, &y2) && x2 - x1 > gray.width() / 8)
          slopes.push_back(double(y2 - y1) / double(x2 - x1));
      }
      std::unique_ptr<char[]> word(it->GetUTF8Text(tesseract::RIL_WORD));
      // In a do-while, continue still runs Next, so a skipped word cannot stall the loop.
      if (!word) continue;
      int l = 0, t = 0, r = 0, b = 0;
      if (!it->BoundingBox(tesseract::RIL_WORD, &l, &t, &r, &b)) continue;
      const QString text = QString::fromUtf8(word.get()).trimmed();
      // Tesseract's right and bottom edges lie just outside the word, QRect's corners inside it: l
      // = 10, r = 50 gives a width of 40.
      if (!text.isEmpty()) raw.push_back({QRect(QPoint(l, t), QPoint(r - 1, b - 1)), text, it->Confidence(tesseract::RIL_WORD)});
    } while (it->Next(tesseract::RIL_WORD));
  }
  // Boxes turned back by the page's skew, so that a row stays one row across a wide page.
  double slope = 0;
  if (!slopes.empty()) {
    // The median, so a few stray baselines do not tilt the page.
    std::nth_element(slopes.begin(), slopes.begin() + qsizetype(slopes.size() / 2), slopes.end());
    slope = slopes[slopes.size() / 2];
  }
  // Turns about the page's top left corner: with slope 0.02, the point (2000, 40) comes back to y
  // = 0.
  const QTransform straighten = QTransform().rotateRadians(-std::atan(slope));
  for (const Raw &w : raw) {
    // Only the centre is turned; the box keeps its size and stays upright.
    const QPointF centre = straighten.map(QPointF(w.box.center()));
    OcrWord ocr;
    ocr.box = QRect(int(centre.x() - w.box.width() / 2.0), int(centre.y() - w.box.height() / 2.0), w.box.width(),
                    w.box.height());
    ocr.text = w.text;
    ocr.confidence = w.confidence;
    page.words.push_back(std::move(ocr));
  }
  api->Clear();
  return true;
}

// "ftyp" with a HEIF brand: a phone's HEIC photo.
bool isHeif(const QByteArray &bytes) {
  if (bytes.size() < 12 || bytes.mid(4, 4) != "ftyp") return false;
  const QByteArray brand = bytes.mid(8, 4);
  return brand == "heic" || brand == "heix" || brand == "hevc" || brand == "heim" || brand == "heis" ||
         brand == "mif1" || brand == "msf1";
}

// The primary image of a HEIF file, turned as its orientation says; null when unreadable.
QImage heifImage(const QByteArray &bytes) {
  heif_context *context = heif_context_alloc();
  QImage out;
  heif_image_handle *handle = nullptr;
  heif_image *image = nullptr;
  // The context reads straight from bytes, which must outlive it. A failed step stops the chain,
  // leaving the later pointers null for the checks below.
  if (heif_context_read_from_memory_without_copy(context, bytes.constData(), size_t(bytes.size()), nullptr).code ==
          heif_error_Ok &&
      heif_context_get_primary_image_handle(context, &handle).code == heif_error_Ok &&
      heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code ==
          heif_error_Ok) {
    int stride = 0;
    const uint8_t *data = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    const int w = heif_image_get_width(image, heif_channel_interleaved);
    const int h = heif_image_get_height(image, heif_channel_interleaved);
    // The copy is needed: this QImage only wraps libheif's pixels, released below.
    if (data && w > 0 && h > 0) out = QImage(data, w, h, stride, QImage::Format_RGB888).copy();
  }
  if (image) heif_image_release(image);
  if (handle) heif_image_handle_release(handle);
  heif_context_free(context);
  return out;
}

}  // namespace

PageReading readScan(const QByteArray &bytes) {
  PageReading reading;
  if (bytes.startsWith("%PDF")) {
    reading.kind = QStringLiteral("pdf");
    // Declared before document so that it is destroyed after it, since the document reads from it.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    // Refusing zero pages also protects the division by pageCount below.
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() <= 0) {
      reading.error = QStringLiteral("Nie można odczytać pliku PDF");
      return reading;
    }
    QStringList texts;
    double sum = 0;
    for (int page = 0; page < document.pageCount(); ++page) {
      const QSizeF points = document.pagePointSize(page);
      // PDF points are 1/72 inch: an A4 page of 595 x 842 becomes 2479 x 3508 pixels.
      const QSize pixels((points * kPdfDpi / 72.0).toSize());
      QImage rendered = document.render(page, pixels);
      rendered.setDotsPerMeterX(int(kPdfDpi / 0.0254));
      rendered.setDotsPerMeterY(int(kPdfDpi / 0.0254));
      QString text;
      double confidence = 0;
      OcrPage words;
      if (!readImage(rendered, text, confidence, words)) {
        // One failed page fails the whole file: pages keeps those already read, but text and
        // pageCount stay unset.
        reading.error = QStringLiteral("Nie udało się uruchomić rozpoznawania");
        return reading;
      }
      texts << text;
      sum += confidence;
      reading.pages.push_back(std::move(words));
    }
    reading.pageCount = int(document.pageCount());
    reading.text = texts.join(QStringLiteral("\n"));
    // Each page weighs the same, however little text it holds: 0.9 and 0.5 give 0.7.
    reading.confidence = sum / reading.pageCount;
    reading.ok = true;
    return reading;
  }
  reading.kind = QStringLiteral("image");
  const QImage image = isHeif(bytes) ? heifImage(bytes) : QImage::fromData(bytes);
  if (image.isNull()) {
    reading.error = QStringLiteral("Plik nie jest czytelnym obrazem");
    return reading;
  }
  OcrPage words;
  if (!readImage(image, reading.text, reading.confidence, words)) {
    reading.error = QStringLiteral("Nie udało się uruchomić rozpoznawania");
    return reading;
  }
  reading.pages.push_back(std::move(words));
  reading.pageCount = 1;
  reading.ok = true;
  return reading;
}

}  // namespace sarvel::ocrserver
