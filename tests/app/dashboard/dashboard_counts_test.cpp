// The dashboard's live register counts: which acts fall in the year and the
// book, that they follow writes and pass on only moved values, and the year.

#include <gtest/gtest.h>

#include "app/dashboard/data_quality_fixture.h"
#include "core/parish/current_parish_provider.h"
#include "core/composition/shell_hooks.h"
#include "data/local/app_database_provider.h"
#include "features/dashboard_data/presentation/providers/dashboard_count_providers.h"
#include "features/dashboard_data/presentation/providers/dashboard_providers.h"
#include "features/dashboard_home/dashboard_home_feature.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "support/db_rows.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Stands in for the setup notifier: its build finishes with a default state, so the counts depend
// on the parish and database a test passes in and not on any setup.
class NoSetup : public ParishSetupNotifier {
 public:
  QCoro::Task<ParishSetupState> build() override { co_return ParishSetupState{}; }
};

// Declare the database before the container made here, as the tests do, so that the container with
// its live queries is destroyed first.
std::unique_ptr<ProviderContainer> countsContainer(const DataQualityDatabase &local, std::optional<QString> parish) {
  std::vector<platform::state::Override> overrides{
      appDatabaseProvider.overrideWithValue(local.db),
      parishSetupNotifierProvider.overrideWith([] { return std::make_shared<NoSetup>(); })};
  std::optional<CurrentParishInfo> current;
  if (parish) current = CurrentParishInfo{*parish, QStringLiteral("Parafia"), {}, {}};
  // The override is set even when no parish is given, so an empty optional reaches the counts as
  // "no current parish" instead of the real provider running.
  overrides.push_back(currentParishProvider.overrideWithValue(current));
  return std::make_unique<ProviderContainer>(std::move(overrides));
}

// Waits for the stream's first value. If none comes, the expectation fails and the result is -1,
// which no count can equal, so the caller's comparison fails too.
int settled(ProviderContainer &c, const platform::state::StreamProvider<int> &p) {
  EXPECT_TRUE(processEventsUntil([&] { return c.read(p).valueOrNull().has_value(); }));
  return c.read(p).valueOrNull().value_or(-1);
}

// Reads the fields as local time, so the rows at the edge of a year lie on the local edge in
// whatever zone the test runs.
qint64 at(int y, int m, int d, int h, int min, int s) {
  return platform::sql::toStoredSeconds(QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime));
}

TEST(DashboardCounts, TheYearAndTheBookCountLiveActsOfTheParishAndRowsWithoutOne) {
  DataQualityDatabase local;  // "now" is June 2026: the selected year is 2026
  // This row and the next two pin the year's bounds to the second: 31 December 23:59:59 and 1
  // January 00:00:00 of 2026 are in, 1 January 2027 00:00:00 is out.
  local.baptism("in-last-second", "1/2026", "Jan", "A", at(2026, 12, 31, 23, 59, 59));
  local.baptism("in-first-second", "2/2026", "Jan", "B", at(2026, 1, 1, 0, 0, 0));
  local.baptism("next-year", "1/2027", "Jan", "C", at(2027, 1, 1, 0, 0, 0));
  local.baptism("deleted", "3/2026", "Jan", "D", at(2026, 5, 5, 12, 0, 0), {{"is_deleted", 1}});
  // A row without a parish, as an older file may hold: the register tables
  // refer to a parish (and keep it not null), so only the empty text can stand.
  local.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
  local.baptism("no-parish", "4/2026", "Jan", "E", at(2026, 5, 5, 12, 0, 0), {{"parish_id", QString()}});
  // Switching the check back on does not re-examine rows already stored, so the row above stays
  // while later inserts are checked again.
  local.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
  local.baptism("other-parish", "6/2026", "Jan", "G", at(2026, 5, 5, 12, 0, 0), {{"parish_id", QStringLiteral("p2")}});
  local.baptism("old", "1/2020", "Jan", "H", at(2020, 5, 5, 12, 0, 0));

  struct Case {
    // With no parish the counts span all parishes: p2's act makes the year 3 + 1 = 4, and the
    // total is the seven rows less the deleted one, 6.
    std::optional<QString> parish;
    int year, total;
  };
  // p1: the two dated in 2026 and the one without a parish; the book adds 2027 and 2020.
  for (const Case &c : {Case{QStringLiteral("p1"), 3, 5}, Case{std::nullopt, 4, 6}}) {
    auto container = countsContainer(local, c.parish);
    EXPECT_EQ(settled(*container, baptismsYearCountProvider), c.year) << c.parish.value_or("none").toStdString();
    EXPECT_EQ(settled(*container, baptismsTotalCountProvider), c.total) << c.parish.value_or("none").toStdString();
  }
}

TEST(DashboardCounts, ACountFollowsWritesAndAnEditThatLeavesItPassesNothingOn) {
  DataQualityDatabase local;
  auto container = countsContainer(local, QStringLiteral("p1"));
  // The count must have settled at 0 before listening starts; otherwise the first loaded value
  // could be taken for a delivery.
  ASSERT_EQ(settled(*container, funeralsYearCountProvider), 0);
  int deliveries = 0;
  auto listening = container->listen(funeralsYearCountProvider, [&](const auto &, const auto &) { ++deliveries; });
  local.add("funerals", {{"id", QStringLiteral("f1")}, {"deceased_first_name", QStringLiteral("Jan")},
                         {"deceased_last_name", QStringLiteral("Nowak")}, {"funeral_date", at(2026, 3, 3, 10, 0, 0)}});
  ASSERT_TRUE(processEventsUntil([&] { return container->read(funeralsYearCountProvider).valueOrNull() == 1; }));
  EXPECT_EQ(deliveries, 1);
  // Touches the counted table without changing which rows match, so the count is worked out as 1
  // again and must not be passed on.
  await(local.db->customStatement(QStringLiteral("UPDATE funerals SET deceased_first_name = 'Adam' WHERE id = 'f1'")));
  local.add("funerals", {{"id", QStringLiteral("f-old")}, {"deceased_first_name", QStringLiteral("Jan")},
                         {"deceased_last_name", QStringLiteral("Stary")}, {"funeral_date", at(2019, 3, 3, 10, 0, 0)}});
  // The condition is never true, so events run for the full 300 ms and a wrong second delivery has
  // time to arrive.
  processEventsUntil([] { return false; }, 300);
  EXPECT_EQ(deliveries, 1) << "neither write moved this year's count";
  // Shows that the 2019 act was stored and seen, so the silence above does not come from a lost
  // write.
  EXPECT_EQ(settled(*container, funeralsTotalCountProvider), 2);
}

TEST(DashboardCounts, ChangingTheYearMovesTheYearCountsAndLeavesTheTotals) {
  DataQualityDatabase local;
  local.add("marriages", {{"id", QStringLiteral("m1")}, {"husband_first_name", QStringLiteral("Jan")},
                          {"wife_first_name", QStringLiteral("Anna")}, {"certificate_number", QStringLiteral("1/2024")},
                          {"date_of_marriage", at(2024, 6, 1, 12, 0, 0)}});
  auto container = countsContainer(local, QStringLiteral("p1"));
  EXPECT_EQ(settled(*container, marriagesYearCountProvider), 0);
  EXPECT_EQ(settled(*container, marriagesTotalCountProvider), 1);
  // The year was 2026, where the 2024 marriage counted 0; selecting 2024 must bring the open count
  // to 1 without a new container.
  container->notifier(selectedSacramentYearProvider).setState(2024);
  ASSERT_TRUE(processEventsUntil([&] { return container->read(marriagesYearCountProvider).valueOrNull() == 1; }));
  EXPECT_EQ(container->read(marriagesTotalCountProvider).valueOrNull(), 1);
}

// The splash's pre-warm starts the dashboard's figures: once it has run, the
// first look at a count finds its value instead of a loading state.
TEST(DashboardCounts, TheSplashPreWarmStartsTheCountsBeforeTheDashboardLooks) {
  const auto saved = shellHooks().prewarmDashboard;
  // Cleared first, so that the check after the install proves the install set the hook and not an
  // earlier test.
  shellHooks().prewarmDashboard = nullptr;
  installDashboardShellHooks();
  ASSERT_TRUE(shellHooks().prewarmDashboard);
  DataQualityDatabase local;
  local.baptism("b1", "1/2026", "Jan", "A", at(2026, 3, 3, 10, 0, 0));
  auto warmed = countsContainer(local, QStringLiteral("p1"));
  shellHooks().prewarmDashboard(*warmed);
  processEventsUntil([] { return false; }, 300);
  // Read once without waiting, unlike in settled(): the value has to be there already. The
  // funerals below give 0, not an empty optional, so an empty table counts as loaded too.
  EXPECT_EQ(warmed->read(baptismsYearCountProvider).valueOrNull(), 1);
  EXPECT_EQ(warmed->read(funeralsYearCountProvider).valueOrNull(), 0);
  // Same data but no pre-warm and no events run before the read, so the count is still loading.
  auto cold = countsContainer(local, QStringLiteral("p1"));
  EXPECT_FALSE(cold->read(baptismsYearCountProvider).valueOrNull().has_value()) << "without it the first look waits";
  // The hooks are shared by the whole process, so the earlier one is put back for the tests that
  // follow.
  shellHooks().prewarmDashboard = saved;
}

}  // namespace
