// The parish statistics at size: a synthetic parish of 50 years (about
// 60,000 acts, 100,000 intentions and offerings, 5,000 families with their
// members), the whole computation of the analytics page with 2 and with 50
// comparison years. Prints, per case, the median wall time of five runs
// (target 500 ms), the longest pause of the interface thread's event loop
// while it ran, the interface thread's longest CPU stretch between two ticks
// of a 1 ms timer (target 16 ms; a loaded machine stretches the pause, not
// this) and the interface thread's own CPU time for the whole computation.

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "bench_loop.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "features/analytics/presentation/providers/analytics_providers.h"
#include "core/parish/providers/parish_context_providers.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/state/tasks.h"

using namespace sarvel;
using platform::sql::Connection;
using platform::sql::SqlValue;

namespace {

// Counts only the CPU time of the calling thread, so time asleep or spent on other threads is left
// out. Two readings can be subtracted only when both come from the same thread; 2 s and
// 500,000,000 ns read as 2500 ms.
double analyticsBenchThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Inserts rows with the given columns, the other required ones 0 or empty.
void analyticsBenchFill(Connection &c, const QString &table, const QStringList &columns,
                        const std::function<std::vector<SqlValue>(int)> &row, int count) {
  // The order of `names` is the order of the bound values: the caller's columns first, then the
  // fillers found below. `row` must return one value per entry of `columns`, in that order, or
  // values land in the wrong columns.
  QStringList names = columns, marks;
  std::vector<SqlValue> fillers;
  const auto info = c.select(QStringLiteral("PRAGMA table_info(") + table + QStringLiteral(")"));
  for (int i = 0; i < info.rowCount(); ++i) {
    const auto r = info.row(i);
    const QString name = r.value("name")->text();
    // A filler is needed only for a column that the caller left out, that refuses NULL and that
    // has no default; an INSERT that omitted such a column would fail.
    if (columns.contains(name) || r.value("notnull")->integer() == 0 || !r.value("dflt_value")->isNull()) continue;
    names << name;
    const QString type = r.value("type")->text();
    // The declared type is compared exactly, so a type other than INTEGER or REAL gets an empty
    // string. The fillers are built once and appended to each row.
    fillers.push_back(type == QLatin1String("INTEGER") ? SqlValue(qint64(0))
                      : type == QLatin1String("REAL")  ? SqlValue(0.0)
                                                       : SqlValue(QString()));
  }
  // One mark per name, fillers included: columns id and name with one filler give VALUES (?, ?,
  // ?).
  for (int i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
  const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(", ") +
                      QStringLiteral(") VALUES (") + marks.join(", ") + QStringLiteral(")");
  for (int i = 0; i < count; ++i) {
    std::vector<SqlValue> args = row(i);
    args.insert(args.end(), fillers.begin(), fillers.end());
    c.execute(sql, args);
  }
}

// Fills the database with one parish, "p1", whose rows refer to each other through ids built from
// the row index. Returns only when the job has finished, handling events while it waits.
void analyticsBenchParish(platform::sql::Database &db, int lastYear) {
  auto job = db.runVoid([lastYear](Connection &c) {
    // One transaction holds all 180,012 rows; without it SQLite would commit each INSERT by
    // itself, which is far slower.
    c.execute("BEGIN");
    // The fixed seed repeats the same draws in each run. All fills share this generator, so
    // adding, removing or reordering a fill that calls `when` shifts the dates of those after it.
    QRandomGenerator random(46);
    // Fifty calendar years, both ends included: for 2027 the span runs from 1 January 1978 to noon
    // on 31 December 2027. With the current year passed in, some dates can lie in the future.
    const qint64 from = QDateTime(QDate(lastYear - 49, 1, 1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    const qint64 span = QDateTime(QDate(lastYear, 12, 31), QTime(12, 0), Qt::LocalTime).toSecsSinceEpoch() - from;
    // `bounded` gives a value from 0 up to but not including `span`, so a date never falls before
    // `from` or reaches the end.
    const auto when = [&] { return from + qint64(random.bounded(double(span))); };
    const QString p = QStringLiteral("p1");
    analyticsBenchFill(c, "parishes", {"id"}, [&](int) { return std::vector<SqlValue>{p}; }, 1);
    analyticsBenchFill(c, "parish_configurations", {"id", "name"}, [&](int) { return std::vector<SqlValue>{p, "Parafia"}; }, 1);
    // Makes t0 to t2. The intentions below pick a type with `i % 3`, so this count and that
    // divisor must change together; the same holds for the categories and for the four priests
    // with `i % 4`.
    analyticsBenchFill(c, "intention_types", {"id", "parish_id", "name"},
                       [&](int i) { return std::vector<SqlValue>{QStringLiteral("t%1").arg(i), p, i ? "Msza" : "Za zmarłych"}; }, 3);
    analyticsBenchFill(c, "offering_categories", {"id", "parish_id", "name"},
                       [&](int i) { return std::vector<SqlValue>{QStringLiteral("c%1").arg(i), p, i ? "Remont" : "Taca"}; }, 3);
    analyticsBenchFill(c, "priests", {"id", "parish_id", "first_name", "last_name"},
                       [&](int i) { return std::vector<SqlValue>{QStringLiteral("pr%1").arg(i), p, "Jan", QString::number(i)}; }, 4);
    analyticsBenchFill(c, "baptisms", {"id", "parish_id", "baptism_date", "baptized_first_name", "birth_date"},
                       [&](int i) {
                         // Drawn once and kept, since the birth date is set 90 days before this
                         // same baptism; a second call would give an unrelated date.
                         const qint64 d = when();
                         return std::vector<SqlValue>{QStringLiteral("b%1").arg(i), p, d, i % 2 ? "Anna" : "Jan", d - 90 * 86400};
                       }, 25000);
    analyticsBenchFill(c, "marriages", {"id", "parish_id", "date_of_marriage", "husband_birth_date", "wife_birth_date", "notes"},
                       [&](int i) {
                         const qint64 d = when();
                         // The note is set on rows 0, 7, 14 and so on, 1,143 of the 8,000.
                         return std::vector<SqlValue>{QStringLiteral("m%1").arg(i), p, d, d - 28 * 31557600LL,
                                                      d - 26 * 31557600LL, i % 7 ? "" : "dyspensa"};
                       }, 8000);
    analyticsBenchFill(c, "funerals", {"id", "parish_id", "funeral_date", "birth_date", "death_date", "notes"},
                       [&](int i) {
                         const qint64 d = when();
                         // The LL suffix matters here: 70 * 31557600 is 2,209,032,000, more than a
                         // 32-bit int can hold. The death falls three days before the funeral, and
                         // two rows in three carry the note.
                         return std::vector<SqlValue>{QStringLiteral("f%1").arg(i), p, d, d - 70 * 31557600LL, d - 3 * 86400,
                                                      i % 3 ? "opatrzony" : ""};
                       }, 20000);
    analyticsBenchFill(c, "confirmations", {"id", "parish_id", "date_of_confirmation"},
                       [&](int i) { return std::vector<SqlValue>{QStringLiteral("c%1").arg(i), p, when()}; }, 7000);
    analyticsBenchFill(c, "intentions", {"id", "parish_id", "intention_date", "intention_type_id", "priest_id", "description", "amount"},
                       [&](int i) {
                         return std::vector<SqlValue>{QStringLiteral("i%1").arg(i), p, when(), QStringLiteral("t%1").arg(i % 3),
                                                      QStringLiteral("pr%1").arg(i % 4), i % 5 ? "o zdrowie" : "za zmarłych", 50.0};
                       }, 50000);
    analyticsBenchFill(c, "offerings", {"id", "parish_id", "offering_date", "amount", "category_id", "payment_method"},
                       [&](int i) {
                         // Amounts run from 20 to 119: row 250 gets 70, category c1 and "cash".
                         return std::vector<SqlValue>{QStringLiteral("o%1").arg(i), p, when(), 20.0 + i % 100,
                                                      QStringLiteral("c%1").arg(i % 3), i % 4 ? "cash" : "blik"};
                       }, 50000);
    analyticsBenchFill(c, "families", {"id", "parish_id", "address_street", "attention_required"},
                       [&](int i) { return std::vector<SqlValue>{QStringLiteral("fam%1").arg(i), p, QStringLiteral("Ulica %1").arg(i % 40), i % 9 == 0}; },
                       5000);
    analyticsBenchFill(c, "family_members", {"id", "family_id", "function", "date_of_birth", "is_deceased"},
                       [&](int i) {
                         // Three members in a row share a family, so 15,000 members fit the 5,000
                         // families above exactly. Row 7 is the "Żona" of fam2.
                         return std::vector<SqlValue>{QStringLiteral("mem%1").arg(i), QStringLiteral("fam%1").arg(i / 3),
                                                      i % 3 == 0 ? "Mąż" : i % 3 == 1 ? "Żona" : "Syn", when(), i % 17 == 0};
                       }, 15000);
    c.execute("COMMIT");
  });
  bool done = false;
  // The lambda takes the task and the flag as parameters, not captures: parameters are kept in the
  // coroutine's frame, while captures would die with the temporary lambda at its first suspension.
  // `done` may live on the stack because the loop below does not leave before it is set.
  platform::state::detach([](QCoro::Task<> t, bool *d) -> QCoro::Task<> {
    co_await std::move(t);
    *d = true;
  }(std::move(job), &done));
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Filled by position in analyticsBenchOnce, so the order of the fields must match the return
// there.
struct Figures {
  double wallMs = 0;
  double stallMs = 0;
  double busyMs = 0;
  // A total over the run, unlike `busyMs`, which is a single longest stretch.
  double uiCpuMs = 0;
};

Figures analyticsBenchOnce(platform::state::ProviderContainer &container) {
  QElapsedTimer wall;
  wall.start();
  const double cpu0 = analyticsBenchThreadCpuMs();
  // The loop sleeps between events, so its CPU time is the page's own work.
  const auto pause = bench::runLoopUntil([&] { return container.read(comprehensiveAnalyticsProvider).isData(); }, 600000,
                                         [&] {
                                           // Invalidated first so that the read starts a new
                                           // computation and the result of the previous run is not
                                           // measured again.
                                           container.invalidate(comprehensiveAnalyticsProvider);
                                           container.read(comprehensiveAnalyticsProvider);
                                         });
  return {wall.nsecsElapsed() / 1e6, pause.stallMs, pause.busyMs, analyticsBenchThreadCpuMs() - cpu0};
}

}  // namespace

int main(int argc, char **argv) {
  // Must come before the QApplication, which picks its platform plugin when constructed;
  // "offscreen" needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Declared before `db`, so it is destroyed after it and the folder outlives this handle to the
  // database.
  QTemporaryDir documents;
  // Has to precede the open, so that the database is made in the temporary folder.
  data::local::setDocumentsFolderOverride(documents.path());
  auto db = data::local::openAppDatabase(QStringLiteral("bench"));
  const int lastYear = QDate::currentDate().year();
  QElapsedTimer seeding;
  seeding.start();
  analyticsBenchParish(*db, lastYear);
  std::printf("seeded the parish in %.0f ms\n", seeding.nsecsElapsed() / 1e6);
  // The id must equal the one seeded, "p1", for the computation to find the rows.
  const ParishConfiguration configuration({.id = "p1", .name = "Parafia"});
  platform::state::ProviderContainer container({appDatabaseProvider.overrideWithValue(db),
                                                parishConfigurationProvider.overrideWithValue(
                                                    std::optional<ParishConfiguration>(configuration))});
  // A listener that does nothing, held through all the runs so that the provider keeps a
  // subscriber.
  auto subscription = container.listen(comprehensiveAnalyticsProvider, [](const auto &, const auto &) {});
  for (int years : {2, 50}) {
    std::vector<int> compared;
    // With 2027 as the last year, 2 gives 2026 and 2027, and 50 gives 1978 to 2027, the whole
    // seeded span.
    for (int y = lastYear - years + 1; y <= lastYear; ++y) compared.push_back(y);
    container.notifier(analyticsFilterNotifierProvider).setComparisonYears(compared);
    std::vector<Figures> runs;
    for (int i = 0; i < 6; ++i) runs.push_back(analyticsBenchOnce(container));
    runs.erase(runs.begin());  // the first run warms the page cache
    // Sorts a copy of one field, so each median is taken on its own and the printed ones may come
    // from different runs. With five runs it is v[2]; `runs` must not be empty.
    const auto median = [&runs](double Figures::*field) {
      std::vector<double> v;
      for (const Figures &f : runs) v.push_back(f.*field);
      std::sort(v.begin(), v.end());
      return v[v.size() / 2];
    };
    const auto worst = [&runs](double Figures::*field) {
      double w = 0;
      for (const Figures &f : runs) w = std::max(w, f.*field);
      return w;
    };
    std::printf("comparison years %2d: wall %.1f ms (worst %.1f), longest ui pause %.1f ms (worst %.1f), "
                "ui busy %.1f ms (worst %.1f), ui cpu %.1f ms (median of %zu)\n",
                years, median(&Figures::wallMs), worst(&Figures::wallMs), median(&Figures::stallMs),
                worst(&Figures::stallMs), median(&Figures::busyMs), worst(&Figures::busyMs), median(&Figures::uiCpuMs),
                runs.size());
    // Shows the line before the next, longer case starts, even when the output is a pipe and
    // therefore buffered.
    std::fflush(stdout);
  }
  subscription.cancel();
  return 0;
}
