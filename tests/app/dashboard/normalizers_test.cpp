// The standard forms the review proposes: a value already in form stays as it
// is, since the scan reports every difference.

#include <gtest/gtest.h>

#include "features/data_quality/domain/services/data_quality_service.h"

using sarvel::DataQualityService;

namespace {

struct Case {
  const char *input;
  const char *expected;
};

void expectAll(QString (*normalise)(const QString &), std::initializer_list<Case> cases) {
  for (const auto &c : cases)
    EXPECT_EQ(normalise(QString::fromUtf8(c.input)).toStdString(), std::string(c.expected)) << "input: " << c.input;
}

TEST(Normalizers, Names) {
  expectAll(&DataQualityService::normalizeName,
            {{"  jan   kowalski ", "Jan Kowalski"},
             {"JAN", "Jan"},
             {"kowalska-nowak", "Kowalska-Nowak"},
             {"ANNA-MARIA nowak-KOWALSKA", "Anna-Maria Nowak-Kowalska"},
             {"maria i józef", "Maria i Józef"},
             {"jan pawel ii", "Jan Pawel II"},
             {"mi", "MI"},
             {"li", "LI"},
             {"dix", "DIX"},
             {"o'brien", "O'brien"},
             {"(jan)", "(Jan)"},
             {"MCDONALD", "Mcdonald"},
             {" \t ", ""},
             {"Łukasz Żółć", "Łukasz Żółć"}});
  EXPECT_TRUE(DataQualityService::isRomanNumeral(QStringLiteral("mix")));
  EXPECT_FALSE(DataQualityService::isRomanNumeral(QStringLiteral("il")));
  EXPECT_FALSE(DataQualityService::isRomanNumeral(QStringLiteral("vic")));
}

TEST(Normalizers, StreetsPostalCodesAndTimes) {
  expectAll(&DataQualityService::normalizeStreet, {{"ulica mickiewicza 5a", "ul. Mickiewicza 5a"},
                                                   {"UL. MICKIEWICZA 5A", "ul. Mickiewicza 5a"},
                                                   {"ul mickiewicza", "ul. Mickiewicza"},
                                                   {"Pl. Wolności", "pl. Wolności"},
                                                   {"al. jana pawła ii", "al. Jana Pawła II"},
                                                   {"Aleja róż", "Aleja Róż"},
                                                   {"ULICA", "Ulica"}});
  expectAll(&DataQualityService::normalizePostalCode,
            {{"00950", "00-950"}, {" 00 950", "00-950"}, {"00-950", "00-950"}, {"0095", "0095"}, {"00 9501", "009501"}});
  expectAll(&DataQualityService::normalizeTimeFormat,
            {{"18.00", "18:00"}, {"7:30", "07:30"}, {" 18:00 ", "18:00"}, {"24:00", "24:00"}, {"7:99", "07:99"},
             {"rano", "rano"}});
}

TEST(Normalizers, Phones) {
  expectAll(&DataQualityService::normalizePhone, {{"601 234 567", "+48601234567"},
                                                  {"0601234567", "+48601234567"},
                                                  {"48601234567", "+48601234567"},
                                                  {"+48 601-234-567", "+48601234567"},
                                                  {"(60) 1234567", "+48601234567"},
                                                  {"+49 30 1234567", "+49301234567"},
                                                  {"123456", "123456"},
                                                  {"tel. 601234567", "tel.601234567"}});
}

TEST(Normalizers, CitiesByLookupOnlyNeverGuessedIntoAnotherTown) {
  expectAll(&DataQualityService::normalizeCity, {{"WARSZAWA", "Warszawa"},
                                                 {"  kraków ", "Kraków"},
                                                 {"krakow", "Kraków"},
                                                 {"lodz", "Łódź"},
                                                 {"Bielsko Biala", "Bielsko-Biała"},
                                                 {"bielskobiala", "Bielsko-Biała"},
                                                 {"Dombrowa Gornicza", "Dąbrowa Górnicza"},
                                                 // No guess by how near a name is to one of the list:
                                                 // typed carelessly it is capitalised, written as a
                                                 // name it stays.
                                                 {"wroclawiu", "Wroclawiu"},
                                                 {"warszaa", "Warszaa"},
                                                 {"GRAJEO", "Grajeo"},
                                                 {"Wrocławiu", "Wrocławiu"},
                                                 {"Stryków", "Stryków"},
                                                 {"STRYKÓW", "Stryków"},
                                                 {"Kostrzyn", "Kostrzyn"},
                                                 {"luboń", "Luboń"},
                                                 {"nowe miasto nad pilicą", "Nowe Miasto nad Pilicą"},
                                                 {"Nowe Miasto nad Pilicą", "Nowe Miasto nad Pilicą"},
                                                 {"chelmo", "Chełm"},
                                                 {"krolewiec", "Królewiec"},
                                                 {"Nowa Wieś", "Nowa Wieś"},
                                                 {"abc", "Abc"}});
  EXPECT_EQ(DataQualityService::referenceCities().size(), 294);
  EXPECT_EQ(DataQualityService::cityLookupMap().size(), 615);
}

TEST(Normalizers, EditDistanceAndDiacritics) {
  EXPECT_EQ(DataQualityService::levenshteinDistance(QStringLiteral("kitten"), QStringLiteral("sitting")), 3);
  EXPECT_EQ(DataQualityService::levenshteinDistance(QString(), QStringLiteral("abc")), 3);
  EXPECT_EQ(DataQualityService::stripPolishDiacritics(QStringLiteral("ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż é")),
            QStringLiteral("ACELNOSZZ acelnoszz é"));
}

}  // namespace
