#include "core/printouts/pdf_system_print.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <stdexcept>

#include "platform/system/test_run.h"

namespace sarvel {

namespace {

PdfSystemPrintHandler &pdfSystemPrintHandler() {
  static PdfSystemPrintHandler handler;
  return handler;
}

}  // namespace

void setPdfSystemPrintHandler(PdfSystemPrintHandler handler) { pdfSystemPrintHandler() = std::move(handler); }

void printPdfBytes(QWidget *parent, const QByteArray &bytes, const QString &jobName) {
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&buffer);
  if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1)
    throw std::runtime_error("Dokument PDF nie nadaje się do druku");
  if (const auto &handler = pdfSystemPrintHandler()) {
    handler(bytes, jobName);
    return;
  }
  // A modal dialog would hold a test run until its time-out.
  if (platform::system::isTestRun()) throw std::runtime_error("Brak drukarki w przebiegu testów");
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(jobName);
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, document.pageCount());
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("Drukarka nie przyjęła dokumentu");
  const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
  const int last = printer.toPage() > 0 ? printer.toPage() - 1 : document.pageCount() - 1;
  for (int page = first; page <= last; ++page) {
    if (page > first) printer.newPage();
    const QRect target = painter.viewport();
    const QSize size = document.pagePointSize(page).scaled(target.size(), Qt::KeepAspectRatio).toSize();
    painter.drawImage(QRect(target.topLeft(), size), document.render(page, size));
  }
  painter.end();
}

}  // namespace sarvel
