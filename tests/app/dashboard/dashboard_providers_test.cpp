// The dashboard's recent entries and yearly counts follow the registers'
// table ticks; the recent list shows placeholders, the rows or its texts.

#include <gtest/gtest.h>

#include <QLabel>

#include "app/dashboard/data_quality_fixture.h"
#include "core/providers/repository_providers.h"
#include "features/sacraments/sacrament_providers.h"
#include "core/parish/current_parish_provider.h"
#include "data/local/app_database_provider.h"
#include "features/dashboard_data/presentation/providers/dashboard_providers.h"
#include "features/dashboard_data/presentation/widgets/recent_sacrament_list_view.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "features/sacraments/data/repositories/sacrament_repository_impl.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Stands in for the real setup notifier: its build finishes with a default state and runs none of
// the base class's own build.
class QuietParishSetup : public ParishSetupNotifier {
 public:
  QCoro::Task<ParishSetupState> build() override { co_return ParishSetupState{}; }
};

TEST(DashboardProviders, TheRecentListShowsTheNewestThreeAndFollowsNewEntries) {
  DataQualityDatabase local;
  // The dates rise with the number, from 1 to 5 March 2026, so Nowak5 is the newest entry and
  // Nowak3 the third newest.
  for (int day = 1; day <= 5; ++day)
    local.baptism(QStringLiteral("b%1").arg(day), QStringLiteral("%1/2026").arg(day), "Jan", QStringLiteral("Nowak%1").arg(day),
                  localSeconds(2026, 3, day));
  // Database and repository are both overridden with the same local.db, so rows written through
  // the fixture are the ones the list reads.
  ProviderContainer container({appDatabaseProvider.overrideWithValue(local.db),
                               sacramentRepositoryProvider.overrideWithValue(
                                   std::make_shared<SacramentRepositoryImpl>(local.db)),
                               currentParishProvider.overrideWithValue(
                                   CurrentParishInfo{QStringLiteral("p1"), QStringLiteral("Parafia"), {}, {}}),
                               parishSetupNotifierProvider.overrideWith([] { return std::make_shared<QuietParishSetup>(); })});
  RecentSacramentListView baptisms(container, SacramentType::baptism);
  // Checked straight after construction, before the event loop has run; once events are processed
  // the rows may already have replaced the placeholders.
  EXPECT_EQ(baptisms.stateKey(), "baptism_loading");
  EXPECT_TRUE(baptisms.findChild<QWidget *>("baptism_skeleton_2"));
  ASSERT_TRUE(processEventsUntil([&] { return baptisms.stateKey() == "baptism_data"; }));
  // Looks the rows up anew on each call, because an update may replace the widgets. A missing row
  // is skipped, so the result can be shorter than three.
  auto titles = [&] {
    QStringList out;
    for (int i = 0; i < 3; ++i)
      if (auto *row = baptisms.findChild<QWidget *>(QStringLiteral("baptism_%1").arg(i)))
        out << row->findChildren<QLabel *>().value(0)->text();
    return out;
  };
  ASSERT_EQ(titles().size(), 3);
  EXPECT_TRUE(titles()[0].contains("Nowak5")) << titles().join(", ").toStdString();
  EXPECT_TRUE(titles()[2].contains("Nowak3"));

  local.baptism("b9", "9/2026", "Jan", "Nowak9", localSeconds(2026, 4, 1));
  // The emptiness check comes first, as titles()[0] must not be read while no row is there.
  ASSERT_TRUE(processEventsUntil([&] { return !titles().isEmpty() && titles()[0].contains("Nowak9"); }));
  // 1 April is later than the five March dates, so the list becomes Nowak9, Nowak5, Nowak4 and
  // Nowak3 drops out.
  EXPECT_TRUE(titles()[2].contains("Nowak4"));

  RecentSacramentListView communions(container, SacramentType::firstCommunion);
  ASSERT_TRUE(processEventsUntil([&] { return communions.stateKey() == "firstCommunion_empty"; }));
  EXPECT_EQ(communions.findChild<QLabel *>("firstCommunion_empty")->text(), "Brak danych.");

  // A year without records: five zeros.
  container.notifier(selectedSacramentYearProvider).set(1990);
  // The subscription is held to the end of the test, so the provider has a listener while the loop
  // below polls it.
  auto keep = container.listen(yearlySacramentCountsProvider, [](const auto &, const auto &) {});
  ASSERT_TRUE(processEventsUntil([&] { return container.read(yearlySacramentCountsProvider).isData(); }));
  const auto counts = container.read(yearlySacramentCountsProvider).requireValue();
  // The size matters because value() also gives 0 for a type that has no entry.
  EXPECT_EQ(counts.size(), 5u);
  // The baptisms above are dated 2026, so a zero for baptism shows that the year limits the count.
  for (const auto type : allSacramentTypes) EXPECT_EQ(counts.value(type), 0);
}

}  // namespace
