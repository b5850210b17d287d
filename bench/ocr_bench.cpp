// Scan recognition at size: the segmenter over 2k, 8k and 32k characters of
// raw page text; a batch of 50 rendered pages through the local OCR server
// with three in flight (wall time, time per page, peak memory, the interface
// thread's longest stall), once for short labelled acts and once for register
// book pages in table layout (A4 landscape at 300 dpi, eight acts a page);
// and the archive's encryption of a 25 MiB scan.
// Run: build/bench/ocr_bench (the OCR server is started from the build tree).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <sys/resource.h>

#include "features/ocr/data/record_scan_service.h"
#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "features/ocr/data/ocr_recognition_service.h"
#include "features/ocr/data/parsers/handwritten_parish_record_segmenter.h"
#include "support/ocr_page_fixture.h"
#include <QFile>
#include "platform/crypto/crypto.h"
#include "peak_memory.h"
#include "support/test_support.h"

using namespace sarvel;

namespace {

// Whole acts are appended until the text is long enough, then the tail is cut, so the last act is
// usually broken off. An act is about 177 characters: for 2,000 the loop stops after act 12, of
// which only the first 50 or so remain.
QString ocrBenchText(int chars) {
  QString text;
  int act = 1;
  while (text.size() < chars) {
    text += QStringLiteral("Akt %1/1950 Dnia 12 marca 1950 ochrzczono dziecię: Jan Kowalski, syn Piotra, "
                           "ojciec Piotr Kowalski, matka Anna z d. Nowak, chrzestni: Adam Kos i Ewa Kos. "
                           "Uwagi: bierzmowany 1964\n")
                .arg(act++);
  }
  return text.left(chars);
}

void BM_Segmenter(benchmark::State &state) {
  const QString text = ocrBenchText(int(state.range(0)));
  for (auto _ : state) {
    auto records = HandwrittenParishRecordSegmenter::segmentAndParse(text, 1000, QStringLiteral("chrzest"));
    benchmark::DoNotOptimize(records);
  }
}
// Each size is four times the one before: a segmenter that grows linearly takes about four times
// as long per step, a quadratic one about sixteen.
BENCHMARK(BM_Segmenter)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// Linux gives ru_maxrss in kilobytes. It is the peak of the whole process life and never falls, so
// a later benchmark also reports what an earlier one used; child processes are not in it.
long ocrBenchPeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The 50 files through the recognition service, three at a time, as the batch flow runs them.
void runBatch(benchmark::State &state, const QStringList &files) {
  const QUrl server = test::localOcrServer();
  auto client = std::make_shared<OcrRemoteDataSourceImpl>(server.toString());
  OcrRecognitionService service([client]() -> QCoro::Task<std::shared_ptr<OcrRemoteDataSource>> { co_return client; });
  for (auto _ : state) {
    bench::resetPeakMemory();
    QElapsedTimer wall;
    wall.start();
    qint64 longestStall = 0;
    QElapsedTimer tick;
    tick.start();
    QTimer heartbeat;
    // Each timeout reads the time since the previous one, so the figure includes the timer's own 5
    // ms: a loop held up for 40 ms shows as 40 to 45, and an idle one as about 5, not 0.
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
      longestStall = std::max(longestStall, tick.restart());
    });
    heartbeat.start(5);
    int next = 0;
    int finished = 0;
    int records = 0;
    QStringList all = files;
    // The lambda captures nothing and gets pointers as parameters, because parameters are copied
    // into the coroutine's frame while captures would stay in the closure. The counters are plain
    // ints without a lock, so the workers must all resume on this thread.
    auto worker = [](OcrRecognitionService *s, QStringList *all, int *nextIndex, int *done, int *found) -> QCoro::Task<> {
      while (*nextIndex < all->size()) {
        // The index moves on before the co_await, so no two workers take the same page: they start
        // with 0, 1 and 2, and the first to finish takes 3.
        const QString path = (*all)[(*nextIndex)++];
        ScanRecognitionContext context;
        auto reading = s->recognise(path, QStringLiteral("chrzest"), context);
        const ScanRecognitionOutcome out = co_await reading;
        *found += int(out.records.size());
        ++*done;
      }
    };
    // A QCoro task starts when it is called, so these three calls already begin the first pages;
    // whatever they do before suspending delays the first heartbeat and counts as a stall.
    auto a = worker(&service, &all, &next, &finished, &records);
    auto b = worker(&service, &all, &next, &finished, &records);
    auto c = worker(&service, &all, &next, &finished, &records);
    test::processEventsUntil([&] { return finished == int(all.size()); }, 1800000);
    heartbeat.stop();
    state.counters["wall_s"] = double(wall.elapsed()) / 1000.0;
    // Wall time shared out over the pages, not the time one page takes: 100 s for 50 pages gives 2
    // s, though with three in flight each may have needed about 6 s.
    state.counters["per_page_s"] = double(wall.elapsed()) / 1000.0 / double(all.size());
    state.counters["records"] = records;
    state.counters["ui_stall_ms"] = double(longestStall);
    state.counters["peak_rss_mb"] = bench::peakMemoryMb();
    state.counters["process_peak_rss_mb"] = double(ocrBenchPeakRssKb()) / 1024.0;
  }
}

void BM_Batch50LocalServer(benchmark::State &state) {
  if (!test::localOcrServer().isValid()) {
    state.SkipWithError("the local OCR server did not start");
    return;
  }
  test::TempDir dir;
  QStringList files;
  for (int i = 0; i < 50; ++i) {
    const QString path = dir.file(QStringLiteral("s%1.png").arg(i));
    // The file is closed and flushed as it leaves scope on each pass, before runBatch opens the
    // pages by path.
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(test::renderRegisterPage({QStringLiteral("Akt nr %1/1951").arg(i + 1), QStringLiteral("Imię: Jan"),
                                      QStringLiteral("Nazwisko: Nowak"), QStringLiteral("Data chrztu: 03.05.1951")}));
    files << path;
  }
  runBatch(state, files);
}
BENCHMARK(BM_Batch50LocalServer)->Iterations(1)->Unit(benchmark::kSecond);

// Register book pages: eight acts a page in the usual columns, 400 acts in all.
void BM_Batch50TablePages(benchmark::State &state) {
  if (!test::localOcrServer().isValid()) {
    state.SkipWithError("the local OCR server did not start");
    return;
  }
  test::TempDir dir;
  QStringList files;
  const QStringList given = {"Jan", "Zofia", "Piotr", "Anna", "Tadeusz", "Maria", "Stefan", "Helena"};
  const QStringList family = {"Kowalski", "Nowak", "Wróbel", "Lis", "Mazur", "Kot", "Zając", "Kos"};
  for (int i = 0; i < 50; ++i) {
    test::TablePage page;
    page.title = QStringLiteral("Księga ochrzczonych parafii św. Anny w Krakowie, rok 1950, strona %1").arg(i + 1);
    page.header = {"Nr aktu", "Data urodzenia", "Data chrztu", "Imię i nazwisko", "Rodzice", "Chrzestni", "Szafarz", "Uwagi"};
    page.widths = {18, 34, 26, 38, 48, 44, 44, 30};
    for (int r = 0; r < 8; ++r) {
      // Acts are numbered through the whole book, 1 to 400: the second page (i = 1) starts at 9.
      const int n = i * 8 + r + 1;
      // 3 and 8 share no factor, so all eight surnames come up; a list of nine would use only
      // three. Act 1 pairs given[1] with family[3], and so does act 9, so every page carries the
      // same eight names.
      const QString last = family[(n * 3) % family.size()];
      // Cells follow the order of the header. Dates come from the row: r = 0 gives 01.03 and
      // 02.04, r = 7 gives 08.03 and 09.04. More than 29 rows would run past the end of April.
      page.rows.push_back({QString::number(n), QStringLiteral("%1.03.1950").arg(1 + r, 2, 10, QLatin1Char('0')),
                           QStringLiteral("%1.04.1950").arg(2 + r, 2, 10, QLatin1Char('0')),
                           given[n % given.size()] + QLatin1Char(' ') + last,
                           QStringLiteral("Piotr %1\nAnna z d. Nowak").arg(last), QStringLiteral("Adam Kos\nEwa Lis"),
                           QStringLiteral("ks. Józef Malinowski"), QString()});
    }
    const QString path = dir.file(QStringLiteral("k%1.png").arg(i));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(test::renderTablePage(page));
    files << path;
  }
  runBatch(state, files);
}
BENCHMARK(BM_Batch50TablePages)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ArchiveEncrypt25MiB(benchmark::State &state) {
  const QByteArray key = platform::crypto::secureRandomBytes(32);
  // One repeated byte will do, as AES-CBC does the same work for each block whatever it holds.
  const QByteArray scan(25 * 1024 * 1024, '\x5a');
  for (auto _ : state) {
    const QByteArray sealed = platform::crypto::aesCbcEncrypt(key, scan);
    benchmark::DoNotOptimize(sealed);
  }
}
BENCHMARK(BM_ArchiveEncrypt25MiB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  // Must come before the QApplication, which picks its platform plugin while it is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
