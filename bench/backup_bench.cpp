// Parish backups at size: a parish of 100,000 rows packed into the archive
// and restored by merging and by replacing, each stage timed with the
// process's peak memory during it, beside `sqlite3 .backup` and `zip` of the
// same database as the baseline (and `unzip` with `sqlite3 .restore` for the
// restores); and a quick snapshot of a 200 MB database while another
// connection keeps writing.
// Stages: the tables read and packed on the database worker, the archive made
// on a worker (the packing of parsed rows timed alone from the same rows), the
// archive opened and its rows decoded as JSON values (timed alone: the
// restore itself reads plain rows as text), and each restore's own stages as
// it tells them ("upsert_" and "replace_" then open, read, empty, write,
// check, backfill, rebuild, safety_wait, commit), with the outbox back-fill
// timed alone as well. A replacement's safety backup is made beside its
// stages from a snapshot connection; safety_wait is what is left of it once
// the rows are in.
// "ui_busy_ms" is the interface thread's longest CPU stretch between two ticks
// of a 1 ms timer.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <malloc.h>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <sqlite3.h>

#include "bench_loop.h"
#include "features/backup/data/parish_backup_archive.h"
#include "features/backup/data/parish_backup_service.h"
#include "peak_memory.h"
#include "features/backup/data/quick_backup_service.h"
#include "core/sync/outbox_backfill.h"
#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "platform/sql/connection.h"
#include "platform/sql/table_info.h"
#include "platform/state/tasks.h"

using namespace sarvel;

namespace {

// A failed statement is thrown here rather than left to hang the run.
template <typename T>
T backupBenchRun(QCoro::Task<T> task) {
  return bench::runOnLoop(std::move(task));
}

void backupBenchRun(QCoro::Task<> task) { bench::runOnLoop(std::move(task)); }

const platform::sql::TableInfo &backupBenchTable(const QString &table) {
  for (const auto *info : data::local::AppDatabase::schemas())
    if (info->sqlName() == table) return *info;
  throw std::runtime_error("no such table");
}

struct BackupBenchDb {
  QTemporaryDir dir;
  std::shared_ptr<data::local::AppDatabase> db;
  QString path;
  BackupBenchDb() {
    data::local::setDocumentsFolderOverride(dir.path());
    db = data::local::openAppDatabase(QStringLiteral("bench"));
    path = backupBenchRun(data::local::getDatabasePath(QStringLiteral("bench")));
  }
  ~BackupBenchDb() {
    backupBenchRun(db->close());
    data::local::setDocumentsFolderOverride({});
  }
  void exec(const QString &sql) { backupBenchRun(db->customStatement(sql)); }
  // Until every frame of the log is in the database, as the application's
  // own passive checkpoints leave it (the log file is kept for reuse).
  void waitForCheckpoint() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
      const auto r = backupBenchRun(db->customSelect(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")));
      if (r.row(0).at(0).integer() == 0 && r.row(0).at(1).integer() == r.row(0).at(2).integer()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  std::map<QString, int> filled;
  std::set<QString> filling;

  // The SQL of one column's value in row i: keys and numbers from i, references
  // to the parent's rows, the parish everywhere.
  QString valueOf(const platform::sql::ColumnInfo &c, const platform::sql::TableInfo &info) {
    namespace sql = platform::sql;
    if (c.sqlName == info.primaryKey().front())
      return c.kind == sql::ColumnKind::Integer ? QStringLiteral("i + 1") : QStringLiteral("'%1-' || i").arg(info.sqlName());
    if (c.sqlName == QLatin1String("parish_id")) return QStringLiteral("'parish-1'");
    if (c.constraint.startsWith(QLatin1String("REFERENCES "))) {
      const QString parent = c.constraint.section(' ', 1, 1).section('(', 0, 0);
      if (parent == QLatin1String("parishes") || parent == QLatin1String("parish_configurations"))
        return QStringLiteral("'parish-1'");
      // A reference back to a table being filled (the two ends of a cycle) stays empty.
      if (parent == info.sqlName() || filling.count(parent)) return QStringLiteral("NULL");
      if (!filled.count(parent)) fill(parent, 1);
      return QStringLiteral("'%1-' || (i % %2)").arg(parent).arg(filled[parent]);
    }
    if (c.converter == sql::Converter::ModulesMap) return QStringLiteral("'{}'");
    if (c.converter == sql::Converter::DateTimeList) return QStringLiteral("'[]'");
    if (c.sqlName == QLatin1String("is_deleted") || c.sqlName == QLatin1String("act_number_clash")) return QStringLiteral("0");
    switch (c.kind) {
      case sql::ColumnKind::Boolean: return QStringLiteral("i % 2");
      case sql::ColumnKind::Integer: return QStringLiteral("10 + i");
      case sql::ColumnKind::Real: return QStringLiteral("2.5 + i");
      case sql::ColumnKind::DateTime: return QStringLiteral("1700000000 + i");
      case sql::ColumnKind::Text: break;
    }
    return QStringLiteral("'%1 ' || i").arg(c.sqlName);
  }
  // `count` rows of the table made by one statement.
  void fill(const QString &table, int count, const std::function<QString(const platform::sql::ColumnInfo &)> &override = {}) {
    const auto &info = backupBenchTable(table);
    filling.insert(table);
    QStringList names, values;
    for (const auto &c : info.columns()) {
      names << platform::sql::quoteIdentifier(c.sqlName);
      const QString special = override ? override(c) : QString();
      values << (special.isEmpty() ? valueOf(c, info) : special);
    }
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                        // A table filled before as a parent keeps its rows.
                        "INSERT OR IGNORE INTO %2 (%3) SELECT %4 FROM n")
             .arg(count - 1)
             .arg(table, names.join(','), values.join(',')));
    filling.erase(table);
    filled[table] = count;
  }
  // The parish and its configuration, "parish-1".
  void seedParish() {
    for (const char *table : {"parishes", "parish_configurations"})
      fill(QString::fromLatin1(table), 1, [&](const platform::sql::ColumnInfo &c) {
        const auto &info = backupBenchTable(QString::fromLatin1(table));
        return c.sqlName == info.primaryKey().front() ? QStringLiteral("'parish-1'") : QString();
      });
  }
};

// 100,000 rows: households, their members, gifts and intentions of one parish.
void seedParish(BackupBenchDb &bench) {
  bench.seedParish();
  bench.fill(QStringLiteral("families"), 10000);
  bench.fill(QStringLiteral("family_members"), 40000);
  bench.fill(QStringLiteral("offerings"), 30000);
  bench.fill(QStringLiteral("intentions"), 20000);
}

void BM_BackupAndRestore100000Rows(benchmark::State &state) {
  BackupBenchDb bench;
  seedParish(bench);
  auto service = std::make_shared<ParishBackupServiceImpl>(bench.db, nullptr);
  using bench::peakMemoryMb;
  using bench::resetPeakMemory;
  for (auto _ : state) {
    auto &c = state.counters;
    double stall = 0, busy = 0;
    resetPeakMemory();
    QElapsedTimer t;
    t.start();
    const ParishBackupListItem item =
        bench::runMadeOnLoop([&service] { return service->createBackup(std::nullopt); }, &stall, &busy);
    c["create_ms"] = double(t.nsecsElapsed()) / 1e6;
    c["create_peak_mb"] = peakMemoryMb();
    c["create_ui_busy_ms"] = busy;
    c["archive_mb"] = double(item.bytes->size()) / 1048576.0;

    // The restore's first stage: the archive opened (manifest, entries, images).
    resetPeakMemory();
    t.restart();
    {
      ParishBackupReader reader(*item.bytes);
      c["open_archive_ms"] = double(t.nsecsElapsed()) / 1e6;
      // Its rows decoded one table and one row at a time, as the restore reads them.
      t.restart();
      qint64 rows = 0;
      for (const QString &table : reader.tables()) reader.forEachRow(table, [&rows](Json &) { ++rows; });
      c["decode_rows_ms"] = double(t.nsecsElapsed()) / 1e6;
      c["decoded_rows"] = double(rows);
    }
    c["open_decode_peak_mb"] = peakMemoryMb();
    // The archive made again from the same rows: the backup's packing, timed
    // alone. Its rows are freed before the restores, whose peaks are their own.
    {
      const ParishBackupContents contents = ParishBackupZip::read(*item.bytes);
      resetPeakMemory();
      t.restart();
      std::vector<PackedBackupTable> packed;
      for (const auto &table : contents.tables) {
        BackupTablePacker packer(table.table);
        for (const auto &row : table.rows) packer.add(row);
        packed.push_back(deflateBackupTable(packer.finish()));
      }
      const QByteArray again = ParishBackupZip::encode({}, std::move(packed), contents.manifest);
      c["pack_ms"] = double(t.nsecsElapsed()) / 1e6;
      c["pack_peak_mb"] = peakMemoryMb();
      c["read_tables_ms"] = std::max(0.0, c["create_ms"] - c["pack_ms"]);
      benchmark::DoNotOptimize(again);
    }
    // The freed rows go back to the system, or the restores' peaks would start from them.
    malloc_trim(0);

    // Each restore's stages, told on the threads that ran them.
    std::mutex staging;
    std::map<QString, double> stages;
    ParishBackupRestoreOptions timing;
    timing.stageTimes = [&staging, &stages](const QString &stage, double ms) {
      std::lock_guard lock(staging);
      stages[stage] += ms;
    };
    const auto takeStages = [&](const char *prefix) {
      std::lock_guard lock(staging);
      for (const auto &[stage, ms] : stages) c[(prefix + stage + QStringLiteral("_ms")).toStdString()] = ms;
      stages.clear();
    };
    resetPeakMemory();
    t.restart();
    bench::runMadeOnLoop(
        [&service, &item, &timing] {
          return service->restoreBackupFromZipBytes(*item.bytes, ParishBackupRestoreMode::upsert, std::nullopt, timing);
        },
        &stall, &busy);
    c["restore_upsert_ms"] = double(t.nsecsElapsed()) / 1e6;
    c["restore_upsert_peak_mb"] = peakMemoryMb();
    c["restore_upsert_ui_busy_ms"] = busy;
    takeStages("upsert_");
    // The log is copied into the database after the restore returns, on a
    // connection of its own: its end is waited for here, outside the
    // restore's time, so that it does not run into the next stage.
    t.restart();
    bench.waitForCheckpoint();
    c["upsert_checkpoint_after_ms"] = double(t.nsecsElapsed()) / 1e6;
    resetPeakMemory();
    t.restart();
    // The worker's progress reaches the interface thread as posted events.
    qint64 posts = 0;
    ParishBackupRestoreOptions telling = timing;
    telling.progress = [&posts](qint64, qint64) { ++posts; };
    bench::runMadeOnLoop(
        [&service, &item, &telling] {
          return service->restoreBackupFromZipBytes(*item.bytes, ParishBackupRestoreMode::replaceAll, std::nullopt, telling);
        },
        &stall, &busy);
    c["replace_progress_posts"] = double(posts);
    c["restore_replace_ms"] = double(t.nsecsElapsed()) / 1e6;
    c["restore_replace_peak_mb"] = peakMemoryMb();
    c["restore_replace_ui_busy_ms"] = busy;
    takeStages("replace_");
    t.restart();
    bench.waitForCheckpoint();
    c["replace_checkpoint_after_ms"] = double(t.nsecsElapsed()) / 1e6;

    // The restore's outbox back-fill alone, in one transaction as the
    // restore runs it: every restored row queued again.
    bench.exec(QStringLiteral("DELETE FROM sync_outbox"));
    t.restart();
    const qint64 queued = backupBenchRun(bench.db->run<qint64>([](platform::sql::Connection &c) {
      c.execute(QStringLiteral("BEGIN"));
      const qint64 added = runOutboxBackfill(c);
      c.execute(QStringLiteral("COMMIT"));
      return added;
    }));
    c["backfill_ms"] = double(t.nsecsElapsed()) / 1e6;
    c["backfill_entries"] = double(queued);

    // Baseline: the database file copied by SQLite and zipped by the tool, then unzipped and restored.
    QTemporaryDir out;
    const QString copy = out.filePath(QStringLiteral("copy.sqlite")), zipped = out.filePath(QStringLiteral("copy.zip"));
    t.restart();
    QProcess::execute(QStringLiteral("sqlite3"), {bench.path, QStringLiteral(".backup '%1'").arg(copy)});
    c["baseline_backup_ms"] = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    QProcess::execute(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-j"), zipped, copy});
    c["baseline_zip_ms"] = double(t.nsecsElapsed()) / 1e6;
    const double baseline = c["baseline_backup_ms"] + c["baseline_zip_ms"];
    c["baseline_ms"] = baseline;
    c["baseline_zip_mb"] = double(QFile(zipped).size()) / 1048576.0;
    c["database_mb"] = double(QFile(copy).size()) / 1048576.0;
    QDir(out.path()).mkdir(QStringLiteral("back"));
    t.restart();
    QProcess::execute(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), zipped, QStringLiteral("-d"),
                                                out.filePath(QStringLiteral("back"))});
    QProcess::execute(QStringLiteral("sqlite3"), {out.filePath(QStringLiteral("restored.sqlite")),
                                                  QStringLiteral(".restore '%1'").arg(out.filePath(QStringLiteral("back/copy.sqlite")))});
    c["baseline_restore_ms"] = double(t.nsecsElapsed()) / 1e6;
    c["create_vs_baseline"] = c["create_ms"] / std::max(1.0, baseline);
    c["upsert_vs_baseline"] = c["restore_upsert_ms"] / std::max(1.0, double(c["baseline_restore_ms"]));
    c["replace_vs_baseline"] = c["restore_replace_ms"] / std::max(1.0, double(c["baseline_restore_ms"]));
  }
}
BENCHMARK(BM_BackupAndRestore100000Rows)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Snapshot200MbWhileWriting(benchmark::State &state) {
  BackupBenchDb bench;
  bench.seedParish();
  // Audit entries, each with a 2 KB change text, in blocks until the
  // database holds 200 MB (its pages, wherever the log still keeps them).
  const auto &info = backupBenchTable(QStringLiteral("audit_logs"));
  const QString key = info.primaryKey().front();
  const auto storedMb = [&bench] {
    const auto r = backupBenchRun(bench.db->customSelect(
        QStringLiteral("SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()")));
    return double(r.row(0).at(0).integer()) / 1048576.0;
  };
  for (int block = 0; storedMb() < 200; ++block)
    bench.fill(QStringLiteral("audit_logs"), 5000, [&](const platform::sql::ColumnInfo &c) -> QString {
      if (c.sqlName == key)
        return c.kind == platform::sql::ColumnKind::Integer ? QStringLiteral("%1 + i + 1").arg(block * 5000)
                                                             : QStringLiteral("'audit-%1-' || i").arg(block);
      if (c.sqlName == QLatin1String("new_values")) return QStringLiteral("hex(randomblob(1024))");
      return QString();
    });
  state.counters["database_mb"] = storedMb();

  // Another connection writes the whole time, as a second device's pull would.
  std::atomic<bool> stop{false};
  std::atomic<int> writes{0};
  std::thread writer([&] {
    sqlite3 *c = nullptr;
    sqlite3_open(bench.path.toUtf8().constData(), &c);
    sqlite3_busy_timeout(c, 5000);
    for (int i = 0; !stop; ++i) {
      const QByteArray sql = QStringLiteral("UPDATE parish_configurations SET name = 'Parafia %1'").arg(i).toUtf8();
      if (sqlite3_exec(c, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK) ++writes;
    }
    sqlite3_close(c);
  });
  QuickBackupService quick(bench.db);
  for (auto _ : state) {
    bench::resetPeakMemory();
    const int writesBefore = writes;
    QElapsedTimer t;
    t.start();
    double stall = 0, busy = 0;
    const auto copy =
        bench::runMadeOnLoop([&quick] { return quick.createSnapshot(QStringLiteral("bench")); }, &stall, &busy);
    state.counters["snapshot_ms"] = double(t.elapsed());
    state.counters["snapshot_ui_busy_ms"] = busy;
    state.counters["snapshot_ui_stall_ms"] = stall;
    state.counters["snapshot_ok"] = copy ? 1 : 0;
    state.counters["writes_during_snapshot"] = writes - writesBefore;
    state.counters["snapshot_peak_mb"] = bench::peakMemoryMb();
    if (copy) state.counters["snapshot_mb"] = double(QFile(*copy).size()) / 1048576.0;
  }
  stop = true;
  writer.join();
}
BENCHMARK(BM_Snapshot200MbWhileWriting)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
