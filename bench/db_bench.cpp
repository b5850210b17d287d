// The local database against the raw sqlite3 API on the same file settings:
// 10,000 baptism inserts one by one, in one transaction (each awaited, or
// as one batch) and in batches of 250; the delay from a committed write to its watch notification; a list of
// 50,000 baptisms of one parish.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <stdexcept>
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

// Writes the same baptism rows through the application's database layer and through a bare sqlite3
// connection to the same file, so that the two times can be compared. database() opens the file
// and creates its tables on first use, so the raw benchmarks call it before they build a Raw. Each
// insert benchmark empties the table with the clock paused, writes kRows rows, and lets
// expectStored() count them after the last round. The benchmarks share one database, so each
// clears what the one before it left.
constexpr int kRows = 10000;

QTemporaryDir &folder() {
  static QTemporaryDir dir;
  return dir;
}

// Opens the database on the first call and hands out the same one afterwards. The application
// object must exist by then, since waitFor turns its event loop until the insert ends.
std::shared_ptr<local::AppDatabase> &database() {
  static std::shared_ptr<local::AppDatabase> db;
  if (!db) {
    local::setDocumentsFolderOverride(folder().path());
    db = local::openAppDatabase(QStringLiteral("guest"));
    auto parish = local::ParishesCompanion::insert(QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("00-001"));
    // A fixed id in place of a generated one: baptism() and the list query both name p1.
    parish.id = QStringLiteral("p1");
    QCoro::waitFor(db->insert(db->parishes(), parish));
  }
  return db;
}

// Row i has the number "i/2024" and a time i minutes after 10:00, so row 7 is "7/2024" at 10:07
// UTC. The id is left unset for the client to fill in. The arguments go by position and nearly all
// are strings, so a swapped pair would still compile.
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
  // Each insert is awaited outside any transaction, so every row pays for its own trip to the
  // worker and its own commit.
  for (int i = 0; i < kRows; ++i) {
    auto pending = db->insert(db->baptisms(), baptism(i));
    co_await pending;
  }
}

QCoro::Task<void> insertInTransaction(local::AppDatabase *db) {
  auto pending = db->transaction([db](sql::Transaction &tx) -> QCoro::Task<void> {
    // The inserts go through tx and not db, which makes them part of the open transaction. There
    // is one commit, but still 10,000 awaits; the batch version below differs in having a single
    // one.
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
  // Gives 40 batches of 250. kRows must stay a multiple of 250: with 10,100 the last batch would
  // run on to 10,250 rows and expectStored() would report an error.
  for (int start = 0; start < kRows; start += 250) {
    auto pending = db->batch([db, start](sql::Batch &b) {
      for (int i = start; i < start + 250; ++i) b.insert(db->baptisms(), baptism(i));
    });
    co_await pending;
  }
}

// --- raw sqlite3 on the same file ---

// The columns a row is written with: the companion's own, then the ones the
// client fills in (id, times); every other column takes its SQL default, as
// in the layer's insert.
struct RawColumns {
  // names[k] and filled[k] describe the same column, bound as parameter k + 1, so both must grow
  // together.
  std::vector<QString> names;
  std::vector<sql::ClientDefault> filled;  // None: from the companion
};

RawColumns rawColumns() {
  RawColumns out;
  // The companion's columns come first and in its own order, because Raw::row() finds their values
  // by the same index. Row 0 can stand for all rows, as baptism() sets the same columns whatever i
  // is.
  for (const auto &[name, value] : baptism(0).toColumns()) {
    out.names.push_back(name);
    out.filled.push_back(sql::ClientDefault::None);
  }
  for (const auto &c : local::BaptismsTable::schema().columns()) {
    if (c.clientDefault == sql::ClientDefault::None) continue;
    // A column the companion already sets keeps that value and is not listed a second time.
    if (std::find(out.names.begin(), out.names.end(), c.sqlName) != out.names.end()) continue;
    out.names.push_back(c.sqlName);
    out.filled.push_back(c.clientDefault);
  }
  return out;
}

// A second connection to the layer's file, with one prepared insert that row() binds anew for each
// row. The tables must exist before it is built, or preparing the insert fails and the constructor
// throws.
struct Raw {
  sqlite3 *db = nullptr;
  sqlite3_stmt *insert = nullptr;
  RawColumns columns = rawColumns();
  Raw() {
    const QString path = local::databaseFilePath(QStringLiteral("guest"));
    // Opened as the application's connection is: without SQLite's own locks.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    // Every setting the application's connection makes when it opens, from its own list.
    for (const QString &statement : local::AppDatabase::openTimeStatements())
      if (statement.startsWith(QLatin1String("PRAGMA")))
        sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
    // Names and question marks are added in the same pass, so three columns give "?, ?, ?" and the
    // parameters follow the order of columns.names.
    QString names, marks;
    for (const auto &c : columns.names) {
      names += (names.isEmpty() ? QString() : QStringLiteral(", ")) + sql::quoteIdentifier(c);
      marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
    }
    const QByteArray text = ("INSERT INTO \"baptisms\" (" + names + ") VALUES (" + marks + ")").toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), -1, &insert, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db));
  }
  ~Raw() {
    // The statement goes first: sqlite3_close refuses to close a connection that still has a
    // prepared statement.
    sqlite3_finalize(insert);
    sqlite3_close(db);
  }
  void exec(const char *statement) {
    if (sqlite3_exec(db, statement, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  }
  void row(int i) {
    // The same work as the layer: a row of values, a fresh id and timestamps.
    const auto c = baptism(i).toColumns();
    // Read once per row, so all the time columns filled in for a row hold the same second.
    const qint64 now = sarvel::platform::system::nowUtc().toSecsSinceEpoch();
    const auto &entries = c.entries();
    for (int k = 0; k < int(columns.names.size()); ++k) {
      if (columns.filled[k] == sql::ClientDefault::NewUuid) {
        const QByteArray id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toUtf8();
        // SQLite numbers parameters from 1, hence k + 1. SQLITE_TRANSIENT makes it copy the text,
        // which is needed because id is gone before the statement runs.
        sqlite3_bind_text(insert, k + 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        continue;
      }
      if (columns.filled[k] == sql::ClientDefault::NowUtc) {
        sqlite3_bind_int64(insert, k + 1, now);
        continue;
      }
      // Reached for the companion's columns, which hold the first places, so k is a valid index
      // into entries. Another kind of client default would need its own branch above, or k would
      // run past the end.
      const sql::SqlValue &v = entries[std::size_t(k)].second;
      if (v.isNull()) {
        sqlite3_bind_null(insert, k + 1);
      } else if (v.isInteger()) {
        sqlite3_bind_int64(insert, k + 1, v.integer());
      } else {
        const QByteArray t = v.text().toUtf8();
        sqlite3_bind_text(insert, k + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
      }
    }
    // A refused row would time nothing: the baseline writes every row.
    if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    // Without the reset the next row's binds would be refused. The old values stay bound, which
    // does no harm as row() sets every parameter again.
    sqlite3_reset(insert);
  }
};

// Both sides must have stored every row, or the comparison times nothing.
void expectStored(benchmark::State &state) {
  // Counted through the layer for the raw runs too, which shows that their rows reached the same
  // file. Each round empties the table first, so the count is that of the last round alone.
  const auto count = QCoro::waitFor(database()->customSelect(QStringLiteral("SELECT COUNT(*) FROM baptisms")));
  if (count.row(0).at(0).integer() != kRows) state.SkipWithError("not every row was stored");
}

void BM_InsertOneByOne_Layer(benchmark::State &state) {
  auto db = database();
  for (auto _ : state) {
    state.PauseTiming();
    clearBaptisms();
    state.ResumeTiming();
    QCoro::waitFor(insertOneByOne(db.get()));
  }
  expectStored(state);
}

void BM_InsertOneByOne_Raw(benchmark::State &state) {
  // Called for its effect: it creates the file, the tables and the parish that Raw relies on.
  database();
  // One connection for the whole run, its cache as warm as the layer's.
  Raw raw;
  for (auto _ : state) {
    state.PauseTiming();
    // Deleted over the raw connection itself. A write from the layer's connection would make
    // SQLite discard the pages this one has cached.
    raw.exec("DELETE FROM baptisms");
    state.ResumeTiming();
    for (int i = 0; i < kRows; ++i) raw.row(i);
  }
  expectStored(state);
}

void BM_InsertInTransaction_Layer(benchmark::State &state) {
  auto db = database();
  for (auto _ : state) {
    state.PauseTiming();
    clearBaptisms();
    state.ResumeTiming();
    QCoro::waitFor(insertInTransaction(db.get()));
  }
  expectStored(state);
}

void BM_InsertInTransaction_Raw(benchmark::State &state) {
  database();
  // One connection for the whole run, its cache as warm as the layer's.
  Raw raw;
  for (auto _ : state) {
    state.PauseTiming();
    raw.exec("DELETE FROM baptisms");
    state.ResumeTiming();
    // IMMEDIATE takes the write lock at once instead of at the first insert.
    raw.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < kRows; ++i) raw.row(i);
    raw.exec("COMMIT");
  }
  expectStored(state);
}

void BM_InsertBatchInTransaction_Layer(benchmark::State &state) {
  auto db = database();
  for (auto _ : state) {
    state.PauseTiming();
    clearBaptisms();
    state.ResumeTiming();
    QCoro::waitFor(insertBatchInTransaction(db.get()));
  }
  expectStored(state);
}

void BM_InsertBatches250_Layer(benchmark::State &state) {
  auto db = database();
  for (auto _ : state) {
    state.PauseTiming();
    clearBaptisms();
    state.ResumeTiming();
    QCoro::waitFor(insertInBatches(db.get()));
  }
  expectStored(state);
}

void BM_InsertBatches250_Raw(benchmark::State &state) {
  database();
  // One connection for the whole run, its cache as warm as the layer's.
  Raw raw;
  for (auto _ : state) {
    state.PauseTiming();
    raw.exec("DELETE FROM baptisms");
    state.ResumeTiming();
    // The same 40 groups as insertInBatches(), each with its own commit, so both sides pay for
    // equally many.
    for (int start = 0; start < kRows; start += 250) {
      raw.exec("BEGIN IMMEDIATE");
      for (int i = start; i < start + 250; ++i) raw.row(i);
      raw.exec("COMMIT");
    }
  }
  expectStored(state);
}

void BM_WriteToWatchNotification(benchmark::State &state) {
  auto db = database();
  clearBaptisms();
  int emissions = 0;
  // The watch reports the current count once at the start. The wait below takes in that first
  // report, so it can't be mistaken for the answer to an insert.
  auto sub = db->watch<qint64>(
      {QStringLiteral("baptisms")},
      [](sql::Connection &c) { return c.select(QStringLiteral("SELECT COUNT(*) FROM baptisms")).row(0).at(0).integer(); },
      [&](const qint64 &) { ++emissions; });
  while (emissions < 1) QCoreApplication::processEvents();
  int i = 0;
  for (auto _ : state) {
    // Read before the insert, because waitFor turns the event loop and the notification may arrive
    // while it does. Read afterwards, the count could already include it and the loop below would
    // wait for a report that isn't coming. The time measured covers the insert as well as the
    // notice.
    const int before = emissions;
    QCoro::waitFor(db->insert(db->baptisms(), baptism(100000 + i++)));
    while (emissions == before) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  // The callback holds a reference to emissions, so the watch must end before this function
  // returns.
  sub.cancel();
}

void BM_ListQuery50k(benchmark::State &state) {
  auto db = database();
  clearBaptisms();
  // The 50,000 rows are written once, before the timed loop, as one batch in one transaction.
  QCoro::waitFor(db->transaction([db](sql::Transaction &tx) -> QCoro::Task<void> {
    auto pending = tx.batch([db](sql::Batch &b) {
      for (int i = 0; i < 50000; ++i) b.insert(db->baptisms(), baptism(i));
    });
    co_await pending;
  }));
  const auto &t = db->baptisms();
  for (auto _ : state) {
    // All rows belong to p1 and none is marked deleted, so the filter must let through all 50,000.
    // Their times are a minute apart, which leaves one possible order, with row 49999 first.
    auto rows = QCoro::waitFor(db->select(
        t, sql::SelectQuery{t.parishId().eq(QStringLiteral("p1")) && t.isDeleted().eq(false), t.baptismDate().desc()}));
    benchmark::DoNotOptimize(rows);
    if (rows.size() != 50000) state.SkipWithError("wrong row count");
  }
}

}  // namespace

// Run in the order registered here. The fixed counts keep the library from choosing its own, which
// would repeat the 10,000 inserts many more times.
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
  // Closed while the application object can still turn the loop for it, and before the temporary
  // folder is deleted on exit. If a filter left every benchmark out, database() opens the file
  // here just to close it.
  if (auto &db = database()) QCoro::waitFor(db->close());
  return 0;
}
