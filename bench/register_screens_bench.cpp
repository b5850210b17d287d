// The baptism list in memory at 50,000 rows: narrowing, act-number sorting
// and fingerprinting one watch event against a plain sort of the same rows,
// and a saved edit of one row up to the redrawn table.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <algorithm>

#include "core/registers/ui/register_list_query.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"

using namespace sarvel;

namespace {

constexpr int kBenchRows = 50000;

const std::vector<Baptism> &benchRows() {
  static const std::vector<Baptism> rows = [] {
    std::vector<Baptism> out;
    out.reserve(kBenchRows);
    const QStringList first = {"Jan", "Anna", "Zofia", "Piotr", "Łucja", "Michał"};
    const QStringList last = {"Kowalski", "Nowak", "Wiśniewska", "Zając", "Żak", "Cieślak"};
    for (int i = 0; i < kBenchRows; ++i) {
      BaptismFields f;
      f.id = QStringLiteral("id-%1").arg(i);
      f.parishId = QStringLiteral("p1");
      f.baptismNumber = QStringLiteral("%1/%2").arg(i % 997 + 1).arg(1950 + i % 75);
      f.baptizedFirstName = first[i % first.size()];
      f.baptizedLastName = last[(i / 7) % last.size()];
      f.baptismDate = QDateTime(QDate(1950 + i % 75, 1 + i % 12, 1 + i % 28), QTime(10, 0), Qt::LocalTime);
      f.birthCertificateNumber = QStringLiteral("USC/%1").arg(i);
      f.priest = baptisms::Priest(QStringLiteral("ks."), QStringLiteral("Piotr"), i % 3 ? "Nowak" : "Wójcik");
      f.updatedAt = QDateTime::fromMSecsSinceEpoch(1700000000000LL + i, Qt::UTC);
      out.emplace_back(f);
    }
    std::reverse(out.begin(), out.end());
    return out;
  }();
  return rows;
}

// What a plain sort of the same rows costs: by act number text.
void BM_PlainSortOfTheRows(benchmark::State &state) {
  for (auto _ : state) {
    std::vector<Baptism> copy = benchRows();
    std::sort(copy.begin(), copy.end(),
              [](const Baptism &a, const Baptism &b) { return a.baptismNumber() < b.baptismNumber(); });
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_PlainSortOfTheRows)->Unit(benchmark::kMillisecond);

// What copying the rows alone costs (the shown list is a copy of the event's rows).
void BM_CopyOfTheRows(benchmark::State &state) {
  for (auto _ : state) {
    std::vector<Baptism> copy = benchRows();
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_CopyOfTheRows)->Unit(benchmark::kMillisecond);

// The local-time date of every row as an instant (the act-number order's tie-break reads it).
void BM_LocalDatesAsInstants(benchmark::State &state) {
  for (auto _ : state) {
    qint64 sum = 0;
    for (const auto &b : benchRows()) sum += b.baptismDate().toMSecsSinceEpoch();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_LocalDatesAsInstants)->Unit(benchmark::kMillisecond);

// One watch event of the list state: filter, search, act-number order, fingerprint.
void BM_FilterSortFingerprint(benchmark::State &state) {
  const auto &d = BaptismNotifier::description();
  const auto filter = BaptismNotifier::filterPredicate(
      BaptismFilterParams{QDateTime(QDate(1960, 1, 1), QTime(0, 0)), std::nullopt, QStringLiteral("now")});
  for (auto _ : state) {
    auto shown = registers::RegisterListQuery::apply(d, benchRows(), filter, QStringLiteral("  a "));
    benchmark::DoNotOptimize(shown.fingerprint.data());
  }
}
BENCHMARK(BM_FilterSortFingerprint)->Unit(benchmark::kMillisecond);

// The unfiltered list: every row sorted and fingerprinted.
void BM_SortFingerprintAll(benchmark::State &state) {
  const auto &d = BaptismNotifier::description();
  for (auto _ : state) {
    auto shown = registers::RegisterListQuery::apply<Baptism>(d, benchRows(), {}, QString());
    benchmark::DoNotOptimize(shown.fingerprint.data());
  }
}
BENCHMARK(BM_SortFingerprintAll)->Unit(benchmark::kMillisecond);

// A saved edit of one row: the new list reaches the table, which repaints that row only.
void BM_SavedEditToRedrawnTable(benchmark::State &state) {
  auto rows = std::make_shared<std::vector<Baptism>>(
      registers::RegisterListQuery::sort(BaptismNotifier::description(), benchRows()));
  SacramentDataTable::Params p;
  p.headers = {"Numer Aktu", "Ochrzczony", "Data chrztu", "Miejsce urodzenia", "Szafarz", "Akcje"};
  p.source.count = [rows] { return int(rows->size()); };
  p.source.id = [rows](int r) { return (*rows)[std::size_t(r)].id(); };
  p.source.fingerprint = [rows](int r) { return (*rows)[std::size_t(r)].listFingerprint(); };
  p.source.text = [rows](int r, int c) {
    const Baptism &b = (*rows)[std::size_t(r)];
    return c == 0 ? b.baptismNumber() : c == 1 ? b.baptizedLastName() : b.birthCertificateNumber();
  };
  SacramentDataTable table(p);
  table.resize(1280, 800);
  table.show();
  QCoreApplication::processEvents();
  qint64 stamp = 1800000000000LL;
  std::vector<Baptism> stored = benchRows();
  for (auto _ : state) {
    // The stored edit comes back as a watch event: the list state narrows,
    // sorts and fingerprints it, and the table repaints the changed row.
    BaptismFields f = stored[10].fields();
    f.baptizedLastName = QStringLiteral("Zmieniony");
    f.updatedAt = QDateTime::fromMSecsSinceEpoch(++stamp, Qt::UTC);
    stored[10] = Baptism(f);
    auto shown = registers::RegisterListQuery::apply<Baptism>(BaptismNotifier::description(), stored, {}, QString());
    *rows = std::move(shown.rows);
    table.setState(false, {}, false);
    table.view()->viewport()->repaint();
    if (table.model()->lastChangedRowCount() != 1) state.SkipWithError("more than one row repainted");
  }
}
BENCHMARK(BM_SavedEditToRedrawnTable)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchRows();  // built once, outside every measurement
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
