// Priests in the local table: upsert on add, what an update and a deletion
// change, the listing's filter and the outbox entries of every write.

#include "core/parish/data/datasources/parish_configuration_local_datasource.h"
#include "core/parish/data/datasources/priests_local_datasource.h"
#include "parish_data_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

class PriestsLocalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both parishes are stored first, as adding a priest to an unknown parish is refused. The
    // second one serves to show that listings and updates keep parishes apart.
    ParishConfigurationLocalDataSourceImpl configurations(real_.db, offlineClient());
    await(configurations.saveParishConfiguration(configuration("p1")));
    await(configurations.saveParishConfiguration(configuration("p2")));
  }
  QStringList ids(const QString &parish) {
    QStringList out;
    for (const auto &p : await(priests_.listPriests(parish))) out << p.id();
    out.sort();
    return out;
  }
  // Joins eleven columns into one text, so that a single comparison also catches a change in a
  // column the test did not aim at. Columns that may be NULL are wrapped in coalesce, because in
  // SQL one NULL would turn the whole joined text into NULL.
  QString row(const QString &id) {
    return real_.column("SELECT first_name || '|' || last_name || '|' || coalesce(title, 'null') || '|' || is_main || "
                        "'|' || is_synced || '|' || is_deleted || '|' || coalesce(deleted_at, 'null') || '|' || "
                        "parish_id || '|' || coalesce(auth_user_id, 'null') || '|' || created_at || '|' || updated_at "
                        "FROM priests WHERE id = ?",
                        {id})
        .value(0);
  }

  // The order of these members matters: the virtual clock exists before the database is opened,
  // and the data source is initialised from the database declared above it.
  VirtualTime time_;
  RealDatabase real_;
  PriestsLocalDataSourceImpl priests_{real_.db};
};

// The table holds dates as whole seconds since the epoch, so expected rows are written with this
// number.
const qint64 kCreatedSecs = kCreated.toSecsSinceEpoch();

}  // namespace

TEST_F(PriestsLocalTest, AddInsertsOrUpdatesAndQueuesTheRow) {
  await(priests_.addPriest(priest("k1", "p1").copyWith({.isSynced = true, .isMain = true})));
  // The account link is set by SQL, since the records added here carry none. The second add must
  // leave it in place.
  await(real_.db->customStatement("UPDATE priests SET auth_user_id = 'acct-1' WHERE id = 'k1'"));
  await(priests_.addPriest(priest("k1", "p1", "Kowalski").copyWith({.title = std::nullopt})));
  // Both dates use the same placeholder, which arg replaces wherever it occurs. The title is
  // cleared to NULL, whereas the account link survives.
  EXPECT_EQ(row("k1"), QString("Jan|Kowalski|null|0|0|0|null|p1|acct-1|%1|%1").arg(kCreatedSecs));

  const auto outbox = outboxOf(real_, "priests");
  // Two writes of the same record leave one entry, and its payload is that of the later write.
  ASSERT_EQ(outbox.size(), 1u);
  EXPECT_EQ(outbox[0].recordId, "k1");
  EXPECT_EQ(outbox[0].payload["_op"], "upsert");
  // The account link and the dates are not part of the queued payload.
  EXPECT_EQ(keysOf(outbox[0].payload),
            (QStringList{"id", "parish_id", "first_name", "last_name", "title", "is_main", "is_deleted", "is_synced",
                         "revision"}));
  EXPECT_EQ(outbox[0].payload["last_name"], "Kowalski");
  EXPECT_TRUE(outbox[0].payload["title"].is_null());

  const auto listed = await(priests_.listPriests("p1"));
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].authUserId(), QString("acct-1"));
  EXPECT_EQ(listed[0].createdAt(), kCreated);

  // The priest of a parish that is not stored locally is refused.
  EXPECT_FALSE(awaitError(priests_.addPriest(priest("k9", "elsewhere"))).isEmpty());
}

TEST_F(PriestsLocalTest, UpdateWritesNamesAndMarksTheRowChangedNow) {
  await(priests_.addPriest(priest("k1", "p1").copyWith({.isSynced = true})));
  // A minute passes, so that the time of the update differs from the creation time and from the
  // dates in the record.
  time_.advance(60'000);
  // Parish, dates and the synchronisation flag of the record are not taken.
  await(priests_.updatePriest(Priest({.id = "k1", .parishId = "p2", .firstName = "Adam", .lastName = "Zięba",
                                      .title = QString("o."), .createdAt = kCreated.addYears(-1),
                                      .updatedAt = kCreated.addYears(-1), .isSynced = true, .isMain = true})));
  // Names, title and the main flag come from the record. The row keeps parish p1 and its creation
  // date, is marked unsynchronised, and takes the current time as its update date.
  EXPECT_EQ(row("k1"), QString::fromUtf8("Adam|Zięba|o.|1|0|0|null|p1|null|%1|%2")
                           .arg(kCreatedSecs)
                           .arg(time_.source().now().toSecsSinceEpoch()));
  const auto outbox = outboxOf(real_, "priests");
  ASSERT_EQ(outbox.size(), 1u);
  // The payload carries the parish of the record passed in, p2, although the row stays in p1.
  EXPECT_EQ(outbox[0].payload["parish_id"], "p2");
  EXPECT_EQ(outbox[0].payload["is_main"], true);
  EXPECT_EQ(outbox[0].payload["revision"], 1) << "an edit raises the revision";

  // No row: nothing changes, no error, and the change is still queued.
  await(priests_.updatePriest(priest("ghost", "p1")));
  EXPECT_EQ(real_.count("priests"), 1);
  // One entry for k1 and one for ghost, even though the table holds a single row.
  EXPECT_EQ(outboxOf(real_, "priests").size(), 2u);
}

TEST_F(PriestsLocalTest, DeleteMarksTheRowAndListingLeavesItOut) {
  await(priests_.addPriest(priest("k1", "p1")));
  await(priests_.addPriest(priest("k2", "p1")));
  await(priests_.addPriest(priest("k3", "p2")));
  EXPECT_EQ(ids("p1"), (QStringList{"k1", "k2"}));
  time_.advance(5'000);
  await(priests_.deletePriest("k1"));
  EXPECT_EQ(ids("p1"), QStringList{"k2"});
  // Compared with the added row, the deletion flag and the update date have changed; the date
  // moves on by the five seconds above.
  EXPECT_EQ(row("k1"), QString("Jan|Nowak|ks.|0|0|1|null|p1|null|%1|%2").arg(kCreatedSecs).arg(time_.source().now().toSecsSinceEpoch()));
  // Looking a priest up by id still finds a deleted one, unlike the listing.
  const auto found = await(priests_.findPriest("k1"));
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->isDeleted());

  for (const auto &entry : outboxOf(real_, "priests"))
    if (entry.recordId == "k1") {
      EXPECT_EQ(entry.payload["_op"], "delete");
      // The deletion takes the place of the entry queued when k1 was added, and its payload is cut
      // down to the id, the flags and the revision.
      EXPECT_EQ(keysOf(entry.payload), (QStringList{"id", "is_deleted", "is_synced", "revision"}));
      EXPECT_EQ(entry.payload["is_deleted"], true);
      // A deletion is a change: the pull weighs the raised revision against a remote copy's.
      EXPECT_EQ(entry.payload["revision"], 1);
    }
}
