// Push of 10,000 outbox entries through the engine beside the same rows sent
// as direct bulk upserts by the REST layer; first pull of 50,000 rows beside
// fetching them and a raw sqlite3 insert; the longest stall of the UI thread
// while the engine works. Prints the times and ratios.

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <qcoro/qcorotask.h>
#include <sqlite3.h>

#include "core/sync/outbox_writer.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/parish_setup/presentation/providers/selected_parish_provider.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "support/local_backend_fixture.h"

using namespace sarvel;

namespace {

constexpr int kPushRows = 10000;
constexpr int kPullRows = 50000;

template <typename T>
T benchRun(QCoro::Task<T> &&task) {
  return QCoro::waitFor(std::move(task));
}
void benchRunVoid(QCoro::Task<> &&task) { QCoro::waitFor(std::move(task)); }

class BenchParish : public SelectedParishIdNotifier {
 public:
  std::optional<QString> build() override { return QStringLiteral("bench"); }
};

// The longest gap between ticks of a 1 ms timer on the UI thread.
struct StallProbe {
  QTimer timer;
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 worst = 0;
  StallProbe() {
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      const qint64 now = clock.elapsed();
      worst = std::max(worst, now - last);
      last = now;
    });
  }
  void start() {
    clock.start();
    last = 0;
    worst = 0;
    timer.start();
  }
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
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(db), postgrestApiProvider.overrideWithValue(api),
        sync::supabaseProvider.overrideWithValue(client),
        selectedParishIdProvider.overrideWith([] { return std::make_shared<BenchParish>(); })});
    benchRun(db->customStatement(QStringLiteral(
        "INSERT INTO parish_configurations (id, name, is_synced, created_at, updated_at) VALUES ('bench', 'P', 1, 0, 0)")));
  }
  std::shared_ptr<ImprovedSyncService> engine() { return container->read(improvedSyncServiceProvider); }
};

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
    const auto text = [&](int i, const char *key) {
      const std::string v = r.contains(key) && r[key].is_string() ? r[key].get<std::string>() : std::string();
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
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return clock.elapsed();
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QTemporaryDir folder;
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
  auto api = std::make_shared<SupabasePostgrestApi>(client.get(), []() -> QCoro::Task<QString> { co_return "bench"; }, 120000);

  // ---- push ----
  std::vector<Json> rows;
  for (int i = 0; i < kPushRows; ++i) rows.push_back(benchRow(i));
  std::vector<Json> remoteRows;
  for (const auto &r : rows) {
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
    c.execute(QStringLiteral("BEGIN;"));
    for (int i = 0; i < kPushRows; ++i)
      c.execute(QStringLiteral("INSERT INTO priests (id, parish_id, first_name, last_name, title, is_synced, revision, "
                               "created_at, updated_at) VALUES (?, 'bench', 'Jan', 'Kowalski', 'ks.', 0, 1, 1700000000, 1700000000)"),
                {QStringLiteral("s%1").arg(i, 6, 10, QLatin1Char('0'))});
    c.execute(QStringLiteral("COMMIT;"));
  }));
  benchRunVoid(OutboxWriter(pusher.db).enqueueOutboxBatch(rows, QStringLiteral("priests")));
  OutboxWriter::onEnqueued() = {};
  auto pushEngine = pusher.engine();
  StallProbe probe;
  probe.start();
  clock.restart();
  const qint64 sent = benchRun(pushEngine->processOutbox());
  const qint64 enginePushMs = clock.elapsed();
  const qint64 pushStall = probe.stop();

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
  const qint64 rawInsertMs = rawSqliteInsert(fetched, folder.filePath(QStringLiteral("raw.db")));

  BenchDevice puller(QStringLiteral("pull"), api, client);
  auto pullEngine = puller.engine();
  probe.start();
  clock.restart();
  const SyncResult pulled = benchRun(pullEngine->synchronizeTables(QStringList{QStringLiteral("priests")}));
  const qint64 enginePullMs = clock.elapsed();
  const qint64 pullStall = probe.stop();
  const qint64 stored = benchRun(puller.db->customSelect(QStringLiteral("SELECT COUNT(*) FROM priests"))).row(0).at(0).integer();

  std::printf("push: engine %lld ms for %lld entries, direct bulk upserts %lld ms (onto existing rows %lld ms), ratio %.2f\n",
              static_cast<long long>(enginePushMs), static_cast<long long>(sent), static_cast<long long>(directPushMs),
              static_cast<long long>(directUpdateMs), double(enginePushMs) / double(std::max<qint64>(directPushMs, 1)));
  std::printf("pull: engine %lld ms for %lld rows (%lld stored), fetch %lld ms + raw sqlite3 insert %lld ms, ratio %.2f\n",
              static_cast<long long>(enginePullMs), static_cast<long long>(pulled.pulled), static_cast<long long>(stored),
              static_cast<long long>(fetchMs), static_cast<long long>(rawInsertMs),
              double(enginePullMs) / double(std::max<qint64>(fetchMs + rawInsertMs, 1)));
  std::printf("longest UI-thread stall: push %lld ms, pull %lld ms\n", static_cast<long long>(pushStall),
              static_cast<long long>(pullStall));
  pusher.container.reset();
  puller.container.reset();
  benchRunVoid(pusher.db->close());
  benchRunVoid(puller.db->close());
  return 0;
}
