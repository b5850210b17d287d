// The table ticks: a value when first read, then one per committed transaction
// that wrote the table, whoever wrote it.

#include <gtest/gtest.h>

#include "app/baptism_data/local_database_fixture.h"
#include "data/local/app_database_provider.h"
#include "data/local/table_ticks.h"
#include "support/db_rows.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// What one listener heard from one table's provider: the tick values in order of arrival, with the
// subscription kept beside them for as long as the struct lives.
struct Ticks {
  std::vector<qint64> values;
  platform::state::ProviderSubscription subscription;
};

// The expected numbers build on each other. The baptisms tally is 1 at the first read, 2 after the
// insert, 4 after two separate updates, 5 after the batch and 6 after the transaction with two
// updates. The rollback and the insert into families must leave it at 6, so a step added in
// between shifts every later number.
TEST(TableTicks, OnePerCommitThatTouchedTheTableNoneOnRollbackOrForOtherTables) {
  LocalDatabase local;
  // The baptism and family rows below name this parish as their parish_id, so it is written first,
  // before anything listens.
  insertRow(*local.db, "parishes", {{"id", QStringLiteral("p1")}});
  VirtualTime time;
  // Ticks carry the time of this clock in milliseconds, so it is set before the first listener
  // takes its value.
  time.source().setNow(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
  ProviderContainer container({appDatabaseProvider.overrideWithValue(local.db)});
  auto follow = [&](const platform::state::StreamProvider<qint64> &provider) {
    auto ticks = std::make_shared<Ticks>();
    // The closing argument true asks for the current value at once, which is why the first read
    // counts as a tick of its own.
    ticks->subscription = container.listen(
        provider,
        [ticks](const auto &, const platform::state::AsyncValue<qint64> &next) {
          // Loading and error states are passed over, so the tally holds values only.
          if (next.isData()) ticks->values.push_back(next.requireValue());
        },
        true);
    return ticks;
  };
  auto baptisms = follow(baptismsTableTickProvider);
  auto marriages = follow(marriagesTableTickProvider);
  auto families = follow(familiesTableTickProvider);
  // No events were processed since the listeners were added, so the first value has to arrive
  // during the call to listen itself.
  ASSERT_EQ(baptisms->values.size(), 1u);
  EXPECT_EQ(baptisms->values[0], time.source().now().toMSecsSinceEpoch());
  EXPECT_EQ(marriages->values.size(), 1u);

  // Waits up to 3000 ms for at least n ticks. A surplus tick would pass here; the exact counts at
  // the end catch it.
  auto settle = [&](std::size_t n) { return processEventsUntil([&] { return baptisms->values.size() >= n; }, 3000); };
  // One second later on the virtual clock, so the second tick can be told from the first by its
  // value.
  time.advance(1000);
  insertRow(*local.db, "baptisms", {{"id", QStringLiteral("b1")}, {"parish_id", QStringLiteral("p1")}});
  ASSERT_TRUE(settle(2));
  EXPECT_EQ(baptisms->values[1], time.source().now().toMSecsSinceEpoch());
  // Each of these two statements commits on its own, which takes the tally from 2 to 4.
  local.exec(QStringLiteral("UPDATE baptisms SET notes = 'x' WHERE id = 'b1'"));
  local.exec(QStringLiteral("UPDATE baptisms SET is_deleted = 1 WHERE id = 'b1'"));
  ASSERT_TRUE(settle(4));

  // Many rows in one transaction: one tick.
  await(local.db->batch([&](platform::sql::Batch &batch) {
    for (int i = 0; i < 5; ++i)
      batch.customStatement(QStringLiteral("INSERT INTO baptisms (id, parish_id, baptism_number, "
                                                 "baptized_first_name, baptized_last_name, baptism_date, "
                                                 "birth_certificate_number, birth_place, priest_first_name, "
                                                 "priest_last_name, father_first_name, father_last_name, "
                                                 "father_religion, father_address, mother_first_name, "
                                                 "mother_last_name, mother_religion, mother_address, "
                                                 "parents_connection_type, godfather_first_name, godfather_last_name, "
                                                 "godfather_religion, godfather_address, godmother_first_name, "
                                                 "godmother_last_name, godmother_religion, godmother_address, created_at, updated_at) "
                                                 "SELECT ?, 'p1', '', '', '', 0, '', '', '', '', '', '', '', '', '', '', "
                                                 "'', '', '', '', '', '', '', '', '', '', '', 0, 0"),
                                  {QStringLiteral("t%1").arg(i)});
  }));
  // And through a transaction's own statements.
  await(local.db->transaction([&](platform::sql::Transaction &tx) -> QCoro::Task<void> {
    auto first = tx.customStatement(QStringLiteral("UPDATE baptisms SET notes = 'a'"));
    co_await first;
    auto second = tx.customStatement(QStringLiteral("UPDATE baptisms SET notes = 'b'"));
    co_await second;
  }));
  ASSERT_TRUE(settle(6));
  // A rolled-back one: none.
  EXPECT_ANY_THROW(await(local.db->transaction([&](platform::sql::Transaction &tx) -> QCoro::Task<void> {
    auto write = tx.customStatement(QStringLiteral("UPDATE baptisms SET notes = 'y'"));
    co_await write;
    // Thrown only after the update has run, so there is a real write to undo when the transaction
    // ends.
    throw std::runtime_error("undo");
  })));
  insertRow(*local.db, "families", {{"id", QStringLiteral("f1")}, {"parish_id", QStringLiteral("p1")}});
  ASSERT_TRUE(processEventsUntil([&] { return families->values.size() >= 2; }, 3000));
  // The condition is never true, so this spends the full 100 ms and gives a stray tick time to
  // show up before the exact counts.
  processEventsUntil([] { return false; }, 100);
  EXPECT_EQ(baptisms->values.size(), 6u);
  EXPECT_EQ(marriages->values.size(), 1u);
  EXPECT_EQ(families->values.size(), 2u);
}

}  // namespace
