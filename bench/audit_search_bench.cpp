// The audit trail and the search palette at size: the audit page's first
// and a deep page with the count at 100,000 and 1,000,000 entries, and one
// palette search per keystroke over 100,000 rows in each of the nine
// searched tables (each keystroke a new text). The interface thread's own
// CPU time is what a frame pays; the queries run on the database worker.
// Target: a search within one 16 ms frame on the interface thread
// ("ui_busy_ms": its longest CPU stretch between two ticks of a 1 ms timer;
// "ui_stall_ms": the longest pause of its loop, which a loaded machine
// stretches; "ui_thread_cpu_ms_worst": its whole CPU time for a keystroke).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <ctime>

#include "bench_loop.h"
#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "features/audit_logs/data/repositories/audit_log_repository_impl.h"
#include "features/spotlight/data/spotlight_search_service.h"
#include "platform/sql/database.h"
#include "platform/state/tasks.h"

using namespace sarvel;

namespace {

double auditBenchThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// A failed statement is thrown here rather than left to hang the run.
template <typename T>
T auditBenchRun(QCoro::Task<T> task) {
  return bench::runOnLoop(std::move(task));
}

struct AuditBenchDb {
  QTemporaryDir dir;
  std::shared_ptr<data::local::AppDatabase> db;
  AuditBenchDb() {
    data::local::setDocumentsFolderOverride(dir.path());
    db = data::local::openAppDatabase(QStringLiteral("bench"));
    exec("INSERT INTO parishes (id, name, city, postal_code, created_at, updated_at) VALUES ('p1', 'P', 'C', '00-000', 0, 0)");
  }
  void exec(const QString &sql) { auditBenchRun(db->customStatement(sql)); }
  // The given columns, and the other required ones (no default) empty or 0.
  void rows(const QString &table, QString columns, QString values, int count) {
    const QStringList given = (columns + QStringLiteral(", id, parish_id, created_at, updated_at")).split(u',');
    QStringList named;
    for (const QString &g : given) named << g.trimmed();
    const auto info = auditBenchRun(db->customSelect(QStringLiteral("PRAGMA table_info(%1)").arg(table)));
    for (int r = 0; r < info.rowCount(); ++r) {
      const auto row = info.row(r);
      const QString name = row.at(1).text();
      if (named.contains(name) || row.at(3).integer() == 0 || !row.at(4).isNull()) continue;
      columns += QStringLiteral(", ") + name;
      values += row.at(2).text() == QLatin1String("TEXT") ? QStringLiteral(", ''") : QStringLiteral(", 0");
    }
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO %2 "
                        "(id, parish_id, created_at, updated_at, %3) SELECT '%2-' || i, 'p1', 0, 0, %4 FROM n")
             .arg(count - 1)
             .arg(table, columns, values));
  }
};

void auditBenchFill(AuditBenchDb &bench, int entries) {
  bench.exec(QStringLiteral(
                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                 "INSERT INTO audit_logs (id, parish_id, user_id, user_email, action, affected_table, record_id, "
                 "new_values, created_at) SELECT printf('%08d', i), CASE i % 10 WHEN 0 THEN '' ELSE 'p1' END, 'u1', "
                 "'kancelaria@parafia.pl', CASE i % 3 WHEN 0 THEN 'create' WHEN 1 THEN 'update' ELSE 'delete' END, "
                 "CASE i % 4 WHEN 0 THEN 'baptisms' WHEN 1 THEN 'funerals' WHEN 2 THEN 'marriages' ELSE 'intentions' END, "
                 "'rec-' || (i % 5000), '{\"baptismNumber\":\"' || i || '/2024\"}', 1600000000 + i * 60 FROM n")
                 .arg(entries - 1));
}

void BM_AuditFirstPageAndCount(benchmark::State &state) {
  AuditBenchDb bench;
  auditBenchFill(bench, int(state.range(0)));
  AuditLogRepositoryImpl repo(bench.db);
  AuditLogQuery query;
  query.parishId = QStringLiteral("p1");
  query.tableFilter = QStringLiteral("baptisms");
  for (auto _ : state) {
    benchmark::DoNotOptimize(auditBenchRun(repo.getLogs(query, 50, 0)));
    benchmark::DoNotOptimize(auditBenchRun(repo.getTotalCount(query)));
  }
}
BENCHMARK(BM_AuditFirstPageAndCount)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AuditSearchDeepPage(benchmark::State &state) {
  AuditBenchDb bench;
  auditBenchFill(bench, int(state.range(0)));
  AuditLogRepositoryImpl repo(bench.db);
  AuditLogQuery query;
  query.parishId = QStringLiteral("p1");
  query.searchText = QStringLiteral("/2024");
  for (auto _ : state) {
    benchmark::DoNotOptimize(auditBenchRun(repo.getLogs(query, 50, 5000)));
    benchmark::DoNotOptimize(auditBenchRun(repo.getTotalCount(query)));
  }
}
BENCHMARK(BM_AuditSearchDeepPage)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SearchPerKeystroke100000RowsPerTable(benchmark::State &state) {
  AuditBenchDb bench;
  const int n = 100000;
  bench.rows("baptisms", "baptized_first_name, baptized_last_name, father_first_name, father_last_name, "
                         "mother_first_name, mother_last_name, baptism_number, baptism_date, birth_certificate_number, "
                         "birth_place, priest_first_name, priest_last_name, father_religion, father_address, "
                         "mother_religion, mother_address",
             "'Jan' || i, 'Nowak' || i, 'Piotr', 'Nowak', 'Anna', 'Nowak', i || '/2020', 0, '', '', '', '', '', '', '', ''",
             n);
  bench.rows("first_communions", "first_name, last_name, communion_date", "'Ola' || i, 'Kowal' || i, 0", n);
  bench.rows("confirmations", "first_name, last_name, date_of_confirmation", "'Ewa' || i, 'Lis' || i, 0", n);
  bench.rows("marriages", "husband_first_name, husband_last_name, wife_first_name, wife_last_name, date_of_marriage",
             "'Adam' || i, 'Mróz' || i, 'Maria', 'Mróz', 0", n);
  bench.rows("funerals", "deceased_first_name, deceased_last_name, death_date, funeral_date",
             "'Józef' || i, 'Wróbel' || i, 0, 0", n);
  bench.rows("families", "family_name, address_city", "'Rodzina' || i, 'Puck'", n);
  // The persons of one card version, of the first household.
  bench.rows("family_card_versions", "family_id, year", "'families-0', 2000", 1);
  bench.rows("family_card_people", "first_name, last_name, date_of_birth, version_id",
             "'Zofia' || i, 'Sowa' || i, 0, 'family_card_versions-0'", n);
  bench.rows("intention_types", "name", "'Msza'", 1);
  bench.rows("intentions", "description, ordered_by, intention_date, intention_type_id",
             "'Za zmarłych ' || i, 'Rodzina', 0, 'intention_types-0'", n);
  bench.rows("masses", "mass_time, mass_date", "'18:00', 0", n);
  SpotlightSearchService service(bench.db);
  const QStringList typed = {"ż", "żu", "żur", "żure", "żurek", "k", "ko", "kow", "kowa", "kowal"};
  int i = 0;
  double worstUi = 0, worstStall = 0, worstBusy = 0;
  for (auto _ : state) {
    const QString text = typed[i++ % typed.size()];
    const double before = auditBenchThreadCpuMs();
    double stall = 0, busy = 0;
    // The loop sleeps between events, so the thread's CPU time is the search's own.
    auto items = bench::runMadeOnLoop([&] { return service.search(std::nullopt, QStringLiteral("p1"), text); }, &stall,
                                      &busy);
    worstUi = std::max(worstUi, auditBenchThreadCpuMs() - before);
    worstStall = std::max(worstStall, stall);
    worstBusy = std::max(worstBusy, busy);
    benchmark::DoNotOptimize(items);
  }
  state.counters["ui_thread_cpu_ms_worst"] = worstUi;
  state.counters["ui_busy_ms"] = worstBusy;
  state.counters["ui_stall_ms"] = worstStall;
}
BENCHMARK(BM_SearchPerKeystroke100000RowsPerTable)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
