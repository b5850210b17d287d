// The local cache of campaigns: its row form, the JSON columns, the local
// status rule, and the two kinds of writes.

#include <gtest/gtest.h>

#include "app/fundraising/fundraising_test_support.h"
#include "features/fundraising/data/datasources/fundraising_local_datasource.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Works on the data source alone, with no back end. Each test gets its own database holding the
// parishes that campaigns refer to.
class FundraisingLocalTest : public ::testing::Test {
 protected:
  void SetUp() override { prepareCampaignParishes(local_); }
  LocalDatabase local_;
  // Built from local_.db, so it must stay declared after local_.
  FundraisingLocalDatasourceImpl source_{local_.db};
};

}  // namespace

TEST_F(FundraisingLocalTest, ACampaignComesBackWholeAndAnEmptyListIsStoredAsNull) {
  auto c = campaign("c1", "Dach", day(2));
  c.description = "Nowy dach kościoła";
  c.endDate = QDateTime(QDate(2026, 6, 30), QTime(0, 0), Qt::LocalTime);
  c.enableBlik = false;
  FundraisingMilestone m;
  m.id = "m1";
  m.campaignId = "c1";
  m.title = "Połowa";
  m.targetAmount = 5000;
  c.milestones = {m};
  await(source_.upsertCampaign(c, false));
  EXPECT_EQ(await(source_.getCampaignById("c1")), c);
  // The column holds the JSON text "null" for an empty donor wall, not "[]". Reading it back must
  // still give an empty list, as the comparison with c above requires.
  EXPECT_EQ(local_.value("SELECT donor_entries_json FROM fundraising_campaigns"), "null");
  EXPECT_EQ(local_.value("SELECT is_synced FROM fundraising_campaigns"), "0");

  // Damaged JSON and an unknown status read as an empty list and active.
  local_.exec("UPDATE fundraising_campaigns SET milestones_json = 'not json', status = 'paused'");
  const auto read = await(source_.getCampaignById("c1"));
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->milestones.isEmpty());
  EXPECT_EQ(read->status, CampaignStatus::active);
}

TEST_F(FundraisingLocalTest, TheParishsUndeletedCampaignsNewestFirst) {
  await(source_.upsertCampaign(campaign("old", "Organy", day(1)), true));
  await(source_.upsertCampaign(campaign("new", "Dach", day(5)), true));
  await(source_.upsertCampaign(campaign("gone", "Dzwon", day(6)), true));
  await(source_.upsertCampaign(campaign("other", "Ławki", day(7), "p2"), true));
  local_.exec("UPDATE fundraising_campaigns SET is_deleted = 1 WHERE id = 'gone'");
  QStringList ids;
  for (const auto &c : await(source_.getCampaigns("p1"))) ids << c.id;
  EXPECT_EQ(ids, QStringList({"new", "old"}));
  // The deleted row still exists in the table, but a read by id hides it just as the list does.
  EXPECT_FALSE(await(source_.getCampaignById("gone")));
}

TEST_F(FundraisingLocalTest, AnUpsertKeepsTheRevisionAndABatchReplacesTheWholeRow) {
  await(source_.upsertCampaign(campaign("c1", "Dach", day(2)), false));
  local_.exec("UPDATE fundraising_campaigns SET revision = 7, is_deleted = 1, updated_by = 'dev'");
  await(source_.upsertCampaign(campaign("c1", "Dach i rynny", day(2)), false));
  // The upsert leaves revision 7 and updated_by "dev" alone, yet sets is_deleted back to 0. Saving
  // a deleted campaign this way therefore brings it back.
  EXPECT_EQ(local_.column("SELECT revision || '/' || is_deleted || '/' || updated_by FROM fundraising_campaigns"),
            QStringList{"7/0/dev"});

  // The batch goes the other way: revision falls back to 0, updated_by is emptied and is_synced
  // becomes 1. The coalesce is needed because joining a NULL with || would make the whole string
  // NULL.
  await(source_.upsertBatch({campaign("c1", "Dach", day(2)), campaign("c2", "Organy", day(3))}));
  EXPECT_EQ(local_.column("SELECT id || '/' || revision || '/' || is_synced || '/' || coalesce(updated_by, '-') FROM "
                          "fundraising_campaigns ORDER BY id"),
            QStringList({"c1/0/1/-", "c2/0/1/-"}));
}

TEST_F(FundraisingLocalTest, AWriteThatFailsIsACacheError) {
  // A parish the database does not know breaks the reference.
  EXPECT_FALSE(cacheError(source_.upsertCampaign(campaign("c1", "Dach", day(2), "nowhere"), false)).isEmpty());
  // The failed write leaves no partial row behind.
  EXPECT_EQ(local_.count("fundraising_campaigns"), 0);
}
