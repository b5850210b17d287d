// The certificates at print time, as the print actions make them: the
// baptism certificate made cold (the first in the process: fonts read and
// registered, the parish's logo and signature and the default logo decoded)
// and warm (fonts and images cached), the marriage certificate and the
// funeral consent warm, and the preview's language switch (the same record
// laid out again in another language with the images already held).
// Target: each warm certificate and each switch within 150 ms.

// First: the parish records' hash helpers look qHash up unqualified, which
// the register entities' own qHash overloads would hide.
#include "core/parish/providers/priest_list_notifier.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include "app/printouts/certificates_fixture.h"
#include "features/printouts/presentation/services/baptism_certificate_generator.h"
#include "features/printouts/presentation/services/funeral_consent_generator.h"
#include "features/printouts/presentation/services/marriage_certificate_generator.h"
#include "features/printouts/presentation/utils/printout_assets_loader.h"

using namespace sarvel;

namespace {

double gCertificatesColdMs = 0;

// A parish logo and signature of the sizes a parish scans, inline.
QString certificatesBenchImage(int w, int h, Qt::GlobalColor colour) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setBrush(colour);
  painter.drawEllipse(image.rect().adjusted(4, 4, -4, -4));
  painter.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

const ParishConfiguration &certificatesBenchParish() {
  static const ParishConfiguration parish = [] {
    ParishConfiguration::Fields f;
    f.id = QStringLiteral("p1");
    f.name = QStringLiteral("Parafia św. Józefa");
    f.addressStreet = QStringLiteral("ul. Długa 1");
    f.addressCity = QStringLiteral("Kraków");
    f.addressPostalCode = QStringLiteral("30-001");
    f.phoneNumber = QStringLiteral("12 345 67 89");
    f.email = QStringLiteral("parafia@example.org");
    f.logoPath = certificatesBenchImage(600, 600, Qt::darkBlue);
    f.signaturePath = certificatesBenchImage(800, 260, Qt::black);
    return ParishConfiguration(std::move(f));
  }();
  return parish;
}

// Runs the task on the event loop to its end.
template <typename T>
T certificatesBenchAwait(QCoro::Task<T> task) {
  std::optional<T> result;
  auto runner = [](QCoro::Task<T> t, std::optional<T> *out) -> QCoro::Task<> { out->emplace(co_await std::move(t)); };
  auto running = runner(std::move(task), &result);
  while (!result) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return std::move(*result);
}

// What a print action does before the layout: the fonts and images of the parish.
DocumentContext certificatesBenchContext(const QString &language) {
  DocumentContext c =
      certificatesBenchAwait(loadDocumentContext(certificatesBenchParish(), language, PdfStyle::modern()));
  c.issued = QDate(2024, 7, 1);
  return c;
}

void BM_BaptismCertificateCold(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(gCertificatesColdMs);
  state.counters["cold_ms"] = gCertificatesColdMs;
}
BENCHMARK(BM_BaptismCertificateCold)->Iterations(1);

template <typename Record, typename Generator>
void certificatesBenchWarm(benchmark::State &state, const Record &record) {
  for (auto _ : state) {
    const DocumentContext c = certificatesBenchContext(QStringLiteral("pl"));
    benchmark::DoNotOptimize(Generator::generate(record, certificatesBenchParish(), c).bytes.size());
  }
}

void BM_BaptismCertificateWarm(benchmark::State &state) {
  certificatesBenchWarm<Baptism, BaptismCertificateGenerator>(state, test::certificateBaptism());
}
BENCHMARK(BM_BaptismCertificateWarm)->Unit(benchmark::kMillisecond);

void BM_MarriageCertificateWarm(benchmark::State &state) {
  certificatesBenchWarm<Marriage, MarriageCertificateGenerator>(state, test::certificateMarriage());
}
BENCHMARK(BM_MarriageCertificateWarm)->Unit(benchmark::kMillisecond);

void BM_FuneralConsentWarm(benchmark::State &state) {
  certificatesBenchWarm<Funeral, FuneralConsentGenerator>(state, test::certificateFuneral());
}
BENCHMARK(BM_FuneralConsentWarm)->Unit(benchmark::kMillisecond);

// Every iteration another language, as the preview's switch asks: the
// context the action loaded is laid out again.
void BM_LanguageSwitch(benchmark::State &state) {
  const Baptism b = test::certificateBaptism();
  DocumentContext c = certificatesBenchContext(QStringLiteral("pl"));
  const QStringList languages{"la", "en", "fr", "it", "pl"};
  int i = 0;
  for (auto _ : state) {
    c.language = languages[i++ % languages.size()];
    benchmark::DoNotOptimize(BaptismCertificateGenerator::generate(b, certificatesBenchParish(), c).bytes.size());
  }
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  {
    const ParishConfiguration &parish = certificatesBenchParish();  // the images made before the clock starts
    QElapsedTimer cold;
    cold.start();
    const DocumentContext c = certificatesBenchContext(QStringLiteral("pl"));
    BaptismCertificateGenerator::generate(test::certificateBaptism(), parish, c);
    gCertificatesColdMs = double(cold.nsecsElapsed()) / 1e6;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
