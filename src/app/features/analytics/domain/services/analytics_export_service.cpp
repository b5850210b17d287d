/*
 * Turns one year's finished analytics into three outputs: a semicolon-separated sheet, a Markdown
 * summary and a PDF report. Nothing is computed from the database here; the figures arrive in
 * ComprehensiveAnalyticsData, and the helpers add only averages, shares and the natural balance.
 * The two text builders return a plain string, while the export functions join a builder or the
 * PDF generator to the file saver and pass back its optional path. No state is kept between calls.
 * The current time is read only for file names, since the date printed in both texts is
 * data.generatedAt.
 */
#include "features/analytics/domain/services/analytics_export_service.h"

#include <QStringList>
#include <QRegularExpression>
#include <stdexcept>

#include "core/config/environment.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/csv_sanitizer.h"
#include "features/analytics/domain/services/analytics_pdf_generator_service.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using analytics_format::fixed;
using analytics_format::stamp;
using analytics_format::whole;

// Plain digits without group separators, whatever the locale, so 12500 stays 12500 and a
// spreadsheet can read the cell as a number.
QString sheetNumber(int v) { return QString::number(v); }

// Called with ", " for the title of the comparison section and with ";" for its heading row, where
// each year has to become a cell of its own. An empty list gives an empty string.
QString joined(const std::vector<int> &years, const QString &separator) {
  QStringList parts;
  for (int y : years) parts << QString::number(y);
  return parts.join(separator);
}

// The count of a month's entry; a month missing from the list cannot be written.
int monthCount(const std::vector<MonthlyCount> &list, int month) {
  // The first entry with the month wins; a second entry for the same month would be ignored, not
  // added.
  for (const MonthlyCount &m : list)
    if (m.month == month) return m.count;
  // buildCsv asks for months 1 to 12 in four lists, so each list must hold a full year, with zero
  // counts written out as entries. One gap stops the whole sheet instead of passing as a month
  // without events.
  throw std::runtime_error("monthly list without month " + std::to_string(month));
}

// The check keeps an empty register from dividing by zero. The cast to double matters: 250 members
// in 100 families give 2.50, where integer division would give 2.
QString averageFamily(const FamilyDemographicAnalyticsData &d) {
  return d.familiesCount < 1 ? QStringLiteral("0.00") : fixed(double(d.membersCount) / d.familiesCount, 2);
}
// A bare percentage with one decimal, as both callers add the % sign themselves: 7 of 40 families
// give 17.5. No families counts as 0.0.
QString attentionShare(const FamilyDemographicAnalyticsData &d) {
  return d.familiesCount < 1 ? QStringLiteral("0.0")
                             : fixed(double(d.attentionFamiliesCount) / d.familiesCount * 100.0, 1);
}

}  // namespace

// Text without a separator, quote or line feed comes back unchanged. Otherwise it becomes one
// quoted cell: a "b"; c turns into "a ""b""; c".
QString AnalyticsExportService::escape(const QString &text) {
  if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
    return text;
  QString quoted = text;
  // Inner quotes are doubled before the outer pair is added; the other way round the enclosing
  // quotes would be doubled too and the cell would no longer open and close correctly.
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Collects finished lines in l and joins them at the end, an empty string standing for a blank
// line between sections. Most figures use the layout label;value;details, and the semicolons
// inside the literals are what keep the columns in place, so a changed literal must keep their
// number. Throws through monthCount when a monthly list is incomplete.
QString AnalyticsExportService::buildCsv(const ComprehensiveAnalyticsData &data, const QString &parishName) {
  const SacramentAnalyticsData &s = data.sacraments;
  const FamilyDemographicAnalyticsData &f = data.demographics;
  const IntentionAnalyticsData &i = data.intentions;
  const OfferingAnalyticsData &o = data.offerings;
  QStringList l;
  l << QStringLiteral("Raport analityczny Sarvel;;");
  // A synchronised name must never run as a formula in the spreadsheet.
  l << QStringLiteral("Parafia;") + escape(CsvSanitizer::guardText(parishName)) + QStringLiteral(";");
  l << QStringLiteral("Analizowany rok;") + sheetNumber(data.filter.selectedYear) + QStringLiteral(";");
  l << QStringLiteral("Wygenerowano;") + stamp(data.generatedAt) + QStringLiteral(";");
  l << QStringLiteral("System;Sarvel (") + Environment::appUrl() + QStringLiteral(");");
  l << QString();
  l << QStringLiteral("=== Księgi sakramentów ===;;");
  l << QStringLiteral("Metryka;Wartość;Szczegóły");
  l << QStringLiteral("Liczba chrztów;") + sheetNumber(s.baptismsCount) + QStringLiteral(";Chłopcy: ") + sheetNumber(s.boysCount) +
           QStringLiteral(", Dziewczynki: ") + sheetNumber(s.girlsCount);
  l << QStringLiteral("Chrzty niemowląt (do 1. roku);") + sheetNumber(s.infantBaptismsCount) + QStringLiteral(";");
  l << QStringLiteral("Chrzty dzieci (1–7 lat);") + sheetNumber(s.childBaptismsCount) + QStringLiteral(";");
  l << QStringLiteral("Chrzty dorosłych (powyżej 7 lat);") + sheetNumber(s.adultBaptismsCount) + QStringLiteral(";");
  l << QStringLiteral("Liczba ślubów;") + sheetNumber(s.marriagesCount) + QStringLiteral(";Konkordatowe: ") +
           sheetNumber(s.concordatMarriagesCount) + QStringLiteral(", Kanoniczne: ") + sheetNumber(s.canonicalMarriagesCount) +
           QStringLiteral(", Z dyspensą: ") + sheetNumber(s.dispensationMarriagesCount);
  // The value cell stays empty because there are two averages here; both go into the details cell.
  l << QStringLiteral("Średni wiek nowożeńców;;Pan młody: ") + fixed(s.averageGroomAge, 1) +
           QStringLiteral(" lat, Panna młoda: ") + fixed(s.averageBrideAge, 1) + QStringLiteral(" lat");
  l << QStringLiteral("Liczba bierzmowań;") + sheetNumber(s.confirmationsCount) + QStringLiteral(";");
  l << QStringLiteral("Liczba pogrzebów;") + sheetNumber(s.funeralsCount) + QStringLiteral(";Dzieci: ") +
           sheetNumber(s.childFuneralsCount) + QStringLiteral(", Dorośli: ") + sheetNumber(s.adultFuneralsCount) +
           QStringLiteral(", Seniorzy (65+): ") + sheetNumber(s.seniorFuneralsCount);
  l << QStringLiteral("Zgony zaopatrzone sakramentami;") + sheetNumber(s.funeralsWithSacramentsCount) + QStringLiteral(";") +
           fixed(s.sacramentCoveragePercent(), 1) + QStringLiteral("% zgonów");
  // May be negative: 12 baptisms and 20 funerals give -8. A surplus carries no plus sign here,
  // unlike in the Markdown summary, so the cell remains a plain number.
  l << QStringLiteral("Bilans naturalny (chrzty – pogrzeby);") + sheetNumber(s.baptismsCount - s.funeralsCount) +
           QStringLiteral(";");
  l << QString();
  l << QStringLiteral("Rozkład miesięczny sakramentów;;;;");
  l << QStringLiteral("Miesiąc;Chrzty;Śluby;Pogrzeby;Bierzmowania");
  // The order of the four counts must follow the heading line above: baptisms, marriages,
  // funerals, confirmations. A March with 4, 0, 2 and 15 of them becomes 3;4;0;2;15.
  for (int m = 1; m <= 12; ++m)
    l << QStringList{sheetNumber(m), sheetNumber(monthCount(s.baptismsByMonth, m)), sheetNumber(monthCount(s.marriagesByMonth, m)),
                     sheetNumber(monthCount(s.funeralsByMonth, m)), sheetNumber(monthCount(s.confirmationsByMonth, m))}
             .join(QLatin1Char(';'));
  l << QString();
  l << QStringLiteral("=== Kartoteka rodzin i mieszkańców ===;;");
  l << QStringLiteral("Łączna liczba zarejestrowanych rodzin;") + sheetNumber(f.familiesCount) + QStringLiteral(";");
  l << QStringLiteral("Łączna liczba mieszkańców / parafian;") + sheetNumber(f.membersCount) + QStringLiteral(";");
  l << QStringLiteral("Średnia wielkość rodziny;") + averageFamily(f) + QStringLiteral(";osób na gospodarstwo");
  l << QStringLiteral("Rodziny wymagające uwagi / kontaktu;") + sheetNumber(f.attentionFamiliesCount) + QStringLiteral(";(") +
           attentionShare(f) + QStringLiteral("%)");
  l << QStringLiteral("Struktura wiekowa;;");
  // Rows follow the container's own order and keys, so a group that is absent from the data gets
  // no row rather than a zero.
  for (const auto &[key, count] : f.ageGroups)
    l << QStringLiteral("Grupa wiekowa: ") + key + QStringLiteral(";") + sheetNumber(count) + QStringLiteral(";");
  l << QStringLiteral("Wielkość gospodarstw;;");
  for (const auto &[key, count] : f.householdSizes) l << key + QStringLiteral(";") + sheetNumber(count) + QStringLiteral(" rodzin;");
  l << QString();
  l << QStringLiteral("=== Intencje mszalne ===;;");
  l << QStringLiteral("Łączna liczba intencji;") + sheetNumber(i.intentionsCount) + QStringLiteral(";");
  l << QStringLiteral("Odprawione intencje;") + sheetNumber(i.celebratedCount) + QStringLiteral(";");
  l << QStringLiteral("Oczekujące intencje;") + sheetNumber(i.pendingCount) + QStringLiteral(";");
  l << QStringLiteral("Suma stypendiów mszalnych;") + fixed(i.totalStipends, 2) + QStringLiteral(" PLN;");
  l << QStringLiteral("Średnie stypendium mszalne;") + fixed(i.averageStipend, 2) + QStringLiteral(" PLN;");
  for (const auto &[key, count] : i.byCategory)
    l << QStringLiteral("Typ intencji: ") + key + QStringLiteral(";") + sheetNumber(count) + QStringLiteral(";");
  l << QString();
  l << QStringLiteral("=== Finanse i ofiary ===;;");
  l << QStringLiteral("Łączna suma ofiar;") + fixed(o.totalAmount, 2) + QStringLiteral(" PLN;");
  l << QStringLiteral("Liczba zarejestrowanych wpłat;") + sheetNumber(o.offeringsCount) + QStringLiteral(";");
  l << QStringLiteral("Średnia pojedyncza ofiara;") + fixed(o.averageAmount, 2) + QStringLiteral(" PLN;");
  for (const auto &[key, amount] : o.byCategory)
    l << QStringLiteral("Kategoria: ") + key + QStringLiteral(";") + fixed(amount, 2) + QStringLiteral(" PLN;");
  for (const auto &[key, amount] : o.byPaymentMethod)
    l << QStringLiteral("Metoda: ") + key + QStringLiteral(";") + fixed(amount, 2) + QStringLiteral(" PLN;");
  l << QString();
  // This one list sets the columns for the whole section. The heading and every row walk it in the
  // same order, which keeps each value under its year.
  const std::vector<int> &years = data.comparison.years;
  l << QStringLiteral("=== Zestawienie porównawcze lat (") + joined(years, QStringLiteral(", ")) +
           QStringLiteral(") ===;;");
  l << QStringLiteral("Wskaźnik;") + joined(years, QStringLiteral(";"));
  for (const MetricComparisonRow &row : data.comparison.rows) {
    QStringList cells;
    // Looks the year up instead of walking the row's own values. With values for 2023 and 2025
    // only, the 2024 cell becomes "-", and 2025 does not slide to the left.
    for (int y : years) cells << (row.valuesByYear.contains(y) ? whole(row.valuesByYear.value(y)) : QStringLiteral("-"));
    l << row.label + QStringLiteral(" [") + row.unit + QStringLiteral("];") + cells.join(QLatin1Char(';'));
  }
  l << QString();
  l << QStringLiteral("=== Wskazówki i spostrzeżenia duszpasterskie ===;;");
  // Five lines for each insight, the last a separator. Title, description and recommendation are
  // running text, so they pass through escape; a semicolon or line feed in them would otherwise
  // open extra cells or rows.
  for (const AiInsightItem &insight : data.insights) {
    l << QStringLiteral("Kategoria;") + insight.category + QStringLiteral(";");
    l << QStringLiteral("Tytuł;") + escape(insight.title) + QStringLiteral(";");
    l << QStringLiteral("Opis;") + escape(insight.description) + QStringLiteral(";");
    l << QStringLiteral("Wskazówka duszpasterska;") + escape(insight.recommendation) + QStringLiteral(";");
    l << QStringLiteral("---;;");
  }
  // The added line feed ends the last line as well, so the text closes like each line before it.
  return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Year 2024 and the time 1700000000000 give sarvel_analityka_2024_1700000000000.csv. The
// milliseconds keep repeated exports of the same year apart. The time is a parameter, so equal
// arguments give equal names.
QString AnalyticsExportService::csvFileName(int year, qint64 nowMs) {
  return QStringLiteral("sarvel_analityka_") + QString::number(year) + QLatin1Char('_') + QString::number(nowMs) +
         QStringLiteral(".csv");
}

QString AnalyticsExportService::pdfFileName(int year, qint64 nowMs) {
  return QStringLiteral("sarvel_raport_analityczny_") + QString::number(year) + QLatin1Char('_') +
         QString::number(nowMs) + QStringLiteral(".pdf");
}

// Not a coroutine itself: the sheet is built at once on the calling thread, and the saver's task
// is handed on. An exception from buildCsv therefore reaches the caller directly, before there is
// a task to await.
QCoro::Task<std::optional<QString>> AnalyticsExportService::exportToCsv(ComprehensiveAnalyticsData data,
                                                                        QString parishName) {
  const QString text = buildCsv(data, parishName);
  const QString name = csvFileName(data.filter.selectedYear, platform::system::nowUtc().toMSecsSinceEpoch());
  return CrossPlatformFileSaver::saveCsv(text, name);
}

// Builds the text line by line through the line helper, which adds one line feed each time.
// Literals ending in "\n" therefore leave a blank line behind them.
QString AnalyticsExportService::generateMarkdownSummary(const ComprehensiveAnalyticsData &data,
                                                        const QString &parishName) {
  const SacramentAnalyticsData &s = data.sacraments;
  const FamilyDemographicAnalyticsData &f = data.demographics;
  const QString address = Environment::appUrl();
  QString bare = address;
  bare.remove(QRegularExpression(QStringLiteral("^[a-zA-Z][a-zA-Z0-9+.-]*://")));
  const int balance = s.baptismsCount - s.funeralsCount;
  QString t;
  const auto line = [&t](const QString &text) { t += text + QLatin1Char('\n'); };
  line(QStringLiteral("# Podsumowanie statystyczne i duszpasterskie — rok ") + sheetNumber(data.filter.selectedYear));
  // The two trailing spaces are Markdown's hard line break; without them these lines would flow
  // together into one paragraph.
  line(QStringLiteral("**Parafia:** ") + parishName + QStringLiteral("  "));
  line(QStringLiteral("**Data sprawozdania:** ") + stamp(data.generatedAt) + QStringLiteral("  "));
  // The extra line feed is needed before the rule: "---" directly under a paragraph would turn
  // that paragraph into a heading.
  line(QStringLiteral("**System:** System Kancelaryjny Sarvel ([") + bare + QStringLiteral("](https://") + bare +
       QStringLiteral("))  \n"));
  line(QStringLiteral("---"));
  line(QStringLiteral("## Księgi sakramentów"));
  line(QStringLiteral("- **Chrzty:** ") + sheetNumber(s.baptismsCount) + QStringLiteral(" (chłopcy: ") + sheetNumber(s.boysCount) +
       QStringLiteral(", dziewczynki: ") + sheetNumber(s.girlsCount) + QStringLiteral(")"));
  line(QStringLiteral("- **Śluby:** ") + sheetNumber(s.marriagesCount) + QStringLiteral(" (konkordatowe: ") +
       sheetNumber(s.concordatMarriagesCount) + QStringLiteral(", kanoniczne: ") + sheetNumber(s.canonicalMarriagesCount) +
       QStringLiteral(", z dyspensą: ") + sheetNumber(s.dispensationMarriagesCount) + QStringLiteral(")"));
  line(QStringLiteral("- **Bierzmowania:** ") + sheetNumber(s.confirmationsCount));
  line(QStringLiteral("- **Pogrzeby:** ") + sheetNumber(s.funeralsCount) + QStringLiteral(" (zaopatrzeni sakramentami: ") +
       sheetNumber(s.funeralsWithSacramentsCount) + QStringLiteral(", tj. **") + fixed(s.sacramentCoveragePercent(), 1) +
       QStringLiteral("%**)"));
  // The plus sign is added for zero and above, giving +5 or +0; a negative number brings its own
  // minus.
  line(QStringLiteral("- **Bilans demograficzny (przyrost naturalny):** **") +
       (balance >= 0 ? QStringLiteral("+") : QString()) + sheetNumber(balance) + QStringLiteral("**\n"));
  line(QStringLiteral("---"));
  line(QStringLiteral("## Społeczność i demografia"));
  line(QStringLiteral("- **Zarejestrowanych rodzin:** ") + sheetNumber(f.familiesCount));
  line(QStringLiteral("- **Parafian w kartotece:** ") + sheetNumber(f.membersCount));
  line(QStringLiteral("- **Średnia wielkość gospodarstwa:** ") + averageFamily(f) + QStringLiteral(" os."));
  line(QStringLiteral("- **Rodziny wymagające uwagi duszpasterskiej:** ") + sheetNumber(f.attentionFamiliesCount) +
       QStringLiteral(" (") + attentionShare(f) + QStringLiteral("%)\n"));
  line(QStringLiteral("---"));
  line(QStringLiteral("## Ofiarność i życie liturgiczne"));
  line(QStringLiteral("- **Suma zarejestrowanych ofiar:** ") + fixed(data.offerings.totalAmount, 2) +
       QStringLiteral(" PLN"));
  line(QStringLiteral("- **Liczba intencji mszalnych:** ") + sheetNumber(data.intentions.intentionsCount) +
       QStringLiteral(" (odprawione: ") + sheetNumber(data.intentions.celebratedCount) + QStringLiteral(")"));
  line(QStringLiteral("- **Suma stypendiów mszalnych:** ") + fixed(data.intentions.totalStipends, 2) +
       QStringLiteral(" PLN\n"));
  line(QStringLiteral("---"));
  line(QStringLiteral("## Wskazówki i spostrzeżenia duszpasterskie"));
  for (const AiInsightItem &insight : data.insights) {
    line(QStringLiteral("### ") + insight.title);
    line(insight.description);
    line(QStringLiteral("> **Wskazówka duszpasterska:** ") + insight.recommendation);
    line(QString());
  }
  line(QStringLiteral("---"));
  // The closing sentence shows the address as configured, scheme included, not the shortened form
  // used in the link.
  line(QStringLiteral("„Wiadomość wygenerowana przez Sarvel (") + address +
       QStringLiteral(") na zlecenie Parafii pw. ") + parishName + QStringLiteral("”"));
  return t;
}

// A missing diocese or city becomes an empty string, which the report's header leaves out. Both
// data and configuration are taken by value, so they live in the coroutine frame across the two
// awaits.
QCoro::Task<std::optional<QString>> AnalyticsExportService::exportToPdf(ComprehensiveAnalyticsData data,
                                                                        ParishConfiguration configuration) {
  AnalyticsPdfGeneratorService generator;
  auto generating = generator.generateOfficialReportPdf(data, configuration.diocese().value_or(QString()),
                                                        configuration.addressCity().value_or(QString()),
                                                        configuration.name());
  const QByteArray bytes = co_await generating;
  // Taken after the report is finished, so the time in the name is that of saving, not of the
  // request.
  const QString name = pdfFileName(data.filter.selectedYear, platform::system::nowUtc().toMSecsSinceEpoch());
  auto saving = CrossPlatformFileSaver::saveBytes(bytes, name, {QStringLiteral("pdf")}, QStringLiteral("application/pdf"));
  co_return co_await saving;
}

}  // namespace sarvel
