// Reading and mapping a 10,000-row CSV, and the smart import of it into a
// register table, each against the same work done by hand with the raw
// sqlite3 API in one transaction.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "core/data/mixins/audit_log_writer.h"
#include "core/data/mixins/smart_import.h"
#include "core/utils/csv_codec.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_parser_utils.h"
#include "core/utils/universal_file_reader.h"
#include "platform/system/log.h"

using namespace sarvel;

namespace {

constexpr int kRows = 10000;
const QStringList kTemplate = {"ID", "ID Parafii", "Numer Chrztu", "Imię Ochrzczonego", "Nazwisko Ochrzczonego",
                               "Data Chrztu", "Miejsce Urodzenia", "Notatki"};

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
    QByteArray out = "Nr aktu;imie;nazwisko;data;uuid;parish_id;miejsce urodzenia;uwagi\r\n";
    for (int i = 0; i < kRows; ++i) {
      out += QStringLiteral("%1/2024;Jan;Kowalski-Łódź;15.05.2023;%2;parish-1;Kraków;\"uwaga; %1\"\r\n")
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
  QString id, parish, act, first, last, date, place, notes;
};

std::vector<Row> readAndMap() {
  const QString text = UniversalFileReader::decodeText(fileBytes());
  const QString mapped = CsvDynamicMapper::mapIfNeeded(text, kTemplate, {"Notatki", "Miejsce Urodzenia"});
  const auto rows = CsvParserUtils::rowsOf(CsvCodec::parse(mapped));
  std::vector<Row> out;
  out.reserve(rows.size());
  for (const auto &r : rows) {
    auto s = [&](const char *k) { return CsvParserUtils::extractString(r, QString::fromUtf8(k)).value_or(QString()); };
    out.push_back({s("ID"), s("ID Parafii"), s("Numer Chrztu"), s("Imię Ochrzczonego"), s("Nazwisko Ochrzczonego"),
                   CsvParserUtils::parseDate(s("Data Chrztu"))->date().toString(Qt::ISODate), s("Miejsce Urodzenia"),
                   s("Notatki")});
  }
  return out;
}

// By hand: decode UTF-8, split lines and fields at the separator, pick the columns by position.
std::vector<Row> rawRead() {
  const QString text = QString::fromUtf8(fileBytes());
  const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  std::vector<Row> out;
  out.reserve(lines.size());
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList c = lines[i].split(QLatin1Char(';'));
    out.push_back({c[4], c[5], c[0], c[1], c[2], c[3], c[6], c.value(7)});
  }
  return out;
}

sqlite3 *openDb() {
  sqlite3 *db = nullptr;
  const QByteArray path = dir().filePath("bench.sqlite").toUtf8();
  sqlite3_open(path.constData(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "DROP TABLE IF EXISTS baptisms; DROP TABLE IF EXISTS audit_logs;"
               "CREATE TABLE baptisms(id TEXT PRIMARY KEY, parish_id TEXT NOT NULL, baptism_number TEXT NOT NULL,"
               " first_name TEXT, last_name TEXT, baptism_date TEXT, birth_place TEXT, notes TEXT,"
               " is_deleted INTEGER NOT NULL DEFAULT 0);"
               "CREATE INDEX baptisms_act ON baptisms(parish_id, baptism_number);"
               "CREATE TABLE audit_logs(id TEXT PRIMARY KEY, parish_id TEXT, user_id TEXT, user_email TEXT,"
               " action TEXT, affected_table TEXT, record_id TEXT, old_values TEXT, new_values TEXT, created_at INTEGER);",
               nullptr, nullptr, nullptr);
  return db;
}

void bind(sqlite3_stmt *st, int i, const QString &v) {
  const QByteArray u = v.toUtf8();
  sqlite3_bind_text(st, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
}

struct Tx {
  sqlite3 *db;
  sqlite3_stmt *byId, *byAct, *insert, *update, *audit;
};

class BaptismConfig : public SmartImportConfig<Row, Tx> {
 public:
  ImportRecord toImportRecord(const Row &r) const override { return {r.id, r.parish, r.act, false}; }
  static std::optional<ImportRecord> one(sqlite3_stmt *st) {
    std::optional<ImportRecord> out;
    if (sqlite3_step(st) == SQLITE_ROW)
      out = ImportRecord{QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))),
                         QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1))),
                         QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 2))),
                         sqlite3_column_int(st, 3) != 0};
    sqlite3_reset(st);
    return out;
  }
  QCoro::Task<std::optional<ImportRecord>> findById(Tx &tx, QString id) override {
    bind(tx.byId, 1, id);
    co_return one(tx.byId);
  }
  QCoro::Task<std::optional<ImportRecord>> findByActNumber(Tx &tx, QString parish, QString act) override {
    bind(tx.byAct, 1, parish);
    bind(tx.byAct, 2, act);
    co_return one(tx.byAct);
  }
  static void write(sqlite3_stmt *st, const Row &r, const QString &id) {
    bind(st, 1, id);
    bind(st, 2, r.parish);
    bind(st, 3, r.act);
    bind(st, 4, r.first);
    bind(st, 5, r.last);
    bind(st, 6, r.date);
    bind(st, 7, r.place);
    bind(st, 8, r.notes);
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) throw AppError("insert failed");
  }
  QCoro::Task<> insertRecord(Tx &tx, Row r) override {
    write(tx.insert, r, r.id);
    co_return;
  }
  QCoro::Task<> updateExisting(Tx &tx, Row r, ImportRecord existing) override {
    write(tx.update, r, existing.id);
    co_return;
  }
  Json toOutboxPayload(const Row &r) const override {
    Json j;
    j["id"] = r.id.toStdString();
    return j;
  }
  Row withId(const Row &r, const QString &id) const override {
    Row c = r;
    c.id = id;
    return c;
  }
};

void smartImport(sqlite3 *db, const std::vector<Row> &rows) {
  Tx tx{db};
  sqlite3_prepare_v2(db, "SELECT id, parish_id, baptism_number, is_deleted FROM baptisms WHERE id=?", -1, &tx.byId, nullptr);
  sqlite3_prepare_v2(db, "SELECT id, parish_id, baptism_number, is_deleted FROM baptisms WHERE parish_id=? AND baptism_number=? LIMIT 1", -1, &tx.byAct, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO baptisms(id,parish_id,baptism_number,first_name,last_name,baptism_date,birth_place,notes) VALUES(?,?,?,?,?,?,?,?)", -1, &tx.insert, nullptr);
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO baptisms(id,parish_id,baptism_number,first_name,last_name,baptism_date,birth_place,notes) VALUES(?,?,?,?,?,?,?,?)", -1, &tx.update, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO audit_logs(id,parish_id,user_id,user_email,action,affected_table,record_id,old_values,new_values,created_at) VALUES(?,?,?,?,?,?,?,?,?,?)", -1, &tx.audit, nullptr);
  AuditLogWriter<Tx> audit(
      "baptisms",
      [](Tx &t, AuditLogRow row) -> QCoro::Task<> {
        bind(t.audit, 1, row.id);
        bind(t.audit, 2, row.parishId);
        bind(t.audit, 3, row.userId);
        sqlite3_bind_null(t.audit, 4);
        bind(t.audit, 5, row.action);
        bind(t.audit, 6, row.affectedTable);
        bind(t.audit, 7, row.recordId);
        bind(t.audit, 8, row.oldValues.value_or(QString()));
        bind(t.audit, 9, row.newValues.value_or(QString()));
        sqlite3_bind_int64(t.audit, 10, row.createdAt.toSecsSinceEpoch());
        sqlite3_step(t.audit);
        sqlite3_reset(t.audit);
        co_return;
      },
      [] { return std::optional<AuditSessionUser>(); });
  SmartImportEnv<Tx> env;
  env.auditTableName = "baptisms";
  env.runTransaction = [&tx](std::function<QCoro::Task<>(Tx &)> block) -> QCoro::Task<> {
    sqlite3_exec(tx.db, "BEGIN", nullptr, nullptr, nullptr);
    try {
      co_await block(tx);
    } catch (...) {
      sqlite3_exec(tx.db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    sqlite3_exec(tx.db, "COMMIT", nullptr, nullptr, nullptr);
  };
  env.logAudit = [&audit](Tx &t, QString a, QString p, QString r, std::optional<QString> o,
                          std::optional<QString> n) { return audit.logAudit(t, a, p, r, o, n); };
  BaptismConfig config;
  const auto stats = QCoro::waitFor(smartImportBatchWithStats(config, env, rows, false));
  benchmark::DoNotOptimize(stats.inserted);
  for (auto *st : {tx.byId, tx.byAct, tx.insert, tx.update, tx.audit}) sqlite3_finalize(st);
}

void rawInsert(sqlite3 *db, const std::vector<Row> &rows) {
  sqlite3_stmt *st = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO baptisms(id,parish_id,baptism_number,first_name,last_name,baptism_date,birth_place,notes) VALUES(?,?,?,?,?,?,?,?)", -1, &st, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (const auto &r : rows) BaptismConfig::write(st, r, r.id);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_finalize(st);
}

void BM_ReadAndMapCsv(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(readAndMap().size());
}
void BM_RawReadCsv(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(rawRead().size());
}
void BM_SmartImport(benchmark::State &state) {
  const auto rows = readAndMap();
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3 *db = openDb();
    state.ResumeTiming();
    smartImport(db, rows);
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}
void BM_RawSqliteInsert(benchmark::State &state) {
  const auto rows = rawRead();
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3 *db = openDb();
    state.ResumeTiming();
    rawInsert(db, rows);
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_ReadAndMapCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmartImport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteInsert)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  // The import's per-record diagnostic lines are not part of what is measured.
  platform::system::setLogSink([](const QString &) {});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
