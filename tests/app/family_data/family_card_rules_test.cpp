// The family card's own rules as tables of cases: the visit note's status
// and text, the placement of members in generations, the tree's colours and
// figures, the address line, and the value map the parish card prints.

#include <gtest/gtest.h>

#include "app/family_data/family_fixture.h"
#include "features/families/domain/services/family_card_rules.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Builds a member from the fields the tree tests vary: id, first name and parent references. The
// function is set to "Członek", which names neither a parent nor a sex, so a test that needs a
// shade or figure has to set the role or function itself.
FamilyMember cardMember(const QString &id, const QString &first, std::optional<QString> father = std::nullopt,
                        std::optional<QString> mother = std::nullopt) {
  FamilyMember m;
  m.id = id;
  m.firstName = first;
  m.function = QStringLiteral("Członek");
  m.fatherMemberId = father;
  m.motherMemberId = mother;
  return m;
}

// Flattens the generations into one string so that a case can state them as text: commas between
// the names of a row, a bar between rows, youngest row first. Children C and D with parents F and
// M give "C,D|F,M". The comparison therefore pins the order within a row as well as the row each
// member lands in.
QString cardGenerations(const std::vector<FamilyMember> &members) {
  QStringList rows;
  for (const auto &g : GenealogicalTreeLayout::generations(members)) {
    QStringList names;
    for (const auto &m : g) names << m.firstName;
    rows << names.join(',');
  }
  return rows.join('|');
}

TEST(FamilyCardRules, AVisitNoteGivesItsStatusAndItsText) {
  struct Case {
    std::optional<QString> notes;
    const char *badge;
    const char *text;
  };
  // Badge and text are judged separately. "[Odmwa] tekst" gets the default badge, yet its bracket
  // is still cut from the text, while an empty or unclosed bracket stays in the text. The two
  // fallback sentences differ too: a status with no text ends in "w kartotece", a null or blank
  // note in "pomyślnie".
  const std::vector<Case> cases = {
      {QStringLiteral("[Nieobecni] Zostawiono kartkę"), "Nieobecni", "Zostawiono kartkę"},
      {QStringLiteral("[Odmowa]"), "Odmowa", "Wizyta duszpasterska odnotowana w kartotece."},
      {QStringLiteral("  [Przełożona]  na sobotę "), "Przełożona", "na sobotę"},
      {QStringLiteral("Rozmowa o bierzmowaniu"), "Przyjęto", "Rozmowa o bierzmowaniu"},
      {std::nullopt, "Przyjęto", "Wizyta duszpasterska odnotowana pomyślnie."},
      {QStringLiteral("   "), "Przyjęto", "Wizyta duszpasterska odnotowana pomyślnie."},
      {QStringLiteral("[Odmwa] tekst"), "Przyjęto", "tekst"},  // a misspelt word names no status
      {QStringLiteral("[] pusto"), "Przyjęto", "[] pusto"},
      {QStringLiteral("[bez końca"), "Przyjęto", "[bez końca"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(FamilyCardRules::statusBadge(c.notes), QString::fromUtf8(c.badge)) << c.notes.value_or("-").toStdString();
    EXPECT_EQ(FamilyCardRules::cleanedNotes(c.notes), QString::fromUtf8(c.text)) << c.notes.value_or("-").toStdString();
  }
  // Writing is the reverse of the reading above. The text is trimmed, and a blank one leaves the
  // bracket alone with no trailing space, the same form as the "[Odmowa]" case.
  EXPECT_EQ(FamilyCardRules::visitNote("Odmowa", "  "), "[Odmowa]");
  EXPECT_EQ(FamilyCardRules::visitNote("Przyjęto", " Błogosławieństwo "), "[Przyjęto] Błogosławieństwo");
}

TEST(FamilyCardRules, DatesAgesAndAddresses) {
  EXPECT_EQ(FamilyCardRules::date(QDateTime(QDate(2026, 1, 5), QTime(12, 0), Qt::LocalTime)), "05.01.2026");
  EXPECT_EQ(FamilyCardRules::date(std::nullopt), "—");
  const QDate today(2026, 3, 10);
  // 2026 - 1980 is 46, but 11 March is still a day ahead of 10 March, so 45 is shown. On the
  // birthday itself, in the next check, the new age already counts.
  EXPECT_EQ(FamilyCardRules::age(QDateTime(QDate(1980, 3, 11), QTime(12, 0), Qt::LocalTime), today), "(45 l.)")
      << "the birthday of this year has not come";
  EXPECT_EQ(FamilyCardRules::age(QDateTime(QDate(1980, 3, 10), QTime(12, 0), Qt::LocalTime), today), "(46 l.)");
  EXPECT_EQ(FamilyCardRules::age(std::nullopt, today), "");

  // One family is filled in step by step, so each expected address depends on the assignments
  // before it. The first check needs the fixture to start with no address.
  Family f = household("Rizar");
  EXPECT_EQ(FamilyCardRules::address(f), "");
  f.addressCity = "Warszawa";
  EXPECT_EQ(FamilyCardRules::address(f), "Warszawa");
  f.addressStreet = "Długa";
  f.addressHouseNumber = "12";
  // An empty apartment number must act like a missing one: "12", not "12/". With the city reset,
  // no separator may trail after the house number either.
  f.addressApartmentNumber = "";
  f.addressCity.reset();
  EXPECT_EQ(FamilyCardRules::address(f), "Długa, 12");
  f.addressApartmentNumber = "3";
  f.addressPostalCode = "00-001";
  f.addressCity = "Warszawa";
  EXPECT_EQ(FamilyCardRules::address(f), "Długa, 12/3, 00-001 Warszawa");
}

TEST(GenealogicalTree, MembersArePlacedInGenerationsByTheirParentReferences) {
  struct Case {
    std::vector<FamilyMember> members;
    const char *rows;
  };
  // The names within a row do not simply follow the list: in the last case B is listed after N but
  // comes before him in "U,B,N".
  const std::vector<Case> cases = {
      {{cardMember("a", "A"), cardMember("b", "B"), cardMember("c", "C")}, "A,B,C"},
      {{cardMember("c", "C", "f", "m"), cardMember("d", "D", "f", "m"), cardMember("f", "F"), cardMember("m", "M")},
       "C,D|F,M"},
      {{cardMember("c", "C", "f"), cardMember("f", "F", "g"), cardMember("g", "G")}, "C|F|G"},
      // A reference to a member not in the list is ignored.
      {{cardMember("c", "C", "gone"), cardMember("m", "M")}, "C,M"},
      // Two who name each other as father: the first listed is the youngest.
      {{cardMember("x", "X", "y"), cardMember("y", "Y", "x")}, "X|Y"},
      // A childless uncle listed before his nephew pulls his father up; his brother and the nephew share his row.
      {{cardMember("u", "U", "g"), cardMember("n", "N", "b"), cardMember("b", "B", "g"), cardMember("g", "G")},
       "U,B,N|G"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(cardGenerations(cases[i].members), QString::fromLatin1(cases[i].rows)) << "case " << i;
  // No members means no rows at all, not a single empty row.
  EXPECT_TRUE(GenealogicalTreeLayout::generations({}).empty());
}

TEST(GenealogicalTree, ColoursAndFiguresFollowTheRoleThenTheFunction) {
  // The same member is changed from check to check, so the order of the steps matters: a role or
  // function set earlier still applies further down.
  FamilyMember m = cardMember("a", "A");
  m.memberRole = "parent";
  EXPECT_EQ(GenealogicalTreeLayout::shade(m), GenealogicalTreeLayout::Shade::neutral);
  m.function = "Ojciec";
  EXPECT_EQ(GenealogicalTreeLayout::figure(m), GenealogicalTreeLayout::Figure::male) << "by the function";
  m.memberRole = "child";
  m.function = "Członek";
  EXPECT_EQ(GenealogicalTreeLayout::shade(m), GenealogicalTreeLayout::Shade::child);
  EXPECT_EQ(GenealogicalTreeLayout::figure(m), GenealogicalTreeLayout::Figure::person);
  // The function is still "Członek" here, so both the parent shade and the female figure come from
  // the role alone. The plain role "parent" above gave neither a parent shade nor, by itself, the
  // male figure.
  m.memberRole = "Matka";
  EXPECT_EQ(GenealogicalTreeLayout::shade(m), GenealogicalTreeLayout::Shade::parent);
  EXPECT_EQ(GenealogicalTreeLayout::figure(m), GenealogicalTreeLayout::Figure::female);
  // Death outranks the role: the member is still "Matka", yet loses the parent shade.
  m.isDeceased = true;
  EXPECT_EQ(GenealogicalTreeLayout::shade(m), GenealogicalTreeLayout::Shade::deceased);
  m.memberRole.reset();
  m.isDeceased = false;
  EXPECT_EQ(GenealogicalTreeLayout::shade(m), GenealogicalTreeLayout::Shade::neutral);
}

TEST(FamilyCardPrint, TheInputMapGroupsTheHouseholdAsTheSheetDoes) {
  Family f = household("Vodar");
  f.addressStreet = "Długa";
  f.addressHouseNumber = "12";
  // Takes the family's id from f, so the people belong to the household being printed. The role is
  // optional because Ola is given none, which makes the build place her by her function.
  const auto member = [&f](const char *first, const char *function, std::optional<QString> role) {
    FamilyMember m = person(f.id, first, "Vodar");
    m.function = function;
    m.memberRole = role;
    return m;
  };
  FamilyMember husband = member("Vod", "Ojciec", QStringLiteral("parent"));
  husband.dateOfBirth = QDateTime(QDate(1980, 5, 1), QTime(12, 0), Qt::UTC);
  FamilyMember wife = member("Voze", "Matka", QStringLiteral("parent"));
  // Only the wife gets a wedding date, so the couple's date can come from nowhere else.
  wife.weddingDate = QDateTime(QDate(2005, 6, 1), QTime(12, 0), Qt::UTC);
  // The contact texts as the office types them: remarks, e-mail and the number mixed.
  husband.contactInfo = QStringLiteral("vod@example.pl, pokój 12");
  // The number has to be lifted out of the text around it: neither "tel." nor the hour in "(po
  // 17)" may end up in the printed phone.
  wife.contactInfo = QStringLiteral("tel. +48 600-100-200 (po 17)");
  FamilyMember grandma = member("Babcia", "Babcia", QStringLiteral("grandparent"));
  grandma.contactInfo = QStringLiteral("33 812 44 55");
  const QDateTime now(QDate(2026, 1, 7), QTime(10, 0), Qt::LocalTime);
  // The grandmother goes first although she has a telephone number, so taking the first number in
  // list order would fail the phone check below.
  const QVariantMap map = FamilyCardPrintInput::build(
      f, {grandma, husband, wife, member("Zedor", "Syn", QStringLiteral("child")), member("Ola", "Córka", std::nullopt)},
      now);
  // A key added to or dropped from the print map changes this count, so it must be updated
  // together with the map.
  EXPECT_EQ(map.keys().size(), 10) << "with the parish's name, address and diocese";
  EXPECT_EQ(map["surname"].toString(), "Vodar");
  EXPECT_EQ(map["address"].toString(), "Długa, 12");
  EXPECT_EQ(map["phone"].toString(), "+48 600-100-200") << "a parent's number before another member's";
  grandma.contactInfo = QStringLiteral("dzwonić: 33 812 44 55");
  EXPECT_EQ(FamilyCardPrintInput::build(f, {husband, grandma}, now)["phone"].toString(), "33 812 44 55")
      << "another member's number when no parent gives one";
  EXPECT_EQ(FamilyCardPrintInput::build(f, {husband}, now)["phone"].toString(), "") << "a room number is no telephone";
  EXPECT_EQ(map["visitDate"].toDateTime(), now);
  const QVariantList couples = map["couples"].toList();
  // Asserted rather than expected, since the next line indexes the list and must not run on an
  // empty one.
  ASSERT_EQ(couples.size(), 1);
  const QVariantMap couple = couples[0].toMap();
  EXPECT_EQ(couple["husband"].toMap()["firstName"].toString(), "Vod");
  EXPECT_EQ(couple["wife"].toMap()["firstName"].toString(), "Voze");
  EXPECT_EQ(couple["weddingDate"].toDateTime(), *wife.weddingDate) << "the wife's, as the husband has none";
  const QVariantList children = couple["children"].toList();
  ASSERT_EQ(children.size(), 2);
  EXPECT_EQ(children[0].toMap()["firstName"].toString(), "Zedor");
  EXPECT_EQ(children[1].toMap()["role"].toString(), "Córka") << "the role repeats the function";
  const QVariantList others = map["otherResidents"].toList();
  ASSERT_EQ(others.size(), 1);
  EXPECT_EQ(others[0].toMap()["role"].toString(), "Babcia");

  // A household without members still yields one couple entry, with null spouses and date and an
  // empty list of children, so a reader of the map can take the first couple without checking for
  // it.
  const QVariantMap empty = FamilyCardPrintInput::build(household("Nikt"), {}, now);
  const QVariantMap none = empty["couples"].toList()[0].toMap();
  EXPECT_TRUE(none["husband"].isNull());
  EXPECT_TRUE(none["wife"].isNull());
  EXPECT_TRUE(none["weddingDate"].isNull());
  EXPECT_TRUE(none["children"].toList().isEmpty());
}

}  // namespace
