// The sheet and the summary against their golden files, their escaping and
// edge cases, and the official report read back from the PDF.

#include <gtest/gtest.h>

#include <QFile>
#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/utils/cross_platform_file_saver.h"
#include "features/analytics/domain/services/ai_insights_engine.h"
#include "features/analytics/domain/services/analytics_export_service.h"
#include "features/analytics/domain/services/analytics_pdf_generator_service.h"
#include "support/test_support.h"

using namespace sarvel;

namespace {

// The count is (m * seed) % 4, so it stays between 0 and 3: seed 1 gives 1, 2, 3, 0 repeated, seed
// 3 gives 3, 2, 1, 0. The series is not tied to the yearly totals; seed 1 adds up to 18 while
// sampleYear() sets 12 baptisms.
std::vector<MonthlyCount> months(int seed) {
  std::vector<MonthlyCount> out;
  for (int m = 1; m <= 12; ++m) out.push_back({m, (m * seed) % 4});
  return out;
}

// A year whose every figure is set, with two insights and a compared pair of years.
ComprehensiveAnalyticsData sampleYear() {
  ComprehensiveAnalyticsData d;
  d.filter.selectedYear = 2024;
  d.filter.comparisonYears = {2023, 2024};
  // A fixed moment instead of the current time, so text that prints it does not change from run to
  // run.
  d.generatedAt = QDateTime(QDate(2024, 12, 30), QTime(14, 5), Qt::LocalTime);
  SacramentAnalyticsData &s = d.sacraments;
  s.year = 2024;
  // The splits agree with their totals: 7 + 5 and 10 + 1 + 1 both give 12 baptisms. With 15
  // funerals below, the natural balance is 12 - 15 = -3, a figure the report test looks for.
  s.baptismsCount = 12;
  s.boysCount = 7;
  s.girlsCount = 5;
  s.infantBaptismsCount = 10;
  s.childBaptismsCount = 1;
  s.adultBaptismsCount = 1;
  s.baptismsByMonth = months(1);
  s.confirmationsCount = 30;
  s.confirmationsByMonth = months(2);
  s.marriagesCount = 6;
  s.concordatMarriagesCount = 4;
  s.canonicalMarriagesCount = 1;
  s.dispensationMarriagesCount = 1;
  s.averageGroomAge = 29.45;
  s.averageBrideAge = 27.25;
  s.marriagesByMonth = months(3);
  s.funeralsCount = 15;
  s.childFuneralsCount = 0;
  s.adultFuneralsCount = 4;
  s.seniorFuneralsCount = 11;
  s.funeralsWithSacramentsCount = 9;
  s.funeralsByMonth = months(5);
  FamilyDemographicAnalyticsData &f = d.demographics;
  f.familiesCount = 3;
  f.membersCount = 10;
  f.attentionFamiliesCount = 1;
  // The constructor takes the labels in order and one starting value for them: five groups of 2
  // make the 10 members.
  f.ageGroups = OrderedMap<QString, int>({"0-18", "19-35", "36-60", "60+", "Nieznany"}, 2);
  f.householdSizes = OrderedMap<QString, int>({"1 osoba", "2 osoby", "3-4 osoby", "5+ osób"}, 0);
  // Ten members in three families is about 3.3 a family, so the three families sit in this one
  // group.
  f.householdSizes.set("3-4 osoby", 3);
  IntentionAnalyticsData &i = d.intentions;
  i.intentionsCount = 4;
  i.celebratedCount = 3;
  i.pendingCount = 1;
  i.totalStipends = 350;
  // Kept consistent by hand, as nothing here computes it: 350 / 4 = 87.5. The offerings below do
  // the same with 1234.5 / 3 = 411.5.
  i.averageStipend = 87.5;
  i.byCategory = OrderedMap<QString, int>(
      {"Za zmarłych", "Dziękczynno-błagalna", "Jubileuszowa", "Gregoriańska", "O powołania", "Inne"}, 0);
  i.byCategory.set("Za zmarłych", 3);
  i.byCategory.set("Inne", 1);
  OfferingAnalyticsData &o = d.offerings;
  o.totalAmount = 1234.5;
  o.offeringsCount = 3;
  o.averageAmount = 411.5;
  o.byCategory = OrderedMap<QString, double>({"Taca niedzielna", "Kolęda duszpasterska", "Fundusz remontowy",
                                              "Intencje mszalne", "Zbiórki celowe / Charytatywne", "Inne ofiary"},
                                             0.0);
  o.byCategory.set("Taca niedzielna", 1234.5);
  o.byPaymentMethod = OrderedMap<QString, double>({"Gotówka", "Przelew bankowy", "Terminal / Płatność online"}, 0.0);
  // The whole sum is cash. With a total above 500 and no cashless share, this brings up the
  // insight on online payments.
  o.byPaymentMethod.set("Gotówka", 1234.5);
  d.campaigns.campaignsByType = OrderedMap<QString, int>({"Biuletyn / Newsletter"}, 0);
  ComparativeAnalyticsData &c = d.comparison;
  c.years = {2023, 2024};
  c.baseYear = 2023;
  MetricComparisonRow baptisms{"Liczba Chrztów", "aktów", {}, {}};
  baptisms.valuesByYear.set(2023, 10);
  baptisms.valuesByYear.set(2024, 12);
  MetricComparisonRow money{"Suma Ofiar i Wpływów", "PLN", {}, {}};
  // 2023 is left out on purpose, so that this row has a compared year without a value.
  money.valuesByYear.set(2024, 1234.5);
  c.rows = {baptisms, money};
  // Has to come after the sections above, because the engine reads their figures. Coverage of 9
  // out of 15 funerals (60%) is neither high nor low, and four intentions are too few for the rule
  // on the deceased, so neither adds an insight.
  d.insights = AiInsightsEngine::generateInsights(d.campaigns, d.intentions, d.offerings, d.sacraments);
  return d;
}

QByteArray golden(const QString &name) {
  QFile file(QStringLiteral(SARVEL_ANALYTICS_GOLDEN_DIR "/") + name);
  // A golden file that cannot be opened counts as empty, so the comparison then fails against any
  // text that is not empty.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Writes the text beside the golden file when it differs, to compare by hand.
void expectGolden(const QString &text, const QString &name) {
  const QByteArray expected = golden(name);
  if (expected != text.toUtf8()) {
    // The actual text goes to the system temp directory under the golden file's name; the golden
    // file itself is not overwritten.
    QFile out(QDir::temp().filePath(name));
    if (out.open(QIODevice::WriteOnly)) out.write(text.toUtf8());
  }
  // EXPECT rather than ASSERT, so a difference in the sheet does not stop the summary from being
  // compared in the same run.
  EXPECT_EQ(QString::fromUtf8(expected), text) << name.toStdString() << " (actual text in " << QDir::tempPath().toStdString() << ")";
}

}  // namespace

TEST(AnalyticsExports, SheetAndSummaryMatchTheirGoldenFiles) {
  const ComprehensiveAnalyticsData d = sampleYear();
  // Both golden texts depend on the insights, so a changed rule stops here with a clear count
  // instead of two long text differences.
  ASSERT_EQ(d.insights.size(), 3u) << "the negative balance, the wedding season and the cashless share";
  expectGolden(AnalyticsExportService::buildCsv(d, "Parafia św. Jana"), "analytics_sheet.csv");
  expectGolden(AnalyticsExportService::generateMarkdownSummary(d, "Parafia św. Jana"), "analytics_summary.md");
}

TEST(AnalyticsExports, SheetEscapingGuardAndEdges) {
  ComprehensiveAnalyticsData d = sampleYear();
  // The insights come last in the sheet, so splitting this title at its line feed does not move
  // the rows checked by index below.
  d.insights[0].title = "Dwa\nwiersze";
  // No families at all: the average size and the attention share have a zero divisor and must
  // still print as 0.00 and 0.0%.
  d.demographics = FamilyDemographicAnalyticsData{};
  d.sacraments.baptismsCount = d.sacraments.funeralsCount = 5;
  d.insights.resize(1);
  // The name holds both the separator and quotes, so the field is wrapped in quotes and the inner
  // quotes are doubled.
  const QStringList lines = AnalyticsExportService::buildCsv(d, "Parafia \"św.\"; Jana").split('\n');
  EXPECT_EQ(lines[1], "Parafia;\"Parafia \"\"św.\"\"; Jana\";");
  EXPECT_EQ(AnalyticsExportService::buildCsv(d, "=HYPERLINK(1)").split('\n')[1], "Parafia;'=HYPERLINK(1);")
      << "a name that would run as a formula is guarded";
  EXPECT_TRUE(lines.contains("Bilans naturalny (chrzty – pogrzeby);0;"));
  EXPECT_TRUE(lines.contains("Średnia wielkość rodziny;0.00;osób na gospodarstwo"));
  EXPECT_TRUE(lines.contains("Rodziny wymagające uwagi / kontaktu;0;(0.0%)"));
  EXPECT_TRUE(lines.contains("Liczba Chrztów [aktów];10;12"));
  // The columns follow the order of the compared years, 2023 then 2024, and 1234.5 rounds up to
  // 1235.
  EXPECT_TRUE(lines.contains("Suma Ofiar i Wpływów [PLN];-;1235")) << "no value for a year is \"-\"";
  // Checked on the whole text, because the split above would cut the quoted title into two
  // entries.
  const QString csv = AnalyticsExportService::buildCsv(d, "P");
  EXPECT_TRUE(csv.contains("Tytuł;\"Dwa\nwiersze\";")) << "a quoted title keeps its line feed";
  EXPECT_FALSE(csv.contains('\r'));

  d.insights.clear();
  // 5 baptisms minus 8 funerals gives the -3 expected in the summary, which takes the balance from
  // the current counts and not from the cleared insights.
  d.sacraments.funeralsCount = 8;
  EXPECT_TRUE(AnalyticsExportService::buildCsv(d, "P").endsWith("=== Wskazówki i spostrzeżenia duszpasterskie ===;;\n"));
  const QString summary = AnalyticsExportService::generateMarkdownSummary(d, "P");
  EXPECT_TRUE(summary.contains("**-3**"));
  EXPECT_TRUE(summary.contains("## Wskazówki i spostrzeżenia duszpasterskie\n---\n„Wiadomość"));
  // At 5 against 5 the summary writes a signed "+0", where the sheet writes a plain 0.
  d.sacraments.funeralsCount = 5;
  EXPECT_TRUE(AnalyticsExportService::generateMarkdownSummary(d, "P").contains("**+0**"));

  // Stays behind the other exports in this test: with eleven baptism months left, d can no longer
  // be turned into a sheet.
  d.sacraments.baptismsByMonth.pop_back();
  EXPECT_THROW(AnalyticsExportService::buildCsv(d, "P"), std::exception) << "a month missing fails the export";
  EXPECT_TRUE(AnalyticsExportService::csvFileName(2024, 1700000000000).startsWith("sarvel_analityka_2024_1700000000000"));
}

TEST(AnalyticsExports, SavedSheetStartsWithTheByteOrderMark) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sheet.csv");
  // The mark is added here by the caller; buildCsv returns text that begins directly with the
  // title. A mark of its own would appear twice and fail the check below.
  CrossPlatformFileSaver::writeFile(path, QByteArray("\xEF\xBB\xBF") + AnalyticsExportService::buildCsv(sampleYear(), "P").toUtf8());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The hex escape ends at BF only because R is not a hex digit; a title starting with A to F
  // would be read as part of the escape.
  EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBFRaport analityczny Sarvel;;\n"));
}

TEST(AnalyticsReport, OfficialReportReadsBackWithItsSectionsAndPages) {
  ComprehensiveAnalyticsData d = sampleYear();
  MetricComparisonRow growth{"Liczba Ślubów", "aktów", {}, {}};
  growth.valuesByYear.set(2023, 12.9);
  growth.valuesByYear.set(2024, 10);
  growth.changePercentByYear.set(2023, 0.0);
  // The change is printed as stored, not worked out from the two values: -4.26 must appear as
  // "-4.3%".
  growth.changePercentByYear.set(2024, -4.26);
  d.comparison.rows.push_back(growth);
  const QByteArray pdf = AnalyticsPdfGeneratorService::render(d, "Diecezja Tarnowska", "", "Parafia św. Jana");
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  CrossPlatformFileSaver::writeFile(path, pdf);
  QPdfDocument doc;
  ASSERT_EQ(doc.load(path), QPdfDocument::Error::None);
  QString text;
  // The line feed keeps the last word of one page from joining the first word of the next.
  for (int page = 0; page < doc.pageCount(); ++page) text += doc.getAllText(page).text() + "\n";
  // The same total of 1234.5 is expected twice, rounded as "1235 zł" and with two decimals as
  // "1234.50 zł". The page total is left out of "Strona 1 z", so the length of the report may
  // change.
  for (const char *piece : {"Roczne sprawozdanie statystyczno-duszpasterskie", "I. Diagnoza duszpasterska",
                            "II. Statystyka sakramentów", "III. Życie parafialne", "IV. Zestawienie wieloletnie",
                            "Diecezja Tarnowska", "Rok 2023 (baza)", "1235 zł", "-4.3%", "Strona 1 z",
                            "Taca: 1234.50 zł, Remont: 0.00 zł", "-3", "Ujemny bilans demograficzny parafii",
                            "System Sarvel"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
  EXPECT_FALSE(text.contains(" • Diecezja")) << "only the diocese: no separator";

  // Many compared years go on in a second table on the next page; no insights: no section I.
  d.insights.clear();
  d.comparison.years.clear();
  // 24 years, of which the rows hold values for 2023 and 2024 only.
  for (int y = 2001; y <= 2024; ++y) d.comparison.years.push_back(y);
  d.comparison.baseYear = 2001;
  const QByteArray wide = AnalyticsPdfGeneratorService::render(d, "", "", "P");
  const QString widePath = dir.filePath("wide.pdf");
  CrossPlatformFileSaver::writeFile(widePath, wide);
  QPdfDocument wideDoc;
  ASSERT_EQ(wideDoc.load(widePath), QPdfDocument::Error::None);
  ASSERT_GE(wideDoc.pageCount(), 3);
  QString all;
  for (int page = 0; page < wideDoc.pageCount(); ++page) {
    const QString t = wideDoc.getAllText(page).text();
    // Pages are counted from 0 here and from 1 in the footer, and the footer must name the real
    // page total on each page.
    EXPECT_TRUE(t.contains(QStringLiteral("Strona %1 z %2").arg(page + 1).arg(wideDoc.pageCount()))) << page;
    all += t;
  }
  // The word after the numeral matters, since "I. " alone would also match inside "II. ".
  EXPECT_FALSE(all.contains("I. Diagnoza"));
  EXPECT_TRUE(all.contains("Rok 2024"));

  // A look at the first page.
  if (!QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
    // Written to the system temp directory and not to dir, which is deleted when the test ends, so
    // the PDF and the image remain to be looked at. Without pdftoppm installed this step is
    // skipped.
    const QString out = QDir::temp().filePath("analytics_report");
    CrossPlatformFileSaver::writeFile(out + ".pdf", pdf);
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", out + ".pdf", out}), 0);
  }
}
