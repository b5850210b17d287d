// The intention book at size: loading a month (20 schedules, 2,000
// intentions) the way the calendar does, and one realtime event carrying a
// parish of 10,000 intentions stored while the UI thread keeps ticking, alone
// and with the calendar page showing it; the longest pause of the UI thread is
// reported as "ui_stall_ms" (target: 16).

// First: the parish records' hash helpers look qHash up unqualified, which
// the register entities' own qHash overloads would hide.
#include "core/parish/providers/priest_list_notifier.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include "core/providers/repository_providers.h"
#include "features/masses/mass_providers.h"
#include "core/parish/current_parish_provider.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "features/intentions/data/datasources/intention_local_datasource.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/intentions/data/datasources/intention_remote_datasource.h"
#include "features/intentions/presentation/pages/intentions_calendar_page.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "features/masses/data/repositories/mass_repository_impl.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "features/masses/domain/usecases/get_masses.h"
#include "platform/sql/database.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

using namespace sarvel;

namespace {

// Runs a task to its end on the event loop, measuring the longest pause of the loop meanwhile.
template <typename T>
T intentionsBenchRun(QCoro::Task<T> task, double *stallMs = nullptr) {
  std::optional<T> out;
  bool done = false;
  std::exception_ptr error;
  auto run = [](QCoro::Task<T> t, std::optional<T> *o, bool *d, std::exception_ptr *e) -> QCoro::Task<> {
    try {
      o->emplace(co_await std::move(t));
    } catch (...) {
      *e = std::current_exception();
    }
    *d = true;
  };
  platform::state::detach(run(std::move(task), &out, &done, &error));
  QElapsedTimer gap;
  gap.start();
  double worst = 0;
  while (!done) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    worst = std::max(worst, gap.nsecsElapsed() / 1e6);
    gap.restart();
  }
  if (stallMs) *stallMs = worst;
  if (error) std::rethrow_exception(error);
  return std::move(*out);
}

void intentionsBenchRun(QCoro::Task<> task, double *stallMs = nullptr) {
  auto wrap = [](QCoro::Task<> t) -> QCoro::Task<bool> {
    co_await std::move(t);
    co_return true;
  };
  intentionsBenchRun(wrap(std::move(task)), stallMs);
}

class IntentionsBenchRemote : public IntentionRemoteDatasource {
 public:
  QCoro::Task<> upsertIntention(Intention) override { co_return; }
  QCoro::Task<> deleteIntention(QString, qint64) override { co_return; }
  platform::state::Stream<std::vector<Intention>> watchIntentions(QString) override { return {}; }
};

struct IntentionsBenchDb {
  QTemporaryDir dir;
  std::shared_ptr<data::local::AppDatabase> db;
  IntentionsBenchDb() {
    data::local::setDocumentsFolderOverride(dir.path());
    db = data::local::openAppDatabase(QStringLiteral("bench"));
    exec("INSERT INTO parishes (id, name, city, postal_code, created_at, updated_at) VALUES ('p1', 'P', 'C', '00-000', 0, 0)");
    exec("INSERT INTO intention_types (id, parish_id, name, created_at, updated_at) VALUES ('t1', 'p1', 'Błagalna', 0, 0)");
  }
  void exec(const char *sql) { intentionsBenchRun(db->customStatement(QString::fromUtf8(sql))); }
};

Intention intentionsBenchIntention(int i, const QDate &month) {
  Intention x;
  x.id = QStringLiteral("i-%1").arg(i);
  x.parishId = QStringLiteral("p1");
  x.intentionTypeId = QStringLiteral("t1");
  x.intentionDate = QDateTime(month.addDays(i % month.daysInMonth()), QTime(0, 0), Qt::LocalTime);
  x.time = QStringLiteral("%1:00").arg(6 + i % 14, 2, 10, QLatin1Char('0'));
  x.description = QStringLiteral("Za śp. %1").arg(i);
  x.orderedBy = QStringLiteral("Rodzina");
  x.amount = 50;
  x.createdAt = x.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::LocalTime);
  x.isSynced = true;
  return x;
}

// The calendar's month: stored and scheduled masses merged, and the month's intentions.
void BM_MonthLoad20Schedules2000Intentions(benchmark::State &state) {
  IntentionsBenchDb bench;
  const QDate month(2026, 10, 1);  // the month of the end of summer time
  for (int s = 0; s < 20; ++s)
    bench.exec(QStringLiteral("INSERT INTO mass_schedules (id, parish_id, time, days_of_week, valid_from, is_enabled, created_at, "
                              "updated_at) VALUES ('s%1', 'p1', '%2:%3', '[0,1,2,3,4,5,6]', 0, 1, 0, 0)")
                   .arg(s)
                   .arg(6 + s % 14, 2, 10, QLatin1Char('0'))
                   .arg(s < 14 ? "00" : "30")
                   .toUtf8()
                   .constData());
  auto local = std::make_shared<IntentionLocalDatasource>(bench.db);
  std::vector<Intention> rows;
  for (int i = 0; i < 2000; ++i) rows.push_back(intentionsBenchIntention(i, month));
  intentionsBenchRun(local->storeReceived(rows, QStringLiteral("p1")));
  auto repository = std::make_shared<IntentionRepositoryImpl>(bench.db, std::make_shared<IntentionsBenchRemote>());
  for (auto _ : state) {
    const QDateTime start(month, QTime(0, 0), Qt::LocalTime);
    const QDateTime end(month.addMonths(1).addDays(-1), QTime(0, 0), Qt::LocalTime);
    auto generated = intentionsBenchRun(GetMasses::generateMassesFromSchedules(bench.db, QStringLiteral("p1"), start, end));
    const auto merged = IntentionCalendarStateNotifier::mergeMasses({}, generated);
    auto first = intentionsBenchRun(platform::state::firstValue(repository->watchMonthlyIntentions(2026, 10)));
    if (merged.size() != 20u * 31u || !first.isSuccess() || first.value().size() != 2000u)
      state.SkipWithError("unexpected month");
  }
}
BENCHMARK(BM_MonthLoad20Schedules2000Intentions)->Unit(benchmark::kMillisecond)->Iterations(5);

// One realtime event of a parish of 10,000 intentions (one of them changed) stored locally.
void BM_RealtimeEventOn10000Intentions(benchmark::State &state) {
  IntentionsBenchDb bench;
  const QDate month(2026, 10, 1);
  auto local = std::make_shared<IntentionLocalDatasource>(bench.db);
  std::vector<Intention> rows;
  for (int i = 0; i < 10000; ++i) rows.push_back(intentionsBenchIntention(i, month));
  intentionsBenchRun(local->storeReceived(rows, QStringLiteral("p1")));
  double worst = 0;
  int round = 0;
  for (auto _ : state) {
    rows[5].orderedBy = QStringLiteral("Zmiana %1").arg(++round);
    double stall = 0;
    intentionsBenchRun(local->storeReceived(rows, QStringLiteral("p1")), &stall);
    worst = std::max(worst, stall);
  }
  state.counters["ui_stall_ms"] = worst;
  // The same loop with nothing to do: the pauses the machine itself causes
  // (a loaded machine takes the thread away for a scheduler slice or two).
  QElapsedTimer idle, gap;
  idle.start();
  gap.start();
  double idleWorst = 0;
  while (idle.elapsed() < 2000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    idleWorst = std::max(idleWorst, gap.nsecsElapsed() / 1e6);
    gap.restart();
  }
  state.counters["idle_stall_ms"] = idleWorst;
}
BENCHMARK(BM_RealtimeEventOn10000Intentions)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same event as the user sees it: a parish of 10,000 intentions over
// three years, the calendar page open on this month; timed until the page's
// state holds the change and the page has been rebuilt.
void BM_RealtimeEventShownOnCalendarPage(benchmark::State &state) {
  IntentionsBenchDb bench;
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  const QDate first = QDate(today.year(), today.month(), 1).addMonths(-18);
  for (const char *time : {"08:00", "18:00"})
    bench.exec(QStringLiteral("INSERT INTO mass_schedules (id, parish_id, time, days_of_week, valid_from, is_enabled, created_at, "
                              "updated_at) VALUES ('%1', 'p1', '%1', '[0,1,2,3,4,5,6]', 0, 1, 0, 0)")
                   .arg(QString::fromLatin1(time))
                   .toUtf8()
                   .constData());
  auto local = std::make_shared<IntentionLocalDatasource>(bench.db);
  std::vector<Intention> rows;
  for (int i = 0; i < 10000; ++i) {
    Intention x = intentionsBenchIntention(i, first);
    x.intentionDate = QDateTime(first.addDays(i / 9), QTime(0, 0), Qt::LocalTime);
    rows.push_back(x);
  }
  intentionsBenchRun(local->storeReceived(rows, QStringLiteral("p1")));
  const int changed = int(first.daysTo(today)) * 9;
  auto repository = std::make_shared<IntentionRepositoryImpl>(bench.db, std::make_shared<IntentionsBenchRemote>());
  platform::state::ProviderContainer container(std::vector<platform::state::Override>{
      appDatabaseProvider.overrideWithValue(bench.db),
      intentionScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<IntentionRepository>(repository)),
      massRepositoryProvider.overrideWithValue(std::make_shared<MassRepositoryImpl>(bench.db, randomUuidGenerator())),
      currentParishProvider.overrideWithValue(
          std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "P", std::nullopt, std::nullopt})),
      isZizovoruzHydratingProvider.overrideWithValue(false),
      activePriestsProvider.overrideWithValue(std::vector<Priest>{}),
  });
  platform::state::ProviderContainer::setGlobal(&container);
  QWidget window;
  window.resize(1280, 900);
  auto *page = new IntentionsCalendarPage(container, &window);
  page->resize(window.size());
  window.show();
  const auto shown = [&] {
    const auto s = container.read(intentionCalendarStateProvider);
    for (const auto &i : s.intentions)
      if (i.id == rows[changed].id) return i.orderedBy;
    return QString();
  };
  QElapsedTimer opening;
  opening.start();
  while (shown().isEmpty() && opening.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  const std::size_t monthRows = container.read(intentionCalendarStateProvider).intentions.size();
  {
    // The open page with nothing to do, once its first paint is done: the
    // longest pause its own timers cause (the clock's second).
    QElapsedTimer idle, gap;
    idle.start();
    while (idle.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    idle.restart();
    gap.start();
    double idleWorst = 0;
    while (idle.elapsed() < 3000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      idleWorst = std::max(idleWorst, gap.nsecsElapsed() / 1e6);
      gap.restart();
    }
    state.counters["page_idle_ms"] = idleWorst;
  }
  double worst = 0, pageWorst = 0;
  int round = 0;
  for (auto _ : state) {
    rows[changed].orderedBy = QStringLiteral("Zmiana %1").arg(++round);
    double stall = 0;
    intentionsBenchRun(local->storeReceived(rows, QStringLiteral("p1")), &stall);
    worst = std::max(worst, stall);
    QElapsedTimer gap, limit;
    gap.start();
    limit.start();
    while (shown() != rows[changed].orderedBy && limit.elapsed() < 30000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      pageWorst = std::max(pageWorst, gap.nsecsElapsed() / 1e6);
      gap.restart();
    }
    // The page's redraw runs once the state holds the change: one more pass of the loop takes it in.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    pageWorst = std::max(pageWorst, gap.nsecsElapsed() / 1e6);
    worst = std::max(worst, pageWorst);
    if (shown() != rows[changed].orderedBy) state.SkipWithError("the change was not shown");
  }
  state.counters["ui_stall_ms"] = worst;
  // The longest pause after the event was stored: the month's reload and the page's redraw.
  state.counters["page_stall_ms"] = pageWorst;
  state.counters["month_rows"] = double(monthRows);
  delete page;
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  platform::state::ProviderContainer::setGlobal(nullptr);
  IntentionRepositoryImpl::stopRemoteStream();
}
BENCHMARK(BM_RealtimeEventShownOnCalendarPage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
