/*
 * Checks the parish directory: text normalisation, reading and writing entries as JSON, loading
 * from a file and searching. The search tests write their rows to a temporary file, point the
 * directory at it and load it, which also builds the code index that searches by code rely on.
 * Before a load, or when the file cannot be read, a built-in list answers instead. The directory
 * is static, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/parish/domain/services/parish_code_service.h"
#include "core/parish/domain/services/parish_polish_directory.h"
#include "support/test_support.h"

using namespace sarvel;

namespace {

class ParishDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override { ParishPolishDirectory::resetForTesting(); }
  void TearDown() override { ParishPolishDirectory::resetForTesting(); }

  // Writes the entries as a directory file and loads it.
  void loadFile(const Json &array) {
    const QString path = dir_.file(QStringLiteral("directory.json"));
    QFile file(path);
    // A failed ASSERT leaves only this helper, which is why it returns void; the calling test
    // carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(array.dump()));
    // Closing writes out buffered data, so the loader finds the complete array.
    file.close();
    ParishPolishDirectory::setAssetPathForTesting(path);
    // The path must be set before loading. The load is a coroutine, and waiting for it here lets
    // tests search straight after loadFile.
    test::await(ParishPolishDirectory::load10kDatabase());
  }

  // Keeps the order of the entries, so a comparison checks ranking as well as content.
  static QStringList ids(const std::vector<PolishParishDirectoryEntry> &entries) {
    QStringList out;
    for (const auto &e : entries) out << e.id;
    return out;
  }

  test::TempDir dir_;
};

// Short name equals name, and diocese and deanery are the same in every row, so a search can tell
// rows apart only by the values passed in.
Json directoryRow(const std::string &id, const std::string &name, const std::string &city,
                  const std::string &postal = "00-001", const std::string &street = "ul. Polna 1") {
  return Json{{"id", id}, {"name", name}, {"short_name", name}, {"diocese", "Diecezja Testowa"},
              {"deanery", "Dekanat Próbny"}, {"city", city}, {"postal_code", postal}, {"street", street}};
}

}  // namespace

// Lower case without Polish marks, punctuation turned into single spaces, ends trimmed: "5/7,
// 80-001" becomes "5 7 80 001". An underscore survives. Forms of "święty" shrink to "sw" and
// "Najświętszej" to "nmp", so different spellings of a dedication meet in the same words.
TEST_F(ParishDirectoryTest, NormalisesPolishTextAndHolyWords) {
  const std::pair<const char *, const char *> cases[] = {
      {"Kraków św. Anny", "krakow sw anny"},
      {"  Parafia pw. Świętej Anny  ", "parafia pw sw anny"},
      {"Najświętszej Maryi Panny", "nmp maryi panny"},
      {"Świętych Apostołów", "sw apostolow"},
      {"ul. Długa 5/7, 80-001", "ul dluga 5 7 80 001"},
      {"a_b\t\tc", "a_b c"},
      {"", ""},
  };
  for (const auto &[in, out] : cases)
    EXPECT_EQ(ParishPolishDirectory::normalize(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST_F(ParishDirectoryTest, ReadsBothKeyFormsAndWritesTheEffectiveCode) {
  // Camel-case keys, with three special cases: the numeric id is read as the text "17", address
  // fills street, and a null phone counts as absent.
  const Json camel = {{"id", 17},          {"name", "Parafia Jana"}, {"shortName", "Jana"},
                      {"postalCode", "30-001"}, {"address", "ul. Krótka 2"}, {"isSarvelActive", true},
                      {"parishCode", "KRAJANA3"}, {"city", "Kraków"}, {"phone", nullptr}};
  const auto e = PolishParishDirectoryEntry::fromJson(camel);
  EXPECT_EQ(e.id, "17");
  EXPECT_EQ(e.shortName, "Jana");
  EXPECT_EQ(e.postalCode, "30-001");
  EXPECT_EQ(e.street, QString::fromUtf8("ul. Krótka 2"));
  EXPECT_TRUE(e.isSarvelActive);
  EXPECT_FALSE(e.phone.has_value());
  EXPECT_EQ(e.effectiveCode(), "KRAJANA3");

  const auto bare = PolishParishDirectoryEntry::fromJson(Json{{"name", "Sama Nazwa"}, {"is_sarvel_active", "true"}});
  EXPECT_EQ(bare.shortName, "Sama Nazwa");  // falls back to the name
  EXPECT_FALSE(bare.isSarvelActive);         // only the boolean true counts
  const Json written = bare.toJson();
  // The id is written first, so the output keeps a set order of keys rather than sorting them,
  // which would put city ahead.
  EXPECT_EQ(written.begin().key(), "id");
  // With no code of its own, no id and no city, the entry is written with the computed fallback
  // code.
  EXPECT_EQ(written["parish_code"], "PARAFIA1");
  EXPECT_TRUE(written["phone"].is_null());
}

TEST_F(ParishDirectoryTest, SearchMatchesTokensWithStemsAndRanks) {
  Json rows = Json::array();
  rows.push_back(directoryRow("1", "Parafia pw. Świętej Anny", "Kraków", "30-510"));
  rows.push_back(directoryRow("2", "Parafia pw. Świętego Jana", "Kraków"));
  rows.push_back(directoryRow("3", "Parafia pw. Świętej Anny", "Gdańsk"));
  rows.push_back(directoryRow("4", "Anny", "Opole"));
  loadFile(rows);

  // Every word must match: row 2 lacks "anny", rows 3 and 4 lack "krakow".
  EXPECT_EQ(ids(ParishPolishDirectory::search(QString::fromUtf8("Kraków św. Anny"))), QStringList{"1"});
  // "krakowa" has 7 characters: it also matches without its last one.
  EXPECT_EQ(ids(ParishPolishDirectory::search(QStringLiteral("krakowa"))), (QStringList{"1", "2"}));
  // Digits typed without the dash find the postal code 30-510.
  EXPECT_EQ(ids(ParishPolishDirectory::search(QStringLiteral("30510"))), QStringList{"1"});
  // Stop words and the words of every search text exclude nothing.
  EXPECT_EQ(ParishPolishDirectory::search(QStringLiteral("w i z")).size(), 4u);
  EXPECT_EQ(ParishPolishDirectory::search(QString::fromUtf8("kościół parafia")).size(), 4u);
  // A short name that starts with the token ranks first.
  EXPECT_EQ(ids(ParishPolishDirectory::searchAdvanced(QStringLiteral("anny"))).first(), "4");
  // A full code wins over everything else.
  const QString code = ParishCodeService::getCodeForDirectoryId(QStringLiteral("3")).value();
  // The code comes from the index built by loadFile. Both the plain form and the one with dashes
  // must put its entry first.
  EXPECT_EQ(ids(ParishPolishDirectory::search(code)).first(), "3");
  EXPECT_EQ(ids(ParishPolishDirectory::search(ParishCodeService::formatDisplayCode(code))).first(), "3");
}

TEST_F(ParishDirectoryTest, EmptyQueryGivesTheFirstEntriesInOrder) {
  Json rows = Json::array();
  // Twelve rows exceed both limits: a blank query is cut to eight by search and to five by
  // searchAdvanced.
  for (int i = 0; i < 12; ++i) rows.push_back(directoryRow(std::to_string(i), "Parafia " + std::to_string(i), "Opole"));
  loadFile(rows);
  EXPECT_EQ(ids(ParishPolishDirectory::search(QStringLiteral("   "))),
            (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(ParishPolishDirectory::searchAdvanced(QString()).size(), 5u);
}

TEST_F(ParishDirectoryTest, BeforeLoadingAndOnBadFilesTheBuiltInListAnswers) {
  // Nothing has been loaded yet, so this entry comes from the built-in list.
  EXPECT_EQ(ParishPolishDirectory::search(QString()).front().id, "pl-test-01");
  ParishPolishDirectory::setAssetPathForTesting(dir_.file(QStringLiteral("missing.json")));
  // Has to exist before the load, or the fallback message would go by unrecorded.
  test::LogCapture log;
  const auto loaded = test::await(ParishPolishDirectory::load10kDatabase());
  EXPECT_EQ(loaded.size(), ParishPolishDirectory::builtInEntries().size());
  EXPECT_TRUE(log.contains(QString::fromUtf8("[ParishPolishDirectory] Fallback do pamięci podręcznej: ")));

  // A top level that is not an array is an empty directory.
  EXPECT_TRUE(ParishPolishDirectory::decode("{\"id\":1}").empty());
  // Broken JSON is not treated like a wrong top level: decode throws and leaves the handling to
  // its caller.
  EXPECT_THROW(ParishPolishDirectory::decode("[{"), std::exception);
}

// No path is set here, so the load uses the default file.
TEST_F(ParishDirectoryTest, BundledFileLoadsAndNumbersItsCodes) {
  test::LogCapture log;
  const auto loaded = test::await(ParishPolishDirectory::load10kDatabase());
  // More entries than the built-in list has proves that the file was read and the fallback not
  // used.
  ASSERT_GT(loaded.size(), ParishPolishDirectory::builtInEntries().size());
  EXPECT_TRUE(log.contains(QStringLiteral("[ParishCodeService] Zainicjalizowano ")));
  for (const auto &e : loaded) EXPECT_FALSE(e.id.isEmpty());
}

TEST_F(ParishDirectoryTest, TenThousandEntriesAreSearchedToAtMostFiveAnswers) {
  // How long this takes is measured in bench/parish_directory_bench.cpp.
  static const char *const kCities[] = {"Warszawa", "Kraków", "Gdańsk", "Poznań", "Łódź", "Lublin", "Opole", "Radom"};
  Json rows = Json::array();
  // Values repeat at different intervals. Row 42 gets city 42 % 8 = 2, Gdańsk, postal code 02-142
  // and street number 42.
  for (int i = 0; i < 10000; ++i) {
    rows.push_back(directoryRow("e" + std::to_string(i), "Parafia pw. Świętego Patrona " + std::to_string(i),
                                kCities[i % 8], "0" + std::to_string(i % 10) + "-" + std::to_string(100 + i % 900),
                                "ul. Kościelna " + std::to_string(i % 97)));
  }
  loadFile(rows);
  // Without this check a failed load would go unnoticed, because a small fallback list also stays
  // within five answers.
  ASSERT_EQ(ParishPolishDirectory::entriesForIndex().size(), 10000u);
  const char *const queries[] = {"Kraków patrona 42", "opole", "ul koscielna 5", "zzzz nic"};
  for (const char *query : queries) {
    // Only the upper limit is checked; a query that finds nothing passes too.
    EXPECT_LE(ParishPolishDirectory::searchAdvanced(QString::fromUtf8(query)).size(), 5u) << query;
  }
}
