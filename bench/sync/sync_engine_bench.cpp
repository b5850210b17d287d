// Push of 10,000 outbox entries through the engine beside the same rows sent
// as direct bulk upserts by the REST layer; first pull of 50,000 rows beside
// fetching them and a raw sqlite3 insert; the longest stall of the UI thread
// while the engine works. Prints the times and ratios.

#include <QApplication>
#include <QThread>
#include <algorithm>
#include <QElapsedTimer>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <qcoro/qcorotask.h>
#include <sqlite3.h>

#include "core/sync/outbox_writer.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "support/local_backend_fixture.h"

using namespace sarvel;

namespace {

// Seeds one parish on a local back end, then times a push and a pull, each beside a plain
// baseline. BenchDevice gives each direction its own local database and provider container, while
// both share one API object and one signed-in client. The waits run an event loop, so StallProbe's
// timer keeps ticking and BenchApplication sees the events delivered meanwhile; the two meet in
// the map of benchInterval. The order of the phases matters: the pull reads the rows that the
// engine's push left on the back end.
constexpr int kPushRows = 10000;
// Total on the back end when the pull starts, not the number added for it: main generates
// kPullRows - kPushRows = 40,000 rows beside the 10,000 pushed ones, so this must not be smaller
// than kPushRows.
constexpr int kPullRows = 50000;

// Waits in a nested event loop until the task ends, so timers and posted events of the UI thread
// are still delivered. A wait that blocked the thread would stop the probe's ticks and show up as
// one long stall.
template <typename T>
T benchRun(QCoro::Task<T> &&task) {
  return QCoro::waitFor(std::move(task));
}
void benchRunVoid(QCoro::Task<> &&task) { QCoro::waitFor(std::move(task)); }

// Fixes the selected parish to the id that main grants to the user, that BenchDevice writes
// locally and that the rows carry; the four places have to agree.
class BenchParish : public SelectedParishIdNotifier {
 public:
  std::optional<QString> build() override { return QStringLiteral("bench"); }
};

// What the UI thread delivered since the probe's last tick, by receiver and
// event type: count and milliseconds (kept for the tick that follows the
// most work).
QMap<QString, QPair<int, double>> &benchInterval() {
  // One map for the whole process, without a lock: BenchApplication::notify adds to it and
  // StallProbe clears it, both on the UI thread.
  static QMap<QString, QPair<int, double>> interval;
  return interval;
}

// Entries under 1 ms in total are left out, so the text can be empty. Three timer events of 1.5 ms
// together give "QTimer event 1 x3 1.5 ms".
QString benchIntervalText(const QMap<QString, QPair<int, double>> &interval) {
  QStringList parts;
  for (auto it = interval.begin(); it != interval.end(); ++it)
    if (it.value().second >= 1.0) parts << QStringLiteral("%1 x%2 %3 ms").arg(it.key()).arg(it.value().first).arg(it.value().second, 0, 'f', 1);
  return parts.join(QStringLiteral("; "));
}

// Counts the calling thread only, so it has to be called on the UI thread to mean anything here.
// Time spent asleep or waiting for a core does not advance it.
qint64 benchThreadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// The longest gap between ticks of a 1 ms timer on the UI thread, and the
// most CPU time the UI thread used between two ticks (the gap less the time
// it waited for a core on a loaded machine).
struct StallProbe {
  QTimer timer;
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 worst = 0;
  qint64 lastCpuUs = 0;
  qint64 worstCpuUs = 0;
  QString worstInterval;
  StallProbe() {
    timer.setInterval(1);
    // The slot captures this, so the probe must stay at its address while the timer lives.
    QObject::connect(&timer, &QTimer::timeout, [this] {
      const qint64 now = clock.elapsed();
      const qint64 cpu = benchThreadCpuUs();
      // A loop blocked for 40 ms gives one late tick, and the gap is then about 40. The timer's
      // own 1 ms is part of every gap.
      worst = std::max(worst, now - last);
      // With CPU readings of 0, 7000 and 10000 µs the differences are 7000 and 3000: the first is
      // kept together with its events, the second changes nothing. The text must be taken before
      // the map is cleared below.
      if (cpu - lastCpuUs > worstCpuUs) {
        worstCpuUs = cpu - lastCpuUs;
        worstInterval = benchIntervalText(benchInterval());
      }
      benchInterval().clear();
      last = now;
      lastCpuUs = cpu;
    });
  }
  // Resets all results, so one probe can serve the push and then the pull. The CPU reading needs a
  // fresh base because the thread's counter runs on from the thread's start.
  void start() {
    clock.start();
    last = 0;
    worst = 0;
    lastCpuUs = benchThreadCpuUs();
    worstCpuUs = 0;
    worstInterval.clear();
    benchInterval().clear();
    timer.start();
  }
  // Whole milliseconds, rounded down: 1999 µs gives 1.
  qint64 worstCpuMs() const { return worstCpuUs / 1000; }
  // The results stay readable until the next start(), which wipes them; main therefore copies them
  // between the two phases.
  qint64 stop() {
    timer.stop();
    return worst;
  }
};

struct BenchDevice {
  std::shared_ptr<data::local::AppDatabase> db;
  std::unique_ptr<platform::state::ProviderContainer> container;
  BenchDevice(const QString &scope, std::shared_ptr<PostgrestApi> api,
              std::shared_ptr<platform::backend::SupabaseClient> client) {
    db = data::local::openAppDatabase(scope);
    // The overrides put this device's database, the shared API and client, and the fixed parish in
    // place of what the providers would build themselves.
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(db), postgrestApiProvider.overrideWithValue(api),
        sync::supabaseProvider.overrideWithValue(client),
        selectedParishIdProvider.overrideWith([] { return std::make_shared<BenchParish>(); })});
    benchRun(db->customStatement(QStringLiteral(
        "INSERT INTO parish_configurations (id, name, is_synced, created_at, updated_at) VALUES ('bench', 'P', 1, 0, 0)")));
  }
  std::shared_ptr<ImprovedSyncService> engine() { return container->read(improvedSyncServiceProvider); }
};

// Ids run from s000000 to s009999 and match the rows main inserts locally. The rows generated for
// the pull start with q, so the two sets cannot collide.
Json benchRow(int i) {
  return Json{{"id", QStringLiteral("s%1").arg(i, 6, 10, QLatin1Char('0')).toStdString()},
              {"parish_id", "bench"},
              {"first_name", "Jan"},
              {"last_name", "Kowalski"},
              {"title", "ks."},
              {"is_main", false},
              {"is_deleted", false},
              {"revision", 1},
              {"created_at", 1700000000000LL},
              {"updated_at", 1700000000000LL}};
}

// Returns the milliseconds from opening the file to closing it, creation of the table included.
// All rows go through one prepared statement in one transaction.
qint64 rawSqliteInsert(const std::vector<Json> &rows, const QString &path) {
  QElapsedTimer clock;
  clock.start();
  sqlite3 *db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE t (id TEXT PRIMARY KEY, parish_id TEXT, first_name TEXT, "
                   "last_name TEXT, title TEXT, is_main INTEGER, revision INTEGER, updated_at TEXT);",
               nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt *stmt = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?, ?, ?, ?, ?, ?, ?, ?)", -1, &stmt, nullptr);
  for (const auto &r : rows) {
    // A missing or non-string value is bound as an empty text, not as NULL.
    const auto text = [&](int i, const char *key) {
      const std::string v = r.contains(key) && r[key].is_string() ? r[key].get<std::string>() : std::string();
      // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because v is gone before
      // sqlite3_step runs.
      sqlite3_bind_text(stmt, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
    };
    text(1, "id");
    text(2, "parish_id");
    text(3, "first_name");
    text(4, "last_name");
    text(5, "title");
    sqlite3_bind_int(stmt, 6, r.value("is_main", false) ? 1 : 0);
    sqlite3_bind_int64(stmt, 7, r.contains("revision") && r["revision"].is_number() ? r["revision"].get<qint64>() : 0);
    text(8, "updated_at");
    sqlite3_step(stmt);
    // A statement must be reset before it can be bound again. Reset keeps the old bindings, but
    // all eight are set anew for each row.
    sqlite3_reset(stmt);
  }
  // Must come before sqlite3_close, which refuses to close a connection that still has statements.
  sqlite3_finalize(stmt);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  // Inside the measured time, with the checkpoint SQLite makes when the last connection to a WAL
  // database closes.
  sqlite3_close(db);
  return clock.elapsed();
}

// Times every event the UI thread delivers and keeps the longest, with the
// receiver's class and the event type, to tell which step a stall belongs to.
class BenchApplication : public QApplication {
 public:
  using QApplication::QApplication;
  struct Slow {
    qint64 ms;
    QString what;
  };
  // Longest first and at most five, by each event's own time without nested deliveries.
  std::vector<Slow> slowest;
  bool recording = false;
  // Start and time spent in nested deliveries (a nested event loop), per open delivery.
  std::vector<std::pair<qint64, qint64>> open;
  // Started by the first recorded event and never restarted; only differences between its readings
  // are used.
  QElapsedTimer clock;
  bool notify(QObject *receiver, QEvent *event) override {
    // Other threads deliver events through here too; they are passed on unrecorded, since the
    // containers below have no lock.
    if (!recording || QThread::currentThread() != thread()) return QApplication::notify(receiver, event);
    if (!clock.isValid()) clock.start();
    // Built before the delivery, because the receiver or the event may no longer exist after it.
    const QString what = QString::fromLatin1(receiver->metaObject()->className()) + QStringLiteral(" event ") +
                         QString::number(int(event->type()));
    open.emplace_back(clock.elapsed(), 0);
    const bool handled = QApplication::notify(receiver, event);
    // Copied out of the vector, as the entry is removed on the next line. Nested deliveries have
    // removed their own entries by now, so the last one belongs to this call.
    const auto [start, nested] = open.back();
    open.pop_back();
    const qint64 total = clock.elapsed() - start;
    // Charges this delivery to the one around it. If an outer event takes 30 ms and one inside it
    // 20, the outer one counts as 10 ms of its own and the inner one as 20.
    if (!open.empty()) open.back().second += total;
    const qint64 ms = total - nested;
    // Only outermost deliveries enter the interval, with their full time; adding nested ones as
    // well would count the same milliseconds twice.
    if (open.empty()) {
      auto &slot = benchInterval()[what];
      slot.first += 1;
      slot.second += double(total);
    }
    if (ms >= 8) {
      slowest.push_back(Slow{ms, what});
      std::sort(slowest.begin(), slowest.end(), [](const Slow &a, const Slow &b) { return a.ms > b.ms; });
      if (slowest.size() > 5) slowest.resize(5);
    }
    return handled;
  }
  QString takeSlowest() {
    QStringList parts;
    for (const auto &s : slowest) parts << QStringLiteral("%1 ms %2").arg(s.ms).arg(s.what);
    slowest.clear();
    return parts.join(QStringLiteral("; "));
  }
};

}  // namespace

int main(int argc, char **argv) {
  BenchApplication app(argc, argv);
  QTemporaryDir folder;
  // Has to precede the opening of any database, so that the files land in the temporary folder,
  // which is deleted when main ends.
  data::local::setDocumentsFolderOverride(folder.path());
  auto &backend = test::LocalBackend::shared();
  backend.resetData();
  backend.sql("INSERT INTO public.parishes (id, name) VALUES ('bench', 'Parafia')");
  backend.sql("INSERT INTO public.parish_configurations (id, name) VALUES ('bench', 'Parafia')");
  const QString user = backend.createUser("bench@example.org", "bench password 1");
  backend.grantParish(user, "bench");

  platform::backend::SupabaseClientOptions options;
  options.autoRefreshToken = false;
  auto client = std::make_shared<platform::backend::SupabaseClient>(backend.url(), backend.anonKey(), options);
  benchRun(client->auth().signInWithPassword("bench@example.org", "bench password 1"));
  // The API gets a bare pointer, so client must outlive it; being declared earlier, it is
  // destroyed later.
  auto api = std::make_shared<SupabasePostgrestApi>(client.get(), []() -> QCoro::Task<QString> { co_return "bench"; }, 120000);

  // The same probe over an idle loop: what the machine's load alone adds.
  StallProbe idleProbe;
  idleProbe.start();
  QElapsedTimer idleClock;
  idleClock.start();
  while (idleClock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  const qint64 idleStall = idleProbe.stop();

  // ---- push ----
  std::vector<Json> rows;
  for (int i = 0; i < kPushRows; ++i) rows.push_back(benchRow(i));
  std::vector<Json> remoteRows;
  for (const auto &r : rows) {
    // The back end gets the time as ISO text, the outbox as milliseconds and the local table as
    // seconds: 1700000000 s is 2023-11-14T22:13:20Z in all three.
    Json copy = r;
    copy["created_at"] = "2023-11-14T22:13:20.000Z";
    copy["updated_at"] = "2023-11-14T22:13:20.000Z";
    remoteRows.push_back(copy);
  }
  QElapsedTimer clock;
  clock.start();
  benchRun(api->upsert(QStringLiteral("priests"), remoteRows));
  const qint64 directPushMs = clock.elapsed();
  // The same rows once more, onto rows that exist: the update path costs the back end more.
  clock.restart();
  benchRun(api->upsert(QStringLiteral("priests"), remoteRows));
  const qint64 directUpdateMs = clock.elapsed();
  // The engine sends the same rows into the same empty table as the first direct push.
  backend.sql("DELETE FROM public.priests");

  BenchDevice pusher(QStringLiteral("push"), api, client);
  benchRunVoid(pusher.db->runVoid([](platform::sql::Connection &c) {
    // One transaction around the loop; otherwise each of the 10,000 inserts would commit by
    // itself.
    c.execute(QStringLiteral("BEGIN;"));
    for (int i = 0; i < kPushRows; ++i)
      c.execute(QStringLiteral("INSERT INTO priests (id, parish_id, first_name, last_name, title, is_synced, revision, "
                               "created_at, updated_at) VALUES (?, 'bench', 'Jan', 'Kowalski', 'ks.', 0, 1, 1700000000, 1700000000)"),
                {QStringLiteral("s%1").arg(i, 6, 10, QLatin1Char('0'))});
    c.execute(QStringLiteral("COMMIT;"));
  }));
  benchRunVoid(OutboxWriter(pusher.db).enqueueOutboxBatch(rows, QStringLiteral("priests")));
  OutboxWriter::onEnqueued() = {};
  // Read before the clock starts, so that building the engine is not timed.
  auto pushEngine = pusher.engine();
  StallProbe probe;
  app.recording = true;
  probe.start();
  clock.restart();
  const qint64 sent = benchRun(pushEngine->processOutbox());
  const qint64 enginePushMs = clock.elapsed();
  const qint64 pushStall = probe.stop();
  const qint64 pushCpu = probe.worstCpuMs();
  const QString pushInterval = probe.worstInterval;
  const QString pushSlowest = app.takeSlowest();

  // ---- pull ----
  backend.sql(QStringLiteral("INSERT INTO public.priests (id, parish_id, first_name, last_name, title, is_main, revision) "
                             "SELECT 'q' || lpad(g::text, 6, '0'), 'bench', 'Anna', 'Nowak', 'ks.', false, 1 "
                             "FROM generate_series(1, %1) g")
                  .arg(kPullRows - kPushRows));
  SelectOptions select;
  select.parishId = QStringLiteral("bench");
  clock.restart();
  const auto fetched = benchRun(api->select(QStringLiteral("priests"), select));
  const qint64 fetchMs = clock.elapsed();
  // Inserts the rows just fetched, so both halves of the pull's baseline handle the same data.
  const qint64 rawInsertMs = rawSqliteInsert(fetched, folder.filePath(QStringLiteral("raw.db")));

  BenchDevice puller(QStringLiteral("pull"), api, client);
  auto pullEngine = puller.engine();
  // The first full run of a process loads the platform's network information
  // first (a plug-in and its system queries): a start-up cost, not the pull's.
  QElapsedTimer connectivityClock;
  connectivityClock.start();
  benchRun(SyncConnectivityCheck().hasConnection());
  const qint64 connectivityMs = connectivityClock.elapsed();
  probe.start();
  clock.restart();
  const SyncResult pulled = benchRun(pullEngine->synchronizeTables(QStringList{QStringLiteral("priests")}));
  const qint64 enginePullMs = clock.elapsed();
  const qint64 pullStall = probe.stop();
  const qint64 pullCpu = probe.worstCpuMs();
  const QString pullInterval = probe.worstInterval;
  const QString pullSlowest = app.takeSlowest();
  app.recording = false;
  // Counted in the table itself, to be printed beside the number the engine reports.
  const qint64 stored = benchRun(puller.db->customSelect(QStringLiteral("SELECT COUNT(*) FROM priests"))).row(0).at(0).integer();

  // The divisor is at least 1, so a baseline that rounds to 0 ms cannot cause a division by zero.
  std::printf("push: engine %lld ms for %lld entries, direct bulk upserts %lld ms (onto existing rows %lld ms), ratio %.2f\n",
              static_cast<long long>(enginePushMs), static_cast<long long>(sent), static_cast<long long>(directPushMs),
              static_cast<long long>(directUpdateMs), double(enginePushMs) / double(std::max<qint64>(directPushMs, 1)));
  std::printf("pull: engine %lld ms for %lld rows (%lld stored), fetch %lld ms + raw sqlite3 insert %lld ms, ratio %.2f\n",
              static_cast<long long>(enginePullMs), static_cast<long long>(pulled.pulled), static_cast<long long>(stored),
              static_cast<long long>(fetchMs), static_cast<long long>(rawInsertMs),
              double(enginePullMs) / double(std::max<qint64>(fetchMs + rawInsertMs, 1)));
  std::printf("longest UI-thread stall: push %lld ms, pull %lld ms (idle loop %lld ms)\n", static_cast<long long>(pushStall),
              static_cast<long long>(pullStall), static_cast<long long>(idleStall));
  std::printf("longest UI-thread work between two ticks: push %lld ms, pull %lld ms\n", static_cast<long long>(pushCpu),
              static_cast<long long>(pullCpu));
  std::printf("first connectivity check (before the pull): %lld ms\n", static_cast<long long>(connectivityMs));
  std::printf("delivered in that stretch: push [%s], pull [%s]\n", qPrintable(pushInterval), qPrintable(pullInterval));
  std::printf("longest events: push [%s], pull [%s]\n", qPrintable(pushSlowest), qPrintable(pullSlowest));
  // The containers hold the databases through their overrides, so they are released before the
  // databases are closed.
  pusher.container.reset();
  puller.container.reset();
  benchRunVoid(pusher.db->close());
  benchRunVoid(puller.db->close());
  return 0;
}
