// The CSV files of the confirmation and first communion registers: export
// and template shape, the fallbacks of an imported row, the date that makes a
// row an error rather than today, and the ids a file may keep.

#include <gtest/gtest.h>

#include <QUuid>

#include "core/error/exceptions.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_csv_datasource.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_csv_datasource.h"
#include "support/test_support.h"
#include "../first_communion_data/first_communion_fixture.h"

using namespace sarvel;

namespace {

// A well-formed UUID, so an import may keep it. The tests compare ids against it to tell a kept id
// from a replaced one.
const QString kCsvUuid = QStringLiteral("6f1c2a4e-0b7d-4c1e-9a55-2d3f4e5a6b7c");

QString confirmationFile(const QString &row) {
  return QStringLiteral("Imię,Nazwisko,Data Bierzmowania,Numer Świadectwa,Numer Wpisu w Księdze,ID,ID Parafii,"
                        "Zesynchronizowane\n") +
         row + QLatin1Char('\n');
}

// The header comes from the data source itself, so the row must have one cell per entry of
// `headers()`, in that order. The callers pass 23 cells and set them by index.
QString firstCommunionFile(const QString &row) {
  return FirstCommunionCsvDataSource::headers().join(QLatin1Char(',')) + QLatin1Char('\n') + row + QLatin1Char('\n');
}

}  // namespace

TEST(ConfirmationCsv, ImportedRowsFollowTheFallbackRules) {
  struct Case {
    const char *name;
    QString row;
    QString number;  // expected act number; "!" when the row is skipped
    bool keepsId;
    bool synced;
  };
  // The act number falls back in steps: with 5/2024 and entry 9 the first wins, with only entry 9
  // the result is 9, and with neither the row is still imported with an empty number. That is why
  // a skipped row needs its own mark, "!". An id survives only if it is a UUID and the row's
  // parish is the importing one: the same UUID is kept under p1 and replaced under p2. For the
  // last column, "tak" and "1" mean synchronised, "nie" and blank do not.
  const std::vector<Case> cases = {
      {"own number", "Jan,Nowak,2024-06-15,5/2024,9," + kCsvUuid + ",p1,tak", "5/2024", true, true},
      {"number from the entry number", "Jan,Nowak,2024-06-15,,9,,,", "9", false, false},
      {"neither number", "Jan,Nowak,2024-06-15,,,,,nie", "", false, false},
      {"id not in UUID form", "Jan,Nowak,2024-06-15,1,,abc,p1,1", "1", false, true},
      {"id of another parish", "Jan,Nowak,2024-06-15,1,," + kCsvUuid + ",p2,", "1", false, false},
      {"blank date", "Jan,Nowak,,1,,,,", "!", false, false},
      {"unreadable date", "Jan,Nowak,wiosna,1,,,,", "!", false, false},
  };
  for (const auto &c : cases) {
    // A fresh capture for each case. The two date cases expect the same message, so a shared one
    // would let the second pass on what the first had logged.
    sarvel::test::LogCapture log;
    const auto parsed = ConfirmationCsvDataSource::parseCsvString(confirmationFile(c.row), "p1");
    if (c.number == "!") {
      EXPECT_TRUE(parsed.empty()) << c.name << ": a required date is never today";
      EXPECT_TRUE(log.contains("Błąd parsowania wiersza bierzmowania 2: ")) << c.name;
      continue;
    }
    // An assertion that stops the test, because calling `front()` on an empty vector is undefined.
    ASSERT_EQ(parsed.size(), 1u) << c.name;
    const Confirmation &e = parsed.front();
    EXPECT_EQ(e.certificateNumber, c.number) << c.name;
    EXPECT_EQ(e.id == kCsvUuid, c.keepsId) << c.name;
    // `QUuid::fromString` gives a null UUID for malformed text, so this proves that a refused id
    // such as "abc" was replaced by a real UUID and not just blanked.
    EXPECT_FALSE(QUuid::fromString(e.id).isNull()) << c.name;
    EXPECT_EQ(e.parishId, "p1") << c.name << ": always the importing parish";
    EXPECT_EQ(e.isSynced, c.synced) << c.name;
    // A date without a time is read as midnight local time, not UTC.
    EXPECT_EQ(e.dateOfConfirmation, QDateTime(QDate(2024, 6, 15), QTime(0, 0), Qt::LocalTime)) << c.name;
  }
}

TEST(ConfirmationCsv, ExportAndTemplateHaveTheCanonicalColumns) {
  Confirmation e;
  e.id = "a";
  e.parishId = "p1";
  e.firstName = "Jan";
  e.lastName = "Nowak";
  e.dateOfConfirmation = QDateTime(QDate(2024, 6, 15), QTime(10, 0), Qt::LocalTime);
  e.certificateNumber = "1/2024";
  // Text that starts with a hyphen can be taken for a formula by a spreadsheet. The export puts an
  // apostrophe in front, so this note is written as '-dopisek.
  e.notes = QStringLiteral("-dopisek");
  const QString csv = ConfirmationCsvDataSource::buildCsv({e});
  // Rows end in CRLF. Skipping empty parts drops the piece after the last line end, which leaves
  // the header and one row.
  const QStringList lines = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].split(',').size(), 18);
  EXPECT_TRUE(lines[0].startsWith("ID,ID Parafii,Imię,Nazwisko,Imię Bierzmowania,Data Urodzenia"));
  EXPECT_TRUE(lines[1].contains("2024-06-15T10:00:00.000"));
  EXPECT_TRUE(lines[1].contains("'-dopisek")) << "the formula guard";
  // The time of day must survive the round trip: 10:00 is written in full and comes back as 10:00,
  // not as the midnight of a bare date.
  const auto back = ConfirmationCsvDataSource::parseCsvString(csv, "p1");
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].dateOfConfirmation, e.dateOfConfirmation);

  const auto examples = ConfirmationCsvDataSource::parseCsvString(ConfirmationCsvDataSource::generateEmptyTemplate(), "p1");
  ASSERT_EQ(examples.size(), 2u);
  EXPECT_EQ(examples[0].certificateNumber, "1/2024");
  // This value contains a comma, so it comes back whole only if the template and the parser agree
  // on quoting.
  EXPECT_EQ(examples[1].witnessOriginParish, QStringLiteral("Parafia MB Częstochowskiej, Kraków"));
  // A missing required column rejects the whole file with an exception, unlike an unreadable row,
  // which is logged and left out.
  EXPECT_THROW(ConfirmationCsvDataSource::parseCsvString("Imię,Nazwisko\nJan,Nowak\n", "p1"), FormatException);
}

TEST(FirstCommunionCsv, ImportIgnoresSynchronisedAndRefusesADateItCannotRead) {
  const FirstCommunion sample = sarvel::test::sampleFirstCommunion(kCsvUuid);
  QString exported = FirstCommunionCsvDataSource::buildCsv({sample});
  // Turns the flag at the end of the exported row from 0 into "tak", a value the confirmation
  // import would read as synchronised. It relies on that column being the last one.
  exported.replace(QStringLiteral(",0\r\n"), QStringLiteral(",tak\r\n"));
  auto back = FirstCommunionCsvDataSource::parseCsvString(exported, "p1");
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].id, kCsvUuid) << "an exported entry keeps its id";
  EXPECT_FALSE(back[0].isSynced) << "the file's synchronised column is not read";
  EXPECT_EQ(back[0].schoolName, sample.schoolName);
  EXPECT_EQ(back[0].baptismDate, sample.baptismDate);

  const auto fromTemplate =
      FirstCommunionCsvDataSource::parseCsvString(FirstCommunionCsvDataSource::generateEmptyTemplate(), "p1");
  ASSERT_EQ(fromTemplate.size(), 2u);
  EXPECT_FALSE(fromTemplate[0].isSynced) << "the template's \"1\" included";
  EXPECT_EQ(fromTemplate[1].certificateNumber, "2024/K/2");

  sarvel::test::LogCapture log;
  // Starts with 23 empty cells and fills in only what the case needs. Index 6 is the communion
  // date, here a text that is no date.
  QStringList cells(23);
  cells[2] = "Jan";
  cells[3] = "Nowak";
  cells[6] = "nie wiem";
  EXPECT_TRUE(FirstCommunionCsvDataSource::parseCsvString(firstCommunionFile(cells.join(',')), "p1").empty());
  EXPECT_TRUE(log.contains("Błąd parsowania wiersza I Komunii 2: "));
}

TEST(FirstCommunionCsv, SemicolonsAndTheByteOrderMarkReadAlike) {
  QStringList cells(23);
  cells[2] = "Jan";
  cells[3] = "Nowak";
  // Dotted dates are read day first: 12.05.2024 is 12 May, not 5 December.
  cells[6] = "12.05.2024";
  cells[9] = "3/2024";
  const QString comma = firstCommunionFile(cells.join(','));
  QString semicolon = comma;
  // Swaps the separators in the header and the row alike, which works because no cell set here
  // contains a comma.
  semicolon.replace(',', ';');
  const auto a = FirstCommunionCsvDataSource::parseCsvString(comma, "p1");
  // A byte order mark that was not removed would become part of the first header's name.
  const auto b = FirstCommunionCsvDataSource::parseCsvString(QChar(0xFEFF) + semicolon, "p1");
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0].certificateNumber, b[0].certificateNumber);
  EXPECT_EQ(b[0].communionDate.date(), QDate(2024, 5, 12));
  EXPECT_EQ(FirstCommunionCsvDataSource::requiredHeaders(),
            (QStringList{"Imię", "Nazwisko", "Data I Komunii", "Numer Aktu Chrztu"}));
  // Caught by hand, not with `EXPECT_THROW`, because the text matters: it names just the two
  // absent columns, in the order of `requiredHeaders()`, and not the two that are present.
  try {
    FirstCommunionCsvDataSource::parseCsvString("Imię,Nazwisko\nJan,Nowak\n", "p1");
    ADD_FAILURE() << "missing headers accepted";
  } catch (const FormatException &e) {
    EXPECT_EQ(e.message(), "Brakujące wymagane nagłówki w pliku CSV: Data I Komunii, Numer Aktu Chrztu");
  }
}
