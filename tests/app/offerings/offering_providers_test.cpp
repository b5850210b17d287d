// The providers of the book: the month follows the calendar, the totals
// follow every change of the book, and the changes with undo.

#include <gtest/gtest.h>

#include "app/offerings/offering_test_support.h"
#include "core/commands/command_history.h"
#include "core/parish/current_parish_provider.h"
#include "data/local/app_database_provider.h"
#include "features/offerings/data/repositories/offering_repository_impl.h"
#include "features/offerings/presentation/providers/offering_providers.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

TEST(OfferingsDateRange, TheMonthIsTheCalendarsAndMovesOnAtItsTurn) {
  // 2024 is a leap year, so February must end on the 29th at 23:59:59 and not on the 28th.
  EXPECT_EQ(OfferingsDateRange::monthOf(QDateTime(QDate(2024, 2, 10), QTime(9, 0), Qt::LocalTime)).end,
            QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59), Qt::LocalTime));
  VirtualTime time;
  // One minute before the local month ends. The test clock is set in UTC, while the range is
  // expected in local time.
  time.source().setNow(QDateTime(QDate(2026, 1, 31), QTime(23, 59, 0), Qt::LocalTime).toUTC());
  ProviderContainer container;
  auto subscription = container.listen(offeringsDateRangeProvider, [](const auto &, const auto &) {});
  EXPECT_EQ(container.read(offeringsDateRangeProvider).start, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::LocalTime));
  // Given in milliseconds: 61 seconds after 23:59:00 is 00:00:01 on 1 February, just past the
  // turn. The subscription is still held then, so the same container has to move on by itself.
  time.advance(61 * 1000);
  EXPECT_EQ(container.read(offeringsDateRangeProvider).start, QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::LocalTime));
  EXPECT_EQ(container.read(offeringsDateRangeProvider).end, QDateTime(QDate(2026, 2, 28), QTime(23, 59, 59), Qt::LocalTime));
}

class OfferingProvidersTest : public ::testing::Test {
 protected:
  LocalDatabase local;
  std::shared_ptr<FakeOfferingRemote> remote = std::make_shared<FakeOfferingRemote>();
  std::shared_ptr<OfferingRepositoryImpl> repository;
  // Declared last and therefore destroyed first, before the repository and the database its
  // overrides were given.
  std::unique_ptr<ProviderContainer> container;

  OfferingProvidersTest() {
    prepareOfferingParishes(local);
    OfferingRepositoryImpl::Options options;
    options.followBackend = false;
    repository = std::make_shared<OfferingRepositoryImpl>(
        local.db, remote, [] { return std::optional<QString>(QStringLiteral("p1")); }, options);
    // The repository's callback and the overridden parish provider both give p1, so the two sides
    // speak of the same parish.
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(local.db),
        currentParishProvider.overrideWithValue(CurrentParishInfo{QStringLiteral("p1"), QStringLiteral("Parafia"), {}, {}}),
        offeringRepositoryProvider.overrideWithValue(repository)});
  }
  // Gives -1 while the provider has no data, be it loading or failed. Waiting for 0 therefore
  // waits for a computed empty total and cannot pass too early.
  double total() {
    const auto v = container->read(offeringsTotalProvider);
    return v.isData() ? v.requireValue() : -1;
  }
  // Gifts dated now fall in the current month, the period the totals start with.
  QDateTime today() const { return QDateTime::currentDateTime(); }
};

TEST_F(OfferingProvidersTest, TheTotalsFollowEveryChangeOfTheBookWithoutAnInvalidation) {
  // Both subscriptions are held to the end and nothing here invalidates a provider, so a new
  // figure can only come from the providers following the book.
  auto keep = container->listen(offeringsTotalProvider, [](const auto &, const auto &) {});
  auto keepCategories = container->listen(offeringsByCategoryProvider, [](const auto &, const auto &) {});
  ASSERT_TRUE(processEventsUntil([&] { return total() == 0; }));
  ASSERT_TRUE(await(repository->addOffering(offering("a", 10, today()))).isSuccess());
  ASSERT_TRUE(processEventsUntil([&] { return total() == 10; }));
  ASSERT_TRUE(await(repository->addOffering(offering("b", 5, today()))).isSuccess());
  ASSERT_TRUE(processEventsUntil([&] { return total() == 15; }));
  // The category totals arrive on their own, so they are awaited separately. Both gifts share one
  // category, which gives a single group of 10 + 5 = 15; the check for emptiness must precede the
  // index.
  ASSERT_TRUE(processEventsUntil([&] {
    const auto v = container->read(offeringsByCategoryProvider);
    return v.isData() && !v.requireValue().empty() && v.requireValue()[0].second == 15;
  }));
  ASSERT_TRUE(await(repository->deleteOffering("a")).isSuccess());
  ASSERT_TRUE(processEventsUntil([&] { return total() == 5; }));
}

TEST_F(OfferingProvidersTest, AnAddIsUndoneByDeletionAndRedoneUnderItsIdAndAFailureReachesTheCaller) {
  auto &history = container->notifier(commandHistoryProvider);
  // An empty result means success; a failure would come back as the value.
  EXPECT_FALSE(await(undoableAddOffering(*container, offering("a", 10, today()))));
  await(history.undo());
  // Undoing keeps the row and only marks it deleted; redoing clears the mark on the same id
  // instead of adding a second gift.
  EXPECT_EQ(local.value("SELECT is_deleted FROM offerings WHERE id = 'a'"), "1");
  await(history.redo());
  EXPECT_EQ(local.value("SELECT is_deleted FROM offerings WHERE id = 'a'"), "0");

  auto changed = offering("a", 25, today());
  EXPECT_FALSE(await(undoableUpdateOffering(*container, changed)));
  // The update replaced 10 by 25 under the same id, so undoing must write the former amount back.
  await(history.undo());
  EXPECT_EQ(local.value("SELECT CAST(amount AS TEXT) FROM offerings WHERE id = 'a'"), "10.0");

  // A gift that is not stored is written without an undo step.
  const auto steps = container->read(commandHistoryProvider).undoStack.size();
  EXPECT_FALSE(await(undoableUpdateOffering(*container, offering("new", 3, today()))));
  EXPECT_EQ(container->read(commandHistoryProvider).undoStack.size(), steps);

  // Parish p9 does not exist, so the foreign key refuses the row. The caller gets the failure as a
  // returned value with a readable prefix, not as an exception.
  const auto refused = await(undoableAddOffering(*container, offering("x", 1, today(), "p9")));
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->message().startsWith("Błąd dodawania ofiary: "));
}

}  // namespace
