// Against the local back end: a gift reaches the back end and a change made
// there comes back on the stream; the row rules keep another parish's gifts
// and campaign rows out; a campaign's amount, donors, donor wall and
// unlocks are the server's alone.

#include <gtest/gtest.h>

#include "core/error/exceptions.h"
#include "core/services/security/device_id_service.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/offerings/data/datasources/offering_remote_datasource.h"
#include "app/offerings/offering_test_support.h"
#include "platform/backend/client_fixture.h"
#include "platform/backend/supabase_client.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Always answers device-A, the id the PostgREST lambda in SetUp also gives, so whichever path
// stamps a row, updated_by can be compared with one fixed value.
class OfferingBackendDevice : public DeviceIdService {
 public:
  QCoro::Task<QString> getDeviceId() override { co_return QStringLiteral("device-A"); }
};

// Gives each test two ways to the same tables. The client is signed in as anna, a member of p1,
// and is held to the row rules; rows() runs SQL directly, sets up what anna may not write and
// reads what was really stored.
class OfferingBackendTest : public BackendClientTest {
 protected:
  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    makeParish("p2");
    auto anna = member("anna", "p1");
    client_ = std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client));
    // The API takes the raw pointer from client_, so it does not keep the client alive; client_
    // must be set first and outlive it.
    api_ = std::make_shared<SupabasePostgrestApi>(
        client_.get(), []() -> QCoro::Task<QString> { co_return QStringLiteral("device-A"); }, 5000);
    remote_ = std::make_unique<OfferingRemoteDatasourceImpl>(api_, client_, std::make_shared<OfferingBackendDevice>());
  }
  Json rows(const QString &sql) { return backend().sql(sql); }
  // Wraps the row in a one-element array. A refusal by the back end surfaces as an exception out
  // of await, which the EXPECT_ANY_THROW checks rely on.
  void insertAsClient(const QString &table, const Json &row) {
    auto query = client_->from(table).insert(Json::array({row}));
    await(query.execute());
  }
  void updateAsClient(const QString &table, const QString &id, const Json &values) {
    auto query = client_->from(table).update(values).eq("id", id.toStdString());
    await(query.execute());
  }
  // Goes through SQL rather than the client because the tests also need a campaign in p2, where
  // anna is not a member.
  void campaign(const QString &id, const QString &parish) {
    rows(QStringLiteral("INSERT INTO public.fundraising_campaigns (id, parish_id, title, goal_amount) "
                        "VALUES ('%1', '%2', 'Dach', 10000)").arg(id, parish));
  }

  // Declared first so that it is destroyed last: members go in reverse order, and api_ holds a raw
  // pointer into this client.
  std::shared_ptr<platform::backend::SupabaseClient> client_;
  std::shared_ptr<SupabasePostgrestApi> api_;
  std::unique_ptr<OfferingRemoteDatasourceImpl> remote_;
};

const QDateTime kBackendDay(QDate(2026, 1, 10), QTime(12, 0), Qt::UTC);

}  // namespace

TEST_F(OfferingBackendTest, AGiftGoesUpAndAChangeMadeThereComesBackOnTheStream) {
  auto gift = offering("0b0e1f9a-8d2c-4c33-9d61-0c1b0e3f0001", 40, kBackendDay);
  // The gift travels without a category, as the test creates no category row for it to name.
  gift.categoryId.reset();
  await(remote_->upsertOffering(gift));
  const auto stored = rows("SELECT amount, payment_method, updated_by FROM public.offerings");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["updated_by"], "device-A");

  // Each emission is kept as a whole list, so lists.back() is the latest state of the parish's
  // gifts. It may only be read once something has arrived, hence the wait for a first list below.
  std::vector<std::vector<OfferingEntity>> lists;
  // Stream errors are dropped here; one would show up as a wait below that never meets its
  // condition.
  auto subscription = remote_->watchOfferings("p1").listen([&](const auto &list) { lists.push_back(list); },
                                                           [](std::exception_ptr) {});
  ASSERT_TRUE(processEventsUntil([&] { return !lists.empty(); }));
  ASSERT_EQ(lists.back().size(), 1u);
  // Another device of the parish changes it.
  updateAsClient("offerings", gift.id, {{"amount", 55}, {"updated_at", "2026-01-11T10:00:00Z"}});
  // Waits for the value, not for a number of emissions, since lists without the change may arrive
  // first. The emptiness check must come before the [0].
  ASSERT_TRUE(processEventsUntil([&] { return !lists.back().empty() && lists.back()[0].amount == 55; }));

  // gift is the local copy and is not refreshed from the stream, so the revision is passed with
  // one added.
  await(remote_->deleteOffering(gift.id, gift.revision + 1));
  // It was the parish's only gift, so its removal arrives as an empty list.
  ASSERT_TRUE(processEventsUntil([&] { return lists.back().empty(); }));
  subscription.cancel();
}

TEST_F(OfferingBackendTest, AnotherParishsGiftsAndCampaignRowsAreRefused) {
  auto foreign = offering("0b0e1f9a-8d2c-4c33-9d61-0c1b0e3f0002", 40, kBackendDay, "p2");
  foreign.categoryId.reset();
  EXPECT_THROW(await(remote_->upsertOffering(foreign)), ServerException);
  // Read by SQL, because an empty answer to anna's client could also mean a stored row that is
  // hidden from her.
  EXPECT_TRUE(rows("SELECT id FROM public.offerings").empty());

  campaign("mine", "p1");
  campaign("theirs", "p2");
  // A milestone of this parish that names the other parish's campaign.
  EXPECT_ANY_THROW(insertAsClient("campaign_milestones", {{"campaign_id", "theirs"}, {"parish_id", "p1"}, {"title", "x"}}));
  // The milestone and its campaign now both belong to p1, so the insert passes, and the count of
  // one below covers both attempts.
  EXPECT_NO_THROW(insertAsClient("campaign_milestones",
                                 {{"campaign_id", "mine"}, {"parish_id", "p1"}, {"title", "Połowa"}, {"target_amount", 5000}}));
  EXPECT_EQ(rows("SELECT id FROM public.campaign_milestones").size(), 1u);
}

TEST_F(OfferingBackendTest, OnlyTheServerRaisesACampaignWritesItsDonorWallAndUnlocksItsMilestones) {
  // A client's new campaign starts at nothing collected.
  insertAsClient("fundraising_campaigns", {{"id", "c1"}, {"parish_id", "p1"}, {"title", "Organy"}, {"goal_amount", 1000},
                                           {"current_amount", 900}, {"donors_count", 40}});
  insertAsClient("campaign_milestones",
                 {{"campaign_id", "c1"}, {"parish_id", "p1"}, {"title", "Połowa"}, {"target_amount", 500}, {"is_unlocked", true}});
  // The insert is accepted but the client's figures are not: 900 and 40 went in, 0 and 0 are
  // stored.
  EXPECT_EQ(rows("SELECT current_amount, donors_count FROM public.fundraising_campaigns")[0],
            Json({{"current_amount", 0.0}, {"donors_count", 0}}));
  EXPECT_EQ(rows("SELECT is_unlocked FROM public.campaign_milestones")[0]["is_unlocked"], false);

  // Raising it, or writing a donation or a donor wall entry, changes nothing.
  updateAsClient("fundraising_campaigns", "c1", {{"current_amount", 5000}, {"title", "Organy i dach"}});
  // The new title is kept while the 5000 is discarded, so an update that mixes both kinds of
  // column succeeds in part instead of failing.
  EXPECT_EQ(rows("SELECT current_amount, title FROM public.fundraising_campaigns")[0],
            Json({{"current_amount", 0.0}, {"title", "Organy i dach"}}));
  // Unlike the campaign's own figures, which are quietly reset, these inserts fail outright.
  EXPECT_ANY_THROW(insertAsClient("donations", {{"campaign_id", "c1"}, {"parish_id", "p1"}, {"amount", 700}}));
  EXPECT_ANY_THROW(insertAsClient("donor_wall_entries", {{"campaign_id", "c1"}, {"parish_id", "p1"}, {"amount", 700}}));

  // The payment side's donations move the campaign and unlock what they reach.
  rows("INSERT INTO public.donations (campaign_id, parish_id, amount, status) VALUES "
       "('c1', 'p1', 300, 'completed'), ('c1', 'p1', 250, 'completed'), ('c1', 'p1', 999, 'failed')");
  // Only completed donations count: 300 + 250 = 550 from two donors, with the failed 999 left out.
  // That passes the milestone's target of 500, so it unlocks.
  EXPECT_EQ(rows("SELECT current_amount, donors_count FROM public.fundraising_campaigns")[0],
            Json({{"current_amount", 550.0}, {"donors_count", 2}}));
  EXPECT_EQ(rows("SELECT is_unlocked FROM public.campaign_milestones")[0]["is_unlocked"], true);
}
