// The bulk adds through the register kit's import and the storing of rows
// that came from the back end.

#include <gtest/gtest.h>

#include "support/pushed_rows.h"
#include "confirmation_fixture.h"
#include "data/local/database_request_queue.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::sampleConfirmation;

namespace {

const QString kUuid1 = QStringLiteral("8f14e45f-ceea-467f-a0e6-1b2c3d4e5f60");
const QString kUuid2 = QStringLiteral("9a14e45f-ceea-467f-a0e6-1b2c3d4e5f61");
const QString kUuid3 = QStringLiteral("aa14e45f-ceea-467f-a0e6-1b2c3d4e5f62");

class ConfirmationImportTest : public test::LocalStoreTest {};

}  // namespace

TEST_F(ConfirmationImportTest, BulkAddInsertsUpdatesAndQueuesThroughTheQueue) {
  auto queue = std::make_shared<data::local::DatabaseRequestQueue>();
  // Replaces the store from `SetUp` with one that runs through a request queue, over the same
  // database, so the query helpers still see its writes.
  store_ = std::make_shared<ConfirmationLocalDatasourceImpl>(database_, queue);
  await(store_->addMultipleConfirmations({sampleConfirmation(kUuid1, "1/2024"), sampleConfirmation(kUuid2, "2/2024")}));
  EXPECT_EQ(count("SELECT count(*) FROM confirmations"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM sync_outbox WHERE table_name = 'confirmations'"), 2);

  // The same act number under another id updates the stored entry, which keeps its id;
  // the minister and the sponsor, stored under the table's own column names, too.
  await(store_->addMultipleConfirmations({sampleConfirmation(kUuid3, "1/2024").copyWith(
      {.firstName = QString("Ola"), .givenBy = std::optional<QString>("bp Adam"),
       .witness = std::optional<QString>("Ewa")})}));
  // One row under kUuid1 shows both halves of the rule: the new values were taken over, and no
  // second entry was created under kUuid3.
  EXPECT_EQ(rows("SELECT id, first_name, bishop_performing, witness_name FROM confirmations "
                 "WHERE certificate_number = '1/2024'"),
            (std::vector<QStringList>{{kUuid1, "Ola", "bp Adam", "Ewa"}}));
}

TEST_F(ConfirmationImportTest, WithStatsCountsAndSkipsDeletedEntries) {
  await(store_->addConfirmation(sampleConfirmation(kUuid1, "1/2024")));
  await(store_->addConfirmation(sampleConfirmation(kUuid2, "2/2024")));
  // Leaves one live entry, 1/2024, and one deleted entry, 2/2024, for the import to run into.
  await(store_->deleteConfirmation(kUuid2));

  // With overwriting off, the three rows take three paths: 3/2024 is new and is added, 1/2024
  // matches a live entry and is left alone, and 2/2024 matches the deleted one, which the import
  // must not bring back.
  const auto skip = await(store_->addMultipleConfirmationsWithStats(
      {sampleConfirmation(kUuid1, "1/2024"), sampleConfirmation(kUuid2, "2/2024"), sampleConfirmation(kUuid3, "3/2024")},
      false));
  EXPECT_EQ(skip.counts(), (ImportStats{1, 0, 0, 1, 1})) << "the deleted entry's copy is counted as skipped";
  EXPECT_TRUE(await(store_->getConfirmationById(kUuid2))->isDeleted);

  // The same number with overwriting on: nothing is added, one entry is updated, and the changed
  // surname is stored.
  const auto overwrite = await(store_->addMultipleConfirmationsWithStats(
      {sampleConfirmation(kUuid1, "1/2024").copyWith({.lastName = QString("Nowak")})}, true));
  EXPECT_EQ(overwrite.counts(), (ImportStats{0, 1, 0, 0}));
  EXPECT_EQ(await(store_->getConfirmationById(kUuid1))->lastName, "Nowak");
}

TEST_F(ConfirmationImportTest, RemoteRowsAreStoredWithoutOutboxAndNeverOverUnsentChanges) {
  await(store_->addConfirmation(sampleConfirmation("mine", "1/2024")));  // not yet sent
  await(store_->addConfirmation(sampleConfirmation("sent", "2/2024")));
  // Takes the entry through a delivery: the outgoing copy is fetched first, then reported as
  // delivered. After that "sent" has no unsent change, unlike "mine" and "gone".
  const auto sent = await(store_->outgoingEntries({"sent"}));
  await(store_->markDelivered(sent, test::deliveredAll(sent)));
  await(store_->addConfirmation(sampleConfirmation("gone", "3/2024")));
  await(store_->deleteConfirmation("gone"));
  // Counted after the preparation, so the comparison at the end covers only what storing the
  // remote rows does.
  const auto queued = outbox().size();

  // The back end keeps no book numbers: an entry without them says nothing about them.
  const auto fromServer = [](const QString &id, const QString &number) {
    // The sample fills in the book fields, so they have to be cleared here. An empty optional
    // passed to `copyWith` clears a field, while a field left out keeps its value.
    return sampleConfirmation(id, number).copyWith({.firstName = QString("Serwer"),
                                                    .bookNumber = std::optional<QString>(),
                                                    .pageNumber = std::optional<QString>(),
                                                    .entryNumberInBook = std::optional<QString>()});
  };
  await(store_->storeRemoteConfirmations(
      {fromServer("mine", "1/2024"), fromServer("sent", "2/2024"), fromServer("gone", "3/2024"),
       fromServer("new", "4/2024"), fromServer("clash", "1/2024")}));

  // Only "sent" is overwritten: it takes the server's name but keeps book III, since the incoming
  // row has none. "mine" and "gone" hold unsent changes and stay as they were, the deletion
  // included. "new" and "clash" are inserted as synchronised. "clash" has the same number as
  // "mine" but another id and still gets its own row, so remote rows are not merged by number as
  // bulk adds are.
  EXPECT_EQ(rows("SELECT id, first_name, is_synced, book_number, is_deleted FROM confirmations ORDER BY id"),
            (std::vector<QStringList>{{"clash", "Serwer", "1", "<null>", "0"},
                                      {"gone", "Zofia", "0", "III", "1"},
                                      {"mine", "Zofia", "0", "III", "0"},
                                      {"new", "Serwer", "1", "<null>", "0"},
                                      {"sent", "Serwer", "1", "III", "0"}}));
  // No remote row may add to the outbox, or the device would send the back end its own data again.
  EXPECT_EQ(outbox().size(), queued);
}
