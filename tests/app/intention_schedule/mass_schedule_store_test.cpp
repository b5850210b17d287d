// The stored weekday list, its readers and every write of a schedule row.

#include "data/local/tables/mass_schedules_table.h"
#include "features/masses/data/services/mass_schedule_store.h"
#include "../intention_data/intention_fixture.h"

using namespace sarvel;
using sarvel::test::await;

namespace {

// The encoded text depends on which days are given and not on their order: {4, 0} comes out as
// "[0,4]".
TEST(MassWeekdays, EncodeAndReadBack) {
  EXPECT_EQ(encodeWeekdays({4, 0}), "[0,4]");
  EXPECT_EQ(encodeWeekdays({6}), "[6]");
  EXPECT_EQ(encodeWeekdays({0, 1, 2, 3, 4, 5, 6}), "[0,1,2,3,4,5,6]");
  // Numbers outside 0–6 are pulled to the nearest end, so 7 reads as 6 and -1 as 0, and a repeated
  // day counts once. The reading ends at the first item that is not a number: in [1,"x",3] the 3
  // is lost as well. An empty list is a valid empty set, while text that is not a JSON list gives
  // nullopt.
  const std::vector<std::pair<QString, std::optional<QSet<int>>>> cases{
      {"[7]", QSet<int>{6}},         {"[-1]", QSet<int>{0}},       {"[2,2]", QSet<int>{2}},
      {"[1,\"x\",3]", QSet<int>{1}}, {"[]", QSet<int>{}},          {"Pon,Sr", std::nullopt},
      {"{\"a\":1}", std::nullopt},   {"[0,6]", QSet<int>{0, 6}},
  };
  for (const auto &[stored, expected] : cases) EXPECT_EQ(readStoredWeekdays(stored), expected) << stored.toStdString();
}

TEST(MassWeekdays, TextsAndFiltersOfTheLists) {
  // The expected texts are Polish, so the default locale is set for this test and put back to C at
  // its end; it is global and would otherwise leak into later tests.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  struct Case {
    QString stored, tile, summary;
    bool sunday, weekday;
  };
  // The summary has special words for all seven days, for 6 alone and for 0 to 5; other sets
  // repeat the tile. In "[7]" the texts show Sunday because the reader clamps 7 to 6, yet both
  // filters answer false. Unreadable text is shown as it is stored and passes neither filter.
  const std::vector<Case> cases{
      {"[0,1,2,3,4,5,6]", "pon., wt., śr., czw., pt., sob., niedz.", "Codziennie", true, true},
      {"[6]", "niedz.", "Niedziele i uroczystości", true, false},
      {"[0,1,2,3,4,5]", "pon., wt., śr., czw., pt., sob.", "Dni powszednie (Pon–Sob)", false, true},
      {"[5,6]", "sob., niedz.", "sob., niedz.", true, true},
      {"[7]", "niedz.", "Niedziele i uroczystości", false, false},
      {"[4,0,4]", "pon., pt.", "pon., pt.", false, true},
      {"bad", "bad", "bad", false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    EXPECT_EQ(formatScheduleDays(c.stored), c.tile);
    EXPECT_EQ(formatScheduleDaysSummary(c.stored), c.summary);
    EXPECT_EQ(isSundayMass(c.stored), c.sunday);
    EXPECT_EQ(isWeekdayMass(c.stored), c.weekday);
  }
  QLocale::setDefault(QLocale::c());
}

class MassScheduleStoreTest : public sarvel::test::IntentionDatabase {
 protected:
  sarvel::test::VirtualTime clock;
  std::shared_ptr<MassScheduleStore> store;
  void SetUp() override {
    IntentionDatabase::SetUp();
    store = std::make_shared<MassScheduleStore>(db);
  }
  // The time and the name carry outer blanks and the days are out of order, so the row read back
  // shows what the store tidies before writing.
  MassScheduleFields fields() {
    MassScheduleFields f;
    f.parishId = "p1";
    f.time = " 07:00 ";
    f.name = "  Msza dla dzieci ";
    f.weekdays = {4, 0};
    f.validFrom = day(2026, 3, 1);
    return f;
  }
  // IFNULL is needed because joining a NULL with || makes the whole result NULL in SQLite, and a
  // missing name would then hide the other columns.
  QString row(const QString &id) {
    return column("SELECT time || '|' || IFNULL(name, 'null') || '|' || days_of_week || '|' || is_enabled || '|' || "
                  "is_synced || '|' || is_deleted || '|' || updated_at FROM mass_schedules WHERE id = ?",
                  {id})
        .value(0);
  }
  QString stamp() { return QString::number(platform::system::nowUtc().toSecsSinceEpoch()); }
};

TEST_F(MassScheduleStoreTest, EveryWriteMarksTheRowUnsyncedWithANewTime) {
  const QString id = await(store->insert(fields()));
  EXPECT_EQ(row(id), "07:00|Msza dla dzieci|[0,4]|1|0|0|" + stamp());
  // The row is made to look synced and old, so the 0 and the new time seen after the update must
  // come from the update and not be left over from the insert.
  sql("UPDATE mass_schedules SET is_synced = 1, updated_at = 1 WHERE id = ?", {id});

  clock.advance(60'000);
  auto edited = fields();
  // A blank name is stored as NULL, not as an empty text.
  edited.name = "";
  edited.weekdays = {6};
  EXPECT_EQ(await(store->update(id, edited)), 1);
  EXPECT_EQ(row(id), "07:00|null|[6]|1|0|0|" + stamp());

  sql("UPDATE mass_schedules SET is_synced = 1 WHERE id = ?", {id});
  clock.advance(60'000);
  await(store->setEnabled(id, false));
  EXPECT_EQ(row(id), "07:00|null|[6]|0|0|0|" + stamp());

  // The page's save keeps the stored name.
  sql("UPDATE mass_schedules SET name = 'Stała' WHERE id = ?", {id});
  auto page = fields();
  page.writeName = false;
  await(store->update(id, page));
  // fields() also turns the row on again: setEnabled had left is_enabled at 0, and after this
  // update it is 1.
  EXPECT_TRUE(row(id).startsWith("07:00|Stała|[0,4]|1|0"));

  // Deleting marks the row, so the backfill sends the deletion.
  sql("UPDATE mass_schedules SET is_synced = 1 WHERE id = ?", {id});
  clock.advance(60'000);
  EXPECT_EQ(await(store->remove(id)), 1);
  EXPECT_EQ(row(id), "07:00|Stała|[0,4]|1|0|1|" + stamp());
  // A removed row stays in the table but counts as absent, so load finds nothing and update
  // changes 0 rows.
  EXPECT_FALSE(await(store->load(id)).has_value());
  EXPECT_EQ(await(store->update(id, fields())), 0);
}

TEST_F(MassScheduleStoreTest, ValidFromIsTheSavingMomentWhenNoneIsChosen) {
  auto f = fields();
  // A null QDateTime stands for "no start chosen".
  f.validFrom = QDateTime();
  f.validTo = day(2026, 2, 1);  // kept even before the start
  const QString id = await(store->insert(f));
  const auto stored = await(store->load(id));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->validFrom.toSecsSinceEpoch(), platform::system::nowUtc().toSecsSinceEpoch());
  EXPECT_EQ(stored->validTo, day(2026, 2, 1));
}

TEST_F(MassScheduleStoreTest, AForeignParishIsRefused) {
  auto f = fields();
  // No parish has this id, so the insert throws and must leave no row behind.
  f.parishId = "nope";
  EXPECT_ANY_THROW(await(store->insert(f)));
  EXPECT_EQ(column("SELECT COUNT(*) FROM mass_schedules"), QStringList{"0"});
}

}  // namespace
