// The campaign's back-end row read and written, the local status rule and
// the progress shown on the pages.

#include <gtest/gtest.h>

#include "core/error/exceptions.h"
#include "features/fundraising/data/models/fundraising_campaign_model.h"
#include "features/fundraising/domain/entities/fundraising_campaign.h"

using namespace sarvel;

namespace {

// Holds exactly the six keys that reading requires. Tests add an optional key or remove one of
// these, so each case differs from a readable row in one respect.
Json remoteRow() {
  return {{"id", "c1"}, {"parish_id", "p1"}, {"title", "Dach"}, {"goal_amount", 10000},
          {"created_at", "2026-01-02T08:00:00Z"}, {"updated_at", "2026-01-03T08:00:00Z"}};
}

}  // namespace

TEST(FundraisingModel, StatusIsReadCaseInsensitivelyAndAnythingElseIsADraft) {
  // The null entry stands for a row without the status key, since the loop then leaves it out.
  // "paused" becomes a draft here, whereas the local cache reads the same word as active.
  const std::vector<std::pair<Json, CampaignStatus>> cases = {
      {nullptr, CampaignStatus::draft},         {"ACTIVE", CampaignStatus::active},
      {"Completed", CampaignStatus::completed}, {"cancelled", CampaignStatus::cancelled},
      {"paused", CampaignStatus::draft},
  };
  for (const auto &[status, expected] : cases) {
    Json row = remoteRow();
    if (!status.is_null()) row["status"] = status;
    EXPECT_EQ(FundraisingCampaignModel::fromJson(row).status, expected) << status.dump();
  }
}

TEST(FundraisingModel, MissingOptionalKeysTakeTheirDefaultsAndTimesBecomeLocal) {
  const auto c = FundraisingCampaignModel::fromJson(remoteRow());
  EXPECT_EQ(c.currency, "PLN");
  EXPECT_EQ(c.visualStyle, "liquid_progress");
  EXPECT_TRUE(c.enableBlik);
  EXPECT_EQ(c.currentAmount, 0);
  EXPECT_EQ(c.donorsCount, 0);
  EXPECT_TRUE(c.milestones.isEmpty());
  EXPECT_TRUE(c.donorWallEntries.isEmpty());
  EXPECT_EQ(c.createdAt.timeSpec(), Qt::LocalTime);
  // Compares the instant in UTC, 08:00 on 2 January, so the test holds in any time zone.
  EXPECT_EQ(c.createdAt.toUTC(), QDateTime(QDate(2026, 1, 2), QTime(8, 0), Qt::UTC));
}

TEST(FundraisingModel, EmbeddedListsKeepTheirOrderAndADonorWithoutTimeGetsTheTimeOfReading) {
  Json row = remoteRow();
  // A fractional count is cut, not rounded: 3.9 gives 3.
  row["donors_count"] = 3.9;
  // m2 with sort_order 2 is listed ahead of m1 with sort_order 1, and must stay first. Reading
  // does not sort by that key.
  row["campaign_milestones"] = Json::array({{{"id", "m2"}, {"title", "Dach"}, {"target_amount", 8000}, {"sort_order", 2}},
                                            {{"id", "m1"}, {"title", "Rynny"}, {"target_amount", 2000}, {"sort_order", 1}}});
  row["donor_wall_entries"] = Json::array({{{"id", "d1"}, {"amount", 50}, {"display_name", "Anna"}}});
  // One second of slack lets the check pass even if the time of reading is kept in whole seconds.
  const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
  const auto c = FundraisingCampaignModel::fromJson(row);
  EXPECT_EQ(c.donorsCount, 3);
  ASSERT_EQ(c.milestones.size(), 2);
  EXPECT_EQ(c.milestones[0].id, "m2");
  ASSERT_EQ(c.donorWallEntries.size(), 1);
  EXPECT_GE(c.donorWallEntries[0].createdAt, before);
}

TEST(FundraisingModel, ARowMissingOrMistypingARequiredKeyDoesNotRead) {
  for (const char *key : {"id", "parish_id", "title", "goal_amount", "created_at", "updated_at"}) {
    Json row = remoteRow();
    row.erase(key);
    EXPECT_THROW(FundraisingCampaignModel::fromJson(row), FormatException) << key;
  }
  Json row = remoteRow();
  // A number sent as text is refused rather than converted.
  row["goal_amount"] = "10000";
  EXPECT_THROW(FundraisingCampaignModel::fromJson(row), FormatException);
  // Starts again from a good row, so the unreadable date is the one thing wrong with it.
  row = remoteRow();
  row["created_at"] = "yesterday";
  EXPECT_THROW(FundraisingCampaignModel::fromJson(row), FormatException);
}

TEST(FundraisingModel, TheRowSentHasTheEndDateAloneUtcTimesAndNullsForAbsentFields) {
  FundraisingCampaign c;
  c.id = "camp-1";
  c.parishId = "p1";
  c.title = "Organy";
  c.goalAmount = 5000;
  // Half past eleven at night shows that end_date is the local calendar day. Converted to UTC
  // first, the time would fall on 1 July in a zone west of Greenwich.
  c.endDate = QDateTime(QDate(2026, 6, 30), QTime(23, 30), Qt::LocalTime);
  c.createdAt = c.updatedAt = QDateTime(QDate(2026, 1, 2), QTime(9, 0), Qt::LocalTime);
  const Json j = FundraisingCampaignModel::fromEntity(c).toJson();
  EXPECT_EQ(j["end_date"], "2026-06-30");
  // The format has no zone mark of its own, so "Z" is appended after the conversion to UTC.
  EXPECT_EQ(j["created_at"], (c.createdAt.toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzz") + "Z").toStdString());
  EXPECT_TRUE(j["description"].is_null());
  EXPECT_TRUE(j["goal_amount"].is_number_float());
  EXPECT_TRUE(j["donors_count"].is_number_integer());
  // The count catches a key added or dropped by accident. Milestones are not part of the
  // campaign's own row.
  EXPECT_EQ(j.size(), 20u);
  EXPECT_FALSE(j.contains("campaign_milestones"));
  EXPECT_EQ(j["status"], "draft");

  FundraisingMilestone m;
  m.title = "Połowa";
  // A milestone without an id omits the key instead of sending it empty.
  EXPECT_FALSE(m.toJson().contains("id"));
}

TEST(FundraisingModel, ProgressIsCappedAtOneAndZeroWithoutAGoal) {
  FundraisingCampaign c;
  const std::vector<std::tuple<double, double, double, QString>> cases = {
      {1000, 425, 0.425, "42.5"}, {1000, 2500, 1.0, "100.0"}, {0, 300, 0.0, "0.0"}, {-5, 300, 0.0, "0.0"}};
  for (const auto &[goal, collected, fraction, percent] : cases) {
    c.goalAmount = goal;
    c.currentAmount = collected;
    EXPECT_DOUBLE_EQ(campaignProgress(c), fraction);
    EXPECT_EQ(campaignProgressPercentText(c), percent);
  }
  EXPECT_EQ(campaignStatusText(CampaignStatus::cancelled), "CampaignStatus.cancelled");
  EXPECT_EQ(provisionalCampaignId(QDateTime::fromMSecsSinceEpoch(1767225600123)), "camp-1767225600123");
}
