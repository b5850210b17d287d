// Reading and mapping a 10,000-row CSV into baptism records the way the
// baptism page does, and the import of those records into the baptisms table
// of AppDatabase (audit rows, parish mirror and outbox included, through the
// register kit and through the older smart import), each against reading the same file by hand and inserting the
// same rows with the raw sqlite3 API in one transaction, on the same settings.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/toolkit/baptism_import_config.h"
#include "core/data/mixins/local_data_source_mixins.h"
#include "core/utils/universal_file_reader.h"
#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "data/local/tables/baptisms_table.h"
#include "core/sync/outbox_writer.h"
#include "features/sacraments/baptisms/data/datasources/baptism_csv_datasource.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "platform/sql/database.h"
#include "platform/system/log.h"

using namespace sarvel;
namespace local = sarvel::data::local;
namespace sql = sarvel::platform::sql;

namespace {

constexpr int kRows = 10000;

QTemporaryDir &dir() {
  static QTemporaryDir d;
  return d;
}

// The file has its columns in another order and other header names, so the mapper translates it.
QString csvPath() {
  static const QString path = [] {
    const QString p = dir().filePath("baptisms.csv");
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    // The birth act's number is asked for by the form, so by the import too.
    QByteArray out = "Nr aktu;imie;nazwisko;data;uuid;parish_id;miejsce urodzenia;nr metryki;uwagi\r\n";
    for (int i = 0; i < kRows; ++i) {
      out += QStringLiteral("%1/2024;Jan;Kowalski-Łódź;15.05.2023;%2;parish-1;Kraków;USC/%1;\"uwaga; %1\"\r\n")
                 .arg(i + 1)
                 .arg(QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithoutBraces))
                 .toUtf8();
    }
    f.write(out);
    return p;
  }();
  return path;
}

QByteArray fileBytes() {
  QFile f(csvPath());
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

struct Row {
  QString id, parish, act, first, last, date, place, certificate, notes;
};

// What the baptism page does with a chosen file: decode it, map its columns
// onto the register's template and read every row into a record.
std::vector<Baptism> readAndMap() {
  const QString text = UniversalFileReader::decodeText(fileBytes());
  auto reading = BaptismCsvDataSource::importBaptismsFromCsv(QStringLiteral("parish-1"), text);
  auto records = QCoro::waitFor(std::move(reading));
  // A file whose rows the import refused would time the refusals.
  if (records.size() != std::size_t(kRows)) throw AppError(QStringLiteral("read %1 records").arg(records.size()));
  return records;
}

// The cells of one line by hand: split at the separator, a double-quoted
// cell (its separators kept, "" a quote) taken whole, as the file needs.
QStringList rawCells(QStringView line) {
  QStringList cells;
  cells.reserve(9);
  qsizetype i = 0;
  while (i <= line.size()) {
    if (i < line.size() && line[i] == u'"') {
      QString cell;
      qsizetype j = i + 1;
      for (; j < line.size(); ++j) {
        if (line[j] != u'"') {
          cell += line[j];
        } else if (j + 1 < line.size() && line[j + 1] == u'"') {
          cell += u'"';
          ++j;
        } else {
          break;
        }
      }
      cells << cell;
      i = j + 2;
      continue;
    }
    qsizetype end = line.indexOf(u';', i);
    if (end < 0) end = line.size();
    cells << line.mid(i, end - i).toString();
    i = end + 1;
  }
  return cells;
}

// By hand: decode UTF-8, split lines and cells, pick the columns by position.
std::vector<Row> rawRead() {
  const QString text = QString::fromUtf8(fileBytes());
  const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  std::vector<Row> out;
  out.reserve(lines.size());
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList c = rawCells(lines[i]);
    out.push_back({c[4], c[5], c[0], c[1], c[2], c[3], c[6], c[7], c.value(8)});
  }
  if (out.size() != std::size_t(kRows) || out.front().notes != QStringLiteral("uwaga; 1"))
    throw AppError(QStringLiteral("the raw split read the file wrongly"));
  return out;
}

// A new, empty database file of its own scope for every run.
std::shared_ptr<local::AppDatabase> freshDatabase() {
  static int n = 0;
  local::setDocumentsFolderOverride(dir().path());
  auto db = local::openAppDatabase(QStringLiteral("run_") + QString::number(++n));
  QCoro::waitFor(db->customSelect(QStringLiteral("SELECT 1")));  // open and create the schema
  return db;
}

// What the import writes beside each row, by hand: an audit row and an outbox
// row with a payload of the import's size (about 1 kB of JSON), in the same
// transaction as the rows.
void rawBindText(sqlite3_stmt *st, int i, const QString &v) {
  const QByteArray u = v.toUtf8();
  sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void rawAudit(sqlite3 *db, const std::vector<Row> &rows, qint64 now) {
  sqlite3_stmt *audit = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO audit_logs(id, parish_id, user_id, action, affected_table, record_id, new_values,"
                     " created_at) VALUES (?, ?, 'unknown', 'create', 'baptisms', ?, ?, ?)",
                     -1, &audit, nullptr);
  const auto bind = rawBindText;
  for (const auto &r : rows) {
    bind(audit, 1, QUuid::createUuid().toString(QUuid::WithoutBraces));
    bind(audit, 2, r.parish);
    bind(audit, 3, r.id);
    bind(audit, 4, QStringLiteral("{\"actNumber\":\"") + r.act + QStringLiteral("\"}"));
    sqlite3_bind_int64(audit, 5, now);
    if (sqlite3_step(audit) != SQLITE_DONE) throw AppError(QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_reset(audit);
  }
  sqlite3_finalize(audit);
}

void rawOutbox(sqlite3 *db, const std::vector<Row> &rows, qint64 now) {
  sqlite3_stmt *outbox = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO sync_outbox(id, table_name, record_id, payload_json, request_id, status, created_at)"
                     " VALUES (?, 'baptisms', ?, ?, ?, 'queued', ?)",
                     -1, &outbox, nullptr);
  const auto bind = rawBindText;
  const QString filler = QStringLiteral("\"column_name\":\"value_text\",").repeated(38);
  for (const auto &r : rows) {
    const QString request = QUuid::createUuid().toString(QUuid::WithoutBraces);
    bind(outbox, 1, request);
    bind(outbox, 2, r.id);
    bind(outbox, 3, QStringLiteral("{\"id\":\"") + r.id + QStringLiteral("\",") + filler + r.notes + QLatin1Char('}'));
    bind(outbox, 4, request);
    sqlite3_bind_int64(outbox, 5, now);
    if (sqlite3_step(outbox) != SQLITE_DONE) throw AppError(QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_reset(outbox);
  }
  sqlite3_finalize(outbox);
}

// The same rows with sqlite3 by hand: one prepared insert, one transaction,
// the parish row first for the foreign key; the connection settings of AppDatabase.
void rawInsert(const QString &path, const std::vector<Row> &rows, bool withAuditAndOutbox = false) {
  sqlite3 *db = nullptr;
  // Opened as the application's connection is: without SQLite's own locks.
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                  nullptr);
  // Every setting the application's connection makes when it opens (cache,
  // memory map, threads, checkpoints included), taken from its own list.
  for (const QString &statement : local::AppDatabase::openTimeStatements())
    if (statement.startsWith(QLatin1String("PRAGMA")))
      sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
  sqlite3_stmt *st = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO baptisms(id, parish_id, created_at, updated_at, baptism_number, baptized_first_name,"
                     " baptized_last_name, baptism_date, birth_certificate_number, birth_place, priest_first_name,"
                     " priest_last_name, father_first_name, father_last_name, father_religion, father_address,"
                     " mother_first_name, mother_last_name, mother_religion, mother_address, parents_connection_type,"
                     " godfather_first_name, godfather_last_name, godfather_religion, godfather_address,"
                     " godmother_first_name, godmother_last_name, godmother_religion, godmother_address, notes)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', '', '', '', '', '', '', '', '', '', '', '', '',"
                     " '', '', '', '', '', ?)",
                     -1, &st, nullptr);
  auto bind = [st](int i, const QString &v) {
    const QByteArray u = v.toUtf8();
    sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
  };
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "INSERT OR IGNORE INTO parishes(id, name, city, postal_code, created_at, updated_at)"
                   " VALUES ('parish-1', 'Parafia', '-', '-', 0, 0)", nullptr, nullptr, nullptr);
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  for (const auto &r : rows) {
    bind(1, r.id);
    bind(2, r.parish);
    sqlite3_bind_int64(st, 3, now);
    sqlite3_bind_int64(st, 4, now);
    bind(5, r.act);
    bind(6, r.first);
    bind(7, r.last);
    sqlite3_bind_int64(st, 8, QDateTime(QDate::fromString(r.date, QStringLiteral("dd.MM.yyyy")), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
    bind(9, r.certificate);
    bind(10, r.place);
    bind(11, r.notes);
    if (sqlite3_step(st) != SQLITE_DONE) throw AppError(QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_reset(st);
  }
  if (withAuditAndOutbox) {
    rawAudit(db, rows, now);
    rawOutbox(db, rows, now);
  }
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    throw AppError(QString::fromUtf8(sqlite3_errmsg(db)));
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// The records of the file as the page reads them, through the register kit:
// the baptism register's import (per batch one look-up by id and one by act
// number, one transaction, the outbox entries after it).
// One run before the timed ones, on each side alike: the first run of a
// process also pays for growing its heap and loading code, which a running
// application has done long before its import.
template <typename Run>
void warmUp(const Run &run) {
  run();
}

void BM_KitImport(benchmark::State &state) {
  auto records = readAndMap();
  if (records.size() > std::size_t(state.range(0))) records.erase(records.begin() + state.range(0), records.end());
  warmUp([&] {
    auto db = freshDatabase();
    auto store = std::make_shared<BaptismLocalStore>(db);
    QCoro::waitFor(store->import(records, registers::ImportMode::CountSkipDuplicates));
    QCoro::waitFor(db->close());
  });
  for (auto _ : state) {
    state.PauseTiming();
    auto db = freshDatabase();
    auto store = std::make_shared<BaptismLocalStore>(db);
    state.ResumeTiming();
    const auto outcome = QCoro::waitFor(store->import(records, registers::ImportMode::CountSkipDuplicates));
    if (outcome.stats.inserted != int(records.size()))
      throw AppError(QStringLiteral("kit import stored %1 rows").arg(outcome.stats.inserted));
    state.PauseTiming();
    QCoro::waitFor(db->close());
    state.ResumeTiming();
  }
}

void BM_ReadAndMapCsv(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(readAndMap().size());
}
void BM_RawReadCsv(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(rawRead().size());
}
void rawSqliteInsertRuns(benchmark::State &state, bool withAuditAndOutbox) {
  auto rows = rawRead();
  rows.resize(std::min<std::size_t>(rows.size(), state.range(0)));
  warmUp([&] {
    auto db = freshDatabase();
    const QString path = local::databaseFilePath(db->scope());
    QCoro::waitFor(db->close());
    rawInsert(path, rows, withAuditAndOutbox);
  });
  for (auto _ : state) {
    state.PauseTiming();
    auto db = freshDatabase();
    const QString path = local::databaseFilePath(db->scope());
    QCoro::waitFor(db->close());
    state.ResumeTiming();
    rawInsert(path, rows, withAuditAndOutbox);
  }
}
void BM_RawSqliteInsert(benchmark::State &state) { rawSqliteInsertRuns(state, false); }

// CPU is the whole process's (the database worker's thread included): on a
// shared, loaded machine the wall time mostly measures the neighbours.
// Every row the import stores (the record, its audit row and its outbox row)
// inserted by hand in one transaction: the import's own baseline. The row
// inserts alone above show what the audit and outbox rows cost by themselves.
void BM_RawSqliteInsertWithAuditAndOutbox(benchmark::State &state) { rawSqliteInsertRuns(state, true); }

// The kit's import and the raw one in turns, a fresh file for each, their
// order swapped every round: two benchmarks run one after the other meet a
// shared machine at two speeds, and the ratio of their figures moves with it;
// in turns both meet the same. Reports each side's process CPU a round and
// their ratio, each side's least round and the ratio of those, and the
// median of the rounds' own ratios; the time it gives is both sides' CPU.
double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_KitImportAgainstRawInTurns(benchmark::State &state) {
  auto records = readAndMap();
  if (records.size() > std::size_t(state.range(0))) records.erase(records.begin() + state.range(0), records.end());
  auto rows = rawRead();
  rows.resize(std::min<std::size_t>(rows.size(), state.range(0)));
  const auto kit = [&] {
    auto db = freshDatabase();
    auto store = std::make_shared<BaptismLocalStore>(db);
    const double start = processCpuSeconds();
    const auto outcome = QCoro::waitFor(store->import(records, registers::ImportMode::CountSkipDuplicates));
    const double spent = processCpuSeconds() - start;
    if (outcome.stats.inserted != int(records.size()))
      throw AppError(QStringLiteral("kit import stored %1 rows").arg(outcome.stats.inserted));
    QCoro::waitFor(db->close());
    return spent;
  };
  const auto raw = [&] {
    auto db = freshDatabase();
    const QString path = local::databaseFilePath(db->scope());
    QCoro::waitFor(db->close());
    const double start = processCpuSeconds();
    rawInsert(path, rows, true);
    return processCpuSeconds() - start;
  };
  warmUp(kit);
  warmUp(raw);
  double kitSeconds = 0, rawSeconds = 0;
  double kitLeast = 1e9, rawLeast = 1e9;
  std::vector<double> roundRatios;
  std::int64_t round = 0;
  for (auto _ : state) {
    double k = 0, r = 0;
    if (round++ % 2 == 0) {
      k = kit();
      r = raw();
    } else {
      r = raw();
      k = kit();
    }
    kitSeconds += k;
    rawSeconds += r;
    roundRatios.push_back(k / r);
    kitLeast = std::min(kitLeast, k);
    rawLeast = std::min(rawLeast, r);
    state.SetIterationTime(k + r);
  }
  state.counters["kit_ms"] = kitSeconds * 1000 / double(round);
  state.counters["raw_ms"] = rawSeconds * 1000 / double(round);
  state.counters["kit_over_raw"] = kitSeconds / rawSeconds;
  // The least round of each side: what the work costs where nothing else took the core.
  state.counters["least_kit_ms"] = kitLeast * 1000;
  state.counters["least_raw_ms"] = rawLeast * 1000;
  state.counters["least_kit_over_least_raw"] = kitLeast / rawLeast;
  // The middle of the rounds' own ratios: a round's two sides run seconds
  // apart at most, and a round that one stall hit weighs no more than another.
  std::sort(roundRatios.begin(), roundRatios.end());
  const std::size_t mid = roundRatios.size() / 2;
  state.counters["median_round_kit_over_raw"] =
      roundRatios.size() % 2 ? roundRatios[mid] : (roundRatios[mid - 1] + roundRatios[mid]) / 2;
}

BENCHMARK(BM_ReadAndMapCsv)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RawReadCsv)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
// Two seconds a side at least: a few runs on a shared machine are mostly its noise.
BENCHMARK(BM_KitImport)->Arg(1000)->Arg(kRows)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->MinTime(2);
BENCHMARK(BM_RawSqliteInsert)->Arg(1000)->Arg(kRows)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->MinTime(2);
BENCHMARK(BM_RawSqliteInsertWithAuditAndOutbox)->Arg(1000)->Arg(kRows)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->MinTime(2);
BENCHMARK(BM_KitImportAgainstRawInTurns)->Arg(kRows)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(8);

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  // The import's per-record diagnostic lines are not part of what is measured.
  platform::system::setLogSink([](const QString &) {});
  // The file is written before anything is timed.
  csvPath();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
