// The marriage CSV file: the export cells and the formula guard, the
// template, the header check of an import, and the reading of rows back.

#include <gtest/gtest.h>

#include "core/error/exceptions.h"
#include "core/utils/csv_codec.h"
#include "features/sacraments/marriages/data/datasources/marriage_csv_datasource.h"
#include "marriage_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The line is built from the export's own header list, so hand-written rows in these tests follow
// the real column order. The names are joined bare, without quoting, which holds as long as no
// header name contains a comma.
QString marriageCsvHeaderLine() { return MarriageCsvDataSource::headers().join(QLatin1Char(',')); }

// The importing parish is "p9", while the records built here belong to "p1". The difference shows
// whether a row took its parish from its own cell or from the import call.
std::vector<Marriage> marriageCsvImport(const QString &text) {
  return await(MarriageCsvDataSource::importMarriagesFromCsv(QStringLiteral("p9"), text));
}

}  // namespace

// One record has nearly every field filled and the other sets just an id, a parish, a date and
// notes. Together they show how values and unset fields are written.
TEST(MarriageCsv, ExportWritesEveryColumnGuardsFormulasAndQuotesCommas) {
  Marriage full = fullMarriage("m1", "p1", "7/2024");
  full.notes = QStringLiteral("=SUM(A1)");
  full.isSynced = true;
  Marriage bare;
  bare.id = "m2";
  bare.parishId = "p1";
  bare.marriageDate = QDateTime(QDate(2024, 1, 2), QTime(0, 0), Qt::LocalTime);
  bare.notes = QStringLiteral("a, b");
  // Parsing the export gives cells to check by position, but it also undoes the quoting. That is
  // why the last check looks at the raw text instead.
  const CsvRows rows = CsvCodec::parse(MarriageCsvDataSource::buildCsvString({full, bare}));
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0], MarriageCsvDataSource::headers());
  EXPECT_EQ(rows[0].size(), 20);
  // The marriage date is a local time, so its text carries milliseconds but no zone letter.
  EXPECT_EQ(rows[1][12], "2024-06-15T14:30:00.000");
  EXPECT_EQ(rows[1][15], "ks. Piotr Wiśniewski");
  // An apostrophe goes in front of a text that starts with "=", so a spreadsheet shows it as text
  // and does not calculate it.
  EXPECT_EQ(rows[1][18], "'=SUM(A1)");
  EXPECT_EQ(rows[1][19], "1");
  EXPECT_EQ(rows[2][4], "") << "no religion";
  EXPECT_EQ(rows[2][5], "") << "no birth date";
  EXPECT_EQ(rows[2][18], "a, b");
  EXPECT_EQ(rows[2][19], "0");
  EXPECT_TRUE(MarriageCsvDataSource::buildCsvString({bare}).contains("\"a, b\""));
}

// The template is one header row and two example rows. Sending it through the import proves that a
// user can fill it in and load it unchanged in form.
TEST(MarriageCsv, TheTemplateIsNeverGuardedAndImportsBack) {
  const QString text = MarriageCsvDataSource::generateEmptyTemplate();
  const CsvRows rows = CsvCodec::parse(text);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[1][2], "Jan");
  EXPECT_EQ(rows[1][14], "MRG-001/2024");
  EXPECT_TRUE(text.contains("\"Ślub konkordatowy, protokół przedślubny kompletny\""));
  const auto read = marriageCsvImport(text);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].parishId, "p9") << "no parish cell: the importing parish";
  EXPECT_FALSE(read[0].id.isEmpty());
  EXPECT_EQ(read[1].marriageDate.date(), QDate(2024, 8, 17));
  EXPECT_EQ(read[1].wifeBirthPlace, QString("Gdynia"));
}

// The import must refuse a file whose header lacks required columns and must name them in a fixed
// order, whatever the data rows hold.
TEST(MarriageCsv, TheHeaderCheckNamesTheMissingRequiredColumnsInOrder) {
  struct Case {
    const char *name;
    QString header;
    QString missing;  // empty: the file is read
  };
  const QString all = marriageCsvHeaderLine();
  const Case cases[] = {
      {"the twenty names", all, {}},
      {"the twenty names in lower case", all.toLower(), {}},
      {"no act number", "Imię Męża,Nazwisko Męża,Imię Żony,Nazwisko Żony,Data Ślubu", "Numer Aktu"},
      {"only optional columns", "Notatki,Miejsce Ślubu",
       "Imię Męża, Nazwisko Męża, Imię Żony, Nazwisko Żony, Data Ślubu, Numer Aktu"},
  };
  // Under the twenty-name header these cells do not line up with their columns, and cell 12, the
  // marriage date, is empty. Those cases therefore prove just that the header passes and that an
  // unusable row is no error.
  const QString row = QStringLiteral("\r\nJan,Kos,Ala,Kos,2024-05-01,1/2024,,,,,,,,,,,,,,");
  for (const auto &c : cases) {
    const QString text = c.header + row;
    if (c.missing.isEmpty()) {
      EXPECT_NO_THROW(marriageCsvImport(text)) << c.name;
      continue;
    }
    try {
      marriageCsvImport(text);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const std::exception &e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.missing)) << c.name << ": " << e.what();
    }
  }
}

// The four rows separate an empty optional cell, which gives no value, from a filled cell that
// cannot be read, which drops the row. Row four has a good marriage date but "nie-data" as the
// wife's birth date, so it is dropped too. Both 2024-05-01 and 01.06.2024 are read, the second
// with the day first.
TEST(MarriageCsv, ReadingRowsSkipsAnUnreadableDateAndReadsTheFlagAndOptionalCells) {
  const QString text = marriageCsvHeaderLine() +
                       QStringLiteral("\r\n,,Jan,Kos,,,,Ala,Kos,,,,2024-05-01,,1/2024,,,,,TAK"
                                      "\r\n,,Bez,Daty,,,,Ola,Lis,,,,,,2/2024,,,,,1"
                                      "\r\nid-3,p1,Ed,No,ewangelickie,1990-02-03,Gdańsk,Ela,Nu,,,,01.06.2024,Sopot,3/2024,ks. Jan,Świadek,,,nie"
                                      "\r\nid-4,p1,Ed,No,,,,Ela,Nu,,nie-data,,01.06.2024,,4/2024,,,,,");
  const auto read = marriageCsvImport(text);
  ASSERT_EQ(read.size(), 2u) << "the rows without a marriage date and with a birth date that is no date are left out";
  EXPECT_TRUE(read[0].isSynced) << "TAK";
  EXPECT_FALSE(read[0].husbandReligion.has_value()) << "empty gives none";
  EXPECT_FALSE(read[0].bannsPublishedDates.has_value());
  // The second result is the third row of the text, because the row before it was dropped. Its
  // filled id and parish cells win over a new id and over "p9".
  EXPECT_EQ(read[1].id, "id-3");
  EXPECT_EQ(read[1].parishId, "p1");
  EXPECT_FALSE(read[1].isSynced) << "nie";
  EXPECT_EQ(read[1].husbandReligion, QString("ewangelickie"));
  EXPECT_EQ(read[1].husbandBirthDate->date(), QDate(1990, 2, 3));
  EXPECT_FALSE(read[1].wifeBirthDate.has_value());
  EXPECT_EQ(read[1].marriageDate.date(), QDate(2024, 6, 1));
  EXPECT_EQ(read[1].husbandWitnessName, QString("Świadek"));
  EXPECT_FALSE(read[1].wifeWitnessName.has_value());

  // An export reads back with its ids, names, numbers and dates.
  const Marriage m = fullMarriage("m1", "p1", "7/2024");
  // A full export goes straight back through the import, so a change to either side's columns or
  // date form shows up here.
  const auto back = marriageCsvImport(MarriageCsvDataSource::buildCsvString({m}));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].id, "m1");
  EXPECT_EQ(back[0].certificateNumber, "7/2024");
  EXPECT_EQ(back[0].wifeLastName, "Nowak");
  EXPECT_EQ(back[0].marriageDate.toString("yyyy-MM-dd HH:mm"), "2024-06-15 14:30");
  EXPECT_EQ(back[0].husbandBirthDate->date(), QDate(1990, 3, 4));
}
