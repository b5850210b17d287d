/*
 * Follows a CSV file from raw bytes to values: bytes are decoded to text, text is split into rows,
 * and cells are looked up by header and read as dates, flags or strings. Each stage is tested
 * alone, and the spreadsheet cases run the first two together. Looking up and parsing can take
 * place inside a file scope, an object that lives while one file is read, so the same expectations
 * are checked with and without it. Local dates depend on the zone in force at the time of the
 * call.
 */
#include <gtest/gtest.h>

#include "toolkit_test_util.h"
#include "app/sacraments_common/local_time_zone.h"
#include "core/error/exceptions.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/utils/csv_codec.h"
#include "core/utils/csv_parser_utils.h"
#include "core/utils/universal_file_reader.h"
#include "support/test_support.h"

using namespace sarvel;

TEST(CsvDecoding, LodzInWindows1250AndInUtf8WithBom) {
  // The bytes are not valid UTF-8, which is what makes the decoder fall back to Windows-1250. The
  // literal is split because "d" is a hex digit and would be joined to \xF3.
  const QByteArray cp1250("\xA3\xF3" "d\x9F", 4);  // Ł ó d ź
  EXPECT_EQ(UniversalFileReader::decodeText(cp1250), QString::fromUtf8("Łódź"));
  const QByteArray bom = QByteArray::fromHex("EFBBBF") + QString::fromUtf8("Łódź").toUtf8();
  const QString fromBom = UniversalFileReader::decodeText(bom);
  EXPECT_EQ(fromBom, QString::fromUtf8("Łódź"));
  // The mark must be removed, or it would become part of the first header and that column would
  // not be found.
  EXPECT_FALSE(fromBom.contains(QChar(0xFEFF)));
  EXPECT_EQ(UniversalFileReader::decodeText(QString::fromUtf8("Kraków").toUtf8()), QString::fromUtf8("Kraków"));
  EXPECT_EQ(UniversalFileReader::decodeText({}), QString());
  // A stray mark inside plain UTF-8 text goes too.
  EXPECT_EQ(UniversalFileReader::decodeText(QString::fromUtf8("a\uFEFFb").toUtf8()), "ab");
}

TEST(CsvDecoding, Windows1250TableEdges) {
  // Ten bytes give ten characters, so positions can be checked one by one. Positions 2 to 6 are
  // bytes that Windows-1250 leaves undefined; each becomes the replacement character instead of
  // being dropped.
  const QString text = UniversalFileReader::decodeWindows1250(QByteArray::fromHex("41808183889098A5B9FF"));
  ASSERT_EQ(text.size(), 10);
  EXPECT_EQ(text[1], QChar(0x20AC));
  for (int i : {2, 3, 4, 5, 6}) EXPECT_EQ(text[i], QChar(0xFFFD)) << i;
  EXPECT_EQ(text.mid(7), QString::fromUtf8("Ąą˙"));
}

// The files a spreadsheet writes, each read to the same two rows.
TEST(CsvDecoding, SpreadsheetFilesInEveryEncodingAndLayoutReadTheSameRows) {
  const QString header = QString::fromUtf8("Nazwisko;Miejsce");
  const QString row = QString::fromUtf8("Wąsik Świątek;Źródła Łąka");
  // Writes the byte-order mark and then two bytes for each UTF-16 unit: "N", 0x004E, becomes 4E 00
  // in little-endian order and 00 4E in big-endian order.
  const auto utf16 = [](const QString &text, bool little) {
    QByteArray out = little ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    for (const QChar c : text) {
      const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
      out.append(little ? lo : hi).append(little ? hi : lo);
    }
    return out;
  };
  const auto tabbed = [](QString text) { return text.replace(QLatin1Char(';'), QLatin1Char('\t')); };
  // "ą ś ź" and their capitals sit on other bytes in ISO-8859-2 than in Windows-1250.
  const QByteArray iso = QByteArray("Nazwisko;Miejsce\r\nW\xB1sik \xA6wi\xB1tek;\xACr\xF3""d\xB3""a \xA3\xB1ka\r\n");
  // "ą" is B9 here and B1 in the ISO bytes, "Ś" is 8C against A6, and "Ź" is 8F against AC. "ó",
  // "ł" and "Ł" are the same in both, so they cannot tell the encodings apart.
  const QByteArray windows = QByteArray("Nazwisko;Miejsce\r\nW\xB9sik \x8Cwi\xB9tek;\x8Fr\xF3""d\xB3""a \xA3\xB9ka\r\n");
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"UTF-16 LE with mark, tabs", utf16(tabbed(header + "\r\n" + row + "\r\n"), true)},
      {"UTF-16 BE with mark, tabs", utf16(tabbed(header + "\n" + row + "\n"), false)},
      {"ISO-8859-2", iso},
      {"Windows-1250", windows},
      {"sep=; then UTF-8", ("sep=;\r\n" + header + "\r\n" + row + "\r\n").toUtf8()},
      {"sep=, then UTF-8 with mark", "\xEF\xBB\xBF" + ("sep=,\n" + QString(header).replace(';', ',') + "\n" +
                                                         QString(row).replace(';', ',')).toUtf8()},
      {"sep=TAB in Windows-1250", "sep=\t\r\n" + QByteArray(windows).replace(';', '\t')},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // UTF-16 text has a zero byte beside each ASCII letter, so the check for binary content must
    // not go by zeros alone.
    EXPECT_FALSE(registers::RegisterCsvCodec::looksBinary(c.bytes));
    const QString text = UniversalFileReader::decodeText(c.bytes);
    const CsvRows rows = CsvCodec::parse(text);
    // A leading "sep=" line only names the separator. Counted as a row, it would make three and
    // push the header down.
    ASSERT_EQ(rows.size(), 2) << text.toStdString();
    EXPECT_EQ(rows[0], (QStringList{"Nazwisko", "Miejsce"}));
    EXPECT_EQ(rows[1], row.split(QLatin1Char(';')));
    // The reader that the column mapper uses one row at a time agrees.
    CsvCodec::Reader reader(text, CsvCodec::detectSeparator(text));
    QStringList first;
    ASSERT_TRUE(reader.next(first));
    EXPECT_EQ(first, rows[0]);
  }
  // A binary file with a UTF-16 mark is still refused.
  EXPECT_TRUE(registers::RegisterCsvCodec::looksBinary(QByteArray("\xFF\xFE" "a\0\0\0b\0", 8)));
}

TEST(CsvDecoding, ReadBytesPrefersBytesThenPathThenFails) {
  test::TempDir dir;
  QFile f(dir.file("a.csv"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x;y");
  f.close();
  // Bytes already in memory win even though the path is readable; the file is opened only when
  // there are none.
  EXPECT_EQ(UniversalFileReader::readBytes({QByteArray("given"), dir.file("a.csv")}), "given");
  EXPECT_EQ(UniversalFileReader::readBytes({{}, dir.file("a.csv")}), "x;y");
  try {
    UniversalFileReader::readBytes({{}, dir.file("missing.csv")});
    // Reached only if nothing was thrown, so a missing file cannot pass unnoticed.
    FAIL();
  } catch (const AppError &e) {
    EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("Nie można odczytać danych wybranego pliku: ")));
  }
}

TEST(CsvCodec, SeparatorQuotingAndLineEnds) {
  // The first line alone decides; the other separator in the second line has no say.
  EXPECT_EQ(CsvCodec::detectSeparator("a;b\n1,2"), QChar(';'));
  EXPECT_EQ(CsvCodec::detectSeparator("a,b\n1;2"), QChar(','));
  // One text with all three line ends: CRLF, a lone carriage return and a line feed. Inside quotes
  // a CRLF is part of the cell and comes back as a line feed.
  const auto rows = CsvCodec::parse("h1,h2,h3\r\n\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\rx,\"bad\"quote,\"shut\"\n");
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[1], (QStringList{"a,b", "say \"hi\"", "two\nlines"}));
  EXPECT_EQ(rows[2], (QStringList{"x", "badquote", "shut"})) << "badly quoted fields are taken as they come";
  // A quote still open at the end took the lines after it: its row and they are no rows.
  std::optional<CsvUnclosedQuote> unclosed;
  const auto cut = CsvCodec::parse(QStringLiteral("h1,h2\n1,\"a\n2,b\n\n3,c\n"), QLatin1Char(','), &unclosed);
  ASSERT_EQ(cut.size(), 1);
  ASSERT_TRUE(unclosed);
  EXPECT_EQ(unclosed->rowLine, 2);
  EXPECT_EQ(unclosed->quoteLine, 2);
  EXPECT_EQ(unclosed->lines, (QList<qsizetype>{2, 3, 5})) << "the blank line is no row";
  // An empty quoted cell and a doubled quote inside a cell both close properly and must not be
  // reported.
  EXPECT_FALSE(CsvCodec::unclosedQuote(QStringLiteral("h\n\"\"\n\"a\"\"b\"\n")));
  EXPECT_EQ(CsvCodec::parse("a,b\n\n1,\n").size(), 2) << "blank lines are not rows";
  // A separator at the end of a line still opens a cell, so the row has two.
  EXPECT_EQ(CsvCodec::parse("a,b\n1,\n")[1], (QStringList{"1", ""}));
  // A cell is quoted if it holds the separator, a quote or a line break. Quotes inside are
  // doubled, and no line end follows the last row.
  EXPECT_EQ(CsvCodec::encode({{"a", "b,c"}, {"x\"y", "line\nbreak"}}),
            "a,\"b,c\"\r\n\"x\"\"y\",\"line\nbreak\"");
}

TEST(CsvParserUtils, ParseDateCases) {
  struct Case {
    const char *cell;
    std::optional<QDate> expected;
  };
  // A bare number can be a year, a compact date or a spreadsheet's day count from 30 December
  // 1899: "1950" is a year, "20230515" a date, and "45000" and "1799" are day counts. "999" is
  // none of them, and neither a month 15 nor a two-digit year is accepted.
  const Case cases[] = {
      {"15.05.2023", QDate(2023, 5, 15)},  {"15/05/2023", QDate(2023, 5, 15)}, {"15-05-2023", QDate(2023, 5, 15)},
      {"2023.05.15", QDate(2023, 5, 15)},  {"2023/05/15", QDate(2023, 5, 15)}, {"2023-05-15", QDate(2023, 5, 15)},
      {"20230515", QDate(2023, 5, 15)},    {"05.15.2023", std::nullopt}, {"2023-05-15 14:30", QDate(2023, 5, 15)},
      {"1950", QDate(1950, 1, 1)},         {"45000", QDate(2023, 3, 15)},      {"1799", QDate(1904, 12, 3)},
      {"999", std::nullopt},               {"1.2.23", std::nullopt},           {"  ", std::nullopt},
      // A day that does not exist is none, never a day of the next month.
      {"31.04.2024", std::nullopt},        {"31.02.2023", std::nullopt},       {"0.0.2020", std::nullopt},
      {"29.02.2024", QDate(2024, 2, 29)},  {"29.02.2023", std::nullopt},
      {"abc", std::nullopt},               {" 7.3.2024 ", QDate(2024, 3, 7)},
  };
  // Alone, and while a file is read (each day's midnight worked out once), twice over.
  for (const bool inFile : {false, true}) {
    // The optional lets one loop body run with and without the scope; the scope ends with each
    // round of the outer loop.
    std::optional<CsvParserUtils::FileScope> file;
    if (inFile) file.emplace();
    // The second pass repeats cells that the scope has already met, so remembered answers are
    // checked as well as fresh ones, including those for unreadable cells.
    for (int pass = 0; pass < 2; ++pass)
      for (const auto &c : cases) {
        const auto got = CsvParserUtils::parseDate(QString::fromUtf8(c.cell));
        if (!c.expected) {
          EXPECT_FALSE(got.has_value()) << c.cell;
        } else {
          ASSERT_TRUE(got.has_value()) << c.cell;
          EXPECT_EQ(got->date(), *c.expected) << c.cell;
          EXPECT_EQ(got->time(), QTime(0, 0)) << c.cell;
          EXPECT_EQ(got->timeSpec(), Qt::LocalTime) << c.cell;
        }
      }
  }
  // A "Z" fixes the moment in UTC, so the comparison is made in UTC and holds in whatever zone the
  // test runs. Without it, the time is taken as local.
  const auto utc = CsvParserUtils::parseDate("2024-05-15T10:30:00Z");
  ASSERT_TRUE(utc);
  EXPECT_EQ(utc->toUTC(), QDateTime(QDate(2024, 5, 15), QTime(10, 30), Qt::UTC));
  const auto local = CsvParserUtils::parseDate("2024-05-15T10:30");
  ASSERT_TRUE(local);
  EXPECT_EQ(local->timeSpec(), Qt::LocalTime);
  EXPECT_EQ(local->time(), QTime(10, 30));
}

TEST(CsvParserUtils, EachFileIsReadInItsOwnLocalTime) {
  // A local time is read in the zone of the moment, so each is taken to UTC in its own.
  QDateTime first, second;
  {
    // Declared before the file scope and so destroyed after it: the zone stays in force for as
    // long as the file is being read.
    test::LocalTimeZone zone("Europe/Warsaw");
    const CsvParserUtils::FileScope file;
    first = CsvParserUtils::parseDate("15.05.2023")->toUTC();
  }
  {
    test::LocalTimeZone zone("America/New_York");
    const CsvParserUtils::FileScope file;
    second = CsvParserUtils::parseDate("15.05.2023")->toUTC();
  }
  // Midnight in Warsaw in May is two hours ahead of UTC, giving 22:00 on the day before; New York
  // is four behind, giving 04:00. A midnight carried over from the first scope would make both
  // equal.
  EXPECT_EQ(first, QDateTime(QDate(2023, 5, 14), QTime(22, 0), Qt::UTC));
  EXPECT_EQ(second, QDateTime(QDate(2023, 5, 15), QTime(4, 0), Qt::UTC));
}

TEST(CsvParserUtils, LooseHeadersAliasesAndBooleans) {
  // Case, spaces, hyphens, underscores, dots and parentheses do not count, and Polish letters are
  // reduced to plain ones.
  EXPECT_EQ(CsvParserUtils::normalizeHeader("Data Chrztu"), CsvParserUtils::normalizeHeader("DATA-CHRZTU"));
  EXPECT_EQ(CsvParserUtils::normalizeHeader("data_chrztu"), "datachrztu");
  EXPECT_EQ(CsvParserUtils::normalizeHeader(QString::fromUtf8("Miejsce (Ślubu). Łąka")), "miejsceslubulaka");

  // Two headers differ only in case, so they collide once normalised. The first row fills only the
  // second of them, and the short second row fills only the first.
  const auto rows = CsvParserUtils::rowsOf(
      CsvCodec::parse(QString::fromUtf8("data chrztu;Data Chrztu;Alias;Flaga\n;12.01.2020;  x  ;TAK\n01.02.2021")));
  ASSERT_EQ(rows.size(), 2);
  // The same answers alone and while the file's headers are known to the reader.
  for (const bool inFile : {false, true}) {
    std::optional<CsvParserUtils::FileScope> file;
    // The scope is given the file's headers in file order, taken from the first row's pairs.
    if (inFile) file.emplace(QStringList{rows[0][0].first, rows[0][1].first, rows[0][2].first, rows[0][3].first});
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(CsvParserUtils::extractString(rows[0], "Data Chrztu"), "12.01.2020") << inFile;
      EXPECT_EQ(CsvParserUtils::extractString(rows[1], "Data Chrztu"), "01.02.2021")
          << "the exact header is empty (short row); the loose one is found";
      EXPECT_EQ(CsvParserUtils::extractString(rows[0], "data chrztu"), "12.01.2020")
          << "the exact header is empty; the next loose one is found";
      // An alias is matched as loosely as a header, so "alias" finds "Alias", and the spaces
      // around the value are trimmed.
      EXPECT_EQ(CsvParserUtils::extractString(rows[0], "Brak", {"alias"}), "x");
      EXPECT_EQ(CsvParserUtils::extractString(rows[1], "Brak", {"alias"}), std::nullopt);
      EXPECT_EQ(CsvParserUtils::extractString(rows[1], "Flaga"), std::nullopt);
      EXPECT_EQ(CsvParserUtils::optionalDate(rows[0], "Alias"), std::nullopt);
      // This row does not have the headers the scope was opened with, so positions learnt from
      // them must not be applied to it.
      EXPECT_EQ(CsvParserUtils::extractString({{"Data Chrztu", "3.3.2003"}}, "Data Chrztu"), "3.3.2003")
          << "a row with other headers";
    }
  }

  // Empty and missing cells count as true, so a flag is off only where the file says so, as with
  // "nie" or "0".
  const CsvRow flags = {{"a", "TAK"}, {"b", "Prawda"}, {"c", ""}, {"d", "nie"}, {"e", "0"}, {"f", "y"}};
  EXPECT_TRUE(CsvParserUtils::extractBool(flags, "a"));
  EXPECT_TRUE(CsvParserUtils::extractBool(flags, "b"));
  EXPECT_TRUE(CsvParserUtils::extractBool(flags, "c"));
  EXPECT_TRUE(CsvParserUtils::extractBool(flags, "missing"));
  EXPECT_FALSE(CsvParserUtils::extractBool(flags, "d"));
  EXPECT_FALSE(CsvParserUtils::extractBool(flags, "e"));
  EXPECT_TRUE(CsvParserUtils::extractBool(flags, "f"));
}

TEST(CsvParserUtils, RequireDateFallbackAndFormatErrors) {
  const CsvRow row = {{"Data", "kiedyś"}, {"Pusta", ""}};
  const QDateTime fallback(QDate(2000, 1, 1), QTime(0, 0));
  // The fallback covers a cell that cannot be read as well as an empty one.
  EXPECT_EQ(CsvParserUtils::requireDate(row, "Data", {}, fallback), fallback);
  EXPECT_EQ(CsvParserUtils::requireDate(row, "Pusta", {}, fallback), fallback);
  // Without a fallback the two cases get different messages: an unreadable cell is quoted back
  // with its column, an empty one is reported as a missing date.
  try {
    CsvParserUtils::requireDate(row, "Data");
    FAIL();
  } catch (const FormatException &e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("Nieprawidłowy format daty w kolumnie \"Data\": \"kiedyś\". Oczekiwano np. "
                                             "DD.MM.YYYY lub RRRR-MM-DD."));
  }
  try {
    CsvParserUtils::requireDate(row, "Pusta");
    FAIL();
  } catch (const FormatException &e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("Brak wymaganej daty w kolumnie \"Pusta\"."));
  }
}
