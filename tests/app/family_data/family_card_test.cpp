// The yearly family cards: the copy of the latest version with its people,
// couples, children and other residents under new ids in one transaction,
// and the recorded pastoral visit.

#include <gtest/gtest.h>

#include "app/family_data/family_fixture.h"
#include "features/families/data/datasources/family_card_local_datasource.h"
#include "features/families/data/datasources/family_local_datasource.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Drives the yearly card data source against a local database that holds one household. The tests
// seed or record versions, then count the stored rows in SQL, so a copy is judged by what the
// tables hold and not only by the object returned. seededVersion writes a full card straight into
// the tables, past the data source, which gives createVersionCopyPrevious something to copy. local
// has to be declared before cards, which takes its db on construction.
class FamilyCardTest : public ::testing::Test {
 protected:
  VirtualTime time;
  FamilyDatabase local;
  FamilyCardLocalDatasourceImpl cards{local.db};
  Family family = household("Rizar");
  QDateTime visit{QDate(2026, 1, 12), QTime(15, 0), Qt::UTC};

  void SetUp() override { await(std::make_shared<FamilyLocalDatasourceImpl>(local.db)->addFamily(family)); }

  // A version of `year` with a couple, its child, a child of a deleted couple and a resident.
  QString seededVersion(int year) {
    // The ids follow from the year, so two years give cards that share no id, while a second call
    // for the same year would collide with the first. People go in before the couples and
    // residents that name them, and a couple before its children.
    const QString v = familyUuid("v" + QString::number(year));
    insertRow(*local.db, "family_card_versions",
              {{"id", v}, {"parish_id", "p1"}, {"family_id", family.id}, {"year", qint64(year)}, {"notes", "[Przyjęto] ciepło"}});
    for (const char *p : {"husband", "wife", "child", "grandma"})
      insertRow(*local.db, "family_card_people",
                {{"id", familyUuid(v + p)}, {"parish_id", "p1"}, {"version_id", v}, {"first_name", QString::fromLatin1(p)},
                 {"last_name", "Rizar"}, {"date_of_birth", qint64(1000)}});
    insertRow(*local.db, "family_card_couples",
              {{"id", familyUuid(v + "couple")}, {"parish_id", "p1"}, {"version_id", v},
               {"husband_person_id", familyUuid(v + "husband")}, {"wife_person_id", familyUuid(v + "wife")}});
    insertRow(*local.db, "family_card_couples",
              {{"id", familyUuid(v + "gone")}, {"parish_id", "p1"}, {"version_id", v}, {"is_deleted", true},
               {"husband_person_id", familyUuid(v + "husband")}, {"wife_person_id", familyUuid(v + "wife")}});
    insertRow(*local.db, "family_card_children",
              {{"id", familyUuid(v + "kid")}, {"parish_id", "p1"}, {"couple_id", familyUuid(v + "couple")},
               {"person_id", familyUuid(v + "child")}, {"role", "syn"}});
    // The child row itself is live; it is its couple that is deleted. A copy that looked only at
    // the child's own flag would take it and have no couple to point it to.
    insertRow(*local.db, "family_card_children",
              {{"id", familyUuid(v + "kid2")}, {"parish_id", "p1"}, {"couple_id", familyUuid(v + "gone")},
               {"person_id", familyUuid(v + "child")}, {"role", "syn"}});
    insertRow(*local.db, "family_card_other_residents",
              {{"id", familyUuid(v + "res")}, {"parish_id", "p1"}, {"version_id", v},
               {"person_id", familyUuid(v + "grandma")}, {"role", "babcia"}});
    return v;
  }
};

TEST_F(FamilyCardTest, ANewYearCopiesTheLatestVersionUnderNewIdsThatPointAtEachOther) {
  seededVersion(2024);
  const QString latest = seededVersion(2026);
  // The year asked for, 2025, lies between the two seeded ones, so the source is a version of a
  // later year than the copy.
  const auto copy = await(cards.createVersionCopyPrevious(family.id, std::nullopt, visit, 2025));
  EXPECT_EQ(copy.year, 2025);
  EXPECT_EQ(copy.notes, "[Przyjęto] ciepło") << "no notes given: the latest version's";
  EXPECT_EQ(local.count("family_card_people", "version_id = '" + copy.id + "' AND first_name = 'husband'"), 1)
      << "copied from 2026, the latest by year";
  EXPECT_EQ(local.count("family_card_people", "version_id = '" + copy.id + "'"), 4);
  // Every reference of the copy points inside the copy.
  EXPECT_EQ(local.count("family_card_couples c JOIN family_card_people h ON h.id = c.husband_person_id",
                        "c.version_id = '" + copy.id + "' AND h.version_id = '" + copy.id + "'"),
            1) << "the deleted couple is not copied";
  // A child row is tied to a version through its couple, hence the two joins. A copied row still
  // pointing at a person of 2026 would drop out and give 0.
  EXPECT_EQ(local.count("family_card_children k JOIN family_card_couples c ON c.id = k.couple_id "
                        "JOIN family_card_people p ON p.id = k.person_id",
                        "c.version_id = '" + copy.id + "' AND p.version_id = '" + copy.id + "'"),
            1) << "nor the child of a deleted couple";
  EXPECT_EQ(local.count("family_card_other_residents r JOIN family_card_people p ON p.id = r.person_id",
                        "r.version_id = '" + copy.id + "' AND p.version_id = '" + copy.id + "'"),
            1);
  EXPECT_EQ(local.count("family_card_people", "version_id = '" + latest + "'"), 4) << "the source stays";
  EXPECT_EQ(local.count("family_card_versions", "is_synced = 1"), 0);
}

TEST_F(FamilyCardTest, AFailingCopyLeavesNothingBehind) {
  const QString v = seededVersion(2026);
  // A resident whose person is nobody: its copy cannot be stored.
  local.exec("PRAGMA foreign_keys = OFF");
  insertRow(*local.db, "family_card_other_residents",
            {{"id", familyUuid("broken")}, {"parish_id", "p1"}, {"version_id", v}, {"person_id", "nobody"}, {"role", "x"}});
  // SQLite does not look back at rows stored while the check was off, so the broken resident stays
  // and the failure comes only when the copy needs its person.
  local.exec("PRAGMA foreign_keys = ON");
  // Taken after the broken row is in, so a single version or person left by the failed copy would
  // raise them.
  const int versions = local.count("family_card_versions"), people = local.count("family_card_people");
  EXPECT_ANY_THROW(await(cards.createVersionCopyPrevious(family.id, QStringLiteral(""), visit, 2027)));
  EXPECT_EQ(local.count("family_card_versions"), versions);
  EXPECT_EQ(local.count("family_card_people"), people);
  EXPECT_ANY_THROW(await(cards.createVersionCopyPrevious(familyUuid("nobody"), std::nullopt, visit, 2027)));
}

// An empty note has two meanings: a year without a version stores it as given, a year with one
// keeps the notes it has. The std::nullopt passed to createVersionCopyPrevious differs from both
// and takes the previous version's notes.
TEST_F(FamilyCardTest, AVisitUpdatesItsYearsVersionOrCreatesOne) {
  const auto first = await(cards.recordPastoralVisit(family.id, QStringLiteral(""), visit, 2026));
  EXPECT_EQ(first.notes, "") << "an explicit empty note, not last year's";
  EXPECT_EQ(local.count("family_card_versions"), 1);
  const auto again = await(cards.recordPastoralVisit(family.id, QStringLiteral("[Nieobecni]"), visit.addDays(1), 2026));
  EXPECT_EQ(again.id, first.id);
  EXPECT_EQ(again.notes, "[Nieobecni]");
  const auto unchanged = await(cards.recordPastoralVisit(family.id, QStringLiteral(""), visit.addDays(2), 2026));
  EXPECT_EQ(unchanged.notes, "[Nieobecni]") << "empty notes keep the stored ones";
  EXPECT_EQ(unchanged.visitDate, visit.addDays(2));

  std::vector<data::local::FamilyCardVersion> versions;
  auto sub = cards.watchVersions(family.id).listen([&](const auto &l) { versions = l; });
  await(cards.createVersionCopyPrevious(family.id, std::nullopt, visit, 2027));
  // The watch delivers through the event loop, and the assertion ends the test before versions[0]
  // is read from a list too short.
  ASSERT_TRUE(processEventsUntil([&] { return versions.size() == 2; }));
  EXPECT_EQ(versions[0].year, 2027);
  EXPECT_EQ(versions[0].notes, "[Nieobecni]");
  sub.cancel();
}

}  // namespace
