// The families register's pure rules: the phonetic name key and the CSV file.

#include <gtest/gtest.h>

#include "app/family_data/family_fixture.h"
#include "core/error/exceptions.h"
#include "core/utils/csv_codec.h"
#include "features/families/data/datasources/family_csv_datasource.h"
#include "features/families/domain/services/household_roles.h"
#include "features/families/domain/services/parishioner_deduplication_service.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The key is a loose spelling by sound, and the table fixes which letters merge and which stay
// apart. Outer spaces go, Polish letters lose their marks, ó becomes u, Ch becomes h and a leading
// Rz becomes z. An i after s, c, z or n is dropped, even before a consonant, as in Siwiec to
// swiec, but it stays after w or r. Doubled letters shrink to one: Anna gives ana.
TEST(PhoneticNameKey, SoundAlikeFormsShareOneKey) {
  struct Case {
    const char *name;
    const char *key;
  };
  const std::vector<Case> cases = {
      {"  Rzepka ", "zepka"},        {"żepka", "zepka"},         {"Chmielewski", "hmielewski"},
      {"Hmielewski", "hmielewski"},  {"Wiśniewska", "wisnewska"}, {"Wisniewska", "wisnewska"},
      {"Zieliński", "zelinski"},     {"Ziemba", "zemba"},         {"Siwiec", "swiec"},
      {"Ciszewski", "cszewski"},     {"Dziedzic", "dzedzc"},      {"Mróz", "mruz"},
      {"Łukasz", "lukasz"},          {"Szczęsny", "szczesny"},    {"Kowalczyk", "kowalczyk"},
      {"Rizar", "rizar"},            {"Kowalsky", "kowalsky"},    {"Halla", "hala"},
      {"Hala", "hala"},              {"Anna Ridiz", "ana ridiz"}, {"", ""},
      {"   ", ""},
  };
  // The literals are UTF-8 bytes in which ż or ł takes more than one byte, so both sides are
  // decoded before comparing. The name goes into the message because one check serves the whole
  // table.
  for (const auto &c : cases)
    EXPECT_EQ(ParishionerDeduplicationService::polishPhoneticEncode(QString::fromUtf8(c.name)), QString::fromUtf8(c.key))
        << c.name;
}

// The text is written and then parsed again, so the checks see cell values after quoting is
// undone. Cells are picked by position, 2 for the family name and 9 for the attention flag, so a
// change in the order of the columns must be followed here.
TEST(FamilyCsv, ExportGuardsFormulasAndKeepsTheHeaderRow) {
  Family f = household("-Rizar");
  f.attentionRequired = true;
  Family unnamed = household("x");
  unnamed.familyName.reset();
  const auto rows = CsvCodec::parse(FamilyCsvDataSource::buildCsvString({f, unnamed}));
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0], FamilyCsvDataSource::headers());
  // A spreadsheet reads a cell that starts with a minus as a formula; the apostrophe in front
  // makes it plain text.
  EXPECT_EQ(rows[1][2], "'-Rizar");
  EXPECT_EQ(rows[1][9], "Tak");
  EXPECT_EQ(rows[2][2], "") << "no name, an empty cell";
  EXPECT_EQ(CsvCodec::parse(FamilyCsvDataSource::buildCsvString({})).size(), 1) << "the header row alone";
}

// The template must itself pass the import. p7 is the parish given by the caller, and the first
// sample household takes it; the two ids must differ, or both rows would stand for one household.
TEST(FamilyCsv, TheTemplateReadsBackAsTwoNewHouseholds) {
  const auto families = FamilyCsvDataSource::parseText(FamilyCsvDataSource::generatePolishTemplate(), "p7");
  ASSERT_EQ(families.size(), 2u);
  EXPECT_NE(families[0].id, families[1].id);
  EXPECT_EQ(families[0].parishId, "p7");
  EXPECT_FALSE(families[0].attentionRequired);
  EXPECT_EQ(families[0].familyName, "Rodzina Kowalskich");
  EXPECT_EQ(families[0].notes, "Karta uaktualniona podczas wizyty duszpasterskiej");
  EXPECT_EQ(families[0].attentionNotes, "Rodzina zaangażowana w Żywy Różaniec");
  // An empty cell must come back as an absent value, not as an empty string, which has_value()
  // would report as present.
  EXPECT_FALSE(families[1].addressApartmentNumber.has_value());
}

TEST(FamilyCsv, RowsAreReadByTheirKeysAndBlankOnesSkipped) {
  // Four data rows follow the heading. Two hold nothing but empty cells or a single space and are
  // dropped; the first also has a space for its id but is kept, because its other cells are
  // filled.
  const auto families = FamilyCsvDataSource::parseText(
      "id;parishId;familyName;attentionRequired\n ;p3;Rizar;TAK\n;;;\n ;;;\n;;Nowak;Nie\n", "p1");
  ASSERT_EQ(families.size(), 2u);
  EXPECT_FALSE(families[0].id.trimmed().isEmpty()) << "a blank id gives a new one";
  // A parish in the row wins over the argument; the empty cell of the Nowak row falls back to p1.
  EXPECT_EQ(families[0].parishId, "p3");
  EXPECT_TRUE(families[0].attentionRequired);
  EXPECT_EQ(families[1].parishId, "p1");
  EXPECT_FALSE(families[1].attentionRequired);

  // The headings may also be Polish labels separated by commas, and two columns are enough, since
  // cells are found by heading and not by place.
  const auto remarks = FamilyCsvDataSource::parseText("Nazwisko,Uwagi\nRizar,po kolędzie\n", "p1");
  ASSERT_EQ(remarks.size(), 1u);
  EXPECT_EQ(remarks[0].notes, "po kolędzie") << "\"Uwagi\" is the notes column";

  // A heading row without data is an error rather than an empty result. The call is made twice
  // because EXPECT_THROW keeps the exception to itself; it also covers the try block below, which
  // would pass silently if nothing were thrown.
  EXPECT_THROW(FamilyCsvDataSource::parseRows({FamilyCsvDataSource::keys()}, "p1"), FormatException);
  try {
    FamilyCsvDataSource::parseRows({FamilyCsvDataSource::keys()}, "p1");
  } catch (const FormatException &e) {
    EXPECT_EQ(e.message(), "Plik CSV jest pusty lub nieprawidłowy");
  }
}

}  // namespace

namespace {

// Builds a member for the grouping rule from its two inputs: the function, free text in Polish,
// and the role, a short code. An empty argument is stored as an empty string, so the rule also
// meets members whose role says nothing.
FamilyMember roled(const char *first, const char *function, const char *role) {
  FamilyMember m = sarvel::test::person("f", QString::fromUtf8(first), "Rizar");
  m.function = QString::fromUtf8(function);
  m.memberRole = QString::fromUtf8(role);
  return m;
}

// Flattens a grouping into one string so that a whole household is compared at once, the order of
// the children and others included. A dash stands for a missing parent, while an empty list leaves
// nothing between the bars: a lone mother Ewa gives -|Ewa||.
QString roleNames(const HouseholdRoles &r) {
  QStringList others, children;
  for (const auto &m : r.children) children << m.firstName;
  for (const auto &m : r.others) others << m.firstName;
  return (r.father ? r.father->firstName : "-") + "|" + (r.mother ? r.mother->firstName : "-") + "|" +
         children.join(',') + "|" + others.join(',');
}

TEST(HouseholdRoles, OneRuleGroupsEveryHousehold) {
  struct Case {
    std::vector<FamilyMember> members;
    const char *grouped;  // father|mother|children|others
  };
  // A stated husband or wife comes first. For two plain parents with equal function and role the
  // first name decides, so the order of Jan and Anna makes no difference; with Anna and Ewa the
  // first takes the mother's place and the second the one left. When both places are taken, a
  // further parent, Jan in the last case, goes to the others. The function outweighs the role: syn
  // with role other is a child.
  const std::vector<Case> cases = {
      {{roled("Jan", "Rodzic", "parent"), roled("Anna", "Rodzic", "parent")}, "Jan|Anna||"},
      {{roled("Anna", "Rodzic", "parent"), roled("Jan", "Rodzic", "parent")}, "Jan|Anna||"},
      {{roled("Ewa", "Matka / Żona", "parent")}, "-|Ewa||"},  // never both husband and wife
      {{roled("Piotr", "Ojciec / Mąż", "")}, "Piotr|-||"},
      {{roled("Anna", "Rodzic", "parent"), roled("Ewa", "Rodzic", "parent")}, "Ewa|Anna||"},
      {{roled("Kuba", "syn", "other"), roled("Zofia", "Dziadek/Babcia", "grandparent")}, "-|-|Kuba|Zofia"},
      {{roled("Ola", "Córka", ""), roled("Tomek", "Dziecko", "child"), roled("Jan", "Domownik", "other")},
       "-|-|Ola,Tomek|Jan"},
      {{roled("Maria", "żona", ""), roled("Adam", "mąż", ""), roled("Jan", "Rodzic", "parent")}, "Adam|Maria||Jan"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(roleNames(HouseholdRoles::of(cases[i].members)), QString::fromUtf8(cases[i].grouped)) << "case " << i;
}

}  // namespace

#include "features/families/data/services/koleda_storage_service.h"
#include "features/families/domain/services/koleda_route_planner.h"
#include "platform/storage/preferences.h"

namespace {

// Makes stops of one street that differ by house number, with ids and labels built from it: 10/2
// gives f10/2 and Rodzina 10/2. The order of the argument is kept, so a test can hand in a
// shuffled street.
std::vector<KoledaStop> koledaStops(const std::vector<const char *> &numbers) {
  std::vector<KoledaStop> out;
  for (const char *n : numbers) {
    KoledaStop s;
    s.familyId = QStringLiteral("f") + QString::fromLatin1(n);
    s.familyLabel = QStringLiteral("Rodzina ") + QString::fromLatin1(n);
    s.street = QStringLiteral("Polna");
    s.houseNumber = QString::fromLatin1(n);
    out.push_back(s);
  }
  return out;
}

QString koledaOrder(const std::vector<KoledaStop> &stops) {
  QStringList out;
  for (const auto &s : stops) out << s.houseNumber;
  return out.join(',');
}

TEST(KoledaRoute, HousesAreVisitedInTheOrderOfTheirNumbers) {
  struct Case {
    KoledaStreetStrategy strategy;
    std::vector<const char *> given;
    const char *visited;
  };
  // Numbers compare as numbers first and by their suffix second; a plain text sort would put 10
  // before 1a and 2. A house without a digit goes last when ascending, first when descending, and
  // between the odd and even sides in the third strategy.
  const std::vector<Case> cases = {
      {KoledaStreetStrategy::ascending, {"10/2", "2", "1a", "10", "1"}, "1,1a,2,10,10/2"},
      {KoledaStreetStrategy::descending, {"10/2", "2", "1a", "10", "1"}, "10/2,10,2,1a,1"},
      {KoledaStreetStrategy::ascending, {"B", "12a", "12"}, "12,12a,B"},
      {KoledaStreetStrategy::descending, {"12", "B", "12a"}, "B,12a,12"},
      {KoledaStreetStrategy::oddsThenEvens, {"4", "1", "6", "3", "2", "5"}, "1,3,5,2,4,6"},
      {KoledaStreetStrategy::oddsThenEvens, {"2", "bez numeru", "1"}, "1,bez numeru,2"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(koledaOrder(KoledaRoutePlannerService::optimizeRoute(koledaStops(cases[i].given), cases[i].strategy)),
              QString::fromLatin1(cases[i].visited))
        << "case " << i;
  EXPECT_EQ(koledaStops({" 007 "})[0].numericHouseNumber(), 7);
}

TEST(KoledaRoute, TheDayPlanAnnouncesTheRouteAndExportsItSpreadsheetSafe) {
  // Twelve houses of one street numbered 1 to 24.
  std::vector<KoledaStop> twelve;
  // The loop steps down by two and yields 24, 21, 20, 17 and so on to 1, six odd and six even
  // numbers in falling order. The planner has to sort them itself, or the announcement would run
  // from 24 to 1.
  for (int n = 24; n >= 2; n -= 2) {
    twelve.push_back(koledaStops({"0"})[0]);
    twelve.back().houseNumber = QString::number(n % 4 == 0 ? n : n - 1);
  }
  const auto plan = KoledaRoutePlannerService::generateDayPlan(QDateTime(QDate(2026, 1, 7), QTime(0, 0)), 15,
                                                               "ks. Duszpasterz", 16, 0, twelve,
                                                               KoledaStreetStrategy::oddsThenEvens, "Polna");
  // Twelve stops of 15 minutes make 180, which moves the end from 16:00 to 19:00.
  EXPECT_EQ(plan.estimatedMinutes, 180);
  EXPECT_EQ(plan.announcementText, "Środa (7.01) od godz. 16:00 do ok. 19:00: ul. Polna od nr 1 do nr 24 (ks. Duszpasterz).");
  // Without stops the end equals the start, and the range of numbers is left out, which leaves two
  // spaces before the priest.
  const auto empty = KoledaRoutePlannerService::generateDayPlan(QDateTime(QDate(2026, 3, 1), QTime(0, 0)), 20, "ks. X",
                                                                23, 30, {}, KoledaStreetStrategy::ascending, "Polna");
  EXPECT_EQ(empty.announcementText, "Niedziela (1.03) od godz. 23:30 do ok. 23:30: ul. Polna  (ks. X).");
  std::vector<KoledaStop> late = koledaStops({"1", "2", "3"});
  EXPECT_TRUE(KoledaRoutePlannerService::generateDayPlan(QDateTime(QDate(2026, 1, 7), QTime()), 30, "x", 23, 30, late,
                                                         KoledaStreetStrategy::ascending, "Polna")
                  .announcementText.contains("do ok. 01:00"))
      << "past midnight shows the next day's clock";

  // The changed stop is house 2, given first; ascending order puts house 1 before it, so it is
  // read back as rows[2], after the column row and house 1.
  auto stopsForCsv = koledaStops({"2", "1"});
  stopsForCsv[0].familyLabel = "=HYPERLINK(\"x\")";
  stopsForCsv[0].note = "dzwonić; po 17";
  stopsForCsv[0].status = KoledaVisitStatus::accepted;
  const auto csvPlan = KoledaRoutePlannerService::generateDayPlan(QDateTime(QDate(2026, 1, 7), QTime()), 15, "ks. X", 16,
                                                                  0, stopsForCsv, KoledaStreetStrategy::ascending,
                                                                  "Wszystkie ulice");
  const QString text = KoledaRoutePlannerService::routeCsvText(csvPlan, "https://sarvel.pl");
  const QStringList lines = text.split('\n');
  // Seven heading lines and an empty one come before the table at index 8; with its column row and
  // two stops that makes eleven lines. The assert stands before the fixed indexes below, which
  // could otherwise run past the end.
  ASSERT_GE(lines.size(), 11);
  EXPECT_EQ(lines[0], "Plan Wizyty Duszpasterskiej (Kolęda) Sarvel");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "Lp;Numer domu;Lokal;Rodzina;Status;Notatka duszpasterska;ID Kartoteki");
  const auto rows = CsvCodec::parse(lines.mid(8).join('\n'), QLatin1Char(';'));
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[2][3], "'=HYPERLINK(\"x\")") << "a formula is guarded";
  EXPECT_EQ(rows[2][5], "dzwonić; po 17") << "the separator stays inside its cell";
  EXPECT_EQ(rows[2][4], "Przyjęto kolędę");
  EXPECT_EQ(KoledaRoutePlannerService::routeCsvFileName(csvPlan), "koleda_Wszystkie_ulice_20260107");
}

TEST(KoledaStorage, QuickSavesKeepEachOtherAndUnreadableEntriesLoadEmpty) {
  auto store = std::make_shared<platform::storage::InMemoryPreferences>();
  // The statuses of one parish and year share one stored entry, and so do the notes, so a quick
  // save has to merge into what is there: saving f2 must leave f1 in place.
  KoledaStorageService storage(store);
  storage.saveStatus("p1", 2026, "f1", KoledaVisitStatus::accepted);
  storage.saveStatus("p1", 2026, "f2", KoledaVisitStatus::declined);
  storage.saveNote("p1", 2026, "f1", "  ciepło  ");
  storage.saveNote("p1", 2026, "f2", "nieobecni");
  // A note of spaces alone removes the entry saved just before, so f2 is missing from the map
  // below instead of holding an empty text.
  storage.saveNote("p1", 2026, "f2", "   ");
  const auto statuses = storage.loadStatuses("p1", 2026);
  EXPECT_EQ(statuses.value("f1"), KoledaVisitStatus::accepted);
  EXPECT_EQ(statuses.value("f2"), KoledaVisitStatus::declined);
  EXPECT_EQ(storage.loadNotes("p1", 2026), (QHash<QString, QString>{{"f1", "ciepło"}}));
  EXPECT_TRUE(storage.loadStatuses("p1", 2025).isEmpty()) << "each year on its own";
  EXPECT_TRUE(storage.loadStatuses("p2", 2026).isEmpty()) << "each parish on its own";

  // The entry is written past the service to give it an unknown word and a number to read. One bad
  // value must not spoil the others, so a still loads as accepted and the bad ones as pending.
  store->setValue(KoledaStorageService::statusKey("p1", 2027), "{\"a\":\"accepted\",\"b\":\"nieznany\",\"c\":3}");
  const auto mixed = storage.loadStatuses("p1", 2027);
  EXPECT_EQ(mixed.value("a"), KoledaVisitStatus::accepted);
  EXPECT_EQ(mixed.value("b"), KoledaVisitStatus::pending);
  EXPECT_EQ(mixed.value("c"), KoledaVisitStatus::pending);
  store->setValue(KoledaStorageService::notesKey("p1", 2027), "nie json");
  EXPECT_TRUE(storage.loadNotes("p1", 2027).isEmpty());
  // Saving over an unreadable entry starts a fresh map, so a damaged one does not block later
  // notes.
  storage.saveNote("p1", 2027, "x", "jedna");
  EXPECT_EQ(storage.loadNotes("p1", 2027), (QHash<QString, QString>{{"x", "jedna"}}));
}

}  // namespace
