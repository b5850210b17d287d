// The certificates at print time: the baptism certificate made cold (the
// first in the process: fonts registered, the default logo decoded) and warm,
// the marriage certificate and the funeral consent warm, and the preview's
// language switch (the same record laid out again in another language).
// Target: each warm layout and each switch within 150 ms.

// First: the parish records' hash helpers look qHash up unqualified, which
// the register entities' own qHash overloads would hide.
#include "features/parish_setup/presentation/providers/priest_list_notifier.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "app/printouts/certificates_fixture.h"
#include "features/printouts/presentation/services/baptism_certificate_generator.h"
#include "features/printouts/presentation/services/funeral_consent_generator.h"
#include "features/printouts/presentation/services/marriage_certificate_generator.h"
#include "features/printouts/presentation/utils/printout_assets_loader.h"

using namespace sarvel;

namespace {

double gCertificatesColdMs = 0;

DocumentContext certificatesBenchContext(const QString &language) {
  DocumentContext c = test::certificateContext(language);
  c.assets.watermark = PrintoutAssetsLoader::defaultLogo();
  return c;
}

void BM_BaptismCertificateCold(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(gCertificatesColdMs);
  state.counters["cold_ms"] = gCertificatesColdMs;
}
BENCHMARK(BM_BaptismCertificateCold)->Iterations(1);

void BM_BaptismCertificateWarm(benchmark::State &state) {
  const Baptism b = test::certificateBaptism();
  const ParishConfiguration p = test::certificateParish();
  const DocumentContext c = certificatesBenchContext("pl");
  for (auto _ : state) benchmark::DoNotOptimize(BaptismCertificateGenerator::generate(b, p, c).bytes.size());
}
BENCHMARK(BM_BaptismCertificateWarm)->Unit(benchmark::kMillisecond);

void BM_MarriageCertificateWarm(benchmark::State &state) {
  const Marriage m = test::certificateMarriage();
  const ParishConfiguration p = test::certificateParish();
  const DocumentContext c = certificatesBenchContext("pl");
  for (auto _ : state) benchmark::DoNotOptimize(MarriageCertificateGenerator::generate(m, p, c).bytes.size());
}
BENCHMARK(BM_MarriageCertificateWarm)->Unit(benchmark::kMillisecond);

void BM_FuneralConsentWarm(benchmark::State &state) {
  const Funeral f = test::certificateFuneral();
  const ParishConfiguration p = test::certificateParish();
  const DocumentContext c = certificatesBenchContext("pl");
  for (auto _ : state) benchmark::DoNotOptimize(FuneralConsentGenerator::generate(f, p, c).bytes.size());
}
BENCHMARK(BM_FuneralConsentWarm)->Unit(benchmark::kMillisecond);

// Every iteration another language, as the preview's switch asks.
void BM_LanguageSwitch(benchmark::State &state) {
  const Baptism b = test::certificateBaptism();
  const ParishConfiguration p = test::certificateParish();
  DocumentContext c = certificatesBenchContext("pl");
  const QStringList languages{"la", "en", "fr", "it", "pl"};
  int i = 0;
  for (auto _ : state) {
    c.language = languages[i++ % languages.size()];
    benchmark::DoNotOptimize(BaptismCertificateGenerator::generate(b, p, c).bytes.size());
  }
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  {
    QElapsedTimer cold;
    cold.start();
    const DocumentContext c = certificatesBenchContext("pl");
    BaptismCertificateGenerator::generate(test::certificateBaptism(), test::certificateParish(), c);
    gCertificatesColdMs = double(cold.nsecsElapsed()) / 1e6;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
