/*
 * Runs the SQL layer against real SQLite files in a temporary directory, from opening and stamping
 * a version to writes, transactions, change notices and the encoding of values. Most tests take a
 * Database from the fixture, pair it with table descriptions as sql::Table objects, and finish
 * tasks with await. The file path is shared within a test, so a later Database sees what an
 * earlier one committed; the earlier one is closed first. Notices arrive through the event loop,
 * so those tests pump it until a count is reached. The last two tests need no Database and check
 * conversions and binding directly.
 */
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/inline_wait.h"
#include "platform/sql/sql_error.h"
#include "support/test_support.h"

namespace sql = sarvel::platform::sql;
using sarvel::test::await;

namespace {

// An insert has to supply just the body: id gets a client-made UUID, the two flags have SQL
// defaults and the rest may be null. Adding another required column would break nearly all inserts
// below. Being static, the description outlives the tables and databases that use it.
const sql::TableInfo &notesInfo() {
  static const sql::TableInfo info(
      QString("notes"),
      {
          {QString("id"), QString("id"), sql::ColumnKind::Text, false, {}, sql::ClientDefault::NewUuid},
          {QString("body"), QString("body"), sql::ColumnKind::Text, false},
          {QString("is_done"), QString("isDone"), sql::ColumnKind::Boolean, false, QString("0"),
           sql::ClientDefault::None, QString("CHECK (\"is_done\" IN (0, 1))")},
          {QString("owner_id"), QString("ownerId"), sql::ColumnKind::Text, true, {},
           sql::ClientDefault::None, QString("REFERENCES owners (id)")},
          {QString("is_deleted"), QString("isDeleted"), sql::ColumnKind::Boolean, false, QString("0")},
          {QString("deleted_at"), QString("deletedAt"), sql::ColumnKind::DateTime, true},
      },
      {QString("id")});
  return info;
}

// Nothing here has to be given, so an insert with just an id, or none, passes the checks. The last
// two columns are the ones deleteOrMarkDeleted() fills in.
const sql::TableInfo &ownersInfo() {
  static const sql::TableInfo info(
      QString("owners"),
      {{QString("id"), QString("id"), sql::ColumnKind::Text, false, {}, sql::ClientDefault::NewUuid},
       {QString("is_deleted"), QString("isDeleted"), sql::ColumnKind::Boolean, false, QString("0")},
       {QString("deleted_at"), QString("deletedAt"), sql::ColumnKind::DateTime, true}},
      {QString("id")});
  return info;
}

// A column map with a text form, as rows and companions have.
struct Values {
  sql::ColumnMap columns;
  sql::ColumnMap toColumns() const { return columns; }
  // This text turns up in the message of an InvalidDataError, where the tests compare it.
  QString toString() const { return QString("Values()"); }
};

// Key-value pairs without braced lists (which coroutine bodies do not take well).
void addPairs(sql::ColumnMap &) {}
// Takes one key and one value a step and ends in the empty overload, so an odd number of arguments
// doesn't compile. Pairs keep their order: vals("body", "n", "owner_id", "o1") appends body first.
template <typename V, typename... Rest>
void addPairs(sql::ColumnMap &map, const QString &key, V &&value, Rest &&...rest) {
  map.append(key, sql::SqlValue(std::forward<V>(value)));
  addPairs(map, std::forward<Rest>(rest)...);
}
template <typename... A>
Values vals(A &&...pairs) {
  Values v;
  addPairs(v.columns, std::forward<A>(pairs)...);
  return v;
}

// The test framework builds a new fixture for each test, so the directory starts empty and the
// counters at zero. Within one test the counters add up over all databases made here.
struct Fixture : ::testing::Test {
  sarvel::test::TempDir dir;
  // Must stay below dir, since members are initialised in order and this one calls into it.
  QString path = dir.file(QString("db/test.sqlite"));
  int creates = 0;
  int upgrades = 0;
  int opens = 0;

  // The steps capture the fixture by pointer, so the returned database must not outlive the test.
  // They run at the first statement, not here.
  std::unique_ptr<sql::Database> makeDb(int version = 3) {
    sql::OpenSteps steps;
    steps.resolvePath = [this] {
      QDir().mkpath(dir.file(QString("db")));
      return path;
    };
    // SQLite leaves foreign keys off by default and the setting belongs to a connection, so it has
    // to be made at each open. Without it a note could name a missing owner and the reference
    // tests would fail.
    steps.setup = [](sql::Connection &c) { c.execute(QString("PRAGMA foreign_keys = ON;")); };
    steps.schemaVersion = version;
    steps.onCreate = [this](sql::Connection &c) {
      ++creates;
      c.execute(ownersInfo().createStatement());
      c.execute(notesInfo().createStatement());
    };
    // Changes no table, so a version step in these tests shows up in the counter and the stamped
    // version alone.
    steps.onUpgrade = [this](sql::Connection &, int, int) { ++upgrades; };
    steps.beforeOpen = [this](sql::Connection &) { ++opens; };
    return std::make_unique<sql::Database>(std::move(steps));
  }
};

// The name goes straight into the SQL text, so pass fixed table names. As the first statement on a
// database it also triggers the open, which several tests rely on.
int count(sql::Database &db, const QString &table) {
  return int(await(db.customSelect(QString("SELECT COUNT(*) FROM ") + table)).row(0).at(0).integer());
}

}  // namespace

TEST_F(Fixture, OpensLazilyAndRunsTheStepsOnce) {
  auto db = makeDb();
  // Constructing the object must not touch the disk; the insert below is what creates the
  // directory and the file.
  EXPECT_FALSE(QFile::exists(path));
  const sql::Table notes(notesInfo(), db.get());
  await(db->insert(notes, vals(QString("body"), "a")));
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(count(*db, QString("notes")), 1);
  EXPECT_EQ(creates, 1);
  EXPECT_EQ(opens, 1);
  // Reads the version from the file itself, showing that creation stamped 3 as well as running
  // onCreate.
  const int version = await(db->run<int>([](sql::Connection &c) { return c.userVersion(); }));
  EXPECT_EQ(version, 3);
  await(db->close());

  // The same file again: no creation, open-time steps only.
  auto again = makeDb();
  EXPECT_EQ(count(*again, QString("notes")), 1);
  EXPECT_EQ(creates, 1);
  EXPECT_EQ(upgrades, 0);
  // The open-time step ran at creation and again now, hence 2, while creation stayed at 1.
  EXPECT_EQ(opens, 2);
  await(again->close());

  // Another version: the upgrade runs and the version is stamped.
  auto newer = makeDb(4);
  EXPECT_EQ(count(*newer, QString("notes")), 1);
  // The file carries 3 and the database asks for 4, so the upgrade step runs in place of creation
  // and the row survives.
  EXPECT_EQ(upgrades, 1);
  EXPECT_EQ(await(newer->run<int>([](sql::Connection &c) { return c.userVersion(); })), 4);
}

TEST_F(Fixture, AFailedOpenIsKeptAndTheVersionStays) {
  sql::OpenSteps steps;
  int attempts = 0;
  steps.resolvePath = [&] {
    ++attempts;
    QDir().mkpath(dir.file(QString("db")));
    return path;
  };
  steps.schemaVersion = 5;
  steps.onCreate = [](sql::Connection &c) {
    c.execute(QString("CREATE TABLE a (x)"));
    // Thrown after a table has been made, so creation breaks halfway and not before its first
    // statement.
    throw sql::DatabaseError(QString("creation broke"));
  };
  sql::Database db(std::move(steps));
  // The second round must meet the same error without another attempt: the path is resolved once
  // for both, which the check on attempts confirms.
  for (int i = 0; i < 2; ++i) {
    try {
      await(db.customStatement(QString("SELECT 1")));
      FAIL() << "the open should fail";
    } catch (const sql::DatabaseError &e) {
      EXPECT_EQ(e.message(), QString("creation broke"));
    }
  }
  EXPECT_EQ(attempts, 1);
  await(db.close());
  // The next database object for the file tries again from version 0.
  auto next = makeDb(5);
  EXPECT_EQ(count(*next, QString("notes")), 0);
  // That creation ran shows the file still at version 0; had the failed open stamped 5, this
  // database would have found its version and no notes table.
  EXPECT_EQ(creates, 1);
}

TEST_F(Fixture, ClosedDatabaseRefusesStatements) {
  auto db = makeDb();
  await(db->close());
  // Closing a database that was never used doesn't open it first, so no file appears.
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_THROW(await(db->customStatement(QString("SELECT 1"))), sql::DatabaseError);
}

// A close asked for while a transaction runs (a sign-out during a store, say)
// lets that transaction write and end, then closes; nothing else gets in.
TEST_F(Fixture, ACloseDuringATransactionWaitsForItsEnd) {
  auto db = makeDb();
  const sql::Table notes(notesInfo(), db.get());
  // Opens the database beforehand, so that the close meets a running transaction and not a pending
  // open.
  EXPECT_EQ(count(*db, QString("notes")), 0);
  bool closed = false;
  // The coroutine refers to its lambda's captures after suspending, so the lambda is kept in a
  // variable that lives until closed is seen.
  auto closing = [&]() -> QCoro::Task<void> {
    co_await db->close();
    closed = true;
  };
  auto work = db->transaction([&](sql::Transaction &tx) -> QCoro::Task<void> {
    co_await tx.insert(notes, vals(QString("body"), "a"));
    // Started but not awaited: the close waits for the transaction, so awaiting it here would
    // leave each waiting for the other.
    closing();
    co_await tx.insert(notes, vals(QString("body"), "b"));
  });
  await(std::move(work));
  // The transaction's end doesn't mean the close is through, so the loop runs until the flag is
  // set, for at most five seconds.
  EXPECT_TRUE(sarvel::test::processEventsUntil([&] { return closed; }, 5000)) << "the close came through";
  EXPECT_THROW(await(db->customStatement(QString("SELECT 1"))), sql::DatabaseError);
  auto again = makeDb();
  EXPECT_EQ(count(*again, QString("notes")), 2) << "the transaction committed before the close";
  await(again->close());
}

// A transaction writing row after row: a row the table refuses fails that
// write alone, caught in the body the others go on and commit together with
// a statement of another kind between them; a body that throws afterwards
// takes every row with it.
TEST_F(Fixture, ARefusedRowOfATransactionFailsThatWriteAloneAndARollbackTakesTheRest) {
  auto db = makeDb();
  const sql::Table notes(notesInfo(), db.get());
  const sql::Table owners(ownersInfo(), db.get());
  await(db->insert(owners, vals(QString("id"), "o1")));
  int refused = 0;
  await(db->transaction([&](sql::Transaction &tx) -> QCoro::Task<void> {
    // The rows 9, 19, 29, 39 and 49 are refused, which leaves 45 of 50.
    for (int i = 0; i < 50; ++i) {
      // Every tenth names an owner that does not exist.
      const char *owner = i % 10 == 9 ? "nobody" : "o1";
      try {
        co_await tx.insert(notes, vals(QString("body"), "n", QString("owner_id"), owner));
      } catch (const sql::SqlError &e) {
        // Caught inside the body, the error doesn't reach the transaction, which would otherwise
        // roll back all rows.
        EXPECT_TRUE(e.isForeignKey()) << e.what();
        ++refused;
      }
      // Sets each id to itself, so no data changes; it matters just as a different statement amid
      // the run of inserts.
      if (i == 25) co_await tx.customStatement(QString("UPDATE owners SET id = id"));
    }
  }));
  EXPECT_EQ(refused, 5);
  EXPECT_EQ(count(*db, QString("notes")), 45);

  EXPECT_ANY_THROW(await(db->transaction([&](sql::Transaction &tx) -> QCoro::Task<void> {
    for (int i = 0; i < 20; ++i) co_await tx.insert(notes, vals(QString("body"), "later"));
    throw std::runtime_error("undo");
  })));
  // The twenty later rows had been accepted one by one and still vanish with the rollback, while
  // the earlier commit stays.
  EXPECT_EQ(count(*db, QString("notes")), 45);
}

TEST_F(Fixture, WritesCheckIntegrityBindValuesAndFillDefaults) {
  auto db = makeDb();
  const sql::Table notes(notesInfo(), db.get());
  try {
    await(db->insert(notes, Values{}));
    FAIL();
  } catch (const sql::InvalidDataError &e) {
    // Body is the sole complaint, as the other columns have a default or may be null. The check
    // happens before SQL, so the text names the column and not a constraint.
    EXPECT_EQ(e.message(), QString("Sorry, Values() cannot be used for that because: \n"
                                          "• body: This value was required, but isn't present\n"));
  }
  // Quotes in values never reach the SQL text.
  const QString tricky = QString("x'); DROP TABLE notes; --");
  await(db->insert(notes, vals(QString("body"), tricky)));
  auto r = await(db->customSelect(QString("SELECT id, body, is_done FROM notes")));
  ASSERT_EQ(r.rowCount(), 1);
  EXPECT_EQ(r.row(0).at(1).text(), tricky);
  // A UUID with hyphens and without braces has 36 characters.
  EXPECT_EQ(r.row(0).at(0).text().size(), 36);
  EXPECT_EQ(r.row(0).at(2).integer(), 0);

  // An update with nothing present runs nothing and reports 0.
  EXPECT_EQ(await(db->update(notes, Values{}, notes.column(1).eq(tricky))), 0);
  // Column 1 is body, counted from 0 in notesInfo(). The result is the number of rows changed.
  EXPECT_EQ(await(db->update(notes, vals(QString("is_done"), true), notes.column(1).eq(tricky))), 1);
  // A boolean column takes only 0 and 1.
  EXPECT_THROW(await(db->update(notes, vals(QString("is_done"), 2), sql::Where())), sql::SqlError);
  // A present NULL in a NOT NULL column is refused before SQL.
  EXPECT_THROW(await(db->update(notes, vals(QString("body"), nullptr), sql::Where())),
               sql::InvalidDataError);
  // Outside data naming a column the table lacks is refused.
  EXPECT_THROW(await(db->insertData(notes, sql::ColumnMap{{QString("body"), "b"}, {QString("x\" = 1"), 1}})),
               sql::InvalidDataError);
}

// What a set of names needs checking is worked out once for many rows: each
// row's own values are still read, and other names (or another table with
// the same ones) are planned apart.
TEST_F(Fixture, ChecksOfRowsWithTheSameNamesReadEachRowsValues) {
  auto db = makeDb();
  const sql::Table notes(notesInfo(), db.get());
  const sql::Table owners(ownersInfo(), db.get());
  const auto text = [] { return QString("row"); };
  struct Case {
    const char *name;
    const sql::Table *table;
    sql::ColumnMap columns;
    int failures;           // as an insert checks them
    // With body and owner_id given, the UUID makes 3. SQL defaults such as that of is_done aren't
    // added here. Cases that fail are not completed, so their number goes unread.
    std::size_t completed;  // entries once the client defaults are added
  };
  // The order is deliberate: a name set is first seen with good values, then with a null body,
  // then good again. A verdict remembered along with the names, and not worked out from the
  // values, would fail the second or third case.
  const std::vector<Case> cases = {
      {"a body", &notes, {{QString("body"), "b"}, {QString("owner_id"), nullptr}}, 0, 3},
      {"the same names, the body null", &notes, {{QString("body"), nullptr}, {QString("owner_id"), nullptr}}, 1, 3},
      {"the same names again, a body", &notes, {{QString("body"), "c"}, {QString("owner_id"), "o"}}, 0, 3},
      {"an expression is no null", &notes,
       {{QString("body"), sql::SqlValue::expression(QString("'x'"))}, {QString("owner_id"), nullptr}}, 0, 3},
      {"the names the other way round", &notes, {{QString("owner_id"), nullptr}, {QString("body"), nullptr}}, 1, 3},
      {"no body at all", &notes, {{QString("owner_id"), nullptr}}, 1, 2},
      {"an id given", &notes, {{QString("id"), "n1"}, {QString("body"), "b"}}, 0, 2},
      {"the id null", &notes, {{QString("id"), nullptr}, {QString("body"), "b"}}, 1, 2},
      {"only the id, null", &notes, {{QString("id"), nullptr}}, 2, 1},
      {"another table, the same names", &owners, {{QString("id"), nullptr}}, 1, 1},
      {"another table, nothing given", &owners, {}, 0, 1},
  };
  // In the second round each name set has been seen before, so the results must not depend on
  // being first.
  for (int round = 0; round < 2; ++round)
    for (const auto &k : cases) {
      // The second argument asks for the check an insert needs, where missing columns count too: a
      // lone null id fails twice, for itself and for the absent body.
      EXPECT_EQ(int(k.table->validateIntegrity(k.columns, true).size()), k.failures) << k.name;
      if (k.failures > 0) {
        EXPECT_THROW(k.table->checkedWithDefaults(k.columns, text), sql::InvalidDataError) << k.name;
        continue;
      }
      const auto completed = k.table->checkedWithDefaults(k.columns, text);
      EXPECT_EQ(completed.size(), k.completed) << k.name;
      // An id that the caller left out must have been filled in; one that was given is left to the
      // caller and isn't measured.
      if (const auto *id = completed.find(QString("id")); id && !k.columns.contains(QString("id"))) {
        EXPECT_EQ(id->text().size(), 36) << k.name;
      }
    }
}

TEST_F(Fixture, UpsertInsertsOrUpdatesThroughExcluded) {
  auto db = makeDb();
  const sql::Table notes(notesInfo(), db.get());
  await(db->insertOnConflictUpdate(notes, vals(QString("id"), "n1", QString("body"), "first")));
  // The id collides with the first row, so the conflict turns the insert into an update and the
  // table keeps one row.
  await(db->insertOnConflictUpdate(notes, vals(QString("id"), "n1", QString("body"), "second")));
  auto r = await(db->customSelect(QString("SELECT body FROM notes")));
  ASSERT_EQ(r.rowCount(), 1);
  EXPECT_EQ(r.row(0).at(0).text(), QString("second"));
  EXPECT_THROW(await(db->insert(notes, vals(QString("id"), "n1", QString("body"), "x"))),
               sql::SqlError);
  // The same collision as above, but ignored: nothing is written and 0 comes back where a plain
  // insert throws.
  EXPECT_EQ(await(db->insert(notes, vals(QString("id"), "n1", QString("body"), "x"),
                             sql::InsertMode::InsertOrIgnore)),
            0);
}

TEST_F(Fixture, TransactionsCommitOrRollBackAndHoldOutsideStatements) {
  auto db = makeDb();
  const sql::Table notes(notesInfo(), db.get());
  // Work handed to an inner transaction joins the outer one.
  std::function<QCoro::Task<void>(sql::Transaction &)> innerBody = [&](sql::Transaction &inner) -> QCoro::Task<void> {
    co_await inner.insert(notes, vals(QString("body"), "b"));
  };
  await(db->transaction([&](sql::Transaction &tx) -> QCoro::Task<void> {
    co_await tx.insert(notes, vals(QString("body"), "a"));
    // SQLite refuses a second BEGIN within a transaction, so the inner body has to run in the
    // outer one. Both rows then commit together.
    co_await tx.transaction(innerBody);
  }));
  EXPECT_EQ(count(*db, QString("notes")), 2);

  // The caller gets the body's own exception type back, after the rollback has removed the row.
  EXPECT_THROW(await(db->transaction([&](sql::Transaction &tx) -> QCoro::Task<void> {
                 co_await tx.insert(notes, vals(QString("body"), "c"));
                 throw std::runtime_error("stop");
               })),
               std::runtime_error);
  EXPECT_EQ(count(*db, QString("notes")), 2);

  // A statement from outside, started while a transaction runs, sees its result only after commit.
  int seen = -1;
  auto outside = [&]() -> QCoro::Task<void> {
    auto r = co_await db->customSelect(QString("SELECT COUNT(*) FROM notes"));
    seen = int(r.row(0).at(0).integer());
  };
  auto work = db->transaction<int>([&](sql::Transaction &tx) -> QCoro::Task<int> {
    co_await tx.insert(notes, vals(QString("body"), "d"));
    // Not awaited, because the query is held back until the commit; awaiting it here would block
    // the transaction for good.
    outside();
    co_await tx.insert(notes, vals(QString("body"), "e"));
    // Another write has been answered since, yet the outside query, though issued earlier, is
    // still waiting.
    EXPECT_EQ(seen, -1);
    co_return 7;
  });
  EXPECT_EQ(await(std::move(work)), 7);
  EXPECT_TRUE(sarvel::test::processEventsUntil([&] { return seen != -1; }));
  // Two rows from before plus "d" and "e"; a count of 3 would mean the query had slipped in
  // between the two inserts.
  EXPECT_EQ(seen, 4);
}

TEST_F(Fixture, BatchesRunInOneTransaction) {
  auto db = makeDb();
  const sql::Table notes(notesInfo(), db.get());
  await(db->batch([&](sql::Batch &b) {
    for (int i = 0; i < 5; ++i) b.insert(notes, vals(QString("body"), QString::number(i)));
  }));
  EXPECT_EQ(count(*db, QString("notes")), 5);
  EXPECT_THROW(await(db->batch([&](sql::Batch &b) {
                 b.insert(notes, vals(QString("body"), "ok"));
                 // 5 breaks the CHECK on is_done, and the valid row queued before it has to go as
                 // well.
                 b.insert(notes, vals(QString("body"), "bad", QString("is_done"), 5));
               })),
               sql::SqlError);
  EXPECT_EQ(count(*db, QString("notes")), 5);
}

TEST_F(Fixture, DeleteFallsBackToMarkingWhenReferenced) {
  auto db = makeDb();
  const sql::Table owners(ownersInfo(), db.get());
  const sql::Table notes(notesInfo(), db.get());
  await(db->insert(owners, vals(QString("id"), "o1")));
  await(db->insert(owners, vals(QString("id"), "o2")));
  await(db->insert(notes, vals(QString("body"), "n", QString("owner_id"), "o1")));
  // Confirms that references are enforced on this connection; without that the delete below would
  // simply succeed.
  EXPECT_THROW(await(db->insert(notes, vals(QString("body"), "n", QString("owner_id"), "zz"))),
               sql::SqlError);
  // False means that the row stayed and was marked, because a note still refers to o1. The
  // unreferenced o2 is really deleted and gives true.
  EXPECT_FALSE(await(db->deleteOrMarkDeleted(owners, QString("o1"))));
  EXPECT_TRUE(await(db->deleteOrMarkDeleted(owners, QString("o2"))));
  auto r = await(db->customSelect(QString("SELECT id, is_deleted, deleted_at FROM owners")));
  ASSERT_EQ(r.rowCount(), 1);
  EXPECT_EQ(r.row(0).at(0).text(), QString("o1"));
  EXPECT_EQ(r.row(0).at(1).integer(), 1);
  EXPECT_FALSE(r.row(0).at(2).isNull());
}

TEST_F(Fixture, WatchesEmitNowAndAfterEveryCommittedWrite) {
  auto db = makeDb();
  const sql::Table notes(notesInfo(), db.get());
  std::vector<int> counts;
  // The watch names its tables, runs the query on the connection and passes the result to the
  // callback. The size of counts is thus the number of emissions and its last entry the latest
  // result.
  auto sub = db->watch<int>(
      {QString("notes")},
      [](sql::Connection &c) { return int(c.select(QString("SELECT COUNT(*) FROM notes")).row(0).at(0).integer()); },
      [&](const int &n) { counts.push_back(n); });
  // Waits for at least n emissions, so a surplus one passes here; the exact size checks further
  // down catch it.
  auto settle = [&](std::size_t n) { return sarvel::test::processEventsUntil([&] { return counts.size() >= n; }, 3000); };
  // The first emission comes without a write and reports the empty table.
  ASSERT_TRUE(settle(1));
  EXPECT_EQ(counts.back(), 0);

  await(db->insert(notes, vals(QString("body"), "a")));
  ASSERT_TRUE(settle(2));
  EXPECT_EQ(counts.back(), 1);

  // A transaction of three writes: one emission, at commit.
  await(db->transaction([&](sql::Transaction &tx) -> QCoro::Task<void> {
    for (int i = 0; i < 3; ++i) co_await tx.insert(notes, vals(QString("body"), "t"));
  }));
  ASSERT_TRUE(settle(3));
  // One row from before plus three. Emitting once per write would have shown 2 or 3 on the way.
  EXPECT_EQ(counts.back(), 4);

  // Raw statements, and a delete of every row without a condition.
  await(db->customStatement(QString("UPDATE notes SET is_done = 1")));
  ASSERT_TRUE(settle(4));
  // SQLite empties a table without visiting its rows when there is no condition, and its update
  // hook stays silent then. Watching for row changes alone would miss this.
  await(db->customStatement(QString("DELETE FROM notes")));
  ASSERT_TRUE(settle(5));
  EXPECT_EQ(counts.back(), 0);
  // A table emptied in one step inside a transaction: one emission, at commit.
  await(db->insert(notes, vals(QString("body"), "b")));
  ASSERT_TRUE(settle(6));
  await(db->transaction([&](sql::Transaction &tx) -> QCoro::Task<void> {
    std::function<void(sql::Connection &)> clearing = [](sql::Connection &c) { c.clearTable(QString("notes")); };
    co_await tx.runVoid(clearing);
  }));
  ASSERT_TRUE(settle(7));
  EXPECT_EQ(counts.back(), 0);

  // A rolled-back transaction and a write to another table emit nothing.
  const sql::Table owners(ownersInfo(), db.get());
  EXPECT_ANY_THROW(await(db->transaction([&](sql::Transaction &tx) -> QCoro::Task<void> {
    co_await tx.insert(notes, vals(QString("body"), "r"));
    throw std::runtime_error("undo");
  })));
  await(db->insert(owners, vals(QString("id"), "o")));
  // There is no event to wait for, so the loop runs for 100 ms to give an unwanted emission time
  // to arrive.
  sarvel::test::processEventsUntil([] { return false; }, 100);
  EXPECT_EQ(counts.size(), 7u);

  sub.cancel();
  await(db->insert(notes, vals(QString("body"), "after")));
  sarvel::test::processEventsUntil([] { return false; }, 100);
  EXPECT_EQ(counts.size(), 7u);
}

// Unlike a watch, which runs its query again and may fold commits that come
// while it runs, a commit listener hears every commit, and only commits.
TEST_F(Fixture, CommitListenersHearEachCommitOnceAndNoRollback) {
  auto db = makeDb();
  const sql::Table notes(notesInfo(), db.get());
  const sql::Table owners(ownersInfo(), db.get());
  int heard = 0;
  // The name is in capitals on purpose: SQLite table names ignore case, and so must the
  // listener's.
  auto sub = db->onCommit({QString("NOTES")}, [&] { ++heard; });
  // A watch would have emitted by now; a commit listener has no first call.
  sarvel::test::processEventsUntil([] { return false; }, 50);
  EXPECT_EQ(heard, 0);

  // Three autocommitted writes issued together: three commits, none folded.
  auto a = db->insert(notes, vals(QString("body"), "a"));
  auto b = db->insert(notes, vals(QString("body"), "b"));
  auto c = db->customStatement(QString("UPDATE notes SET is_done = 1"));
  await(std::move(a));
  await(std::move(b));
  await(std::move(c));
  ASSERT_TRUE(sarvel::test::processEventsUntil([&] { return heard >= 3; }, 3000));

  await(db->transaction([&](sql::Transaction &tx) -> QCoro::Task<void> {
    for (int i = 0; i < 3; ++i) co_await tx.insert(notes, vals(QString("body"), "t"));
    co_await tx.insert(owners, vals(QString("id"), "o1"));
  }));
  await(db->batch([&](sql::Batch &batch) {
    batch.insert(notes, vals(QString("body"), "x"));
    batch.insert(notes, vals(QString("body"), "y"));
  }));
  // The transaction adds one call in spite of its three notes and an owner, and the batch adds one
  // for its two rows: 3 + 1 + 1 = 5.
  ASSERT_TRUE(sarvel::test::processEventsUntil([&] { return heard >= 5; }, 3000));

  EXPECT_ANY_THROW(await(db->transaction([&](sql::Transaction &tx) -> QCoro::Task<void> {
    co_await tx.insert(notes, vals(QString("body"), "r"));
    throw std::runtime_error("undo");
  })));
  await(db->insert(owners, vals(QString("id"), "o2")));
  sarvel::test::processEventsUntil([] { return false; }, 100);
  // Exact, so it rules out calls for the rollback and the owners row as well as late extras from
  // the commits above.
  EXPECT_EQ(heard, 5);

  sub.cancel();
  await(db->insert(notes, vals(QString("body"), "after")));
  sarvel::test::processEventsUntil([] { return false; }, 100);
  EXPECT_EQ(heard, 5);
}

// A transaction awaiting one statement after another may have each answer on
// its own thread, but whoever starts a task gets control back before its
// first statement is answered, answers keep their order, and a long chain
// still lets the caller's event loop run.
TEST_F(Fixture, AwaitedStatementsKeepTheOrderOfAnswersAndLetTheLoopRun) {
  // A wait long enough for every statement here, so that each may be answered on this thread.
  sql::setInlineWaitNs(2'000'000'000);
  // The wait applies beyond this test, so it is put back on leaving, even when an assertion
  // returns early. Declared before the database, it is undone after the database is gone.
  struct Restore {
    ~Restore() { sql::setInlineWaitNs(0); }
  } restore;
  auto db = makeDb();
  const sql::Table notes(notesInfo(), db.get());
  await(db->insert(notes, vals(QString("body"), "first")));

  // The watch's first query is queued before the insert: its answer comes first.
  std::vector<int> counts;
  // It watches owners but counts notes, so the insert below doesn't rerun it, and the single
  // emission can come from the first query alone.
  auto sub = db->watch<int>(
      {QString("owners")},
      [](sql::Connection &c) { return int(c.select(QString("SELECT COUNT(*) FROM notes")).row(0).at(0).integer()); },
      [&](const int &n) { counts.push_back(n); });
  await(db->insert(notes, vals(QString("body"), "second")));
  ASSERT_EQ(counts.size(), 1u);
  // The count of 1 shows that the query ran before the second insert, and the size check that its
  // answer was delivered before the insert's.
  EXPECT_EQ(counts.front(), 1);

  int inserted = 0;
  bool bodyStarted = false;
  std::vector<int> insertedAtTicks;
  QTimer ticker;
  // With an interval of 0 the timer fires whenever the event loop gets a turn, so its ticks show
  // when the chain lets go of the thread.
  ticker.setInterval(0);
  QObject::connect(&ticker, &QTimer::timeout, [&] { insertedAtTicks.push_back(inserted); });
  constexpr int kChain = 5000;
  auto chain = db->transaction([&](sql::Transaction &tx) -> QCoro::Task<void> {
    bodyStarted = true;
    // Started inside the body, so that ticks from before the transaction don't enter the record.
    ticker.start();
    for (int i = 0; i < kChain; ++i) {
      co_await tx.insert(notes, vals(QString("body"), "chain"));
      ++inserted;
    }
  });
  EXPECT_FALSE(bodyStarted) << "the transaction ran ahead of its caller";
  await(std::move(chain));
  ticker.stop();
  // Ticks at 0 or at the full 5000 could come from before or after the chain; those in between
  // prove that the loop ran during it.
  const auto during = std::count_if(insertedAtTicks.begin(), insertedAtTicks.end(),
                                    [](int n) { return n > 0 && n < kChain; });
  EXPECT_GE(during, 2) << "timer ticks: " << insertedAtTicks.size();
  EXPECT_EQ(count(*db, QString("notes")), kChain + 2);
}

TEST(SqlCodec, DateTimesAreWholeSecondsTowardZero) {
  EXPECT_EQ(sql::toStoredSeconds(QDateTime(QDate(2024, 1, 1), QTime(12, 0, 0, 999), Qt::UTC)),
            QDateTime(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch());
  // Half a second before the epoch becomes 0 and the next line's -1500 ms becomes -1; rounding
  // down would give -1 and -2.
  EXPECT_EQ(sql::toStoredSeconds(QDateTime::fromMSecsSinceEpoch(-500, Qt::UTC)), 0);
  EXPECT_EQ(sql::toStoredSeconds(QDateTime::fromMSecsSinceEpoch(-1500, Qt::UTC)), -1);
  EXPECT_EQ(sql::fromStoredSeconds(0).timeSpec(), Qt::LocalTime);
  // A UTC time is written with a space and a Z. The ISO form below has a T, no suffix for local
  // time, and three decimals even when they are zero.
  EXPECT_EQ(sql::dateTimeText(QDateTime(QDate(2024, 5, 5), QTime(10, 30, 0, 7), Qt::UTC)),
            QString("2024-05-05 10:30:00.007Z"));
  EXPECT_EQ(sql::isoText(QDateTime(QDate(2024, 5, 5), QTime(10, 30), Qt::LocalTime)),
            QString("2024-05-05T10:30:00.000"));
  // The offset is applied: 12:30 at +02:00 is 10:30 UTC.
  EXPECT_EQ(sql::parseIso(QString("2024-05-05T12:30:00+02:00")),
            QDateTime(QDate(2024, 5, 5), QTime(10, 30), Qt::UTC));
  EXPECT_FALSE(sql::parseIso(QString("yesterday")).isValid());
  // A fraction beyond milliseconds is cut, never rounded into the next second.
  EXPECT_EQ(sql::parseIso(QString("2024-05-05T10:30:59.999999Z")),
            QDateTime(QDate(2024, 5, 5), QTime(10, 30, 59, 999), Qt::UTC));
  // Rounding .9996 to milliseconds would carry all the way into the next year.
  EXPECT_EQ(sql::parseIso(QString("2024-12-31T23:59:59.9996+00:00")),
            QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
  // A short fraction is read as a fraction, so .5 means 500 ms and not 5.
  EXPECT_EQ(sql::parseIso(QString("2024-05-05T10:30:00.5Z")), QDateTime(QDate(2024, 5, 5), QTime(10, 30, 0, 500), Qt::UTC));
}

TEST(ConnectionBinding, TextsAreStoredAsTheirUtf8WhateverTheirMixInAStatement) {
  sarvel::test::TempDir dir;
  auto c = sql::Connection::open(dir.file(QString("bind.sqlite")));
  // The columns have no type, so SQLite applies no conversion and typeof() reports what was bound.
  c->execute(QString("CREATE TABLE t (a, b, c)"));
  // Half a surrogate pair has no UTF-8 form of its own; the expected bytes are whatever
  // QString::toUtf8() puts in its place.
  const QString cut = QString::fromUtf8("koniec ") + QChar(0xD83D);  // half of a pair at the end
  // Each of these characters takes two bytes in UTF-8, so the text is about 12 MiB when stored,
  // twice its number of characters.
  const QString big(6 * 1024 * 1024, QChar(u'ł'));
  struct Case {
    const char *name;
    std::vector<sql::SqlValue> values;
  };
  // The cases run in this order on one connection, so the short texts after the very long one also
  // show that nothing of it lingers.
  const std::vector<Case> cases = {
      {"plain and Polish", {QString("abc"), QString::fromUtf8("zażółć gęślą jaźń"), qint64(7)}},
      {"empty and null texts stay texts", {QString(""), QString(), sql::SqlValue()}},
      {"pairs and a cut pair", {QString::fromUtf8("😀 uśmiech"), cut, QString::fromUtf8("€")}},
      {"a very long text beside short ones", {QString("x"), big, QString("y")}},
      {"short texts after the long one", {QString("po"), QString::fromUtf8("długim"), QString("tekście")}},
      {"ASCII to its last character, then one past it",
       {QString("del\x7f") + QChar(0x80), QString(QChar(0)) + QString("nul\x01"), QString("ascii ") + QChar(0x7ff)}},
      // Long ASCII runs are copied sixteen characters a step: the first other
      // character at the end of a step, at the start of the next, far in.
      {"a long ASCII run broken at a step's edge",
       {QString(15, QChar(u'a')) + QChar(0x80) + QString(20, QChar(u'z')),
        QString(16, QChar(u'b')) + QChar(0x100) + QString(17, QChar(u'c')),
        QString(47, QChar(u'\x7f')) + QChar(0xff21) + QString("tail")}},
      {"long ASCII runs with nothing else, and a pair after one",
       {QString(32, QChar(u'd')), QString(33, QChar(u'e')),
        QString(17, QChar(u'f')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QString(16, QChar(u'g'))}},
  };
  for (const auto &k : cases) {
    c->execute(QString("DELETE FROM t"));
    c->execute(QString("INSERT INTO t (a, b, c) VALUES (?, ?, ?)"), k.values);
    // Comparing hex() and typeof() instead of the text shows the stored bytes, including those
    // after an embedded NUL, and whether a null QString was bound as text and not as NULL.
    const auto r = c->select(QString("SELECT typeof(a), hex(a), typeof(b), hex(b), typeof(c), hex(c) FROM t"));
    ASSERT_EQ(r.rowCount(), 1) << k.name;
    // Each value has two result columns, its type at 2 * i and its bytes right after: value 2 is
    // read from columns 4 and 5.
    for (int i = 0; i < 3; ++i) {
      const sql::SqlValue &v = k.values[std::size_t(i)];
      if (!v.isText()) continue;
      EXPECT_EQ(r.row(0).at(2 * i).text(), QString("text")) << k.name << " value " << i;
      // SQLite writes hex in capitals and Qt in small letters, hence toUpper(). Hex digits are
      // ASCII, so toLatin1() loses nothing.
      EXPECT_EQ(r.row(0).at(2 * i + 1).text().toLatin1(), v.text().toUtf8().toHex().toUpper()) << k.name << " value " << i;
    }
  }
}
