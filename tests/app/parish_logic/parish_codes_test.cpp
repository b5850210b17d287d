/*
 * Checks how a parish code such as WARJANA1 is put together from a city part, a name or deanery
 * part and a number, how it is shown with dashes, and how a parish identifier is derived from a
 * user id. The pure text rules are checked with tables of inputs and expected results. The
 * numbered codes depend on an index kept in static state, which a test fills before it looks
 * anything up. The directory's static state is reset around each test.
 */
#include <gtest/gtest.h>

#include <QUuid>

#include "core/parish/domain/entities/polish_parish_directory_entry.h"
#include "core/parish/domain/services/parish_code_service.h"
#include "core/parish/domain/services/parish_polish_directory.h"
#include "core/parish/domain/utils/parish_utils.h"

using namespace sarvel;

namespace {

// The name is copied into name first and moved into shortName after that; the other way round,
// name would receive a moved-from string. Fields not set here, parishCode among them, keep their
// defaults, so effectiveCode has to find the code elsewhere.
PolishParishDirectoryEntry codesEntry(QString id, QString name, QString city, QString deanery = {}) {
  PolishParishDirectoryEntry e;
  e.id = std::move(id);
  e.name = name;
  e.shortName = std::move(name);
  e.city = std::move(city);
  e.deanery = std::move(deanery);
  return e;
}

// Resets on both sides, so neither an earlier test's directory nor one loaded here carries over
// within the process.
class ParishCodesTest : public ::testing::Test {
 protected:
  void SetUp() override { ParishPolishDirectory::resetForTesting(); }
  void TearDown() override { ParishPolishDirectory::resetForTesting(); }
};

}  // namespace

// Usually the first three letters without Polish marks, but some cities differ: Nowy Sącz gives
// NSA and Kościerzyna four letters, KOSC. A short name is filled up with X, so "A" becomes AXX,
// and text without any letters gives PAR.
TEST_F(ParishCodesTest, CityCodes) {
  const std::pair<const char *, const char *> cases[] = {
      {"Kraków", "KRA"},     {"KRAKÓW", "KRA"},    {"Kraków-Nowa Huta", "KRA"}, {"Bielsko-Biała", "BIE"},
      {"Zielona Góra", "ZIE"}, {"Radomsko", "RAD"}, {"Nowy Sącz", "NSA"},        {"Kościerzyna", "KOSC"},
      {"Starogard Gdański", "STG"}, {"Chojnice", "CHOJ"}, {"Łódź", "LOD"},       {"...", "PAR"},
      {"", "PAR"},           {"Ił", "ILX"},         {"A", "AXX"},                {"Brzozowa Wola", "BRZ"},
  };
  for (const auto &[city, code] : cases)
    EXPECT_EQ(ParishCodeService::getCityCode(QString::fromUtf8(city)), QString::fromUtf8(code)) << city;
}

TEST_F(ParishCodesTest, SubCodesFallThroughNameDeaneryAndName) {
  struct Case {
    const char *deanery, *name, *sub;
  } cases[] = {
      {"", "Parafia Wojciecha", "WOJC"},             // second word of the name
      {"", "Parafia Ann", "ANN"},                    // three characters are enough
      {"Dekanat Gdańsk-Oliwa", "Oliwska", "OLIW"},   // one word: the deanery with its city words removed
      {"Dekanat Kraków", "Mariacka", "MARI"},        // deanery too short after removal: the cleaned name
      {"Dekanat Wawa", "Parafia św. Anny", "WAWA"},  // a two-letter second word falls through
      {"", "Parafia", "CEN"},                        // nothing left of the name
      {"", "Swietego", "IETE"},                      // "sw" goes before "swietego" can be found
  };
  // The first argument is the same for all rows, so the results differ by deanery and name alone.
  for (const auto &c : cases)
    EXPECT_EQ(ParishCodeService::getSubCode(QStringLiteral("X"), QString::fromUtf8(c.deanery), QString::fromUtf8(c.name)),
              QString::fromUtf8(c.sub))
        << c.name;
}

// Without a usable city the whole code is PARAFIA1, whatever the name; a blank city counts as
// none.
TEST_F(ParishCodesTest, ResolveAndDisplay) {
  EXPECT_EQ(ParishCodeService::resolveParishCode(std::nullopt, std::nullopt, QStringLiteral("Parafia Anny")),
            "PARAFIA1");
  EXPECT_EQ(ParishCodeService::resolveParishCode(QStringLiteral("  "), std::nullopt, QStringLiteral("x")), "PARAFIA1");
  // An id the index does not know is no error: the code is built from city and name, WAR + JANA +
  // 1.
  EXPECT_EQ(ParishCodeService::resolveParishCode(QStringLiteral("Warszawa"), QStringLiteral("not-in-index"),
                                                 QStringLiteral("Parafia Jana")),
            "WARJANA1");
  // The split takes three letters, then the middle, then the whole run of digits at the end, so
  // WARJAN12 ends in 12 and the four-letter KOSC is cut to KOS. With no middle (PAR1) or a digit
  // inside it (KRA1A2) the code is returned unchanged.
  const std::pair<const char *, const char *> display[] = {
      {"WARJANA2", "WAR-JANA-2"}, {"KOSCMARI1", "KOS-CMARI-1"}, {"war-jana-2", "WAR-JANA-2"},
      {"PAR1", "PAR1"},           {"KRA1A2", "KRA1A2"},         {"WARJAN12", "WAR-JAN-12"},
  };
  for (const auto &[code, shown] : display)
    EXPECT_EQ(ParishCodeService::formatDisplayCode(QString::fromUtf8(code)), QString::fromUtf8(shown)) << code;
}

TEST_F(ParishCodesTest, IndexNumbersSharedPrefixesInDirectoryOrder) {
  // Jana and Janaszka both shorten to JANA, so the two Warsaw entries share WARJANA and get 1 and
  // 2 by position. Kraków has its own prefix and starts at 1 again. The id " b " is found as "b".
  ParishCodeService::initializeFromEntries({codesEntry("a", "Parafia Jana", "Warszawa"),
                                            codesEntry(" b ", "Parafia Janaszka", "Warszawa"),
                                            codesEntry("c", "Parafia Jana", "Kraków"), codesEntry("", "x", "y")});
  EXPECT_EQ(ParishCodeService::getCodeForDirectoryId(QStringLiteral("a")), "WARJANA1");
  EXPECT_EQ(ParishCodeService::getCodeForDirectoryId(QStringLiteral("b")), "WARJANA2");
  EXPECT_EQ(ParishCodeService::getCodeForDirectoryId(QStringLiteral("c")), "KRAJANA1");
  // Outside the directory the number is always 1, so two parishes can share a code.
  EXPECT_EQ(ParishCodeService::resolveParishCode(QStringLiteral("Warszawa"), std::nullopt, QStringLiteral("Parafia Jana")),
            "WARJANA1");
  // A known directory id outweighs the city and name passed with it.
  EXPECT_EQ(ParishCodeService::resolveParishCode(QStringLiteral("Gdynia"), QStringLiteral("b"), QStringLiteral("x")),
            "WARJANA2");

  // The entry's own parishCode comes first, then the index by id, and last a code computed from
  // city and name: "zz" is in no index and gives OPO + ZOFI + 1.
  auto own = codesEntry("b", "Parafia Janaszka", "Warszawa");
  EXPECT_EQ(own.effectiveCode(), "WARJANA2");
  own.parishCode = QStringLiteral("OWN7");
  EXPECT_EQ(own.effectiveCode(), "OWN7");
  EXPECT_EQ(codesEntry("zz", "Parafia Zofii", "Opole").effectiveCode(), "OPOZOFI1");
}

TEST_F(ParishCodesTest, DeterministicParishIdentifier) {
  const QString first = ParishUtils::generateParishId(QStringLiteral("user-1"));
  EXPECT_EQ(first, ParishUtils::generateParishId(QStringLiteral("user-1")));
  EXPECT_NE(first, ParishUtils::generateParishId(QStringLiteral("user-2")));
  const QUuid uuid(first);
  EXPECT_EQ(uuid.version(), QUuid::Sha1);
  EXPECT_EQ(first, first.toLower());
  // Pins the exact recipe. A changed namespace or prefix would give an existing user a different
  // parish id.
  EXPECT_EQ(first,
            QUuid::createUuidV5(QUuid(QStringLiteral("6ba7b811-9dad-11d1-80b4-00c04fd430c8")),
                                QStringLiteral("sarvel-parish:user-1"))
                .toString(QUuid::WithoutBraces));
  // An empty user id gets a random identifier, since a derived one would be the same for everybody
  // without an id.
  const QString a = ParishUtils::generateParishId(QString());
  EXPECT_NE(a, ParishUtils::generateParishId(QString()));
  EXPECT_EQ(QUuid(a).version(), QUuid::Random);
}
