/*
 * Lays out the offerings report as fixed A4 pages and renders them to PDF bytes. generateReport()
 * puts the summary page first, then one list page for each group of gifts, and asks the document
 * to render them. The page builders stack small boxes (cells, rows, tables, dividers) in a column
 * that reportPage() closes with a footer. The figures on the summary come ready from the report
 * and are not added up again from its gifts. The public formatting methods supply the text of the
 * cells, and previewReport() passes the finished bytes to printing.
 */
#include "features/offerings/presentation/reports/offering_pdf_generator.h"

#include <QLocale>
#include <algorithm>

#include "core/printouts/pdf_system_print.h"
#include "core/utils/product_info.h"
#include "features/offerings/domain/entities/payment_method.h"
#include "features/printouts/presentation/utils/printout_standards.h"
#include "platform/pdf/pdf_page.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

namespace pdf = platform::pdf;

const QColor kReportAccent(0x15, 0x65, 0xC0);
const QColor kReportPanel(0xE3, 0xF2, 0xFD);
const QColor kReportLine(189, 189, 189);
const QColor kReportGrey(0x75, 0x75, 0x75);
constexpr qreal kReportMargin = 40;

QString reportDate(const QDateTime &moment) { return moment.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")); }

// A line of the given thickness in the middle of a band of the given height.
pdf::BoxPtr reportDivider(qreal height, qreal thickness) {
  auto line = pdf::frame(nullptr, 0, 0, Qt::transparent);
  line->height = thickness;
  line->fill = kReportAccent;
  // The rest of the band is split evenly: height 30 and thickness 2 leave 14 above and 14 below.
  // The floor of 0 keeps the spacers from going negative when the line is thicker than the band.
  const qreal around = std::max<qreal>(0, (height - thickness) / 2);
  return pdf::column({pdf::spacer(around), line, pdf::spacer(around)});
}

// Cells draw their right and bottom lines, the table its left and top ones,
// so that every inner line is drawn once.
pdf::BoxPtr reportCell(const QString &content, pdf::TextLook look, qreal width, bool header) {
  auto cell = pdf::frame(pdf::text(content, look), 6, 0.5, kReportLine, 0, int(Qt::RightEdge) | int(Qt::BottomEdge));
  if (header) cell->fill = kReportAccent;
  // Columns that share the free space by weight leave the width at 0; the list page gives real
  // widths to its columns of weight 0.
  cell->width = width;
  return cell;
}

pdf::BoxPtr headerCell(const QString &content, qreal size = 10, qreal width = 0) {
  return reportCell(content, printout::look(size, true, Qt::white), width, true);
}

pdf::BoxPtr dataCell(const QString &content, qreal size = 10, qreal width = 0) {
  return reportCell(content, printout::look(size), width, false);
}

// Rows stretch their cells to the row's height, so a wrapped cell keeps the lines straight.
pdf::BoxPtr reportLine(std::vector<pdf::BoxPtr> cells, std::vector<qreal> weights) {
  return pdf::row(std::move(cells), std::move(weights));
}

pdf::BoxPtr reportTable(std::vector<pdf::BoxPtr> lines, const QString &id) {
  return pdf::frame(pdf::column(std::move(lines)), 0, 0.5, kReportLine, 0, int(Qt::LeftEdge) | int(Qt::TopEdge), id);
}

pdf::BoxPtr reportFooter(const QString &left, const QString &right, const QString &id) {
  return pdf::column({reportDivider(16, 0.5),
                      pdf::row({pdf::text(left, printout::look(8, false, kReportGrey)),
                                pdf::text(right, printout::look(8, false, kReportGrey), id)},
                               {}, 0, pdf::MainAxis::SpaceBetween)});
}

// The page's column fills the sheet; the flexible space pushes the footer down.
pdf::FixedPage reportPage(std::vector<pdf::BoxPtr> body, pdf::BoxPtr footer) {
  // The order matters: the flexible space has to stand between the content and the footer to push
  // the footer to the bottom edge.
  body.push_back(pdf::flexSpace());
  body.push_back(std::move(footer));
  return pdf::FixedPage{pdf::PageFormat::A4Portrait, kReportMargin, pdf::column(std::move(body)), {}};
}

// The opening page with the grand total and the two breakdowns. With no categories or methods, the
// tables still print their header rows.
pdf::FixedPage summaryPage(const OfferingReport &report) {
  std::vector<pdf::BoxPtr> body;
  body.push_back(pdf::text(QStringLiteral("RAPORT KSIĘGI OFIAR"), printout::look(20, true, kReportAccent, Qt::AlignHCenter)));
  body.push_back(pdf::spacer(8));
  body.push_back(pdf::text(report.parishName, printout::look(14, true, Qt::black, Qt::AlignHCenter), QStringLiteral("parish")));
  body.push_back(pdf::text(QStringLiteral("Okres: ") + reportDate(report.start) + QStringLiteral(" – ") + reportDate(report.end),
                           printout::look(11, false, Qt::black, Qt::AlignHCenter)));
  body.push_back(reportDivider(30, 2));
  auto totalRow = pdf::row({pdf::text(QStringLiteral("ŁĄCZNY PRZYCHÓD:"), printout::look(14, true)),
                            pdf::text(OfferingPdfGenerator::money(report.total), printout::look(18, true, kReportAccent),
                                      QStringLiteral("total"))},
                           {}, 0, pdf::MainAxis::SpaceBetween);
  totalRow->crossAxis = pdf::CrossAxis::Center;
  auto panel = pdf::frame(totalRow, 16, 0, Qt::transparent, 8);
  panel->fill = kReportPanel;
  body.push_back(panel);
  body.push_back(pdf::spacer(24));

  body.push_back(pdf::text(QStringLiteral("Podział na kategorie"), printout::look(14, true, kReportAccent)));
  body.push_back(pdf::spacer(8));
  std::vector<pdf::BoxPtr> categories{reportLine(
      {headerCell(QStringLiteral("Kategoria")), headerCell(QStringLiteral("Kwota")), headerCell(QStringLiteral("Udział %"))},
      {1, 1, 1})};
  // Rows keep the order of the report. Shares are taken of report.total, not of the sum of these
  // rows, so they add up to about 100% only when the two agree.
  for (const auto &[name, amount] : report.totalsByCategory)
    categories.push_back(reportLine({dataCell(name), dataCell(OfferingPdfGenerator::money(amount)),
                                     dataCell(OfferingPdfGenerator::share(amount, report.total))},
                                    {1, 1, 1}));
  body.push_back(reportTable(std::move(categories), QStringLiteral("categories")));
  body.push_back(pdf::spacer(24));

  body.push_back(pdf::text(QStringLiteral("Metody płatności"), printout::look(14, true, kReportAccent)));
  body.push_back(pdf::spacer(8));
  std::vector<pdf::BoxPtr> methods{
      reportLine({headerCell(QStringLiteral("Metoda")), headerCell(QStringLiteral("Kwota"))}, {1, 1})};
  for (const auto &[key, amount] : report.totalsByPaymentMethod)
    methods.push_back(reportLine(
        {dataCell(OfferingPdfGenerator::methodLabel(key)), dataCell(OfferingPdfGenerator::money(amount))}, {1, 1}));
  body.push_back(reportTable(std::move(methods), QStringLiteral("methods")));

  // The clock gives UTC, and reportDate() turns it into the local day, so a report made just after
  // local midnight carries the new date.
  const QString today = reportDate(platform::system::nowUtc());
  return reportPage(std::move(body),
                    reportFooter(QStringLiteral("Wygenerowano: ") + today + QStringLiteral(" • ") + productWebsite(),
                                 QStringLiteral("Liczba transakcji: ") + QString::number(report.offerings.size()),
                                 QStringLiteral("count")));
}

// One page of the list. The index of its first gift is from, while k counts list pages from 1 and
// n is their number.
pdf::FixedPage listPage(const OfferingReport &report, std::size_t from, int k, int n) {
  std::vector<pdf::BoxPtr> body;
  body.push_back(pdf::text(QStringLiteral("Szczegółowa lista ofiar (%1/%2)").arg(k).arg(n),
                           printout::look(14, true, kReportAccent)));
  body.push_back(pdf::spacer(12));
  // The header and the gift rows share these weights, which keeps their columns aligned. Date,
  // amount and method have weight 0 and a fixed width; category and description divide what
  // remains.
  const std::vector<qreal> weights{0, 2, 0, 0, 2};
  std::vector<pdf::BoxPtr> lines{reportLine({headerCell(QStringLiteral("Data"), 8, 70), headerCell(QStringLiteral("Kategoria"), 8),
                                             headerCell(QStringLiteral("Kwota"), 8, 65),
                                             headerCell(QStringLiteral("Metoda"), 8, 55), headerCell(QStringLiteral("Opis"), 8)},
                                            weights)};
  // The last page may be short: with 60 gifts the third page starts at 50 and ends at min(60, 75)
  // = 60.
  const std::size_t to = std::min(report.offerings.size(), from + std::size_t(OfferingPdfGenerator::kGiftsPerPage));
  for (std::size_t i = from; i < to; ++i) {
    const OfferingEntity &gift = report.offerings[i];
    // A gift without a category and one whose identifier has no name in the report both end at
    // cend(), and so print as "Bez kategorii".
    const auto category = gift.categoryId ? report.categoryNames.constFind(*gift.categoryId) : report.categoryNames.cend();
    // An empty method gives an empty cell and is not passed to fromName(), so no label is printed
    // for a method that was not recorded.
    const QString method =
        gift.paymentMethod.isEmpty() ? QString() : PaymentMethods::label(PaymentMethods::fromName(gift.paymentMethod));
    lines.push_back(reportLine({dataCell(reportDate(gift.offeringDate), 8, 70),
                                dataCell(category != report.categoryNames.cend() ? *category : QStringLiteral("Bez kategorii"), 8),
                                dataCell(OfferingPdfGenerator::money(gift.amount), 8, 65), dataCell(method, 8, 55),
                                dataCell(gift.description.value_or(QString()), 8)},
                               weights));
  }
  body.push_back(reportTable(std::move(lines), QStringLiteral("gifts")));
  // The summary is page 1 of the document, so both numbers go up by one: list page 2 of 3 is
  // headed (2/3) and its footer reads "Strona 3 z 4".
  return reportPage(std::move(body),
                    reportFooter(QStringLiteral("Dokument wygenerowany w systemie Sarvel • ") + productWebsite(),
                                 QStringLiteral("Strona %1 z %2").arg(k + 1).arg(n + 1), QStringLiteral("pageNumber")));
}

}  // namespace

QString OfferingPdfGenerator::money(double amount) {
  // The locale is fixed, so amounts look the same whatever the language of the system or the
  // interface.
  return QLocale(QLocale::Polish, QLocale::Poland).toCurrencyString(amount);
}

QString OfferingPdfGenerator::share(double amount, double total) {
  // 250 of 1000 gives "25.0%". QString::number() ignores the locale, so shares have a decimal
  // point while money() writes a comma. The test of the total also prevents a division by zero.
  return QString::number(total > 0 ? amount / total * 100 : 0.0, 'f', 1) + QLatin1Char('%');
}

QString OfferingPdfGenerator::methodLabel(const QString &key) {
  // The report is Polish, as the methods' labels are.
  if (key == paidIntentionsChannel()) return QStringLiteral("Intencje mszalne (stypendia)");
  // A key that is no known method name is printed as it stands, so its amount stays identifiable
  // in the table.
  return PaymentMethods::isName(key) ? PaymentMethods::label(PaymentMethods::fromName(key)) : key;
}

QByteArray OfferingPdfGenerator::generateReport(const OfferingReport &report) {
  pdf::FixedPageDocument document;
  document.addPage(summaryPage(report));
  const std::size_t count = report.offerings.size();
  // Division rounded up: 60 gifts give 84 / 25 = 3 pages, 25 give 49 / 25 = 1, and none give 24 /
  // 25 = 0, which leaves the summary alone.
  const int chunks = int((count + kGiftsPerPage - 1) / kGiftsPerPage);
  for (int k = 0; k < chunks; ++k) document.addPage(listPage(report, std::size_t(k) * kGiftsPerPage, k + 1, chunks));
  return document.render();
}

void OfferingPdfGenerator::previewReport(QWidget *parent, const OfferingReport &report) {
  // The report is rendered before printing is called, so an exception from rendering leaves here
  // with no dialog opened.
  printPdfBytes(parent, generateReport(report), QString());
}

}  // namespace sarvel
