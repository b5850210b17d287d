// The families register at size: one search per keystroke over 5,000
// households with 20,000 members (the search misses the cache: every
// keystroke is a new text), and the copy of a family card of 50 persons into
// a new year. Targets: the search within one 16 ms frame, the copy within 50 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "features/families/data/datasources/family_card_local_datasource.h"
#include "features/families/data/datasources/family_local_datasource.h"
#include "platform/sql/database.h"
#include "platform/state/tasks.h"

using namespace sarvel;

namespace {

template <typename T>
T familiesBenchRun(QCoro::Task<T> task) {
  std::optional<T> out;
  bool done = false;
  auto run = [](QCoro::Task<T> t, std::optional<T> *o, bool *d) -> QCoro::Task<> {
    o->emplace(co_await std::move(t));
    *d = true;
  };
  platform::state::detach(run(std::move(task), &out, &done));
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  return std::move(*out);
}
struct FamiliesBenchDb {
  QTemporaryDir dir;
  std::shared_ptr<data::local::AppDatabase> db;
  FamiliesBenchDb() {
    data::local::setDocumentsFolderOverride(dir.path());
    db = data::local::openAppDatabase(QStringLiteral("bench"));
    exec("INSERT INTO parishes (id, name, city, postal_code, created_at, updated_at) VALUES ('p1', 'P', 'C', '00-000', 0, 0)");
  }
  void exec(const QString &sql) { familiesBenchRun(db->customStatement(sql)); }
};

const char *const kFamiliesBenchNames[] = {"Rizar", "Nowak", "Wiśniewski", "Zieliński", "Kowalczyk",
                                           "Łukaszewicz", "Szczęsny", "Mróz", "Dziedzic", "Ciszewski"};

void BM_SearchPerKeystroke5000Families20000Members(benchmark::State &state) {
  FamiliesBenchDb bench;
  bench.exec(QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4999) "
      "INSERT INTO families (id, parish_id, family_name, address_street, address_house_number, address_city, "
      "created_at, updated_at) SELECT 'f' || i, 'p1', 'Rodzina ' || i, 'Ulica ' || (i % 97), i % 40, 'Puck', 0, 0 FROM n"));
  for (int k = 0; k < 10; ++k)
    bench.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
                              "INSERT INTO family_members (id, family_id, first_name, last_name, function, created_at, "
                              "updated_at) SELECT 'm%1-' || i, 'f' || ((i * 10 + %1) % 5000), 'Imię' || i, '%2', "
                              "'Członek', 0, 0 FROM n")
                   .arg(k)
                   .arg(QString::fromUtf8(kFamiliesBenchNames[k])));
  const QString typed = QStringLiteral("Łukaszewicz");
  int keystroke = 0;
  for (auto _ : state) {
    // A data source of its own each time, so that no keystroke is answered from the cache.
    state.PauseTiming();
    auto source = std::make_shared<FamilyLocalDatasourceImpl>(bench.db);
    const QString query = typed.left(1 + keystroke++ % typed.size());
    state.ResumeTiming();
    const auto found = familiesBenchRun(source->searchFamilies(QStringLiteral("p1"), query));
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SearchPerKeystroke5000Families20000Members)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_CardCopyWith50Persons(benchmark::State &state) {
  FamiliesBenchDb bench;
  bench.exec(QStringLiteral("INSERT INTO families (id, parish_id, family_name, created_at, updated_at) VALUES ('f1', 'p1', 'Rizar', 0, 0)"));
  bench.exec(QStringLiteral("INSERT INTO family_card_versions (id, parish_id, family_id, year, created_at, updated_at) "
                            "VALUES ('v0', 'p1', 'f1', 2000, 0, 0)"));
  bench.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49) "
                            "INSERT INTO family_card_people (id, parish_id, version_id, first_name, last_name, "
                            "date_of_birth, created_at, updated_at) SELECT 'p' || i, 'p1', 'v0', 'Imię' || i, 'Rizar', "
                            "0, 0, 0 FROM n"));
  bench.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9) "
                            "INSERT INTO family_card_couples (id, parish_id, version_id, husband_person_id, "
                            "wife_person_id, created_at, updated_at) SELECT 'c' || i, 'p1', 'v0', 'p' || (2 * i), "
                            "'p' || (2 * i + 1), 0, 0 FROM n"));
  bench.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 20 UNION ALL SELECT i + 1 FROM n WHERE i < 39) "
                            "INSERT INTO family_card_children (id, parish_id, couple_id, person_id, role, created_at, "
                            "updated_at) SELECT 'k' || i, 'p1', 'c' || (i % 10), 'p' || i, 'dziecko', 0, 0 FROM n"));
  bench.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 40 UNION ALL SELECT i + 1 FROM n WHERE i < 49) "
                            "INSERT INTO family_card_other_residents (id, parish_id, version_id, person_id, role, "
                            "created_at, updated_at) SELECT 'r' || i, 'p1', 'v0', 'p' || i, 'domownik', 0, 0 FROM n"));
  FamilyCardLocalDatasourceImpl cards(bench.db);
  int year = 2001;
  for (auto _ : state) {
    // Each copy is the latest version next time: 50 persons every time.
    const auto version = familiesBenchRun(cards.createVersionCopyPrevious(
        QStringLiteral("f1"), std::nullopt, QDateTime(QDate(year, 1, 10), QTime(10, 0), Qt::UTC), year));
    ++year;
    benchmark::DoNotOptimize(version);
  }
}
BENCHMARK(BM_CardCopyWith50Persons)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
