// The intention printouts read by the standard command-line tools, as any
// other program would read them: `pdftotext` for the text of every page
// (Polish letters, page numbers, the header of each page) and `zbarimg` on a
// `pdftoppm` rendering for the receipt's QR code.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "features/intentions/printouts/gregorian_schedule_pdf_generator.h"
#include "features/intentions/printouts/intention_receipt_pdf_generator.h"
#include "features/intentions/printouts/print_intention_receipt_dialog.h"
#include "features/intentions/printouts/series_receipt_pdf_generator.h"
#include "features/intentions/printouts/zakrystia_intentions_pdf_generator.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The outcome of one program run. The defaults stand for "never finished": a run that fails to
// start or times out comes back with `ran` false and `exitCode` -1, so a check for `ran &&
// exitCode == 0` fails without a separate error path.
struct PrintToolRun {
  bool ran = false;
  int exitCode = -1;
  QByteArray out, err;
};

// Runs the program and blocks until it ends, waiting up to 10 seconds for the start and 60 for the
// finish. On a timeout the default record is returned, so whatever the program had written by then
// is dropped and `err` is empty in the failure message.
PrintToolRun printToolRun(const QString &program, const QStringList &args) {
  PrintToolRun r;
  QProcess p;
  p.start(program, args);
  if (!p.waitForStarted(10000)) return r;
  // Ends the child's standard input, so a program that reads from it meets end of file instead of
  // waiting until the timeout.
  p.closeWriteChannel();
  if (!p.waitForFinished(60000)) {
    p.kill();
    // Waits for the killed child to be gone before `p` is destroyed, as a QProcess must not be
    // destroyed while its process still runs.
    p.waitForFinished();
    return r;
  }
  // A crash leaves `ran` false, while a normal exit with an error code still counts as run. The
  // exit code means something only when `ran` is true, so callers test `ran` first.
  r.ran = p.exitStatus() == QProcess::NormalExit;
  r.exitCode = p.exitCode();
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

// Midnight in local time; the month counts from 1, so (2024, 3, 6) is 6 March.
QDateTime printToolDay(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::LocalTime); }

// The parish id set here is not the one `printToolParish` carries. The QR payload expected below
// ends in the latter, which shows that it comes from the parish configuration and not from the
// intention. Amount and paid state are left to the caller.
Intention printToolIntention(const QString &id, const QDateTime &date, std::optional<QString> time, const QString &text) {
  Intention i;
  i.id = id;
  i.parishId = QStringLiteral("p1");
  i.intentionDate = date;
  i.time = std::move(time);
  i.description = text;
  i.orderedBy = QStringLiteral("Rodzina Kowalskich");
  return i;
}

// The address is given in parts because the documents join them differently: the small card
// expects "30-001 Kraków, ul. Źródlana 5", the series documents "ul. Źródlana 5, 30-001 Kraków".
// The name is expected in capitals, so its "ś" and "ó" also test the upper-casing of Polish
// letters. Changing a field here means changing the expected texts.
ParishConfiguration printToolParish() {
  ParishConfiguration::Fields f;
  f.id = QStringLiteral("0b9e7d1c-parafia");
  f.name = QStringLiteral("Parafia św. Józefa");
  f.addressStreet = QStringLiteral("ul. Źródlana 5");
  f.addressPostalCode = QStringLiteral("30-001");
  f.addressCity = QStringLiteral("Kraków");
  f.createdAt = printToolDay(2024, 1, 1);
  f.updatedAt = f.createdAt;
  return ParishConfiguration(std::move(f));
}

// Gives each test a fixed clock, a folder for its files and the steps from PDF bytes to readable
// results: `write` stores the bytes, then `pagesOf` or `qrCodesOf` hands the path to the tools.
// The helpers record failures but do not stop the test, so the tests check the page count before
// they index a page.
class IntentionPrintTools : public ::testing::Test {
 protected:
  VirtualTime time;
  TempDir dir;

  void SetUp() override {
    // The expected stamps, such as "Wydrukowano: 04.03.2024", rest on this moment. At 09:30 UTC it
    // is still 4 March in every zone from UTC-9 to UTC+14, so the date does not depend on the
    // machine's zone.
    time.source().setNow(QDateTime(QDate(2024, 3, 4), QTime(9, 30), Qt::UTC));
    // The default locale belongs to the whole process and stays Polish after the test.
    QLocale::setDefault(QLocale(QLocale::Polish));
  }
  // Empty when the program is not on the search path, which is what PRINT_TOOLS_REQUIRE tests for.
  static QString tool(const char *name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }
  // Returns the path even when the file could not be opened; the tool run on it then fails too.
  // The QFile is flushed and closed as it goes out of scope, so the file is complete before any
  // tool opens it. EXPECT is used because the ASSERT macros need a function returning void.
  QString write(const QString &name, const QByteArray &pdf) {
    const QString path = dir.file(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    return path;
  }
  // The text of each page as pdftotext gives it (pages end with a form feed), lines joined by blanks.
  QStringList pagesOf(const QString &pdfPath) {
    // The final "-" sends the text to standard output, in the encoding that `fromUtf8` below
    // expects.
    const PrintToolRun r = printToolRun(tool("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath,
                                                            QStringLiteral("-")});
    EXPECT_TRUE(r.ran && r.exitCode == 0) << r.err.toStdString();
    QStringList pages = QString::fromUtf8(r.out).split(QLatin1Char('\f'));
    // Two pages arrive as "A\fB\f" and split into "A", "B" and an empty tail. Just one tail is
    // removed, so a blank last page still counts as a page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    // The writer maps the fi and fl ligature glyphs to their own code points
    // (U+FB01, U+FB02); a reader's search folds them, so the checks do too.
    for (QString &p : pages) p = p.normalized(QString::NormalizationForm_KC).simplified();
    // The folding also rewrites other compatibility characters, such as "…" into three dots, and
    // leaves single blanks between words. Expected texts have to be written in that form to match.
    return pages;
  }
  // The payloads zbarimg reads off the first page rendered at 300 dpi.
  QStringList qrCodesOf(const QString &pdfPath) {
    const QString prefix = pdfPath + QStringLiteral("-page");
    // `-singlefile` keeps the page number out of the output name, so "card.pdf" gives exactly
    // "card.pdf-page.png", the path built below.
    const PrintToolRun render = printToolRun(tool("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"),
                                                                QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                                QStringLiteral("-f"), QStringLiteral("1"), pdfPath, prefix});
    EXPECT_TRUE(render.ran && render.exitCode == 0) << render.err.toStdString();
    const QString png = prefix + QStringLiteral(".png");
    EXPECT_TRUE(QFile::exists(png));
    // Kept beside the other renderings to be looked at.
    const QString kept = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png/intention_print_tools"))
                             .filePath(QFileInfo(pdfPath).completeBaseName() + QStringLiteral(".png"));
    QDir().mkpath(QFileInfo(kept).path());
    // QFile::copy refuses to overwrite, so the picture of an earlier run has to go first. The
    // copy's result is not checked: failing to keep a picture does not fail the test.
    QFile::remove(kept);
    QFile::copy(png, kept);
    // The order of the last two switches matters: all symbologies are turned off, then QR alone is
    // turned on. `--raw` leaves out the type prefix, so a line holds just the payload.
    const PrintToolRun read = printToolRun(tool("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                                                             QStringLiteral("-Sdisable"), QStringLiteral("-Sqrcode.enable"), png});
    // The exit code is not checked, as zbarimg also returns non-zero when it finds no symbol. That
    // case gives an empty list, which the caller's comparison reports.
    EXPECT_TRUE(read.ran) << read.err.toStdString();
    return QString::fromUtf8(read.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
};

// A macro because GTEST_SKIP returns from the function it stands in, so it has to expand in the
// test body itself. `name` must be a string literal, since it is joined to the message at compile
// time.
#define PRINT_TOOLS_REQUIRE(name)                                         \
  do {                                                                    \
    if (tool(name).isEmpty()) GTEST_SKIP() << name " is not installed"; \
  } while (0)

TEST_F(IntentionPrintTools, TheSacristySheetHasItsHeaderAndPageNumberOnEveryPage) {
  PRINT_TOOLS_REQUIRE("pdftotext");
  std::vector<Intention> input;
  input.push_back(printToolIntention("w1", printToolDay(2024, 3, 6), QStringLiteral("18:00"),
                                     QStringLiteral("Za śp. Łucję Żółtowską")));
  // Ten rows a day: `i / 10` runs from 0 to 6, so the rows fall on 8 to 14 March. With the one
  // above they make 71.
  for (int i = 0; i < 70; ++i)
    input.push_back(printToolIntention(QStringLiteral("f%1").arg(i), printToolDay(2024, 3, 8 + i / 10),
                                       QStringLiteral("08:00"), QStringLiteral("Intencja nr %1 za parafian z Gęśli").arg(i)));
  const QString path = write(QStringLiteral("sacristy.pdf"), ZakrystiaIntentionsPdfGenerator::generatePdf(
                                                                 input, QStringLiteral("Parafia Wniebowzięcia NMP")));
  const QStringList pages = pagesOf(path);
  // With a single page the loop below would say nothing about the header being repeated.
  ASSERT_GE(pages.size(), 2) << "71 rows do not fit one page";
  for (int i = 0; i < pages.size(); ++i) {
    const QString &text = pages[i];
    EXPECT_TRUE(text.contains(QStringLiteral("GRAFIK INTENCJI MSZALNYCH — ZAKRYSTIA"))) << "header, page " << i + 1;
    EXPECT_TRUE(text.contains(QStringLiteral("Parafia Wniebowzięcia NMP"))) << "parish, page " << i + 1;
    EXPECT_TRUE(text.contains(QStringLiteral("Wydrukowano: 04.03.2024"))) << "stamp, page " << i + 1;
    // The printed total is compared with the number of pages pdftotext found, so a wrong count
    // fails on each page.
    EXPECT_TRUE(text.contains(QStringLiteral("Strona %1 z %2").arg(i + 1).arg(pages.size()))) << text.toStdString();
  }
  const QString all = pages.join(QLatin1Char(' '));
  // The first and last of the seventy rows are looked for, so rows lost at either end would show.
  for (const QString &expected : {QStringLiteral("ŚRODA, 6 MARCA 2024"), QStringLiteral("Za śp. Łucję Żółtowską"),
                                  QStringLiteral("Intencja nr 0 za parafian z Gęśli"),
                                  QStringLiteral("Intencja nr 69 za parafian z Gęśli")})
    EXPECT_TRUE(all.contains(expected)) << expected.toStdString() << " in " << all.toStdString();
}

TEST_F(IntentionPrintTools, TheSmallReceiptsTextAndItsQrCodeInBothFormats) {
  PRINT_TOOLS_REQUIRE("pdftotext");
  PRINT_TOOLS_REQUIRE("pdftoppm");
  PRINT_TOOLS_REQUIRE("zbarimg");
  // The printed number and the QR payload carry the first eight characters of this id in capitals:
  // "a1b2c3d4-…" becomes "A1B2C3D4".
  Intention paid = printToolIntention("a1b2c3d4-e5f6-4711-8888-000000000001", printToolDay(2024, 3, 5),
                                      QStringLiteral("18:00"), QStringLiteral("Za śp. Stanisława Ćwiklińskiego"));
  paid.amount = 120;
  paid.isPaid = true;
  const QString payload = QStringLiteral("INTENCJA:A1B2C3D4|DATA:2024-03-05|PARAFIA:0b9e7d1c-parafia");
  // Checks the payload as a string before any drawing, so a wrong text is told apart from a symbol
  // that cannot be read.
  ASSERT_EQ(IntentionReceiptPdfGenerator::qrPayload(paid, printToolParish()), payload);
  struct Case {
    bool thermal;
    QStringList present;
  } cases[] = {
      {false,
       {"PARAFIA ŚW. JÓZEFA", "30-001 Kraków, ul. Źródlana 5", "NR: A1B2C3D4", "POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ",
        "Dzień i godzina: wtorek, 5 marca 2024 · godz. 18:00", "„Za śp. Stanisława Ćwiklińskiego”",
        "Stypendium: 120.00 PLN (Opłacone)", "Wydano: 04.03.2024"}},
      {true,
       {"PARAFIA ŚW. JÓZEFA", "POTWIERDZENIE PRZYJĘCIA INTENCJI", "Nr: A1B2C3D4", "Termin: 05.03.2024 godz. 18:00",
        "Za śp. Stanisława Ćwiklińskiego", "Dziękujemy za wspólną modlitwę.", "Wystawiono: 04.03.2024"}},
  };
  // The same intention goes through both formats. The match is case-sensitive, and the labels
  // differ: the card has "NR:", the strip "Nr:".
  for (const Case &c : cases) {
    const QString path = write(c.thermal ? QStringLiteral("strip.pdf") : QStringLiteral("card.pdf"),
                               IntentionReceiptPdfGenerator::generate(paid, c.thermal, printToolParish()));
    const QStringList pages = pagesOf(path);
    ASSERT_EQ(pages.size(), 1) << (c.thermal ? "strip" : "card");
    for (const QString &s : c.present)
      EXPECT_TRUE(pages[0].contains(s)) << c.thermal << " " << s.toStdString() << " in " << pages[0].toStdString();
    // Comparing whole lists demands exactly one code on the page, with exactly this payload.
    EXPECT_EQ(qrCodesOf(path), QStringList{payload}) << (c.thermal ? "strip" : "card");
  }
}

TEST_F(IntentionPrintTools, TheSeriesConfirmationReadsWithItsPolishTexts) {
  PRINT_TOOLS_REQUIRE("pdftotext");
  printouts::IntentionReceiptData data;
  data.seriesType = IntentionSeriesType::gregorian;
  data.content = QStringLiteral("Za śp. Wincentego Żółkiewskiego");
  data.donor = QStringLiteral("Janina Kowalska z rodziną");
  // Half a unit shows that two decimals are printed: 150.5 becomes "150.50 PLN".
  data.stipend = 150.5;
  // Thirty daily Masses from 6 March: 26 days to the end of March and 4 in April, so the last is
  // 04.04.2024. The first and last dates are both looked for below.
  data.dates = PrintIntentionReceiptDialog::generateDates(IntentionSeriesType::gregorian, ScheduleFrequency::daily,
                                                          QDate(2024, 3, 6), QStringLiteral("07:00"));
  const QString path = write(QStringLiteral("series.pdf"),
                             printouts::IntentionReceiptPdfGenerator::generate(printToolParish(), data));
  const QStringList pages = pagesOf(path);
  ASSERT_EQ(pages.size(), 1);
  for (const QString &expected :
       {QStringLiteral("POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ"), QStringLiteral("Ofiarodawca: Janina Kowalska z rodziną"),
        QStringLiteral("Treść intencji: Za śp. Wincentego Żółkiewskiego"), QStringLiteral("Złożona ofiara: 150.50 PLN"),
        QStringLiteral("Wskazania duszpasterskie – Msze Gregoriańskie:"), QStringLiteral("06.03.2024 (07:00)"),
        QStringLiteral("04.04.2024 (07:00)"), QStringLiteral("Podpis duszpasterza")})
    EXPECT_TRUE(pages[0].contains(expected)) << expected.toStdString() << " in " << pages[0].toStdString();
}

// The Gregorian card and the series confirmation as pdftotext and pdftoppm
// read them, in Polish and in another language: the parish, the footer, the
// series' days with their Mass times, and the certificate frame on the sheet.
TEST_F(IntentionPrintTools, TheSeriesDocumentsStandOnTheParishPrintStandard) {
  PRINT_TOOLS_REQUIRE("pdftotext");
  PRINT_TOOLS_REQUIRE("pdftoppm");
  std::vector<GregorianDayEntry> days;
  // Thirty days from 1 November 2024 end on 30 November, so the day number equals the day of the
  // month, as in "10. 10.11.2024".
  for (int i = 0; i < 30; ++i) {
    GregorianDayEntry d;
    d.dayNumber = i + 1;
    d.date = printToolDay(2024, 11, 1).addDays(i);
    d.isSunday = d.date.date().dayOfWeek() == Qt::Sunday;
    // Sundays (3, 10, 17 and 24 November) get their own hour, so the expected "(ni) 09:30" proves
    // that each day's own time is printed rather than one for the series.
    d.time = d.isSunday ? QStringLiteral("09:30") : QStringLiteral("18:00");
    days.push_back(d);
  }
  printouts::IntentionReceiptData data;
  data.seriesType = IntentionSeriesType::gregorian;
  data.content = QStringLiteral("Za śp. Wincentego Żółkiewskiego");
  data.donor = QStringLiteral("Janina Kowalska");
  data.stipend = 1500;
  // Here one hour serves the whole series, Sundays included, so the receipt's dates all carry
  // 18:00.
  data.dates = PrintIntentionReceiptDialog::generateDates(IntentionSeriesType::gregorian, ScheduleFrequency::daily,
                                                          QDate(2024, 11, 1), QStringLiteral("18:00"));
  // `name` is the base name of the files and the trace label. `language` has to agree with the one
  // passed to the generator, because the expected footer is looked up with it; the Polish cases
  // pass none and rely on the default. The French case still expects the Polish day abbreviation
  // "ni".
  struct Case {
    QString name, language;
    QByteArray pdf;
    QStringList present;
  } cases[] = {
      {"gregorian_pl", "pl",
       printouts::GregorianSchedulePdfGenerator::generate(QStringLiteral("Wincenty Żółkiewski"), QStringLiteral("Żona"),
                                                          printToolParish(), std::nullopt, days, QStringLiteral("GREG-11")),
       {"1. 01.11.2024 (pi) 18:00", "10. 10.11.2024 (ni) 09:30", "30. 30.11.2024 (so) 18:00", "Miejsce na pieczęć"}},
      {"gregorian_fr", "fr",
       printouts::GregorianSchedulePdfGenerator::generate(QStringLiteral("Wincenty Żółkiewski"), QStringLiteral("Żona"),
                                                          printToolParish(), std::nullopt, days, QStringLiteral("GREG-11"),
                                                          QStringLiteral("fr")),
       {"24. 24.11.2024 (ni) 09:30", "Place du sceau de la paroisse"}},
      {"receipt_pl", "pl", printouts::IntentionReceiptPdfGenerator::generate(printToolParish(), data),
       {"1. 01.11.2024 (18:00)", "30. 30.11.2024 (18:00)", "Złożona ofiara: 1500.00 PLN", "Miejsce na pieczęć"}},
      {"receipt_it", "it",
       printouts::IntentionReceiptPdfGenerator::generate(printToolParish(), data, QStringLiteral("it")),
       {"30. 30.11.2024 (18:00)", "Spazio per il sigillo parrocchiale"}},
  };
  for (const Case &c : cases) {
    // Names the case in every failure below, including those recorded inside the helpers.
    SCOPED_TRACE(c.name.toStdString());
    const QString path = write(c.name + QStringLiteral(".pdf"), c.pdf);
    const QStringList pages = pagesOf(path);
    ASSERT_EQ(pages.size(), 1);
    QStringList present = c.present;
    present << QStringLiteral("PARAFIA ŚW. JÓZEFA") << QStringLiteral("ul. Źródlana 5, 30-001 Kraków")
            << PrintoutI18n::getOfficialFooter(c.language);
    for (const QString &expected : present)
      EXPECT_TRUE(pages[0].contains(expected)) << expected.toStdString() << " in " << pages[0].toStdString();
    // 144 dpi: two pixels a point. The outer frame line runs 16 points in from the sheet's left edge.
    const QString prefix = dir.file(c.name);
    const PrintToolRun render = printToolRun(tool("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"),
                                                                QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                                path, prefix});
    ASSERT_TRUE(render.ran && render.exitCode == 0) << render.err.toStdString();
    const QImage page(prefix + QStringLiteral(".png"));
    // Stops here if the picture did not load, before its pixels are read.
    ASSERT_FALSE(page.isNull());
    // An A4 sheet is about 595.3 points wide, which at two pixels a point gives 1191.
    EXPECT_NEAR(page.width(), 1191, 2);
    // Pixel 33 lies 16.5 points in, on the frame line; half the height keeps clear of the corners.
    const QColor frame = page.pixelColor(33, page.height() / 2);
    EXPECT_LT(frame.lightness(), 120) << frame.name().toStdString();
    // Pixel 20 is 10 points in, outside the frame, and must be nearly white. This shows that the
    // dark pixel belongs to a line and not to a dark background.
    EXPECT_GT(page.pixelColor(20, page.height() / 2).lightness(), 240);
    const QString kept = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png/intention_print_tools"))
                             .filePath(c.name + QStringLiteral(".png"));
    QDir().mkpath(QFileInfo(kept).path());
    QFile::remove(kept);
    // The frame checks above do not stop the test, so the picture is copied for viewing even when
    // they fail.
    QFile::copy(prefix + QStringLiteral(".png"), kept);
  }
}

#undef PRINT_TOOLS_REQUIRE

}  // namespace
