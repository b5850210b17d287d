// The families register at size: one search per keystroke over 5,000
// households with 20,000 members (the search misses the cache: every
// keystroke is a new text), and the copy of a family card of 50 persons into
// a new year. Targets: the interface thread's share of a keystroke within one
// 16 ms frame ("ui_busy_ms", its longest CPU stretch between two ticks of a
// 1 ms timer, and "ui_stall_ms", the longest pause of its event loop, which a
// loaded machine stretches; "ui_cpu_ms" is its whole CPU time for a keystroke),
// the copy within 50 ms. The wall time of the data source's search is
// the database worker's, which the interface does not wait on.
//
// Typed into the page, worst keystroke, two quiet cores, a loaded machine:
// before the list kept its keys between answers, ui_busy_ms 79.5 ("Łukaszewicz")
// and 147.6 ("Rodzina 12"); after, 21.8-40.3 and 43.6-80.4 (about 2-3.5 times
// less). What was left was the answer's copies of up to 5,000 records on the
// interface thread (the search cache's and the list state's) and the repaint.
//
// Whole keystroke on the interface thread (ui_cpu_ms, median and worst of
// the ten), two quiet cores, a loaded machine: with each read of the list
// state a copy of its households and every search asked of the database,
// "Łukaszewicz" 19.0 and 49.9, "Rodzina 12" 35.9 and 42.9; with one list
// shared by the cache, the state and the page, and a search that adds to a
// cached one narrowed in memory, 10.3-11.4 and 25.6-29.6, 18.2-26.1 and
// 43.9-45.2. Those figures held the measuring tick's own cost, 6 to 17 ms
// over a keystroke's 230 ms on this machine; without the tick the same code
// gave 7.7-12.1 and 31.6-37.5, 11.6-19.2 and 38.0-48.8.
//
// Then the table reads its rows only when the page says they changed (not
// twice per answer and again for the loading state and the keystroke), the
// presets' counts are made once per answer, the bar is brought up to date
// once per turn of the loop (not emptied and made again when an answer comes
// at once), the rows' rule is a filled strip rather than a stroked line, and
// the row height is set only when it changes (setting it walks every row):
// medians 1.7-2.5 ("Łukaszewicz") and 2.4-3.3 ("Rodzina 12"), a fifth of
// before; the worst keystroke is the first, which the database answers after
// the whole parish was shown: 23.5-48.8 and 22.7-38.9, spread over turns of
// the loop whose longest CPU stretch (ui_busy_ms) is 9.8-14.1 ms, within a
// frame (the longest pause, ui_stall_ms, 9.5-14.0). What is
// left there: letting go of the whole parish's watch and its mapped rows,
// the index comparing 5,000 fresh records with the ones it holds, the search
// field's clear-button animation and the presets bar made again for the
// loading state, each a few milliseconds.
//
// The first letter after the whole parish, ten rounds (each a letter that
// selects nearly every household, none from the cache), median and worst of
// ui_cpu_ms, two cores under a load average of 10 to 13: 42.0 and 48.4 before;
// then the kit's watches and searches share one memo of mapped records (an
// answer's unchanged households are the records the list already holds, so
// the index compares them by identity), the watch's last list is let go on
// the database worker, the presets bar hides and shows its chips instead of
// being made twice, the clear button shows without its fade and the shown
// order counts households into their ranks: 14.4 and 19.8 (ui_busy_ms 14.0 to
// 7.4). Typed text, worst keystroke: "Łukaszewicz" 26.0 to 14.2, "Rodzina 12"
// 32.2 to 15.8 (medians 2.2 to 1.4 and 3.4 to 2.6). What is left is mostly the
// index's look-up of 5,000 households by id (BM_ListIndexTakesAKnownAnswer,
// about 4 ms) and the repaint.
//
// Then the index looks households up by where their id's characters are (no
// text hashed) and checks them against a compact slot each, not against
// their rows spread over the heap, and a preset chip draws each of its looks
// once. Measured under a load average of 30 to 66 (no quiet core was to be
// had): BM_ListIndexTakesAKnownAnswer 3.0 to 1.4-2.2 ms; the first letter's
// interface thread in a profile (one core, samples per keystroke) 13.3 to
// 10.2 ms, the index 4.3 to 2.2, the chips' painting 2.0 to 0.35; ui_cpu_ms
// median 9.5 to 8.3-9.1, its worst 21.5-22.5 under that load.
//
// The one or two slow keystrokes a run left (12-24 ms) were always the same
// ones: those whose answer shows other households at the top than the one
// before ("Łu" after "Ł", "Rodzina 12", "W" and "S" after the whole parish),
// as slow when the answer came from the search cache, so not the records'
// memo (which each return to the whole parish refreshes). Those reset the
// table's model, and the view drew every visible row twice: for the reset,
// and again when its delayed layout ran after the first paint. Laid out with
// the reset, it draws them once. ui_cpu_ms, median / worst, five runs each
// (SARVEL_BENCH_EACH=1 prints every keystroke), two cores, a load average of
// 7 to 21: "Łukaszewicz" 1.9-2.7 / 11.4-20.1 to 1.6-2.1 / 9.5-13.9,
// "Rodzina 12" 2.7-3.8 / 11.1-18.9 to 2.7-3.1 / 9.0-13.0, the first letter
// 5.4-7.8 / 12.6-26.9 to 5.4-7.3 / 10.2-14.3; keystrokes over 16 ms in the
// five runs, 10 to none. Left in those keystrokes: the model reading the id
// and cells' fingerprint of each new row (1.5-3 ms for 2,500) and the one
// repaint of the visible rows (1.3-2.7 ms).

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "bench_loop.h"
#include "data/local/app_database_provider.h"
#include "features/families/presentation/pages/families_list_body.h"
#include "features/families/presentation/pages/families_list_page.h"
#include "features/families/presentation/pages/registered_parishioners_page.h"
#include "features/families/presentation/providers/family_providers.h"
#include "core/parish/providers/active_parish_id_provider.h"

#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "features/families/data/datasources/family_card_local_datasource.h"
#include "features/families/data/datasources/family_local_datasource.h"
#include "platform/sql/database.h"
#include "platform/state/provider_container.h"

using namespace sarvel;

namespace {

template <typename T>
T familiesBenchRun(QCoro::Task<T> task, double *stallMs = nullptr) {
  return bench::runOnLoop(std::move(task), stallMs);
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

// 5,000 households on 97 streets, 20,000 members of ten surnames.
void familiesBenchSeed(FamiliesBenchDb &bench) {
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
}

struct SeededFamiliesBenchDb : FamiliesBenchDb {
  SeededFamiliesBenchDb() { familiesBenchSeed(*this); }
};

// What a search for a surname typed letter by letter hands the interface thread.
void BM_SearchPerKeystroke5000Families20000Members(benchmark::State &state) {
  FamiliesBenchDb bench;
  familiesBenchSeed(bench);
  const QString typed = QStringLiteral("Łukaszewicz");
  int keystroke = 0;
  double worstCpu = 0, worstStall = 0, worstBusy = 0;
  for (auto _ : state) {
    // A data source of its own each time, so that no keystroke is answered from the cache.
    state.PauseTiming();
    auto source = std::make_shared<FamilyLocalDatasourceImpl>(bench.db);
    const QString query = typed.left(1 + keystroke++ % typed.size());
    state.ResumeTiming();
    double stall = 0, busy = 0;
    const double cpu = bench::threadCpuMs();
    const auto found = bench::runMadeOnLoop(
        [&source, &query] { return source->searchFamilies(QStringLiteral("p1"), query); }, &stall, &busy);
    worstCpu = std::max(worstCpu, bench::threadCpuMs() - cpu);
    worstStall = std::max(worstStall, stall);
    worstBusy = std::max(worstBusy, busy);
    benchmark::DoNotOptimize(found);
  }
  state.counters["ui_cpu_ms"] = worstCpu;
  state.counters["ui_busy_ms"] = worstBusy;
  state.counters["ui_stall_ms"] = worstStall;
}
BENCHMARK(BM_SearchPerKeystroke5000Families20000Members)->Unit(benchmark::kMillisecond)->Iterations(30);

// The event loop run until done() holds (or timeoutMs passes) with nothing
// of the benchmark's own on it: the thread's CPU time meanwhile is the
// page's work and the loop's wake-ups for it. The 1 ms tick that measures
// the pauses costs a few milliseconds of CPU over a keystroke's 230 ms on
// its own, more on a loaded machine, so it is left out here.
bool familiesBenchRunQuiet(const std::function<bool()> &done, int timeoutMs, const std::function<void()> &begin = {}) {
  bool over = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&over] { over = true; });
  guard.start(timeoutMs);
  if (begin) begin();
  while (!done() && !over) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return !done();
}

// The list page open on the whole parish, over the seeded database.
struct FamiliesPageBench {
  SeededFamiliesBenchDb bench;
  platform::state::ProviderContainer container;
  int loads = 0;
  platform::state::Subscription counting;
  QWidget window;
  FamiliesListPage *page = nullptr;
  QLineEdit *search = nullptr;

  FamiliesPageBench()
      : container(std::vector<platform::state::Override>{
            appDatabaseProvider.overrideWithValue(bench.db),
            activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1")))}) {
    counting = container.listen(familyNotifierProvider, [this](const std::optional<FamilyState> &, const FamilyState &now) {
      if (now.status == FamilyStatus::loaded) ++loads;
    });
    window.resize(1280, 860);
    page = new FamiliesListPage(container, &window);
    page->resize(window.size());
    window.show();
    // The whole parish, as the page opens.
    bench::runLoopUntil([&] { return loads > 0 && listed() > 0; });
    bench::runLoopUntil([] { return false; }, 100);
    search = page->findChild<QLineEdit *>(QStringLiteral("familiesSearch"));
  }
  // The households the list state holds (the page's own copy of its shown
  // ones is left alone: it is made for tests, and the next answer would free it).
  std::size_t listed() { return container.read(familyNotifierProvider).rows().size(); }
};

// One keystroke into the search, from the key press until the page holds the
// answer and has redrawn it: its interface-thread CPU time, and with `ticked`
// the loop's longest pause and CPU stretch between ticks of a 1 ms timer.
struct FamiliesKeystroke {
  double cpu = 0, stall = 0, busy = 0;
  bool timedOut = false;
};
FamiliesKeystroke familiesBenchType(FamiliesPageBench &p, QChar next, bool ticked) {
  FamiliesKeystroke out;
  const int before = p.loads;
  const auto type = [&] {
    // A letter typed, as the keyboard delivers it.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(next));
    QApplication::sendEvent(p.search, &press);
  };
  const auto answered = [&] { return p.loads > before; };
  const double cpu = bench::threadCpuMs();
  if (ticked) {
    const auto pause = bench::runLoopUntil(answered, 10000, type);
    // What the answer's redraw asks of the loop.
    const auto redraw = bench::runLoopUntil([] { return false; }, 30);
    out.stall = std::max(pause.stallMs, redraw.stallMs);
    out.busy = std::max(pause.busyMs, redraw.busyMs);
    out.timedOut = pause.timedOut;
  } else {
    out.timedOut = familiesBenchRunQuiet(answered, 10000, type);
    familiesBenchRunQuiet([] { return false; }, 30);
  }
  out.cpu = bench::threadCpuMs() - cpu;
  return out;
}

double familiesBenchMedian(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}
double familiesBenchWorst(const std::vector<double> &v) {
  return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

void familiesBenchReport(benchmark::State &state, bool ticked, const std::vector<FamiliesKeystroke> &strokes) {
  std::vector<double> cpus, stalls, busys;
  // Each keystroke's figures on stderr, to see which ones are slow.
  const bool each = qEnvironmentVariableIsSet("SARVEL_BENCH_EACH");
  for (const auto &k : strokes) {
    if (each)
      fprintf(stderr, "keystroke %d cpu %.2f busy %.2f stall %.2f\n", int(&k - strokes.data()), k.cpu,
              k.busy, k.stall);
    cpus.push_back(k.cpu);
    stalls.push_back(k.stall);
    busys.push_back(k.busy);
  }
  if (ticked) {
    state.counters["ui_busy_ms"] = familiesBenchWorst(busys);
    state.counters["ui_busy_median_ms"] = familiesBenchMedian(busys);
    state.counters["ui_stall_ms"] = familiesBenchWorst(stalls);
    state.counters["ui_stall_median_ms"] = familiesBenchMedian(stalls);
    // With the tick's own cost, as measured before.
    state.counters["ui_cpu_ticked_ms"] = familiesBenchWorst(cpus);
    state.counters["ui_cpu_ticked_median_ms"] = familiesBenchMedian(cpus);
  } else {
    state.counters["ui_cpu_ms"] = familiesBenchWorst(cpus);
    state.counters["ui_cpu_median_ms"] = familiesBenchMedian(cpus);
  }
}

// The same typed into the open list page, as a user types: each letter after
// the debounce of the one before, so each one is a search of its own. From the
// keystroke until the page shows its answer and has redrawn it. The first
// letters of a household's name ("Rodzina 12") select the whole parish.
// Two runs of each text: one with the loop measured by a 1 ms tick (the
// longest pause, "ui_stall", and the longest CPU stretch between two ticks,
// "ui_busy"), one without it, whose thread CPU time per keystroke ("ui_cpu")
// is the interface's work alone.
void BM_SearchTypedIntoTheListPage(benchmark::State &state) {
  FamiliesPageBench p;
  const QString typed = state.range(0) == 0 ? QStringLiteral("Łukaszewicz") : QStringLiteral("Rodzina 12");
  const bool ticked = state.range(1) == 1;
  std::vector<FamiliesKeystroke> strokes;
  for (auto _ : state) {
    // One round of the text, so that no letter is answered from the search cache.
    strokes.push_back(familiesBenchType(p, typed.at(p.search->text().size()), ticked));
    if (strokes.back().timedOut) state.SkipWithError("no answer");
  }
  state.counters["shown_last"] = double(p.page->shownFamilies().size());
  familiesBenchReport(state, ticked, strokes);
}
BENCHMARK(BM_SearchTypedIntoTheListPage)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"text", "ticked"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The first letter of a search typed while the page shows the whole parish:
// the keystroke that lets the parish's watch go and takes an answer of
// thousands fresh from the database. Each round empties the field first (the
// whole parish again) and types another letter, so that no answer comes from
// the search cache; the same counters as above.
void BM_FirstLetterAfterTheWholeParish(benchmark::State &state) {
  FamiliesPageBench p;
  const bool ticked = state.range(0) == 1;
  const QString letters = QStringLiteral("ŁRNWZKSMDC");
  std::vector<FamiliesKeystroke> strokes;
  std::size_t answered = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!p.search->text().isEmpty()) {
      const int before = p.loads;
      p.search->clear();
      p.page->onSearchChanged(QString());
      bench::runLoopUntil([&] { return p.loads > before && p.listed() == 5000; }, 10000);
    }
    bench::runLoopUntil([] { return false; }, 100);
    state.ResumeTiming();
    strokes.push_back(familiesBenchType(p, letters.at(int(strokes.size()) % letters.size()), ticked));
    if (strokes.back().timedOut) state.SkipWithError("no answer");
    answered = std::max(answered, p.listed());
  }
  state.counters["answer_max"] = double(answered);
  familiesBenchReport(state, ticked, strokes);
}
BENCHMARK(BM_FirstLetterAfterTheWholeParish)->Arg(0)->Arg(1)->ArgName("ticked")->Unit(benchmark::kMillisecond)->Iterations(10);

// The list index handed an answer of 5,000 households it already holds, as
// copies (a search's answer made from the records the parish's watch made):
// what the page does on the interface thread with each such answer.
void BM_ListIndexTakesAKnownAnswer(benchmark::State &state) {
  std::vector<Family> parish;
  for (int i = 0; i < 5000; ++i) {
    Family f;
    f.id = QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithoutBraces);
    f.parishId = QStringLiteral("p1");
    f.familyName = QStringLiteral("Rodzina %1").arg(i);
    f.addressStreet = QStringLiteral("Ulica %1").arg(i % 97);
    f.addressHouseNumber = QString::number(i % 40);
    f.addressCity = QStringLiteral("Puck");
    f.createdAt = f.updatedAt = QDateTime::fromSecsSinceEpoch(1700000000 + i, Qt::LocalTime);
    parish.push_back(f);
  }
  std::vector<Family> reversed(parish.rbegin(), parish.rend());
  FamiliesListIndex index;
  index.take(parish);
  index.shown(QStringLiteral("all"), FamiliesSort::surnameAsc);
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    const std::vector<Family> answer = flip ? reversed : parish;
    const double cpu = bench::threadCpuMs();
    benchmark::DoNotOptimize(index.take(answer));
    benchmark::DoNotOptimize(index.shown(QStringLiteral("all"), FamiliesSort::surnameAsc));
    state.SetIterationTime((bench::threadCpuMs() - cpu) / 1e3);
  }
}
BENCHMARK(BM_ListIndexTakesAKnownAnswer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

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

int main(int argc, char **argv) { return sarvel::bench::offscreenMain(argc, argv); }

namespace {

// The registered parishioners page over the same parish: each keystroke of a
// surname typed into its search, from the call until the page has laid out
// and drawn its answer, as interface-thread CPU time; and the refresh that a
// change of the households' list sets off (every household with its members).
//
// ui_cpu_ms, median / worst of the eleven keystrokes (build-rel: Release, -O1
// with the benchmarks on): one row widget per household, shown or hidden by
// each keystroke, 21 / 419; a list view over the shown rows' numbers, painted
// rows, search keys lower-cased once per change of the data and a longer text
// narrowing the last answer: 1.0-1.2 / 4.4-5.4 (the worst is the first letter,
// which looks through all 5,000).
struct ParishionersPageBench {
  SeededFamiliesBenchDb bench;
  platform::state::ProviderContainer container;
  QWidget window;
  RegisteredParishionersPage *page = nullptr;

  ParishionersPageBench()
      : container(std::vector<platform::state::Override>{
            appDatabaseProvider.overrideWithValue(bench.db),
            activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1")))}) {
    window.resize(1280, 860);
    page = new RegisteredParishionersPage(container, &window);
    page->resize(window.size());
    window.show();
    bench::runLoopUntil([&] {
      const auto members = container.read(allParishMembersProvider);
      return container.read(familyNotifierProvider).rows().size() == 5000 && members.isData() &&
             members.valueOrNull() && members.valueOrNull()->size() == 20000;
    });
    bench::runLoopUntil([] { return false; }, 200);
  }
};

void BM_ParishionersPageKeystroke(benchmark::State &state) {
  ParishionersPageBench p;
  const QString typed = QStringLiteral("Łukaszewicz");
  int keystroke = 0;
  std::vector<double> cpus;
  for (auto _ : state) {
    const QString text = typed.left(1 + keystroke++ % typed.size());
    const double cpu = bench::threadCpuMs();
    p.page->setSearch(text);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    p.window.repaint();
    cpus.push_back(bench::threadCpuMs() - cpu);
  }
  state.counters["ui_cpu_ms"] = familiesBenchWorst(cpus);
  state.counters["ui_cpu_median_ms"] = familiesBenchMedian(cpus);
  state.counters["shown_last"] = double(p.page->shown().size());
}
BENCHMARK(BM_ParishionersPageKeystroke)->Unit(benchmark::kMillisecond)->Iterations(11);

}  // namespace
