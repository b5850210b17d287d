// The offerings files: amounts in Polish settings, the file's encodings,
// unknown categories, rows that do not read, and the two exports.

#include <gtest/gtest.h>

#include <QTextStream>

#include "core/error/exceptions.h"
#include "core/utils/universal_file_reader.h"
#include "features/offerings/data/datasources/offering_csv_datasource.h"
#include "support/test_support.h"

using namespace sarvel;

namespace {

// Maps category names to ids. The second entry is the catch-all the import falls back on, and c5
// is known only from this map, so the fallback needs the entry to be present.
const QHash<QString, QString> kCategories{{"Ofiara niedzielna", "c1"}, {"Inna ofiara lub darowizna", "c5"}};

TEST(OfferingCsv, AmountsReadInPolishSettings) {
  // With both separators present the last one is the decimal mark, so 1.234,56 and 1,234.56 are
  // the same amount. A repeated separator is accepted as grouping in 1.234.567, but 1.2.3 and
  // 1,2,3 have no groups of three and give no value. A no-break space groups digits like a plain
  // one.
  const std::vector<std::pair<QString, std::optional<double>>> cases{
      {"1 234,56 zł", 1234.56}, {"1.234,56", 1234.56},  {"PLN 50", 50.0},     {"100.00", 100.0},
      {"12,5", 12.5},           {"1,234.56", 1234.56},  {"1.234.567", 1234567.0}, {"abc", std::nullopt},
      {"", std::nullopt},       {"1,2,3", std::nullopt}, {"1.2.3", std::nullopt}, {QString::fromUtf8("2\u00a0500,00"), 2500.0},
  };
  for (const auto &[text, expected] : cases) EXPECT_EQ(OfferingCsvDatasource::parseAmount(text), expected) << text.toStdString();
}

// A bad row costs only itself: it lands in errors with its line number while the rows after it are
// still read.
TEST(OfferingCsv, RowsReadByHeaderWithUnknownCategoriesToTheCatchAllAndUnreadableRowsCounted) {
  const QString file = QString::fromUtf8(
      "Data;Kategoria;Kwota;Waluta;Metoda płatności;Opis;Ofiarodawca;Numer referencyjny\n"
      "01.02.2026;Ofiara niedzielna;1.234,56;PLN;Przelew bankowy;Na dach;Jan;R1\n"
      "02.02.2026;Remont;50;EUR;Karta płatnicza;;;\n"
      ";;;;;;;\n"
      "wczoraj;Ofiara niedzielna;10;PLN;Gotówka;;;\n"
      "03.02.2026;Ofiara niedzielna;dużo;PLN;BLIK;;;\n"
      "04.02.2026;Ofiara niedzielna;5;PLN;Czek\n");
  const auto parsed = OfferingCsvDatasource::importOfferingsFromCsv("p1", file, kCategories);
  // The six data rows split three ways: three gifts, two errors, and the row of bare semicolons,
  // which is skipped and counted in neither.
  ASSERT_EQ(parsed.offerings.size(), 3u);
  ASSERT_EQ(parsed.errors.size(), 2u);
  EXPECT_EQ(parsed.errors[0].line, 5);
  EXPECT_EQ(parsed.errors[1].line, 6);
  const auto &first = parsed.offerings[0];
  EXPECT_DOUBLE_EQ(first.amount, 1234.56);
  EXPECT_EQ(first.categoryId, "c1");
  EXPECT_EQ(first.paymentMethod, "transfer");
  EXPECT_EQ(first.paymentReference, "R1");
  // Dates are day first: 01.02.2026 is 1 February.
  EXPECT_EQ(first.offeringDate.date(), QDate(2026, 2, 1));
  EXPECT_EQ(first.parishId, "p1");
  const auto &second = parsed.offerings[1];
  // Remont is not in the map, so the gift goes to the catch-all instead of being rejected.
  EXPECT_EQ(second.categoryId, "c5");
  EXPECT_EQ(second.currency, "EUR");
  EXPECT_EQ(second.paymentMethod, "stripe");
  // An empty cell under an existing column gives an empty string, which differs from the missing
  // value checked next.
  EXPECT_EQ(second.paymentReference, "");
  // A shorter row has no reference at all; an unknown method is cash.
  EXPECT_FALSE(parsed.offerings[2].paymentReference);
  EXPECT_EQ(parsed.offerings[2].paymentMethod, "cash");
}

TEST(OfferingCsv, Windows1250AndUtf8WithByteOrderMarkReadAlike) {
  // Commas separate the fields here, so the amount 7,50 has to be quoted to stay in one piece.
  const QString text = QString::fromUtf8("Data,Kwota,Ofiarodawca\r\n05.01.2026,\"7,50\",Zażółć Gęślą\r\n");
  QByteArray withBom = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
  // Windows-1250 bytes of the same text: ż=0xBF, ó=0xF3, ł=0xB3, ć=0xE6, ę=0xEA, ś=0x9C, ą=0xB9.
  QByteArray cp1250 = QByteArray("Data,Kwota,Ofiarodawca\r\n05.01.2026,\"7,50\",Za\xBF\xF3\xB3\xE6 G\xEA\x9Cl\xB9\r\n");
  // The second array is not valid UTF-8, as 0xBF cannot follow a plain letter there, so the
  // decoder has to recognise the older encoding by itself. In the first, a mark left in place
  // would become part of the Data header.
  for (const QByteArray &bytes : {withBom, cp1250}) {
    const auto parsed =
        OfferingCsvDatasource::importOfferingsFromCsv("p1", UniversalFileReader::decodeText(bytes), kCategories);
    ASSERT_EQ(parsed.offerings.size(), 1u);
    EXPECT_EQ(parsed.offerings[0].donorName, QString::fromUtf8("Zażółć Gęślą"));
    EXPECT_DOUBLE_EQ(parsed.offerings[0].amount, 7.5);
    // No category column: the catch-all.
    EXPECT_EQ(parsed.offerings[0].categoryId, "c5");
  }
}

TEST(OfferingCsv, AFileWithoutRowsOrWithoutTheRequiredColumnsIsRefused) {
  // These faults concern the whole file, so they throw instead of being listed as row errors. The
  // first file has only a header; the second has a row but neither a date nor an amount column.
  EXPECT_THROW(OfferingCsvDatasource::importOfferingsFromCsv("p1", "Data;Kwota\n", kCategories), AppError);
  EXPECT_THROW(OfferingCsvDatasource::importOfferingsFromCsv("p1", "Opis;Waluta\nx;PLN\n", kCategories), AppError);
}

TEST(OfferingCsv, ExportsUseSemicolonsGuardFormulasAndLabelMethods) {
  OfferingEntity o;
  o.id = "a";
  o.parishId = "p1";
  o.amount = 50.5;
  o.currency = "PLN";
  o.paymentMethod = "transfer";
  o.description = "=HYPERLINK(\"x\")";
  o.donorName = "Kowalski; Jan";
  o.offeringDate = QDateTime(QDate(2026, 1, 3), QTime(10, 0), Qt::LocalTime);
  // The category map is empty, which is why the row below shows Bez kategorii.
  const QString list = OfferingCsvDatasource::buildCsvString({o}, {});
  const QStringList lines = list.split("\r\n");
  EXPECT_EQ(lines[0], QString::fromUtf8("Data;Kategoria;Kwota;Waluta;Metoda płatności;Opis;Ofiarodawca;Numer referencyjny"));
  // The description starts with an equals sign, so an apostrophe goes in front to make a
  // spreadsheet show it as text; its inner quotes are doubled and the field is quoted. The donor
  // is quoted because of its semicolon. The final semicolon precedes an empty reference.
  EXPECT_EQ(lines[1], "03.01.2026;Bez kategorii;50.50;PLN;Przelew;\"'=HYPERLINK(\"\"x\"\")\";\"Kowalski; Jan\";");

  const QString summary = OfferingCsvDatasource::buildSummaryCsvString(
      {{"Ofiara niedzielna", 30}}, {{"cash", 20}, {"karta", 10}}, QDateTime(QDate(2026, 1, 1), QTime(0, 0)),
      QDateTime(QDate(2026, 1, 31), QTime(23, 59, 59)), 30);
  EXPECT_TRUE(summary.startsWith(QString::fromUtf8("Raport Księgi Ofiar\r\nOkres;01.01.2026 - 31.01.2026\r\n")));
  // cash has a Polish label, while karta is not a known method code and is printed as it stands.
  EXPECT_TRUE(summary.contains(QString::fromUtf8("Gotówka;20.00\r\nkarta;10.00")));
  EXPECT_TRUE(summary.endsWith("RAZEM;30.00\r\n"));
  // The template reads back as its two example gifts.
  const auto template_ = OfferingCsvDatasource::importOfferingsFromCsv("p1", OfferingCsvDatasource::generateEmptyTemplate(), kCategories);
  EXPECT_EQ(template_.offerings.size(), 2u);
}

}  // namespace
