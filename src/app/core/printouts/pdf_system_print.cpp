/*
 * Takes finished PDF bytes to paper or to a file. printPdfBytes() checks that they load, hands
 * them to a handler if one is set, and otherwise passes the printer set up in the dialog to
 * printPdfOn(). That function tries the routes that keep the document's vectors first and draws
 * pages as images last. A false or empty result from the spooler or the page cutter leads on to
 * the next route, while a failed save or a refused painter throws.
 */
#include "core/printouts/pdf_system_print.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>
#include <stdexcept>

#include "platform/system/test_run.h"

namespace sarvel {

namespace {

// The static inside the function is built on first use, so a handler can be set at any point of
// start-up; the reference lets the setter replace it.
PdfSystemPrintHandler &pdfSystemPrintHandler() {
  static PdfSystemPrintHandler handler;
  return handler;
}

}  // namespace

void setPdfSystemPrintHandler(PdfSystemPrintHandler handler) { pdfSystemPrintHandler() = std::move(handler); }

void printPdfBytes(QWidget *parent, const QByteArray &bytes, const QString &jobName) {
  // The buffer reads from this local copy, which shares its data with the argument. The order of
  // declaration matters: the document is destroyed first, then the buffer, then the bytes under
  // it.
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&buffer);
  // Checked ahead of the handler, so a test that sets one still gets the exception for bytes that
  // do not load.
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
  // A cancelled dialog is a normal end: nothing is printed and nothing is thrown.
  if (dialog.exec() != QDialog::Accepted) return;
  printPdfOn(printer, bytes, document.pageCount());
}

namespace {

bool pdfPrintCoversAll(const QPrinter &printer, int pageCount) {
  if (printer.printRange() == QPrinter::AllPages) return true;
  if (printer.printRange() != QPrinter::PageRange) return false;
  // A range that spans the document counts as all of it, and 0 means an unset end: of 5 pages, 1
  // to 5 and 0 to 0 cover all, 2 to 5 does not.
  return printer.fromPage() <= 1 && (printer.toPage() <= 0 || printer.toPage() >= pageCount);
}

// The document's own pages to the print system, which prints a PDF as it
// stands (text and lines stay vectors). False where no such spooler exists.
bool pdfSpoolToPrinter(const QPrinter &printer, const QByteArray &bytes, int pageCount) {
  const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
  if (lp.isEmpty() || printer.printerName().isEmpty()) return false;
  QTemporaryFile file(QDir::temp().filePath(QStringLiteral("sarvel-print-XXXXXX.pdf")));
  // lp opens the file by name, so bytes still held in Qt's write buffer have to be flushed out
  // before it starts.
  if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) return false;
  QStringList args{QStringLiteral("-d"), printer.printerName(), QStringLiteral("-t"), printer.docName(),
                   QStringLiteral("-n"), QString::number(qMax(1, printer.copyCount()))};
  if (!pdfPrintCoversAll(printer, pageCount))
    args << QStringLiteral("-P") << QStringLiteral("%1-%2").arg(qMax(1, printer.fromPage())).arg(printer.toPage());
  if (printer.duplex() == QPrinter::DuplexLongSide)
    args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-long-edge");
  else if (printer.duplex() == QPrinter::DuplexShortSide)
    args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-short-edge");
  args << QStringLiteral("--") << file.fileName();
  QProcess spool;
  // The arguments go to lp as a list without a shell, so spaces in a printer's or job's name need
  // no quoting.
  spool.start(lp, args);
  // lp copies the file into the spool before it answers.
  return spool.waitForFinished(15000) && spool.exitStatus() == QProcess::NormalExit && spool.exitCode() == 0;
}

void savePdfFile(const QString &path, const QByteArray &bytes) {
  // QSaveFile writes beside the target and replaces it on commit(), so a failed write leaves an
  // existing file as it was.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
    throw std::runtime_error("Nie udało się zapisać pliku: " + out.errorString().toStdString());
}

bool pdfToolRuns(const QString &tool, const QStringList &args) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return false;
  QProcess run;
  run.start(program, args);
  return run.waitForFinished(30000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

// Pages from..to (from 1) of the document cut out as a PDF of their own, so
// that their text and lines stay vectors; none where poppler's tools are missing.
std::optional<QByteArray> pdfPageRange(const QByteArray &bytes, int from, int to) {
  // Holds the input, the single pages and the joined file, and is deleted on every return; the
  // result is therefore read into memory first.
  QTemporaryDir dir;
  if (!dir.isValid()) return std::nullopt;
  QFile in(dir.filePath(QStringLiteral("in.pdf")));
  if (!in.open(QIODevice::WriteOnly) || in.write(bytes) != bytes.size()) return std::nullopt;
  // Closed so that the whole input is on disk before the tool reads it.
  in.close();
  if (!pdfToolRuns(QStringLiteral("pdfseparate"), {QStringLiteral("-f"), QString::number(from), QStringLiteral("-l"),
                                                   QString::number(to), in.fileName(),
                                                   dir.filePath(QStringLiteral("page-%d.pdf"))}))
    return std::nullopt;
  QStringList pages;
  // pdfseparate puts the document's page number in place of %d, so pages 3 to 5 are page-3.pdf,
  // page-4.pdf and page-5.pdf, listed here in reading order.
  for (int page = from; page <= to; ++page) pages << dir.filePath(QStringLiteral("page-%1.pdf").arg(page));
  const QString joined = dir.filePath(QStringLiteral("out.pdf"));
  // pdfunite takes its last argument as the output, so the joined file must be appended after the
  // pages.
  if (!pdfToolRuns(QStringLiteral("pdfunite"), pages << joined)) return std::nullopt;
  QFile out(joined);
  if (!out.open(QIODevice::ReadOnly)) return std::nullopt;
  return out.readAll();
}

}  // namespace

void printPdfOn(QPrinter &printer, const QByteArray &bytes, int pageCount) {
  // "Print to file" as PDF: the generated document itself, not a picture of each page.
  const bool toPdfFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  if (toPdfFile && pdfPrintCoversAll(printer, pageCount)) {
    savePdfFile(printer.outputFileName(), bytes);
    return;
  }
  if (toPdfFile && printer.printRange() == QPrinter::PageRange) {
    // Clamped to the document: of 10 pages, 8 to 20 becomes 8 to 10, and an end of 0 means the
    // last page.
    const int from = qBound(1, printer.fromPage(), pageCount);
    const int to = printer.toPage() > 0 ? qBound(from, printer.toPage(), pageCount) : pageCount;
    if (const auto part = pdfPageRange(bytes, from, to)) {
      savePdfFile(printer.outputFileName(), *part);
      return;
    }
  }
  if (printer.outputFormat() == QPrinter::NativeFormat && pdfSpoolToPrinter(printer, bytes, pageCount)) return;
  // A system without a PDF spooler or poppler's tools: each page drawn at the printer's resolution.
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&buffer);
  QPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("Drukarka nie przyjęła dokumentu");
  // The printer counts pages from 1 and QPdfDocument from 0, so pages 2 to 4 become 1 to 3.
  const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
  const int last = printer.toPage() > 0 ? qMin(printer.toPage(), document.pageCount()) - 1 : document.pageCount() - 1;
  for (int page = first; page <= last; ++page) {
    // Starting the painter has already opened the first sheet; a new one here for the first page
    // would leave a blank sheet in front.
    if (page > first) printer.newPage();
    const QRect target = painter.viewport();
    const QSize size = document.pagePointSize(page).scaled(target.size(), Qt::KeepAspectRatio).toSize();
    // 300 dpi is sharp on paper; the printer's own 1200 made images of half a gigabyte.
    const qreal scale = qMin<qreal>(1.0, 300.0 / qMax(1, printer.resolution()));
    // The smaller image is stretched to the full target: at 1200 dpi the scale is 0.25, so a page
    // 9600 pixels wide is rendered 2400 wide.
    painter.drawImage(QRect(target.topLeft(), size), document.render(page, (QSizeF(size) * scale).toSize()));
  }
  painter.end();
}

}  // namespace sarvel
