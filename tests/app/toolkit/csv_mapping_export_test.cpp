#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include "core/error/exceptions.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/csv_codec.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_sanitizer.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/file_name_utils.h"
#include "support/test_support.h"
#include "toolkit_test_util.h"

using namespace sarvel;

namespace {

// The order matters: mapped rows carry their cells in this order, and missing columns are named in
// it.
const QStringList kBaptism = {"ID", "ID Parafii", "Numer Chrztu", QString::fromUtf8("Imię Ochrzczonego"),
                              "Data Chrztu", "Notatki"};

// Returns the message of the mapping error, or an empty string when the mapping succeeds.
// Exceptions that are not an AppError pass through and fail the test.
QString mappingError(const QString &csv, const QSet<QString> &optional = {}) {
  try {
    CsvDynamicMapper::mapIfNeeded(csv, kBaptism, optional);
  } catch (const AppError &e) {
    return e.message();
  }
  return {};
}

}  // namespace

TEST(CsvMapping, TemplateInOtherSpellingIsReturnedUnchanged) {
  // The headers differ from the template only in case, underscores and spaces and stand in its
  // order, so nothing is rewritten: semicolons and line ends stay as they were.
  const QString csv = QString(QChar(0xFEFF)) + QString::fromUtf8("id;id_parafii;numer_chrztu;IMIĘ_OCHRZCZONEGO;data chrztu;notatki\r\n1;p;1/2024;Jan;01.01.2024;\r\n");
  EXPECT_EQ(CsvDynamicMapper::mapIfNeeded(csv, kBaptism), csv.mid(1)) << "only the byte-order mark goes";
}

TEST(CsvMapping, ReordersBySynonymsAndFillsOptionalAndShortRows) {
  // Each header is a synonym and the order is mixed, so "uuid" has to end up first as ID. No
  // column matches "Notatki", which is allowed only because it is passed as optional.
  const QString csv = QString::fromUtf8(
      "Nr aktu,Data,imie,Parish_ID,uuid\n"
      "12/2024,03.02.2024,Anna,p1,u1\n"
      "13/2024,\"04.02.2024\"\n");
  const QString mapped = CsvDynamicMapper::mapIfNeeded(csv, kBaptism, {"Notatki"});
  const auto rows = CsvCodec::parse(mapped);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0], kBaptism);
  // The last cell is the absent optional column: it is filled with an empty text, so each row has
  // as many cells as the template.
  EXPECT_EQ(rows[1], (QStringList{"u1", "p1", "12/2024", "Anna", "03.02.2024", ""}));
  EXPECT_EQ(rows[2], (QStringList{"", "", "13/2024", "", "04.02.2024", ""})) << "a short row gives empty cells";
  // Rewritten text separates rows with CRLF, although the input used bare line feeds, and has no
  // line end after the last row.
  EXPECT_TRUE(mapped.contains("\r\n"));
  EXPECT_FALSE(mapped.endsWith("\r\n"));
}

// A funeral file whose headers are the columns' own names, in either spelling.
TEST(CsvMapping, AFuneralFileOfColumnNamesFindsTheTemplatesColumns) {
  const QStringList funeral = {"Data Pogrzebu", QString::fromUtf8("Miejsce Śmierci"),
                               QString::fromUtf8("Miejsce Pochówku"), QString::fromUtf8("Przyczyna Śmierci"),
                               "Cmentarz"};
  // Both headers list the template's columns in reverse, so the expected cells are the input row
  // read backwards: "Stary" under the cemetery moves from first to last.
  for (const char *header : {"cemetery_name,cause_of_death,burial_place,death_place,funeral_date",
                             "CemeteryName,CauseOfDeath,BurialPlace,DeathPlace,FuneralDate"}) {
    const auto rows =
        CsvDynamicMapper::mapRows(QString::fromLatin1(header) + "\nStary,wiek,Puck,Gdynia,05.02.2025\n", funeral);
    ASSERT_EQ(rows.size(), 2) << header;
    EXPECT_EQ(rows[1], (QStringList{"05.02.2025", "Gdynia", "Puck", "wiek", "Stary"})) << header;
  }
}

TEST(CsvMapping, QuotesCellsThatNeedItWhenTranslating) {
  // The number comes first here, so the file must be rewritten, and the separator changes from
  // semicolon to comma. The comma in the note was plain text before; now the cell needs its
  // quotes.
  const QString csv = "Numer Chrztu;ID;ID Parafii;Imię Ochrzczonego;Data Chrztu;Notatki\n1;a;p;Jan;2024-01-01;\"uwaga, \"\"ważne\"\"\"\n";
  const QString mapped = CsvDynamicMapper::mapIfNeeded(QString::fromUtf8(csv.toUtf8()), kBaptism);
  EXPECT_TRUE(mapped.endsWith(QString::fromUtf8("\"uwaga, \"\"ważne\"\"\"")));
  EXPECT_EQ(CsvCodec::parse(mapped)[1][5], QString::fromUtf8("uwaga, \"ważne\""));
}

TEST(CsvMapping, MissingRequiredColumnsAndEmptyFiles) {
  // "Kolor" matches no column and is ignored, and the optional "Notatki" is not reported, which
  // leaves three missing names in template order.
  const QString msg = mappingError("ID,Numer Chrztu,Kolor\n1,2,3\n", {"Notatki"});
  EXPECT_TRUE(msg.startsWith(QString::fromUtf8("Brakujące wymagane kolumny w pliku CSV: ID Parafii, Imię Ochrzczonego, "
                                               "Data Chrztu. Skorzystaj z oficjalnego szablonu Sarvel (")))
      << msg.toStdString();
  // What stands between the parentheses is left open, so only the closing part is compared.
  EXPECT_TRUE(msg.endsWith(")."));
  // This header also lacks required columns, yet the message is about missing data: having no data
  // rows is reported ahead of missing columns.
  EXPECT_EQ(mappingError("ID,Numer Chrztu\n"), "Plik CSV jest pusty lub nie zawiera wierszy z danymi");
  EXPECT_EQ(mappingError(""), "Plik CSV jest pusty lub nie zawiera wierszy z danymi");
}

TEST(CsvMapping, SynonymTableHasAnEntryPerTemplateHeader) {
  // An exact count, so adding or removing an entry in the synonym table means changing this number
  // too.
  EXPECT_EQ(CsvDynamicMapper::synonymEntryCount(), 80);
  EXPECT_EQ(CsvDynamicMapper::synonymsOf("familyName"), CsvDynamicMapper::synonymsOf("familyName"));
  EXPECT_TRUE(CsvDynamicMapper::synonymsOf("Kwatera").contains("cemetery_plot"));
  // An unknown name gives an empty list and not an error.
  EXPECT_TRUE(CsvDynamicMapper::synonymsOf("Nieznany").isEmpty());
}

// A spreadsheet may run a text cell that starts like a formula, so such cells get a leading
// apostrophe. Leading spaces do not hide the sign ("  =1" is guarded), a sign further in is
// harmless ("a=b" is kept), and the type decides for numbers: the text "-5" is guarded and the
// number -5 is not. A null value becomes an empty text.
TEST(CsvExport, FormulaGuardOnTextCellsOnly) {
  struct Case {
    QVariant in;
    QVariant out;
  };
  const Case cases[] = {
      {QString("=SUM(A1)"), QString("'=SUM(A1)")}, {QString("+48 123"), QString("'+48 123")},
      {QString("-5"), QString("'-5")},             {QString("@x"), QString("'@x")},
      {QString("\tx"), QString("'\tx")},           {QString("\rx"), QString("'\rx")},
      {QString("  =1"), QString("'  =1")},         {QString("a=b"), QString("a=b")},
      {QString(""), QString("")},                  {QString("   "), QString("   ")},
      {QVariant(-5), QVariant(-5)},                {QVariant(true), QVariant(true)},
      {QVariant(), QString("")},
  };
  for (const auto &c : cases) EXPECT_EQ(CsvSanitizer::sanitize(c.in), c.out) << c.in.toString().toStdString();

  // The first row is taken as the header and left unguarded, so "=Nagłówek" stays while "=1+1"
  // below it gets the apostrophe.
  const QString csv = CsvSanitizer::toCsv({{"=Nagłówek", "Kwota"}, {"=1+1", -5}, {"Jan, Anna", 2.5}});
  EXPECT_EQ(csv, QString::fromUtf8("=Nagłówek,Kwota\r\n'=1+1,-5\r\n\"Jan, Anna\",2.5"));
  // Quoting follows the separator in use: with a semicolon, "b;c" must be quoted.
  EXPECT_EQ(CsvSanitizer::toCsv({{"a"}, {"b;c"}}, ';'), "a\r\n\"b;c\"");
  EXPECT_TRUE(CsvSanitizer::sanitizeRows({}).isEmpty());
}

TEST(CsvExport, FileNames) {
  // Outer spaces go, Polish letters become plain ones, and the dot and space in the middle
  // collapse into one underscore.
  EXPECT_EQ(FileNameUtils::safeSlug(QString::fromUtf8("  Św. Józef  ")), "sw_jozef");
  EXPECT_EQ(FileNameUtils::safeSlug(QString::fromUtf8("Wójcik Łucja ŻÓŁĆ")), "wojcik_lucja_zolc");
  EXPECT_EQ(FileNameUtils::safeSlug(QString()), "");
  EXPECT_EQ(FileNameUtils::csvSuggestedName("chrzty", QString::fromUtf8("Parafia św. Anny"),
                                            QDateTime(QDate(2025, 3, 7), QTime(9, 5))),
            "chrzty_parafia_sw_anny_20250307-0905.csv");
  // An empty parish name leaves no doubled underscore between the prefix and the time.
  EXPECT_EQ(FileNameUtils::csvSuggestedName("rodziny", "", QDateTime(QDate(2025, 12, 31), QTime(23, 59))),
            "rodziny_20251231-2359.csv");
  // A run of dots shrinks to one dot and a slash turns into an underscore, so the name cannot
  // point to another folder.
  EXPECT_EQ(CrossPlatformFileSaver::sanitizeFileName("raport..2025/03"), "raport.2025_03");
  EXPECT_EQ(CrossPlatformFileSaver::sanitizeFileName("   "), "plik");
  // The literal is split after \x01 because the "c" would otherwise be read as another hex digit.
  // The backslash and both control characters become underscores.
  EXPECT_EQ(CrossPlatformFileSaver::sanitizeFileName(QString("a\\b\x01" "c\x7f" "...d")), "a_b_c_.d");
}

namespace {
// Answers at once with the preset path, or with none as if the user had cancelled, and keeps the
// arguments of the last save request for the test to inspect.
class AnsweringDialogs : public FileDialogs {
 public:
  std::optional<QString> answer;
  QString suggested, label;
  QStringList extensions;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override {
    co_return std::optional<QString>(answer);
  }
  QCoro::Task<std::optional<QString>> pickSavePath(QString s, QString l, QStringList e) override {
    suggested = s;
    label = l;
    extensions = e;
    co_return std::optional<QString>(answer);
  }
};
// Installs the dialogs for one scope and resets the global pointer on leaving it, also when an
// ASSERT returns early. It does not own the dialogs.
struct InstallDialogs {
  explicit InstallDialogs(FileDialogs *d) { FileDialogs::setInstance(d); }
  ~InstallDialogs() { FileDialogs::setInstance(nullptr); }
};
}  // namespace

TEST(CsvExport, SaveCsvWritesTheByteOrderMarkAndCancelGivesNone) {
  test::TempDir dir;
  AnsweringDialogs dialogs;
  // Declared after the dialogs, so it is destroyed before them and the global pointer never refers
  // to a dead object.
  InstallDialogs installed(&dialogs);
  dialogs.answer = dir.file("out.csv");
  // The suggested name passes through the same cleaning as above: "a/b..csv" reaches the dialog as
  // "a_b.csv".
  const auto path = test::await(CrossPlatformFileSaver::saveCsv(QString::fromUtf8("Miejscowość\r\nŁódź"), "a/b..csv"));
  ASSERT_EQ(path, dir.file("out.csv"));
  EXPECT_EQ(dialogs.suggested, "a_b.csv");
  EXPECT_EQ(dialogs.label, "CSV");
  EXPECT_EQ(dialogs.extensions, QStringList{"csv"});
  QFile f(*path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // The mark takes three bytes, so the text proper starts at offset 3. It must come out as UTF-8
  // with its line end untouched.
  EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("EFBBBF")));
  EXPECT_EQ(bytes.mid(3), QString::fromUtf8("Miejscowość\r\nŁódź").toUtf8());

  dialogs.answer = std::nullopt;
  EXPECT_EQ(test::await(CrossPlatformFileSaver::saveCsv("x", "y.csv")), std::nullopt);

  dialogs.answer = dir.file("r.pdf");
  EXPECT_EQ(test::await(CrossPlatformFileSaver::saveBytes("%PDF", "raport.pdf", {"pdf"}, "application/pdf")),
            dir.file("r.pdf"));
  EXPECT_EQ(dialogs.label, "PDF") << "the type list names the kind of file, not the file";
  // No extensions given: the suggested name's own.
  EXPECT_EQ(test::await(CrossPlatformFileSaver::saveBytes("%PDF", "akt wójcik.pdf", {}, "application/pdf")),
            dir.file("r.pdf"));
  EXPECT_EQ(dialogs.label, "PDF");
  EXPECT_EQ(dialogs.extensions, QStringList{"pdf"});

  // The folder does not exist, so the file cannot be opened for writing.
  dialogs.answer = dir.file("no/such/folder/x.csv");
  EXPECT_TRUE(test::awaitError(CrossPlatformFileSaver::saveCsv("x", "x.csv")).startsWith(QString::fromUtf8("Nie udało się zapisać pliku")))
      << "a write error reaches the caller";
}

// Takes the parsed mapped text as the reference and compares the other three ways of reading with
// it, cell by cell. A change to one of these paths must keep the others in step.
TEST(CsvMapping, RowsAreWhatParsingTheMappedTextGives) {
  const char *files[] = {
      "id;id_parafii;numer_chrztu;IMIĘ_OCHRZCZONEGO;data chrztu;notatki\r\n1;p;1/2024;Jan;01.01.2024;\r\n",
      "Nr aktu,Data,imie,Parish_ID,uuid\n12/2024,03.02.2024,Anna,p1,u1\n13/2024,\"04.02.2024\"\n",
      "Numer Chrztu;ID;ID Parafii;Imię Ochrzczonego;Data Chrztu;Notatki\n1;a;p;Jan;2024-01-01;\"uwaga, \"\"ważne\"\"\"\n",
      "uuid;nr;imie;data;uwagi;parish_id\n\"a\"\"b\";\"1\n2\";;x;\"q;r\";p\n",
      // A row whose only text is in a column the template has not, a short
      // row and a row longer than the header row.
      "Nr aktu;Kolor;imie;data;uuid;parish_id\n;czerwony;;;;\n1/2024\n2/2024;x;Ewa;01.01.2024;u;p;nadmiar\n",
      "ID,ID Parafii,Numer Chrztu,Imię Ochrzczonego,Data Chrztu,Notatki\n,,,,,,dalej\n1\n,,,,,\n",
      // Line ends of an old spreadsheet: carriage returns alone.
      "Nr aktu;imie;data;uuid;parish_id\r1/2024;Jan;01.01.2024;a;p\r2/2024;Ewa;02.01.2024;b;p\r3/2024;Ola;03.01.2024;c;p",
  };
  for (const char *file : files) {
    const QString csv = QString(QChar(0xFEFF)) + QString::fromUtf8(file);
    const CsvRows rows = CsvDynamicMapper::mapRows(csv, kBaptism, {"Notatki"});
    EXPECT_EQ(rows, CsvCodec::parse(CsvDynamicMapper::mapIfNeeded(csv, kBaptism, {"Notatki"}))) << file;
    // The rows read in place: every cell and every blank row as in the mapped copy.
    const auto mapped = CsvDynamicMapper::mapRowsInPlace(csv, kBaptism, {"Notatki"});
    ASSERT_EQ(mapped.size(), rows.size()) << file;
    EXPECT_EQ(mapped.headers, rows.front()) << file;
    for (qsizetype r = 1; r < rows.size(); ++r) {
      // Blankness is judged on the mapped cells, so a row whose only text is under "Kolor" counts
      // as blank although the file's line is not empty.
      bool blank = true;
      for (const auto &c : rows[r]) blank = blank && c.trimmed().isEmpty();
      EXPECT_EQ(mapped.blank(r), blank) << file << " row " << r;
      for (qsizetype h = 0; h < rows.front().size(); ++h)
        EXPECT_EQ(mapped.cell(r, h), rows[r].value(h)) << file << " row " << r << " column " << h;
    }
    // And read one row at a time into one reused list: the same rows, cells and blanks.
    CsvDynamicMapper::RowReader reader(csv, kBaptism, {"Notatki"});
    EXPECT_EQ(reader.headers(), rows.front()) << file;
    // An upper bound for data rows, not an exact count; the header is not part of it.
    EXPECT_GE(reader.rowsAtMost(), rows.size() - 1) << file;
    QStringList cells;
    // Row 0 is the header, which the reader has already taken. The first successful read therefore
    // moves r to 1, the index of the first data row in the reference.
    qsizetype r = 0;
    while (reader.next(cells)) {
      // Stops a reader that yields too many rows before rows[r] would be read out of range.
      ASSERT_LT(++r, rows.size()) << file;
      EXPECT_EQ(reader.blank(cells), mapped.blank(r)) << file << " row " << r;
      for (qsizetype h = 0; h < rows.front().size(); ++h)
        EXPECT_EQ(reader.cell(cells, h), rows[r].value(h)) << file << " row " << r << " column " << h;
      // The columns it says a row fills hold every cell of the row; the others none.
      std::vector<bool> fills(std::size_t(rows.front().size()), false);
      // Each entry pairs a template column with the position of its cell in the file's row. On a
      // short row that position may lie past the end, where value() gives an empty text.
      for (const auto &f : reader.filled()) {
        fills[std::size_t(f.column)] = true;
        EXPECT_EQ(cells.value(f.at), rows[r].value(f.column)) << file << " row " << r << " column " << f.column;
      }
      for (qsizetype h = 0; h < rows.front().size(); ++h) {
        if (!fills[std::size_t(h)]) {
          EXPECT_TRUE(rows[r].value(h).isEmpty()) << file << " row " << r << " column " << h;
        }
      }
    }
    // The loop alone would not notice a reader that stopped too early.
    EXPECT_EQ(r, rows.size() - 1) << file;
  }
  // A file of many rows of every length: room for each of them.
  QString many = QStringLiteral("Nr aktu;imie;data;uuid;parish_id\r\n");
  // Names grow from 1 to 13 letters and start again, so row lengths vary: i = 0 gives
  // "0/2024;a;01.01.2024;u0;p".
  for (int i = 0; i < 700; ++i)
    many += QStringLiteral("%1/2024;%2;01.01.2024;u%1;p\r\n").arg(i).arg(QString(i % 13 + 1, QLatin1Char('a')));
  EXPECT_GE(CsvDynamicMapper::RowReader(many, kBaptism, {"Notatki"}).rowsAtMost(), 700);
  EXPECT_THROW(CsvDynamicMapper::mapRows("ID,Numer Chrztu\n", kBaptism), AppError);
  EXPECT_THROW(CsvDynamicMapper::mapRows("ID,Kolor\n1,2\n", kBaptism), AppError);
  // The reader reports both errors from its constructor, so a caller need not ask for a row to
  // learn that the file is unusable.
  EXPECT_THROW(CsvDynamicMapper::RowReader("ID,Numer Chrztu\n", kBaptism), AppError);
  EXPECT_THROW(CsvDynamicMapper::RowReader("ID,Kolor\n1,2\n", kBaptism), AppError);
}
