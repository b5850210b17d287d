// The register books at 300, 2,000 and 10,000 entries, made as the printouts
// page makes them (the register's list copied, put in the book's order and
// laid out on threads of their own): wall time, pages,
// file size and the process's peak memory during each (from a reset), and the longest gap
// between the ticks of a 5 ms timer on the interface thread meanwhile (goal:
// under 50 ms). Then the first page of a book of about 700 pages rendered
// from its bytes, and shown by the preview page once the book is handed to
// the PDF state (goal: within 1 s).
// Run: build/bench/books_bench

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPdfDocument>
#include <QAbstractScrollArea>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

#include "app/printouts/certificates_fixture.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_page.h"
#include "core/printouts/pdf_worker.h"
#include "platform/state/provider_container.h"
#include "features/printouts/data/datasources/pdf_generator_data_source.h"
#include "peak_memory.h"
#include "support/test_support.h"

using namespace sarvel;

namespace {

Baptism benchBaptism(int i) {
  BaptismFields f = test::certificateBaptism().fields();
  f.id = QStringLiteral("b") + QString::number(i);
  f.baptismNumber = QString::number(i) + QStringLiteral("/2024");
  f.baptizedFirstName = QStringLiteral("Dziecko %1").arg(i);
  return Baptism(f);
}

Funeral benchFuneral(int i) {
  Funeral f = test::certificateFuneral();
  f.id = QStringLiteral("f") + QString::number(i);
  f.funeralActNumber = QString::number(i) + QStringLiteral("/2024");
  return f;
}

long peakMemoryMb() { return long(bench::peakMemoryMb()); }

struct BookRun {
  QByteArray bytes;
  double ms = 0;
  double longestStallMs = 0;
};

BookRun runBook(const std::function<QCoro::Task<QByteArray>()> &start) {
  BookRun run;
  bench::resetPeakMemory();
  QElapsedTimer clock;
  QElapsedTimer tick;
  QTimer timer;
  timer.setInterval(5);
  tick.start();
  QObject::connect(&timer, &QTimer::timeout, [&] {
    run.longestStallMs = std::max(run.longestStallMs, double(tick.nsecsElapsed()) / 1e6);
    tick.restart();
  });
  timer.start();
  clock.start();
  run.bytes = test::await(start(), 600000);
  run.ms = double(clock.nsecsElapsed()) / 1e6;
  timer.stop();
  return run;
}

int pagesOf(const QByteArray &bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&buffer);
  return document.pageCount();
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  PdfGeneratorDataSourceImpl source;
  std::printf("%-10s %8s %10s %7s %10s %10s %12s\n", "book", "entries", "time_ms", "pages", "size_kb", "peak_mb",
              "stall_ms");
  QByteArray largest;
  const auto baptismAct = [](const Baptism &b) { return b.baptismNumber(); };
  const auto baptismYear = [](const Baptism &b) { return b.baptismDate().date().year(); };
  const auto funeralAct = [](const Funeral &f) { return f.funeralActNumber; };
  const auto funeralYear = [](const Funeral &f) { return f.deathDate.date().year(); };
  for (int count : {300, 2000, 10000}) {
    // The register's own order (newest first), not the book's.
    std::vector<Baptism> baptisms;
    std::vector<Funeral> funerals;
    for (int i = count; i >= 1; --i) {
      baptisms.push_back(benchBaptism(i));
      funerals.push_back(benchFuneral(i));
    }
    RegisterBookParish parish;
    parish.parishName = QStringLiteral("Parafia św. Anny");
    const BookRun b = runBook([&]() -> QCoro::Task<QByteArray> {
      std::vector<Baptism> read = baptisms;  // what the register's provider hands out
      auto sorting = sortForBookOnWorker(std::move(read), baptismAct, baptismYear);
      std::vector<Baptism> sorted = co_await sorting;
      auto laying = source.generateBaptismsBook(BaptismsListData(std::move(sorted), parish), PdfStyle::classic());
      co_return co_await laying;
    });
    std::printf("%-10s %8d %10.0f %7d %10lld %10ld %12.1f\n", "baptisms", count, b.ms, pagesOf(b.bytes),
                qint64(b.bytes.size() / 1024), peakMemoryMb(), b.longestStallMs);
    const BookRun f = runBook([&]() -> QCoro::Task<QByteArray> {
      std::vector<Funeral> read = funerals;
      auto sorting = sortForBookOnWorker(std::move(read), funeralAct, funeralYear);
      std::vector<Funeral> sorted = co_await sorting;
      auto laying = source.generateFuneralsBook(FuneralsListData(std::move(sorted), parish), PdfStyle::classic());
      co_return co_await laying;
    });
    std::printf("%-10s %8d %10.0f %7d %10lld %10ld %12.1f\n", "funerals", count, f.ms, pagesOf(f.bytes),
                qint64(f.bytes.size() / 1024), peakMemoryMb(), f.longestStallMs);
    std::fflush(stdout);
    if (count == 2000) largest = b.bytes;
  }
  // About 700 pages: the preview loads the bytes and draws the first page.
  std::vector<Baptism> many;
  for (int i = 1; i <= 2000; ++i) many.push_back(benchBaptism(i));
  int pages = pagesOf(largest);
  if (pages > 0 && pages < 700) {
    const int wanted = int(2000.0 * 700 / pages) + 1;
    for (int i = 2001; i <= wanted; ++i) many.push_back(benchBaptism(i));
    RegisterBookParish parish;
    largest = test::await(source.generateBaptismsBook(BaptismsListData(many, parish), PdfStyle::classic()), 600000);
  }
  // The bytes loaded and the first page drawn the way a reader opens them, then the same
  // through the preview page of the PDF state: from the hand-over until the page's ink is on screen.
  QElapsedTimer first;
  first.start();
  QBuffer buffer;
  buffer.setData(largest);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&buffer);
  const QImage page = document.render(0, QSize(1190, 842));
  std::printf("first page of a %d-page book rendered from its bytes in %.0f ms (%s)\n", document.pageCount(),
              double(first.nsecsElapsed()) / 1e6, page.isNull() ? "not drawn" : "drawn");
  std::fflush(stdout);
  platform::state::ProviderContainer container;
  QWidget window;
  window.resize(1280, 900);
  auto *preview = new PdfPreviewPage(container, &window);
  preview->resize(window.size());
  window.show();
  QApplication::processEvents();
  auto *view = preview->findChild<QAbstractScrollArea *>();
  // Dark pixels in the upper part of the view: the running header and the table of the first page.
  const auto inked = [view] {
    const QImage shot = view->viewport()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shot.height() / 2; y += 2)
      for (int x = 0; x < shot.width(); x += 2)
        if (qGray(shot.pixel(x, y)) < 100) ++dark;
    return dark > 200;
  };
  QElapsedTimer shown;
  shown.start();
  container.notifier(pdfGeneratorNotifierProvider)
      .setPdfBytes(largest, QStringLiteral("Format kancelaryjny (Landscape)"), QStringLiteral("Księga ochrzczonych"));
  bool drawn = false;
  while (!(drawn = inked()) && shown.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  std::printf("first page of a %d-page book shown in the preview in %.0f ms (%s)\n", preview->pageCount(),
              double(shown.nsecsElapsed()) / 1e6, drawn ? "drawn" : "not drawn");
  return 0;
}
