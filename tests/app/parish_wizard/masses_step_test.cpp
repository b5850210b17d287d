// The masses step's own writes: switching a time off or on and deleting it
// go through the record's synchronised shape, and the list follows.

#include <QLabel>

#include "app/parish_wizard/parish_wizard_fixture.h"
#include "data/local/app_database.h"
#include "features/parish_setup/presentation/widgets/steps/masses_step.h"
#include "support/render_file.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Drives the real masses step over rows seeded straight into mass_schedules and checks both what
// the tiles show and what the database holds afterwards. The test signs in, waits until the parish
// configuration has loaded, seeds the times and only then builds the step. Writes made through a
// tile finish later, so they are awaited with processEventsUntil and read back through row() and
// outboxCount().
struct MassesStepTest : ParishWizardFixture {
  void seedSchedule(const QString &id, const QString &time, bool enabled, std::optional<QString> name = std::nullopt) {
    // Seeded as already synced, so a later is_synced of 0 can only come from the step's write.
    // 1767225600 is 1 January 2026 in UTC seconds, shown by the tile as "Od 1 sty 2026"; day 0 is
    // shown as "Pn".
    RowValues row{{"id", id}, {"parish_id", QStringLiteral("p-m")}, {"time", time},
                               {"days_of_week", QStringLiteral("[0]")}, {"valid_from", qint64(1767225600)},
                               {"is_enabled", qint64(enabled ? 1 : 0)}, {"is_synced", qint64(1)},
                               {"created_at", qint64(100)}, {"updated_at", qint64(100)}};
    // Without a name the column is left out of the insert altogether.
    if (name) row.push_back({"name", *name});
    insertRow(*db(), "mass_schedules", row);
  }
  platform::sql::QueryResult row(const QString &id) {
    return await(db()->customSelect("SELECT is_enabled, is_synced, is_deleted, revision FROM mass_schedules WHERE id = ?", {id}));
  }
  int outboxCount(const QString &id) {
    return int(await(db()->customSelect("SELECT id FROM sync_outbox WHERE table_name = 'mass_schedules' AND record_id = ?", {id}))
                   .rowCount());
  }
};

}  // namespace

TEST_F(MassesStepTest, TimesAreListedByTimeEnabledFirstAndWritesReachTheOutbox) {
  startWizardAccount();
  seedConfiguration("p-m", "Parafia", kWizardUser.id, 1000);
  ASSERT_TRUE(processEventsUntil([&] { return container->read(parishConfigurationProvider).has_value(); }, 5000));
  insertRow(*db(), "parishes", {{"id", QStringLiteral("p-m")}, {"parish_id", QStringLiteral("p-m")},
                                {"name", QStringLiteral("Parafia")}, {"created_at", qint64(100)}, {"updated_at", qint64(100)}});
  // Inserted in the reverse of the expected order, so insertion order cannot pass for sorting:
  // 07:00 leads, then of the two 18:00 rows the enabled one.
  seedSchedule("b", "18:00", false);
  seedSchedule("a", "18:00", true, QString());
  seedSchedule("c", "07:00", true);
  MassesStep step(*container);
  step.show();
  ASSERT_TRUE(processEventsUntil([&] { return step.rowCount() == 3; }, 5000));
  // The rows in the order they were laid out (the tiles carry no meta-object of their own).
  QStringList order;
  for (auto *w : step.findChildren<QWidget *>())
    if (w->objectName().startsWith("massTile_")) order << w->objectName().mid(9);
  EXPECT_EQ(order, (QStringList{"c", "a", "b"}));
  auto *named = step.findChild<MassScheduleTile *>("massTile_a");
  EXPECT_EQ(named->findChild<QLabel *>("massTileTitle")->text(), QString::fromUtf8("18:00 ()  •  Pn"));
  EXPECT_EQ(named->findChild<QLabel *>("massTileSubtitle")->text(), QString::fromUtf8("Od 1 sty 2026"));

  // Read before the toggle, because the check below is relative: one toggle raises the revision by
  // exactly one.
  const qint64 before = row("b").row(0).value("revision")->integer();
  step.findChild<MassScheduleTile *>("massTile_b")->toggle();
  // Only is_enabled is waited for. The sync flag and revision are then read at once, so they must
  // change in the same write.
  ASSERT_TRUE(processEventsUntil([&] { return row("b").row(0).value("is_enabled")->integer() == 1; }, 5000));
  EXPECT_EQ(row("b").row(0).value("is_synced")->integer(), 0);
  EXPECT_EQ(row("b").row(0).value("revision")->integer(), before + 1);
  // The outbox entry is written after the row.
  EXPECT_TRUE(processEventsUntil([&] { return outboxCount("b") == 1; }, 5000));

  step.findChild<MassScheduleTile *>("massTile_c")->remove();
  ASSERT_TRUE(processEventsUntil([&] { return step.rowCount() == 2; }, 5000)) << "a deleted time leaves the list at once";
  // The row has to survive for this read: removal sets is_deleted and leaves the record in the
  // table.
  ASSERT_TRUE(processEventsUntil([&] { return row("c").row(0).value("is_deleted")->integer() == 1; }, 5000))
      << "kept as a deletion that travels";
  EXPECT_TRUE(processEventsUntil([&] { return outboxCount("c") == 1; }, 5000));
  saveWidgetRender(&step, "/tmp/parish_wizard_masses_step.png");
}
