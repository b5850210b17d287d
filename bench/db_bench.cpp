// The local database against the raw sqlite3 API on the same file settings:
// 10,000 baptism inserts one by one, in one transaction (each awaited, or
// as one batch) and in batches of 250; the delay from a committed write to its watch notification; a list of
// 50,000 baptisms of one parish.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "data/local/tables/baptisms_table.h"
#include "data/local/tables/parishes_table.h"
#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/system/time_source.h"

namespace local = sarvel::data::local;
namespace sql = sarvel::platform::sql;

namespace {

constexpr int kRows = 10000;

QTemporaryDir &folder() {
  static QTemporaryDir dir;
  return dir;
}

std::shared_ptr<local::AppDatabase> &database() {
  static std::shared_ptr<local::AppDatabase> db;
  if (!db) {
    local::setDocumentsFolderOverride(folder().path());
    db = local::openAppDatabase(QStringLiteral("guest"));
    auto parish = local::ParishesCompanion::insert(QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("00-001"));
    parish.id = QStringLiteral("p1");
    QCoro::waitFor(db->insert(db->parishes(), parish));
  }
  return db;
}

local::BaptismsCompanion baptism(int i) {
  const QString s = QString::number(i);
  auto c = local::BaptismsCompanion::insert(
      QStringLiteral("p1"), s + QStringLiteral("/2024"), QStringLiteral("Jan"), QStringLiteral("Kowalski"),
      QDateTime(QDate(2024, 1, 1), QTime(10, 0), Qt::UTC).addSecs(i * 60), QStringLiteral("AB123"),
      QStringLiteral("Kraków"), QStringLiteral("Piotr"), QStringLiteral("Nowak"), QStringLiteral("Adam"),
      QStringLiteral("Kowalski"), QStringLiteral("rzymskokatolickie"), QStringLiteral("ul. Długa 1"),
      QStringLiteral("Ewa"), QStringLiteral("Kowalska"), QStringLiteral("rzymskokatolickie"),
      QStringLiteral("ul. Długa 1"), QStringLiteral("catholicMarriage"), QStringLiteral("Tomasz"),
      QStringLiteral("Wiśniewski"), QStringLiteral("rzymskokatolickie"), QStringLiteral("ul. Krótka 2"),
      QStringLiteral("Anna"), QStringLiteral("Zielińska"), QStringLiteral("rzymskokatolickie"),
      QStringLiteral("ul. Krótka 3"));
  c.isSynced = false;
  c.fatherAge = std::optional<qint64>(34);
  c.motherAge = std::optional<qint64>(31);
  c.notes = std::optional<QString>(QStringLiteral("uwagi"));
  return c;
}

void clearBaptisms() { QCoro::waitFor(database()->customStatement(QStringLiteral("DELETE FROM baptisms"))); }

// --- the layer ---

QCoro::Task<void> insertOneByOne(local::AppDatabase *db) {
  for (int i = 0; i < kRows; ++i) {
    auto pending = db->insert(db->baptisms(), baptism(i));
    co_await pending;
  }
}

QCoro::Task<void> insertInTransaction(local::AppDatabase *db) {
  auto pending = db->transaction([db](sql::Transaction &tx) -> QCoro::Task<void> {
    for (int i = 0; i < kRows; ++i) {
      auto one = tx.insert(db->baptisms(), baptism(i));
      co_await one;
    }
  });
  co_await pending;
}

// The same rows handed to the worker as one batch inside the transaction.
QCoro::Task<void> insertBatchInTransaction(local::AppDatabase *db) {
  auto pending = db->transaction([db](sql::Transaction &tx) -> QCoro::Task<void> {
    auto writing = tx.batch([db](sql::Batch &b) {
      for (int i = 0; i < kRows; ++i) b.insert(db->baptisms(), baptism(i));
    });
    co_await writing;
  });
  co_await pending;
}

QCoro::Task<void> insertInBatches(local::AppDatabase *db) {
  for (int start = 0; start < kRows; start += 250) {
    auto pending = db->batch([db, start](sql::Batch &b) {
      for (int i = start; i < start + 250; ++i) b.insert(db->baptisms(), baptism(i));
    });
    co_await pending;
  }
}

// --- raw sqlite3 on the same file ---

struct Raw {
  sqlite3 *db = nullptr;
  sqlite3_stmt *insert = nullptr;
  Raw() {
    const QString path = local::databaseFilePath(QStringLiteral("guest"));
    sqlite3_open(path.toUtf8().constData(), &db);
    // Every setting the application's connection makes when it opens, from its own list.
    for (const QString &statement : local::AppDatabase::openTimeStatements())
      if (statement.startsWith(QLatin1String("PRAGMA")))
        sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
    const auto columns = local::BaptismsTable::schema().columnNames();
    QString names, marks;
    for (const auto &c : columns) {
      names += (names.isEmpty() ? QString() : QStringLiteral(", ")) + sql::quoteIdentifier(c);
      marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
    }
    const QByteArray text = ("INSERT INTO \"baptisms\" (" + names + ") VALUES (" + marks + ")").toUtf8();
    sqlite3_prepare_v2(db, text.constData(), -1, &insert, nullptr);
  }
  ~Raw() {
    sqlite3_finalize(insert);
    sqlite3_close(db);
  }
  void row(int i) {
    // The same work as the layer: a row of values, a fresh id and timestamps.
    const auto c = baptism(i).toColumns();
    const qint64 now = sarvel::platform::system::nowUtc().toSecsSinceEpoch();
    const QByteArray id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toUtf8();
    const auto &info = local::BaptismsTable::schema();
    for (int k = 0; k < int(info.columns().size()); ++k) {
      const QString &name = info.columns()[k].sqlName;
      if (name == QLatin1String("id")) {
        sqlite3_bind_text(insert, k + 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        continue;
      }
      if (name == QLatin1String("created_at") || name == QLatin1String("updated_at")) {
        sqlite3_bind_int64(insert, k + 1, now);
        continue;
      }
      const sql::SqlValue *v = c.find(name);
      if (!v || v->isNull()) {
        // Leave defaults to their columns the way an insert that omits them would.
        if (name == QLatin1String("is_deleted") || name == QLatin1String("revision")) sqlite3_bind_int64(insert, k + 1, 0);
        else sqlite3_bind_null(insert, k + 1);
      } else if (v->isInteger()) {
        sqlite3_bind_int64(insert, k + 1, v->integer());
      } else {
        const QByteArray t = v->text().toUtf8();
        sqlite3_bind_text(insert, k + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
      }
    }
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
};

void BM_InsertOneByOne_Layer(benchmark::State &state) {
  auto db = database();
  for (auto _ : state) {
    state.PauseTiming();
    clearBaptisms();
    state.ResumeTiming();
    QCoro::waitFor(insertOneByOne(db.get()));
  }
}

void BM_InsertOneByOne_Raw(benchmark::State &state) {
  database();
  for (auto _ : state) {
    state.PauseTiming();
    clearBaptisms();
    Raw raw;
    state.ResumeTiming();
    for (int i = 0; i < kRows; ++i) raw.row(i);
  }
}

void BM_InsertInTransaction_Layer(benchmark::State &state) {
  auto db = database();
  for (auto _ : state) {
    state.PauseTiming();
    clearBaptisms();
    state.ResumeTiming();
    QCoro::waitFor(insertInTransaction(db.get()));
  }
}

void BM_InsertInTransaction_Raw(benchmark::State &state) {
  database();
  for (auto _ : state) {
    state.PauseTiming();
    clearBaptisms();
    Raw raw;
    state.ResumeTiming();
    sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kRows; ++i) raw.row(i);
    sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
  }
}

void BM_InsertBatchInTransaction_Layer(benchmark::State &state) {
  auto db = database();
  for (auto _ : state) {
    state.PauseTiming();
    clearBaptisms();
    state.ResumeTiming();
    QCoro::waitFor(insertBatchInTransaction(db.get()));
  }
}

void BM_InsertBatches250_Layer(benchmark::State &state) {
  auto db = database();
  for (auto _ : state) {
    state.PauseTiming();
    clearBaptisms();
    state.ResumeTiming();
    QCoro::waitFor(insertInBatches(db.get()));
  }
}

void BM_InsertBatches250_Raw(benchmark::State &state) {
  database();
  for (auto _ : state) {
    state.PauseTiming();
    clearBaptisms();
    Raw raw;
    state.ResumeTiming();
    for (int start = 0; start < kRows; start += 250) {
      sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      for (int i = start; i < start + 250; ++i) raw.row(i);
      sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
    }
  }
}

void BM_WriteToWatchNotification(benchmark::State &state) {
  auto db = database();
  clearBaptisms();
  int emissions = 0;
  auto sub = db->watch<qint64>(
      {QStringLiteral("baptisms")},
      [](sql::Connection &c) { return c.select(QStringLiteral("SELECT COUNT(*) FROM baptisms")).row(0).at(0).integer(); },
      [&](const qint64 &) { ++emissions; });
  while (emissions < 1) QCoreApplication::processEvents();
  int i = 0;
  for (auto _ : state) {
    const int before = emissions;
    QCoro::waitFor(db->insert(db->baptisms(), baptism(100000 + i++)));
    while (emissions == before) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  sub.cancel();
}

void BM_ListQuery50k(benchmark::State &state) {
  auto db = database();
  clearBaptisms();
  QCoro::waitFor(db->transaction([db](sql::Transaction &tx) -> QCoro::Task<void> {
    auto pending = tx.batch([db](sql::Batch &b) {
      for (int i = 0; i < 50000; ++i) b.insert(db->baptisms(), baptism(i));
    });
    co_await pending;
  }));
  const auto &t = db->baptisms();
  for (auto _ : state) {
    auto rows = QCoro::waitFor(db->select(
        t, sql::SelectQuery{t.parishId().eq(QStringLiteral("p1")) && t.isDeleted().eq(false), t.baptismDate().desc()}));
    benchmark::DoNotOptimize(rows);
    if (rows.size() != 50000) state.SkipWithError("wrong row count");
  }
}

}  // namespace

BENCHMARK(BM_InsertOneByOne_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertOneByOne_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertInTransaction_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertInTransaction_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertBatchInTransaction_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertBatches250_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertBatches250_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteToWatchNotification)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(BM_ListQuery50k)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (auto &db = database()) QCoro::waitFor(db->close());
  return 0;
}
