// The parish directory of the set-up wizard: one search over 10,000 entries
// per keystroke, on the interface thread. Target: its CPU time ("cpu_ms",
// the best of the iterations is what a quiet frame pays) within one 16 ms
// frame.

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "bench_loop.h"
#include "core/parish/domain/services/parish_polish_directory.h"
#include "platform/json/json.h"

namespace {

using namespace sarvel;

// A directory file of 10,000 parishes, loaded once for every case.
void loadDirectory() {
  static QTemporaryDir dir;
  static bool loaded = false;
  if (loaded) return;
  static const char *const kCities[] = {"Warszawa", "Kraków", "Gdańsk", "Poznań", "Łódź", "Lublin", "Opole", "Radom"};
  Json rows = Json::array();
  for (int i = 0; i < 10000; ++i) {
    const std::string name = "Parafia pw. Świętego Patrona " + std::to_string(i);
    rows.push_back(Json{{"id", "e" + std::to_string(i)}, {"name", name}, {"short_name", name},
                        {"diocese", "Diecezja Testowa"}, {"deanery", "Dekanat Próbny"}, {"city", kCities[i % 8]},
                        {"postal_code", "0" + std::to_string(i % 10) + "-" + std::to_string(100 + i % 900)},
                        {"street", "ul. Kościelna " + std::to_string(i % 97)}});
  }
  const QString path = dir.filePath(QStringLiteral("directory.json"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(QByteArray::fromStdString(rows.dump()));
  file.close();
  ParishPolishDirectory::resetForTesting();
  ParishPolishDirectory::setAssetPathForTesting(path);
  bench::runOnLoop(ParishPolishDirectory::load10kDatabase());
  loaded = true;
}

void BM_DirectorySearch10000(benchmark::State &state, const char *query) {
  loadDirectory();
  double best = 1e9;
  for (auto _ : state) {
    const double started = bench::threadCpuMs();
    auto found = ParishPolishDirectory::searchAdvanced(QString::fromUtf8(query));
    benchmark::DoNotOptimize(found);
    best = std::min(best, bench::threadCpuMs() - started);
  }
  state.counters["cpu_ms"] = best;
}
BENCHMARK_CAPTURE(BM_DirectorySearch10000, city_name_number, "Kraków patrona 42")->Iterations(5);
BENCHMARK_CAPTURE(BM_DirectorySearch10000, city, "opole")->Iterations(5);
BENCHMARK_CAPTURE(BM_DirectorySearch10000, street, "ul koscielna 5")->Iterations(5);
BENCHMARK_CAPTURE(BM_DirectorySearch10000, nothing, "zzzz nic")->Iterations(5);

}  // namespace

int main(int argc, char **argv) { return sarvel::bench::offscreenMain(argc, argv); }
