// The baptism list in memory at 50,000 rows: narrowing, act-number sorting
// and fingerprinting one watch event against a plain sort of the same rows,
// and a saved edit of one row up to the redrawn table, alone and on the
// baptism register's own page.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/register_list_query.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/parish/current_parish_provider.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"
#include "features/sacraments/baptisms/presentation/pages/baptisms_list_page.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "platform/state/stream.h"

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

// The unfiltered list: every row sorted and fingerprinted. The events
// alternate between two lists of other records of the same values, so that
// none keeps the order of the one before it.
void BM_SortFingerprintAll(benchmark::State &state) {
  const auto &d = BaptismNotifier::description();
  std::vector<Baptism> others;
  others.reserve(benchRows().size());
  for (const auto &b : benchRows()) others.emplace_back(b.fields());
  // Their list keys and texts are made once, outside the measurement, as for the first list.
  for (const auto &b : others) benchmark::DoNotOptimize(b.listFingerprint().data());
  for (const auto &b : benchRows()) benchmark::DoNotOptimize(b.listFingerprint().data());
  bool flip = false;
  for (auto _ : state) {
    auto shown = registers::RegisterListQuery::apply<Baptism>(d, (flip = !flip) ? others : benchRows(), {}, QString());
    benchmark::DoNotOptimize(shown.fingerprint.data());
  }
}
BENCHMARK(BM_SortFingerprintAll)->Unit(benchmark::kMillisecond);

// The list state's part of a saved edit: the event's rows narrowed, ordered
// and fingerprinted when one record among them is new.
void BM_SavedEditThroughTheQuery(benchmark::State &state) {
  std::vector<Baptism> stored = benchRows();
  qint64 stamp = 1900000000000LL;
  registers::RegisterListQuery::apply<Baptism>(BaptismNotifier::description(), stored, {}, QString());
  for (auto _ : state) {
    BaptismFields f = stored[10].fields();
    f.updatedAt = QDateTime::fromMSecsSinceEpoch(++stamp, Qt::UTC);
    stored[10] = Baptism(f);
    auto shown = registers::RegisterListQuery::apply<Baptism>(BaptismNotifier::description(), stored, {}, QString());
    benchmark::DoNotOptimize(shown.fingerprint.data());
  }
}
BENCHMARK(BM_SavedEditThroughTheQuery)->Unit(benchmark::kMillisecond);

// A saved edit of one row: the new list reaches the table, which repaints that row only.
void BM_SavedEditToRedrawnTable(benchmark::State &state) {
  auto rows = std::make_shared<std::vector<Baptism>>(
      registers::RegisterListQuery::sort(BaptismNotifier::description(), benchRows()));
  SacramentDataTable::Params p;
  p.headers = {"Numer Aktu", "Ochrzczony", "Data chrztu", "Miejsce urodzenia", "Szafarz", "Akcje"};
  p.source.count = [rows] { return int(rows->size()); };
  p.source.id = [rows](int r) { return (*rows)[std::size_t(r)].id(); };
  p.source.fingerprint = [rows](int r) { return (*rows)[std::size_t(r)].listFingerprint(); };
  // As the register page does: the rows an event changed are the ones the table reads.
  auto changes = std::make_shared<RegisterTableChanges>();
  p.source.generation = [changes] { return changes->generation(); };
  p.source.changedSince = [changes](quint64 since) { return changes->since(since); };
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
  using Clock = std::chrono::steady_clock;
  Clock::duration spent[3] = {};
  for (auto _ : state) {
    // The stored edit comes back as a watch event: the list state narrows,
    // sorts and fingerprints it, and the table repaints the changed row.
    BaptismFields f = stored[10].fields();
    f.baptizedLastName = QStringLiteral("Zmieniony");
    f.updatedAt = QDateTime::fromMSecsSinceEpoch(++stamp, Qt::UTC);
    stored[10] = Baptism(f);
    const auto began = Clock::now();
    auto shown = registers::RegisterListQuery::apply<Baptism>(BaptismNotifier::description(), stored, {}, QString());
    changes->next(*rows, shown.rows);
    *rows = std::move(shown.rows);
    const auto queried = Clock::now();
    table.setState(false, {}, false);
    const auto modelled = Clock::now();
    table.view()->viewport()->repaint();
    const auto painted = Clock::now();
    spent[0] += queried - began;
    spent[1] += modelled - queried;
    spent[2] += painted - modelled;
    if (table.model()->lastChangedRowCount() != 1) state.SkipWithError("more than one row repainted");
  }
  // The split of the figure, in milliseconds an edit: list state, table model, repaint.
  const char *names[] = {"query_ms", "model_ms", "repaint_ms"};
  for (int i = 0; i < 3; ++i)
    state.counters[names[i]] = std::chrono::duration<double, std::milli>(spent[i]).count() / double(state.iterations());
}
BENCHMARK(BM_SavedEditToRedrawnTable)->Unit(benchmark::kMillisecond);

// The register's store as the page meets it: a watch that delivers the stored
// rows, the same records again but for the one just saved (as the store's
// record memo gives them).
class WatchedBaptisms : public BaptismRepository {
 public:
  std::vector<Baptism> stored = benchRows();
  platform::state::StreamController<Result<std::vector<Baptism>>> events;
  QObject firstDelivery;

  void deliver() { events.add(Result<std::vector<Baptism>>(stored)); }
  platform::state::Stream<Result<std::vector<Baptism>>> watchBaptisms(QString) override {
    auto stream = events.stream();
    QTimer::singleShot(0, &firstDelivery, [this] { deliver(); });
    return stream;
  }
  QCoro::Task<Result<std::vector<Baptism>>> getBaptisms(QString) override { co_return stored; }
  QCoro::Task<Result<Baptism>> getBaptism(QString) override {
    co_return Result<Baptism>(LocalFailure(QStringLiteral("not in the benchmark")));
  }
  QCoro::Task<Result<Unit>> addBaptism(Baptism) override { co_return Unit{}; }
  QCoro::Task<Result<Unit>> updateBaptism(Baptism) override { co_return Unit{}; }
  QCoro::Task<Result<Unit>> deleteBaptism(QString) override { co_return Unit{}; }
  QCoro::Task<Result<Unit>> addMultipleBaptisms(std::vector<Baptism>) override { co_return Unit{}; }
  QCoro::Task<Result<ImportStats>> addMultipleBaptismsWithStats(std::vector<Baptism>, bool) override {
    co_return ImportStats{};
  }
  QCoro::Task<Result<Unit>> deleteMultipleBaptisms(QString, QStringList) override { co_return Unit{}; }
  QCoro::Task<Result<QStringList>> getAllActNumbers(QString) override { co_return QStringList(); }
};

// The same saved edit on the baptism page: the watch event goes through the
// list state, the page's presets and rows, and its table, to the repainted row.
void savedEditOnThePage(benchmark::State &state, const std::optional<BaptismFilterParams> &filter) {
  using platform::state::ProviderContainer;
  auto repo = std::make_shared<WatchedBaptisms>();
  ProviderContainer container(std::vector<platform::state::Override>{
      baptismScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<BaptismRepository>(repo)),
      activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
      currentParishProvider.overrideWithValue(
          std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia", std::nullopt, std::nullopt})),
      isZizovoruzHydratingProvider.overrideWithValue(false),
      testModeProvider.overrideWithValue(false),
  });
  ProviderContainer::setGlobal(&container);
  if (filter) container.notifier(baptismFilterProvider).set(filter);
  {
    QWidget window;
    window.resize(1280, 860);
    auto *page = new BaptismsListPage(container, &window);
    page->resize(window.size());
    window.show();
    SacramentDataTable *table = nullptr;
    for (int i = 0; i < 2000 && !(table = page->findChild<SacramentDataTable *>()); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const int expected = filter ? int(registers::RegisterListQuery::narrow<Baptism>(
                                          BaptismNotifier::description(), benchRows(),
                                          BaptismNotifier::filterPredicate(filter), QString())
                                          .size())
                                : kBenchRows;
    if (!table || table->model()->rowCount() != expected) {
      state.SkipWithError("the page shows no table of its rows");
    } else {
      qint64 stamp = 1800000000000LL;
      for (auto _ : state) {
        BaptismFields f = repo->stored[10].fields();
        f.baptizedLastName = QStringLiteral("Zmieniony");
        f.updatedAt = QDateTime::fromMSecsSinceEpoch(++stamp, Qt::UTC);
        repo->stored[10] = Baptism(f);
        repo->deliver();
        QCoreApplication::processEvents();
        table->view()->viewport()->repaint();
        if (page->findChild<SacramentDataTable *>() != table || table->model()->lastChangedRowCount() != 1) {
          state.SkipWithError("the edit did not repaint one row of the same table");
          break;
        }
      }
    }
  }
  ProviderContainer::setGlobal(nullptr);
}
void BM_SavedEditToRedrawnPage(benchmark::State &state) { savedEditOnThePage(state, std::nullopt); }
BENCHMARK(BM_SavedEditToRedrawnPage)->Unit(benchmark::kMillisecond);

// The same with the register's filter set (baptised since 1960 by a minister
// named Piotr): the edited row stays among the filtered ones.
void BM_SavedEditToRedrawnFilteredPage(benchmark::State &state) {
  savedEditOnThePage(state, BaptismFilterParams{QDateTime(QDate(1960, 1, 1), QTime(0, 0)), std::nullopt,
                                                QStringLiteral("piotr")});
}
BENCHMARK(BM_SavedEditToRedrawnFilteredPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The page opens the guest's database: in a folder of the run's own, not the user's.
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchRows();  // built once, outside every measurement
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
