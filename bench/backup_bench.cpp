// Parish backups at size: a parish of 100,000 rows packed into the archive
// and restored by merging and by replacing, each stage timed with the
// process's peak memory after it, beside `sqlite3 .backup` and `zip` of the
// same database as the baseline; and a quick snapshot of a 200 MB database
// while another connection keeps writing.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <sys/resource.h>
#include <map>
#include <thread>

#include <sqlite3.h>

#include "core/services/backup/parish_backup_service.h"
#include "core/services/backup/quick_backup_service.h"
#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "platform/sql/table_info.h"
#include "platform/state/tasks.h"

using namespace sarvel;

namespace {

template <typename T>
T backupBenchRun(QCoro::Task<T> task) {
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

void backupBenchRun(QCoro::Task<> task) {
  bool done = false;
  auto run = [](QCoro::Task<> t, bool *d) -> QCoro::Task<> {
    co_await std::move(t);
    *d = true;
  };
  platform::state::detach(run(std::move(task), &done));
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

double peakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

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
  std::map<QString, int> filled;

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
      if (parent == info.sqlName()) return QStringLiteral("NULL");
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
    QStringList names, values;
    for (const auto &c : info.columns()) {
      names << platform::sql::quoteIdentifier(c.sqlName);
      const QString special = override ? override(c) : QString();
      values << (special.isEmpty() ? valueOf(c, info) : special);
    }
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                        "INSERT INTO %2 (%3) SELECT %4 FROM n")
             .arg(count - 1)
             .arg(table, names.join(','), values.join(',')));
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
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    const ParishBackupListItem item = backupBenchRun(service->createBackup(std::nullopt));
    state.counters["create_ms"] = double(t.elapsed());
    state.counters["create_peak_mb"] = peakMb();
    state.counters["archive_mb"] = double(item.bytes->size()) / 1048576.0;
    t.restart();
    backupBenchRun(service->restoreBackupFromZipBytes(*item.bytes, ParishBackupRestoreMode::upsert, std::nullopt, {}));
    state.counters["restore_upsert_ms"] = double(t.elapsed());
    state.counters["restore_upsert_peak_mb"] = peakMb();
    t.restart();
    backupBenchRun(service->restoreBackupFromZipBytes(*item.bytes, ParishBackupRestoreMode::replaceAll, std::nullopt, {}));
    state.counters["restore_replace_ms"] = double(t.elapsed());
    state.counters["restore_replace_peak_mb"] = peakMb();

    // Baseline: the database file copied by SQLite and zipped by the tool.
    QTemporaryDir out;
    t.restart();
    QProcess::execute(QStringLiteral("sqlite3"),
                      {bench.path, QStringLiteral(".backup '%1'").arg(out.filePath(QStringLiteral("copy.sqlite")))});
    QProcess::execute(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-j"), out.filePath(QStringLiteral("copy.zip")),
                                              out.filePath(QStringLiteral("copy.sqlite"))});
    const double baseline = double(t.elapsed());
    state.counters["baseline_ms"] = baseline;
    state.counters["baseline_zip_mb"] = double(QFile(out.filePath(QStringLiteral("copy.zip"))).size()) / 1048576.0;
    state.counters["create_vs_baseline"] = state.counters["create_ms"] / std::max(1.0, baseline);
  }
}
BENCHMARK(BM_BackupAndRestore100000Rows)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Snapshot200MbWhileWriting(benchmark::State &state) {
  BackupBenchDb bench;
  bench.seedParish();
  // About 200 MB of audit entries, each with a 2 KB change text.
  const auto &info = backupBenchTable(QStringLiteral("audit_logs"));
  const QString key = info.primaryKey().front();
  for (int block = 0; block < 10; ++block)
    bench.fill(QStringLiteral("audit_logs"), 10000, [&](const platform::sql::ColumnInfo &c) -> QString {
      if (c.sqlName == key)
        return c.kind == platform::sql::ColumnKind::Integer ? QStringLiteral("%1 + i + 1").arg(block * 10000)
                                                             : QStringLiteral("'audit-%1-' || i").arg(block);
      if (c.sqlName == QLatin1String("new_values")) return QStringLiteral("hex(randomblob(1024))");
      return QString();
    });
  state.counters["database_mb"] = double(QFile(bench.path).size()) / 1048576.0;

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
    QElapsedTimer t;
    t.start();
    const auto copy = backupBenchRun(quick.createSnapshot(QStringLiteral("bench")));
    state.counters["snapshot_ms"] = double(t.elapsed());
    state.counters["snapshot_ok"] = copy ? 1 : 0;
  }
  stop = true;
  writer.join();
  state.counters["writes_meanwhile"] = writes.load();
  state.counters["peak_mb"] = peakMb();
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
