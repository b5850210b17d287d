// The repository over a local database and a back end in memory: the book
// without a parish, the background push and its mark, an edit made while a
// push is under way, and the realtime streams (one per parish, restarted
// after an error, another parish's rows dropped).

#include <gtest/gtest.h>

#include "app/offerings/offering_test_support.h"
#include "features/offerings/data/datasources/offering_local_datasource.h"
#include "features/offerings/data/repositories/offering_repository_impl.h"
#include "platform/state/tasks.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

const QDateTime kRepoDay(QDate(2026, 1, 10), QTime(12, 0), Qt::LocalTime);
const QDateTime kRepoFrom(QDate(2026, 1, 1), QTime(0, 0), Qt::LocalTime);
const QDateTime kRepoTo(QDate(2026, 1, 31), QTime(23, 59, 59), Qt::LocalTime);

class OfferingRepositoryTest : public ::testing::Test {
 protected:
  LocalDatabase local;
  std::shared_ptr<FakeOfferingRemote> remote = std::make_shared<FakeOfferingRemote>();
  std::optional<QString> parish = QStringLiteral("p1");

  OfferingRepositoryTest() { prepareOfferingParishes(local); }
  ~OfferingRepositoryTest() override { OfferingRepositoryImpl::stopRemoteStreams(); }

  std::shared_ptr<OfferingRepositoryImpl> repository(bool follow = true) {
    OfferingRepositoryImpl::Options options;
    options.followBackend = follow;
    return std::make_shared<OfferingRepositoryImpl>(local.db, remote, [this] { return parish; }, options);
  }
  QString synced(const QString &id) const { return local.value("SELECT is_synced FROM offerings WHERE id = ?", {id}); }
};

TEST_F(OfferingRepositoryTest, WithoutAParishNothingIsWrittenAndEveryFigureIsEmpty) {
  parish.reset();
  auto repo = repository();
  const auto added = await(repo->addOffering(offering("a", 10, kRepoDay)));
  ASSERT_TRUE(added.isFailure());
  EXPECT_EQ(added.failure().message(), "No parish configured");
  EXPECT_DOUBLE_EQ(await(repo->getTotalForDateRange(kRepoFrom, kRepoTo)).value(), 0);
  EXPECT_TRUE(await(repo->getTotalsByCategory(kRepoFrom, kRepoTo)).value().empty());
  EXPECT_TRUE(await(repo->getCategories()).value().empty());
  const auto first = await(platform::state::firstValue(repo->watchOfferingsInRange(kRepoFrom, kRepoTo)));
  EXPECT_TRUE(first.value().empty());
  EXPECT_EQ(local.count("offerings"), 0);
}

TEST_F(OfferingRepositoryTest, AGiftIsSynchronisedWhenTheBackEndTakesItAndStaysUnsentWhenItDoesNot) {
  auto repo = repository(false);
  auto gift = offering("a", 10, kRepoDay);
  gift.parishId.clear();
  ASSERT_TRUE(await(repo->addOffering(gift)).isSuccess());
  // A gift without a parish goes into the current one.
  EXPECT_EQ(local.value("SELECT parish_id FROM offerings WHERE id = 'a'"), "p1");
  ASSERT_TRUE(processEventsUntil([&] { return synced("a") == "1"; }));
  EXPECT_EQ(remote->upserted.size(), 1u);

  remote->refuse = true;
  ASSERT_TRUE(await(repo->addOffering(offering("b", 20, kRepoDay))).isSuccess());
  processEventsUntil([] { return false; }, 100);
  EXPECT_EQ(synced("b"), "0");
  EXPECT_EQ(local.count("audit_logs", "record_id = 'b' AND action = 'upsert'"), 1);

  // A deletion reaches the list and the totals at once, whatever the back end says.
  ASSERT_TRUE(await(repo->deleteOffering("a")).isSuccess());
  EXPECT_DOUBLE_EQ(await(repo->getTotalForDateRange(kRepoFrom, kRepoTo)).value(), 20);
}

TEST_F(OfferingRepositoryTest, AnEditMadeWhileThePushIsUnderWayStaysUnsynchronised) {
  auto repo = repository(false);
  remote->hold = true;
  // The first push (of 10) is taken, the edit's own push refused.
  remote->acceptAtMost = 1;
  ASSERT_TRUE(await(repo->addOffering(offering("a", 10, kRepoDay))).isSuccess());
  // The edit comes once the first push has read its row and waits on the back end.
  ASSERT_TRUE(processEventsUntil([&] { return remote->heldCount() == 1; }));
  // Within the same second as the pushed state.
  ASSERT_TRUE(await(repo->updateOffering(offering("a", 75, kRepoDay))).isSuccess());
  remote->release();
  ASSERT_TRUE(processEventsUntil([&] { return remote->upserted.size() == 1; }));
  processEventsUntil([] { return false; }, 150);
  EXPECT_DOUBLE_EQ(remote->upserted.front()["amount"].get<double>(), 10);
  EXPECT_EQ(local.value("SELECT is_synced || amount FROM offerings WHERE id = 'a'"), "075.0");
}

TEST_F(OfferingRepositoryTest, AnImportPushesOnlyTheGiftsItInserted) {
  auto repo = repository(false);
  auto first = offering("a", 10, kRepoDay);
  first.paymentReference = "R1";
  EXPECT_EQ(await(repo->addMultipleOfferingsWithStats({first})).inserted, 1);
  ASSERT_TRUE(processEventsUntil([&] { return remote->upserted.size() == 1; }));
  auto again = offering("a2", 10, kRepoDay);
  again.paymentReference = "R1";
  auto fresh = offering("c", 5, kRepoDay);
  const auto stats = await(repo->addMultipleOfferingsWithStats({again, fresh}, true));
  EXPECT_EQ(stats.updated, 1);
  EXPECT_EQ(stats.inserted, 1);
  ASSERT_TRUE(processEventsUntil([&] { return remote->upserted.size() == 2; }));
  processEventsUntil([] { return false; }, 100);
  EXPECT_EQ(remote->upserted.size(), 2u);
  EXPECT_DOUBLE_EQ(remote->upserted.back()["amount"].get<double>(), 5);
}

TEST_F(OfferingRepositoryTest, TheStreamsFollowOneParishStoreItsRowsAndStartAgainAfterAnError) {
  VirtualTime time;
  auto repo = repository(true);
  auto listening = repo->watchOfferingsInRange(kRepoFrom, kRepoTo).listen([](const auto &) {});
  auto second = repo->watchOfferingsInRange(kRepoFrom, kRepoTo).listen([](const auto &) {});
  EXPECT_EQ(remote->offeringStreamsOpened, 1);
  EXPECT_EQ(OfferingRepositoryImpl::followedParishId(), "p1");

  ASSERT_TRUE(remote->emitOfferings);
  remote->emitOfferings({offering("r", 40, kRepoDay), offering("f", 99, kRepoDay, "p2")});
  ASSERT_TRUE(processEventsUntil([&] { return local.count("offerings", "id = 'r'") == 1; }));
  EXPECT_EQ(local.count("offerings", "id = 'f'"), 0);

  remote->failOfferings(std::make_exception_ptr(ServerException("socket closed")));
  time.advance(1999);
  EXPECT_EQ(remote->offeringStreamsOpened, 1);
  time.advance(1);
  EXPECT_EQ(remote->offeringStreamsOpened, 2);
  // The restarted stream delivers again.
  remote->emitOfferings({offering("r2", 1, kRepoDay)});
  ASSERT_TRUE(processEventsUntil([&] { return local.count("offerings", "id = 'r2'") == 1; }));

  // Another parish replaces both streams.
  parish = QStringLiteral("p2");
  auto other = repo->watchOfferingsInRange(kRepoFrom, kRepoTo).listen([](const auto &) {});
  EXPECT_EQ(remote->offeringStreamsOpened, 3);
  EXPECT_EQ(OfferingRepositoryImpl::followedParishId(), "p2");
}

}  // namespace
