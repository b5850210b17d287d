// The dashboard's live register counts over 100,000 acts (20,000 in each of
// the five registers, spread over three parishes and 27 years): the first
// answer of all nine counts (five of the year, four of the book) when the
// dashboard opens, and each update after one new act is written, timed from
// the write to the moved count. Besides the wall time, the longest pause of
// the interface thread's loop ("ui_stall_ms"), its longest CPU stretch between
// two ticks of a 1 ms timer ("ui_busy_ms", which a loaded machine does not
// stretch) and its own CPU time ("ui_cpu_ms"). Goals: the first answer
// under 100 ms, each update under 16 ms on the interface thread.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "app/baptism_data/local_database_fixture.h"
#include "bench_loop.h"
#include "core/parish/current_parish_provider.h"
#include "data/local/app_database_provider.h"
#include "features/dashboard_data/presentation/providers/dashboard_count_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "platform/sql/codec.h"
#include "support/db_rows.h"

using namespace sarvel;
using platform::state::ProviderContainer;

namespace {

class DashboardBenchNoSetup : public ParishSetupNotifier {
 public:
  QCoro::Task<ParishSetupState> build() override { co_return ParishSetupState{}; }
};

struct DashboardBenchTable {
  const char *table;
  const char *dateColumn;
};
constexpr DashboardBenchTable kRegisters[] = {{"baptisms", "baptism_date"},
                                              {"first_communions", "communion_date"},
                                              {"confirmations", "date_of_confirmation"},
                                              {"marriages", "date_of_marriage"},
                                              {"funerals", "funeral_date"}};
constexpr int kPerRegister = 20000;

// The books at size, built once for every benchmark of the run.
struct DashboardBenchBooks {
  test::LocalDatabase local;
  // The copy of the template baptism: columns, and values where "n.i" numbers the act and
  // "%DATE%" stands for its date.
  QString baptismColumns, baptismValues;
  DashboardBenchBooks() {
    for (const char *p : {"p1", "p2", "p3"}) test::insertRow(*local.db, "parishes", {{"id", QString::fromLatin1(p)}});
    const qint64 from = platform::sql::toStoredSeconds(QDateTime(QDate(2000, 1, 1), QTime(12, 0), Qt::LocalTime));
    const qint64 to = platform::sql::toStoredSeconds(QDateTime(QDate(2026, 12, 31), QTime(12, 0), Qt::LocalTime));
    for (const auto &r : kRegisters) {
      const QString table = QString::fromLatin1(r.table);
      test::insertRow(*local.db, table,
                      {{"id", QStringLiteral("template")}, {"is_deleted", 1}, {"parish_id", QStringLiteral("p1")}});
      QStringList columns, values;
      const auto info = sarvel::bench::runOnLoop(local.db->customSelect(QStringLiteral("PRAGMA table_info(%1)").arg(table)));
      for (int i = 0; i < info.rowCount(); ++i) {
        const QString c = info.row(i).at(1).text();
        columns << c;
        if (c == QLatin1String("id")) values << QStringLiteral("'%1-' || n.i").arg(table);
        else if (c == QLatin1String("parish_id")) values << QStringLiteral("'p' || (n.i % 3 + 1)");
        else if (c == QLatin1String(r.dateColumn))
          values << QStringLiteral("%DATE%");
        else if (c == QLatin1String("is_deleted")) values << QStringLiteral("0");
        else values << QStringLiteral("t.") + c;
      }
      const QString spread = QStringLiteral("%1 + n.i * %2").arg(from).arg((to - from) / kPerRegister);
      sarvel::bench::runOnLoop(local.db->customStatement(
          QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                         "INSERT INTO %2 (%3) SELECT %4 FROM n, %2 AS t WHERE t.id = 'template'")
              .arg(kPerRegister)
              .arg(table, columns.join(u','), values.join(u',').replace(QStringLiteral("%DATE%"), spread))));
      if (table == QLatin1String("baptisms")) {
        baptismColumns = columns.join(u',');
        baptismValues = values.join(u',');
      } else {
        sarvel::bench::runOnLoop(local.db->customStatement(QStringLiteral("DELETE FROM %1 WHERE id = 'template'").arg(table)));
      }
    }
  }
  std::unique_ptr<ProviderContainer> dashboard() const {
    return std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(local.db),
        parishSetupNotifierProvider.overrideWith([] { return std::make_shared<DashboardBenchNoSetup>(); }),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{QStringLiteral("p1"), QStringLiteral("Parafia"), {}, {}}))});
  }
};

// Closed before the application ends, while its loop can still run the close.
std::unique_ptr<DashboardBenchBooks> &heldBooks() {
  static std::unique_ptr<DashboardBenchBooks> b;
  return b;
}
DashboardBenchBooks &books() {
  if (!heldBooks()) heldBooks() = std::make_unique<DashboardBenchBooks>();
  return *heldBooks();
}

std::vector<const platform::state::StreamProvider<int> *> allCounts() {
  return {&baptismsYearCountProvider,   &firstCommunionsYearCountProvider, &confirmationsYearCountProvider,
          &marriagesYearCountProvider,  &funeralsYearCountProvider,        &baptismsTotalCountProvider,
          &confirmationsTotalCountProvider, &marriagesTotalCountProvider,  &funeralsTotalCountProvider};
}

// Turns the loop until `done` holds (the loop sleeps between events, so its
// CPU time is its own work); `begin` runs once the clocks run.
sarvel::bench::LoopPause loopUntil(const std::function<bool()> &done, const std::function<void()> &begin = {}) {
  return sarvel::bench::runLoopUntil(done, 60000, begin);
}

void BM_FirstAnswerOfNineCountsOver100000Acts(benchmark::State &state) {
  auto &b = books();
  double stall = 0, busy = 0, cpu = 0, worstMs = 0;
  for (auto _ : state) {
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = sarvel::bench::threadCpuMs();
    std::unique_ptr<ProviderContainer> container;
    std::vector<platform::state::ProviderSubscription> listening;
    const auto pause = loopUntil(
        [&] {
          for (const auto *p : allCounts())
            if (!container->read(*p).valueOrNull()) return false;
          return true;
        },
        [&] {
          // The dashboard opens: its providers made and listened to.
          container = b.dashboard();
          for (const auto *p : allCounts()) listening.push_back(container->listen(*p, [](const auto &, const auto &) {}));
        });
    worstMs = std::max(worstMs, wall.nsecsElapsed() / 1e6);
    stall = std::max(stall, pause.stallMs);
    busy = std::max(busy, pause.busyMs);
    cpu += sarvel::bench::threadCpuMs() - cpuStart;
    if (container->read(baptismsTotalCountProvider).valueOrNull() != kPerRegister / 3)
      state.SkipWithError("unexpected total");
  }
  state.counters["worst_ms"] = worstMs;
  state.counters["ui_stall_ms"] = stall;
  state.counters["ui_busy_ms"] = busy;
  state.counters["ui_cpu_ms"] = cpu / double(state.iterations());
}
BENCHMARK(BM_FirstAnswerOfNineCountsOver100000Acts)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_EachUpdateAfterOneNewAct(benchmark::State &state) {
  auto &b = books();
  auto container = b.dashboard();
  std::vector<platform::state::ProviderSubscription> listening;
  for (const auto *p : allCounts()) listening.push_back(container->listen(*p, [](const auto &, const auto &) {}));
  loopUntil([&] {
    for (const auto *p : allCounts())
      if (!container->read(*p).valueOrNull()) return false;
    return true;
  });
  const qint64 now = platform::sql::toStoredSeconds(QDateTime::currentDateTime());
  double stall = 0, busy = 0, cpu = 0, worstMs = 0;
  int round = 0;
  for (auto _ : state) {
    const int before = container->read(baptismsYearCountProvider).valueOrNull().value_or(-1);
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = sarvel::bench::threadCpuMs();
    const QString insert =
        QStringLiteral("INSERT INTO baptisms (%1) SELECT %2 FROM (SELECT %3 AS i) AS n, baptisms AS t WHERE t.id = 'template'")
            .arg(b.baptismColumns, QString(b.baptismValues).replace(QStringLiteral("%DATE%"), QString::number(now)),
                 // A number the parish of the open dashboard gets ("p" || (i % 3 + 1)).
                 QString::number(3000000 + 3 * ++round));
    std::optional<QCoro::Task<qint64>> writing;
    const auto pause = loopUntil(
        [&] { return container->read(baptismsYearCountProvider).valueOrNull().value_or(-1) == before + 1; },
        [&] { writing.emplace(b.local.db->customStatement(insert)); });
    worstMs = std::max(worstMs, wall.nsecsElapsed() / 1e6);
    stall = std::max(stall, pause.stallMs);
    busy = std::max(busy, pause.busyMs);
    cpu += sarvel::bench::threadCpuMs() - cpuStart;
    // The write itself has ended when its count moved.
    sarvel::bench::runOnLoop(std::move(*writing));
    if (pause.timedOut) {
      state.SkipWithError("count did not move");
      break;
    }
    if (container->read(baptismsYearCountProvider).valueOrNull() != before + 1) state.SkipWithError("count did not move");
  }
  state.counters["worst_ms"] = worstMs;
  state.counters["ui_stall_ms"] = stall;
  state.counters["ui_busy_ms"] = busy;
  state.counters["ui_cpu_ms"] = cpu / double(state.iterations());
  sarvel::bench::runOnLoop(b.local.db->customStatement(QStringLiteral("DELETE FROM baptisms WHERE length(id) = length('baptisms-3000000')")));
}
BENCHMARK(BM_EachUpdateAfterOneNewAct)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  heldBooks().reset();
  return 0;
}
