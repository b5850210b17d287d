// The dashboard's live register counts over 100,000 acts (20,000 in each of
// the five registers, spread over three parishes and 27 years): the first
// answer of all nine counts (five of the year, four of the book) when the
// dashboard opens, and each update after one new act is written, timed from
// the write to the moved count. Besides the wall time, the longest pause of
// the interface thread ("ui_stall_ms") and its own CPU time ("ui_cpu_ms").

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "app/baptism_data/local_database_fixture.h"
#include "bench_loop.h"
#include "core/services/parish/current_parish_provider.h"
#include "data/local/app_database_provider.h"
#include "features/dashboard_data/presentation/providers/dashboard_count_providers.h"
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"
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
      test::insertRow(*local.db, table, {{"id", QStringLiteral("template")}, {"is_deleted", 1}});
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

DashboardBenchBooks &books() {
  static DashboardBenchBooks b;
  return b;
}

std::vector<const platform::state::StreamProvider<int> *> allCounts() {
  return {&baptismsYearCountProvider,   &firstCommunionsYearCountProvider, &confirmationsYearCountProvider,
          &marriagesYearCountProvider,  &funeralsYearCountProvider,        &baptismsTotalCountProvider,
          &confirmationsTotalCountProvider, &marriagesTotalCountProvider,  &funeralsTotalCountProvider};
}

// Turns the loop until `done` holds; the longest pause of the loop meanwhile.
template <typename F>
double loopUntil(F done, int timeoutMs = 60000) {
  QElapsedTimer limit, gap;
  limit.start();
  gap.start();
  double worst = 0;
  while (!done() && limit.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    worst = std::max(worst, gap.nsecsElapsed() / 1e6);
    gap.restart();
  }
  return worst;
}

void BM_FirstAnswerOfNineCountsOver100000Acts(benchmark::State &state) {
  auto &b = books();
  double stall = 0, cpu = 0;
  for (auto _ : state) {
    const double cpuStart = sarvel::bench::threadCpuMs();
    auto container = b.dashboard();
    std::vector<platform::state::ProviderSubscription> listening;
    for (const auto *p : allCounts()) listening.push_back(container->listen(*p, [](const auto &, const auto &) {}));
    stall = std::max(stall, loopUntil([&] {
      for (const auto *p : allCounts())
        if (!container->read(*p).valueOrNull()) return false;
      return true;
    }));
    cpu += sarvel::bench::threadCpuMs() - cpuStart;
    if (container->read(baptismsTotalCountProvider).valueOrNull() != kPerRegister / 3)
      state.SkipWithError("unexpected total");
  }
  state.counters["ui_stall_ms"] = stall;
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
  double stall = 0, cpu = 0;
  int round = 0;
  for (auto _ : state) {
    const int before = container->read(baptismsYearCountProvider).valueOrNull().value_or(-1);
    const double cpuStart = sarvel::bench::threadCpuMs();
    double writeStall = 0;
    sarvel::bench::runOnLoop(
        b.local.db->customStatement(
            QStringLiteral("INSERT INTO baptisms (%1) SELECT %2 FROM (SELECT %3 AS i) AS n, baptisms AS t WHERE t.id = 'template'")
                .arg(b.baptismColumns, QString(b.baptismValues).replace(QStringLiteral("%DATE%"), QString::number(now)),
                     QString::number(1000000 + ++round))),
        &writeStall);
    stall = std::max({stall, writeStall, loopUntil([&] {
                        return container->read(baptismsYearCountProvider).valueOrNull().value_or(-1) == before + 1;
                      })});
    cpu += sarvel::bench::threadCpuMs() - cpuStart;
    if (container->read(baptismsYearCountProvider).valueOrNull() != before + 1) state.SkipWithError("count did not move");
  }
  state.counters["ui_stall_ms"] = stall;
  state.counters["ui_cpu_ms"] = cpu / double(state.iterations());
  sarvel::bench::runOnLoop(b.local.db->customStatement(QStringLiteral("DELETE FROM baptisms WHERE length(id) = length('baptisms-1000000')")));
}
BENCHMARK(BM_EachUpdateAfterOneNewAct)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

int main(int argc, char **argv) { return sarvel::bench::offscreenMain(argc, argv); }
