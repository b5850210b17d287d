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
  for (const auto &c : cases)
    EXPECT_EQ(ParishionerDeduplicationService::polishPhoneticEncode(QString::fromUtf8(c.name)), QString::fromUtf8(c.key))
        << c.name;
}

TEST(FamilyCsv, ExportGuardsFormulasAndKeepsTheHeaderRow) {
  Family f = household("-Rizar");
  f.attentionRequired = true;
  Family unnamed = household("x");
  unnamed.familyName.reset();
  const auto rows = CsvCodec::parse(FamilyCsvDataSource::buildCsvString({f, unnamed}));
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0], FamilyCsvDataSource::headers());
  EXPECT_EQ(rows[1][2], "'-Rizar");
  EXPECT_EQ(rows[1][9], "Tak");
  EXPECT_EQ(rows[2][2], "") << "no name, an empty cell";
  EXPECT_EQ(CsvCodec::parse(FamilyCsvDataSource::buildCsvString({})).size(), 1) << "the header row alone";
}

TEST(FamilyCsv, TheTemplateReadsBackAsTwoNewHouseholds) {
  const auto families = FamilyCsvDataSource::parseText(FamilyCsvDataSource::generatePolishTemplate(), "p7");
  ASSERT_EQ(families.size(), 2u);
  EXPECT_NE(families[0].id, families[1].id);
  EXPECT_EQ(families[0].parishId, "p7");
  EXPECT_FALSE(families[0].attentionRequired);
  EXPECT_EQ(families[0].familyName, "Rodzina Rizar");
  EXPECT_EQ(families[0].notes, "Zizovoruz uaktualniona podczas wizyty duszpasterskiej");
  EXPECT_EQ(families[0].attentionNotes, "Rodzina zaangażowana w Żywy Różaniec");
  EXPECT_FALSE(families[1].addressApartmentNumber.has_value());
}

TEST(FamilyCsv, RowsAreReadByTheirKeysAndBlankOnesSkipped) {
  const auto families = FamilyCsvDataSource::parseText(
      "id;parishId;familyName;attentionRequired\n ;p3;Rizar;TAK\n;;;\n ;;;\n;;Nowak;Nie\n", "p1");
  ASSERT_EQ(families.size(), 2u);
  EXPECT_FALSE(families[0].id.trimmed().isEmpty()) << "a blank id gives a new one";
  EXPECT_EQ(families[0].parishId, "p3");
  EXPECT_TRUE(families[0].attentionRequired);
  EXPECT_EQ(families[1].parishId, "p1");
  EXPECT_FALSE(families[1].attentionRequired);

  const auto remarks = FamilyCsvDataSource::parseText("Nazwisko,Uwagi\nRizar,po kolędzie\n", "p1");
  ASSERT_EQ(remarks.size(), 1u);
  EXPECT_EQ(remarks[0].notes, "po kolędzie") << "\"Uwagi\" is the notes column";

  EXPECT_THROW(FamilyCsvDataSource::parseRows({FamilyCsvDataSource::keys()}, "p1"), FormatException);
  try {
    FamilyCsvDataSource::parseRows({FamilyCsvDataSource::keys()}, "p1");
  } catch (const FormatException &e) {
    EXPECT_EQ(e.message(), "Plik CSV jest pusty lub nieprawidłowy");
  }
}

}  // namespace

namespace {

FamilyMember roled(const char *first, const char *function, const char *role) {
  FamilyMember m = sarvel::test::person("f", QString::fromUtf8(first), "Rizar");
  m.function = QString::fromUtf8(function);
  m.memberRole = QString::fromUtf8(role);
  return m;
}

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
