/*
 * Turns one year's counted parish statistics into a two-page A4 PDF in Polish. generate awaits the
 * document context and hands it to layOut, which does the rest without suspending. layOut builds
 * two lists of boxes, the statistical tables and then the pastoral synthesis, and passes each to
 * reportPage before the document is rendered. The helpers work from their arguments and share only
 * the colour constants. A figure that was not counted arrives as an empty optional or a false flag
 * and must be printed as a dash, because a zero would read as a real count.
 */
#include "features/printouts/presentation/services/diocesan_annual_report_pdf_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/reports/domain/services/curia_annual_report_service.h"
#include "l10n/office_texts.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

namespace pdf = platform::pdf;

const QColor kReportNavy(0x1E, 0x29, 0x3B);
const QColor kReportSlate(0x33, 0x41, 0x55);
const QColor kDiocesanGrey(0x61, 0x61, 0x61);
const QColor kReportMidGrey(0x75, 0x75, 0x75);
const QColor kReportRule(0xCB, 0xD5, 0xE1);
const QColor kReportPale(0xF8, 0xFA, 0xFC);
const QColor kReportSection(0xF1, 0xF5, 0xF9);
const QColor kReportFrame(0x94, 0xA3, 0xB8);

pdf::BoxPtr reportSectionHeader(const QString &text) {
  pdf::BoxPtr bar = pdf::frame(pdf::text(text, printout::look(8.5, true, kReportNavy)), QMarginsF(6, 2.5, 6, 2.5), 0,
                               Qt::transparent);
  bar->fill = kReportSection;
  // The edge holds an empty spacer, so its size must be given: width 3 here, with weight 0 in the
  // row so that it is not stretched sideways. The bar has weight 1 and takes the rest of the line.
  pdf::BoxPtr edge = pdf::frame(pdf::spacer(0), 0, 0, Qt::transparent);
  edge->width = 3;
  edge->fill = kReportNavy;
  return pdf::row({edge, bar}, {0, 1});
}

// Header rows pass a fill. Body rows leave it out and keep the background that frame() gives them.
pdf::BoxPtr reportCell(pdf::BoxPtr content, std::optional<QColor> fill = std::nullopt) {
  pdf::BoxPtr cell = pdf::frame(std::move(content), QMarginsF(4, 2.5, 4, 2.5), 0.6, kReportRule);
  if (fill) cell->fill = *fill;
  return cell;
}

// Three columns: weight 3, fixed 55, weight 3.5.
pdf::BoxPtr reportRow(std::vector<pdf::BoxPtr> cells) {
  // The rows need exactly three cells: the second is addressed directly and the weights below are
  // three. Weight 0 keeps the value column at its fixed width while the others share the rest. In
  // a row 445 wide, 390 remains after the 55, which gives 180 to the label and 210 to the detail.
  // Header and body rows both pass through here, which keeps their columns aligned.
  cells[1]->width = 55;
  return pdf::row(std::move(cells), {3, 0, 3.5});
}

pdf::BoxPtr reportTableHeaderRow(const QStringList &texts) {
  std::vector<pdf::BoxPtr> cells;
  // The list must hold three texts, since reportRow takes the cells as they come and does not pad
  // a short list.
  for (const QString &t : texts) cells.push_back(reportCell(pdf::text(t, printout::look(7.5, true, kReportNavy)), kReportPale));
  return reportRow(std::move(cells));
}

// The value is ready text and not a number, so the caller can print a dash in the same column for
// a figure that was not counted.
pdf::BoxPtr reportTableRow(const QString &label, const QString &value, const QString &detail) {
  return reportRow({reportCell(pdf::text(label, printout::look(7.5, true, kReportSlate))),
                    reportCell(pdf::text(value, printout::look(8, true, kReportNavy, Qt::AlignHCenter))),
                    reportCell(pdf::text(detail, printout::look(7, false, kDiocesanGrey)))});
}

// The fill has no default here, unlike in reportCell, so a caller has to choose the background of
// its panel.
pdf::BoxPtr reportPanel(pdf::BoxPtr content, qreal padding, qreal border, QColor borderColour, QColor fill) {
  pdf::BoxPtr box = pdf::frame(std::move(content), padding, border, borderColour, 4);
  box->fill = fill;
  return box;
}

// The date comes from the caller, so both pages carry the same day even when the work runs past
// midnight.
pdf::BoxPtr reportSignatureRow(const ParishConfiguration &configuration, const QDate &today) {
  // Each call makes a new box, because the pastor's and the dean's columns each need a line of
  // their own.
  const auto line = [] {
    pdf::BoxPtr l = pdf::frame(pdf::spacer(0), 0, 0.6, kReportMidGrey, 0, int(Qt::BottomEdge));
    l->width = 130;
    return l;
  };
  pdf::BoxPtr place = pdf::column(
      {pdf::text(configuration.addressCity().value_or(QString()) + QStringLiteral(", dn. ") +
                     today.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" r."),
                 printout::look(8)),
       pdf::spacer(2), pdf::text(QStringLiteral("Miejscowość i data"), printout::look(6.5, false, kReportMidGrey))},
      0, {}, pdf::CrossAxis::Start);
  pdf::BoxPtr pastor = pdf::column(
      {line(), pdf::spacer(2), pdf::text(QStringLiteral("Podpis Proboszcza"), printout::look(7.5, true))}, 0, {},
      pdf::CrossAxis::Center);
  pdf::BoxPtr dean = pdf::column(
      {line(), pdf::spacer(2), pdf::text(QStringLiteral("Weryfikacja Księdza Dziekana"), printout::look(7.5, true))},
      0, {}, pdf::CrossAxis::Center);
  pdf::BoxPtr r = pdf::row({place, pastor, dean}, {}, 0, pdf::MainAxis::SpaceBetween);
  // The three blocks differ in what stands above their captions, a line of text in one and a bare
  // rule in the others. Aligning them at the end puts their lower edges on one level.
  r->crossAxis = pdf::CrossAxis::End;
  return r;
}

// The body is taken by value and moved into the column, so a caller gives its list away and cannot
// use it for another page.
pdf::FixedPage reportPage(const DocumentContext &context, std::vector<pdf::BoxPtr> body) {
  pdf::FixedPage page;
  page.format = pdf::PageFormat::A4Portrait;
  page.margin = 16;
  // The frame goes around the content first, and the watermark is then applied to the framed
  // whole, so the mark belongs to the page and not to a single box of the body.
  pdf::BoxPtr framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(body)),
                                                                  QMarginsF(22, 18, 22, 16));
  page.content = printout::watermarked(context.assets.watermark, 340, 0.04, framed);
  return page;
}

}  // namespace

QString DiocesanAnnualReportPdfGenerator::balanceLine(qint64 balance) {
  // The balance is a whole number, so after the tests for 1 or more and for 0 only negative values
  // reach the last wording.
  const QString kind = balance >= 1 ? QStringLiteral("przyrost dodatni")
                                    : (balance == 0 ? QStringLiteral("bilans zerowy") : QStringLiteral("ubytek"));
  // The report is Polish: the count takes the Polish form of its noun.
  return CuriaAnnualReportService::signedBalance(balance) + QLatin1Char(' ') +
         office_texts::polishCountWord(balance, "osoba", "osoby", "osób") + QStringLiteral(" (") + kind + QLatin1Char(')');
}

QString DiocesanAnnualReportPdfGenerator::sacramentsShare(const DiocesanAnnualStats &s) {
  // Without funerals there is nothing to divide by, so the share is given as a plain 0. Otherwise
  // 3 provided out of 8 funerals gives 3 / 8 * 100 = 37.5. The result carries no percent sign; the
  // table row in layOut adds it.
  if (s.funeralsTotal < 1) return QStringLiteral("0");
  return CuriaAnnualReportService::percent(double(s.funeralsWithSacraments) / double(s.funeralsTotal) * 100.0);
}

GeneratedDocument DiocesanAnnualReportPdfGenerator::layOut(const ParishConfiguration &configuration,
                                                           const DiocesanAnnualStats &s, const DocumentContext &given) {
  // The given context is constant and may carry another language, so a copy is changed. The fixed
  // texts below are Polish, and the shared header has to match them.
  DocumentContext context = given;
  context.language = QStringLiteral("pl");
  // The moment is turned into local time before the date is taken. At 23:30 UTC on 31 December a
  // parish one hour ahead already signs with 1 January. This is the day of signing and is
  // independent of the reported year in s.year.
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  const QString year = QString::number(s.year);
  const auto n = [](qint64 v) { return QString::number(v); };
  // A figure the registers cannot give stands as a dash with its reason.
  const QString massesValue = s.massesCounted ? n(s.massesCount) : QStringLiteral("—");
  // The test is for presence, not for size: a counted 0 prints as 0, and only an empty optional
  // becomes a dash.
  const auto orDash = [&n](const std::optional<qint64> &v) { return v ? n(*v) : QStringLiteral("—"); };
  // Ages come only from acts with a birth date; the others are named apart.
  const QString undated = s.baptismsWithoutBirthDate >= 1
                              ? QStringLiteral(", bez daty urodzenia (wieku nie policzono): ") + n(s.baptismsWithoutBirthDate)
                              : QString();
  // Both forms must be present for the explanatory note to be left out. If one is missing, the
  // note is added to the marriages row while the other figure still prints. A present 0 counts as
  // counted.
  const bool formsCounted = s.marriagesConcordat && s.marriagesCanonical;
  // The detail follows the same presence test as the value beside it, so a dash is always
  // accompanied by its reason and by the number of marriages with a non-Catholic party.
  const QString dispensationDetail =
      s.marriagesWithDispensation
          ? QStringLiteral("Dyspensa od przeszkody różnicy religii / kultu")
          : QStringLiteral("Nie policzono: księga małżeństw nie zapisuje dyspens (małżeństw ze stroną niekatolicką: ") +
                n(s.marriagesWithNonCatholic) + QLatin1Char(')');

  // The boxes stand in reading order. flexSpace takes the height left over, which pushes the
  // signatures and the footer to the foot of the page, so new rows belong above it. The numbers
  // "1." to "5." are part of the label texts, so inserting a sacrament row means renumbering those
  // after it.
  std::vector<pdf::BoxPtr> first{
      PrintoutHeaderStyles::buildDocumentHeader(configuration, context,
                                                QStringLiteral("Relatio Annua Dioecesana (") + year + QLatin1Char(')'),
                                                QStringLiteral("ROCZNE SPRAWOZDANIE STATYSTYCZNE"),
                                                QStringLiteral("KEP/") + year, 48),
      pdf::spacer(8), reportSectionHeader(QStringLiteral("I. RUCH NATURALNY I SPRAWOWANE SAKRAMENTY")), pdf::spacer(3),
      reportTableHeaderRow({QStringLiteral("Kategoria Sakramentalna"), QStringLiteral("Liczba"),
                            QStringLiteral("Szczegóły / Podział Kanoniczny")}),
      reportTableRow(QStringLiteral("1. Chrzty Święte"), n(s.baptismsTotal),
                     QStringLiteral("Do 1 r.ż.: ") + n(s.baptismsUnderOne) + QStringLiteral(", 1-7 lat: ") +
                         n(s.baptismsOneToSeven) + QStringLiteral(", powyżej 7 lat: ") + n(s.baptismsAdults) +
                         undated + QStringLiteral(" (podziału na płeć nie podano: księga nie zapisuje płci)")),
      reportTableRow(QStringLiteral("2. Pierwsza Komunia Święta"), n(s.firstCommunionsTotal),
                     QStringLiteral("Wpisy w księdze Pierwszych Komunii")),
      reportTableRow(QStringLiteral("3. Sakrament Bierzmowania"), n(s.confirmationsTotal), QStringLiteral("Młodzież i dorośli")),
      reportTableRow(QStringLiteral("4. Sakrament Małżeństwa"), n(s.marriagesTotal),
                     QStringLiteral("Oboje katolicy: ") + n(s.marriagesBothCatholic) +
                         QStringLiteral(", ze stroną niekatolicką: ") + n(s.marriagesWithNonCatholic) +
                         QStringLiteral(", Konkordatowe: ") + orDash(s.marriagesConcordat) +
                         QStringLiteral(", Kanoniczne: ") + orDash(s.marriagesCanonical) +
                         QStringLiteral(", Z dyspensą: ") + orDash(s.marriagesWithDispensation) +
                         (formsCounted ? QString()
                                       : QStringLiteral(" (formy zawarcia ani dyspens księga małżeństw nie "
                                                        "zapisuje)"))),
      reportTableRow(QStringLiteral("5. Pogrzeby Chrześcijańskie"), n(s.funeralsTotal),
                     QStringLiteral("Dzieci (<18 l.): ") + n(s.funeralsChildren) + QStringLiteral(", Dorośli (18-65 l.): ") +
                         n(s.funeralsAdults) + QStringLiteral(", Seniorzy (65+ l.): ") + n(s.funeralsSeniors)),
      pdf::spacer(8), reportSectionHeader(QStringLiteral("II. STAN DUSZPASTERSKI I DYSPENSY KANONICZNE")), pdf::spacer(3),
      reportTableHeaderRow({QStringLiteral("Wskaźnik"), QStringLiteral("Wartość"), QStringLiteral("Adnotacja")}),
      reportTableRow(QStringLiteral("Zmarli zaopatrzeni sakramentami"), n(s.funeralsWithSacraments),
                     QStringLiteral("Wiatyk / Namaszczenie chorych według adnotacji w księdze (") + sacramentsShare(s) +
                         QStringLiteral("%)")),
      reportTableRow(QStringLiteral("Małżeństwa z dyspensą biskupa"), orDash(s.marriagesWithDispensation),
                     dispensationDetail),
      reportTableRow(QStringLiteral("Liczba zarejestrowanych rodzin"), n(s.familiesCount),
                     QStringLiteral("Kartoteka rodzin w kancelarii")),
      reportTableRow(QStringLiteral("Liczba wiernych w kartotece"), n(s.faithfulCount),
                     QStringLiteral("Żyjący członkowie rodzin w kartotekach parafialnych")),
      reportTableRow(QStringLiteral("Liczba sprawowanych Mszy Św."), massesValue,
                     s.massesCounted ? QStringLiteral("Według porządku Mszy i zapisanych Mszy")
                                     : QStringLiteral("Nie policzono: parafia nie ma w programie porządku Mszy "
                                                      "ani zapisanych Mszy")),
      pdf::spacer(8),
      reportPanel(pdf::text(QStringLiteral("Niniejsze sprawozdanie zostało sporządzone na podstawie ksiąg metrykalnych i "
                                           "kartotek kancelaryjnych parafii zgodnie z normami Prawa Kanonicznego i "
                                           "wytycznymi Konferencji Episkopatu Polski. Dane przekazywane są do Wydziału "
                                           "Duszpasterskiego Kurii Diecezjalnej. Każda liczba policzona jest z ksiąg i "
                                           "kartotek; liczby, których nie można z nich policzyć, pominięto z podaniem "
                                           "przyczyny."),
                            [] {
                              // The look is built in a lambda run on the spot because italic is
                              // set as a field afterwards and the result is needed as an argument
                              // in the middle of the list.
                              pdf::TextLook l = printout::look(7, false, kDiocesanGrey, Qt::AlignJustify);
                              l.italic = true;
                              return l;
                            }()),
                  6, 0.5, kReportRule, kReportPale),
      pdf::flexSpace(), reportSignatureRow(configuration, today), pdf::spacer(6),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, QStringLiteral("pl"))};

  // The summary is worked out from the same statistics as the first page, so the balance and the
  // percentages on the second page rest on the counts printed there.
  const CuriaReportSummary summary = CuriaAnnualReportService().generateSummary(s);
  // One line of key figures: SpaceBetween sends the label to the left and the bold value to the
  // right, so no column widths are needed.
  const auto figure = [](const QString &label, const QString &value) {
    pdf::BoxPtr r = pdf::row({pdf::text(label, printout::look(8)), pdf::text(value, printout::look(8, true))}, {}, 0,
                             pdf::MainAxis::SpaceBetween);
    r->crossAxis = pdf::CrossAxis::Center;
    return r;
  };
  pdf::TextLook narrative = printout::look(7.5, false, Qt::black, Qt::AlignJustify);
  // The line height is a factor of the text size: 1 + 2 / 7.5 is about 1.27, which adds 2 to each
  // 7.5 of text. The divisor must follow the size in the line above if that changes.
  narrative.lineHeight = 1.0 + 2.0 / 7.5;
  // The second page keeps the order of the first: header, sections, flexible space, signatures,
  // footer. The infant percentage may be a dash, so its text is used as returned, while the sign
  // is appended here to the sacraments percentage. The narrative is trimmed so that blank lines at
  // its ends do not enlarge the panel.
  std::vector<pdf::BoxPtr> second{
      PrintoutHeaderStyles::buildDocumentHeader(configuration, context,
                                                QStringLiteral("Syntesis Pastoralis Dioecesana (") + year + QLatin1Char(')'),
                                                QStringLiteral("SYNTEZA DUSZPASTERSKA DO KURII DIECEZJALNEJ"),
                                                QStringLiteral("KEP-SYN/") + year, 48),
      pdf::spacer(8), reportSectionHeader(QStringLiteral("I. OCENA DEMOGRAFICZNA I RUCH NATURALNY")), pdf::spacer(4),
      reportPanel(pdf::column({figure(QStringLiteral("Bilans demograficzny (Chrzty - Pogrzeby):"),
                                      balanceLine(summary.naturalBalance)),
                               figure(QStringLiteral("Wskaźnik chrztów niemowląt (< 1 rok):"),
                                      CuriaAnnualReportService::percentOrDash(summary.infantBaptismPercent)),
                               figure(QStringLiteral("Zmarli zaopatrzeni św. sakramentami:"),
                                      CuriaAnnualReportService::percent(summary.sacramentsBeforeDeathPercent) +
                                          QLatin1Char('%'))},
                              2),
                  6, 0.5, kReportRule, kReportPale),
      pdf::spacer(8), reportSectionHeader(QStringLiteral("II. OFICJALNA SYNTEZA DUSZPASTERSKA WSPÓLNOTY")), pdf::spacer(4),
      reportPanel(pdf::text(summary.narrativeText.trimmed(), narrative), 8, 0.6, kReportFrame, Qt::white),
      pdf::flexSpace(), reportSignatureRow(configuration, today), pdf::spacer(6),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, QStringLiteral("pl"))};

  pdf::FixedPageDocument document;
  document.setTitle(QStringLiteral("Sprawozdanie kurialne ") + year);
  // Pages are printed in the order they are added. Both lists are moved out here and must not be
  // read afterwards.
  document.addPage(reportPage(context, std::move(first)));
  document.addPage(reportPage(context, std::move(second)));
  return printout::render(document);
}

// The arguments are taken by value because the coroutine suspends while the context loads.
// References could outlive the caller's objects by the time layOut reads them.
QCoro::Task<QByteArray> DiocesanAnnualReportPdfGenerator::generate(ParishConfiguration configuration,
                                                                  DiocesanAnnualStats stats) {
  auto loading = loadDocumentContext(configuration, QStringLiteral("pl"), PdfStyle::classic());
  const DocumentContext context = co_await loading;
  // Only the PDF bytes are handed on from the generated document. An exception from the loading or
  // the layout reaches whoever awaits the task.
  co_return layOut(configuration, stats, context).bytes;
}

}  // namespace sarvel
