/*
 * Draws the yearly parish report and returns it as PDF bytes. render sets up the page, the
 * repeated header and footer, then adds the sections from top to bottom to one PdfLayout. Tables,
 * section titles and the insight box are blocks made of two callbacks, one measuring the height
 * and one painting, and both must use the same widths, fonts and padding or text would overflow
 * its box. Sizes are thought of in points: layout calls receive them converted to millimetres,
 * callbacks scale them by the device units of a point.
 */
#include "features/analytics/domain/services/analytics_pdf_generator_service.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/config/environment.h"
#include "core/printouts/safe_pdf_font_helper.h"
#include "platform/pdf/pdf_layout.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using analytics_format::fixed;
using platform::pdf::BandContext;
using platform::pdf::BlockContext;

const QColor kReportNavy(0x10, 0x2C, 0x57);
// Green and red appear only in the multi-year table, for a rise and a fall against the base year.
const QColor kReportGreen(0x16, 0xA3, 0x4A);
const QColor kReportRed(0xDC, 0x26, 0x26);
const QColor kReportGrey42(0x42, 0x42, 0x42);
const QColor kReportGrey61(0x61, 0x61, 0x61);
const QColor kReportGrey75(0x75, 0x75, 0x75);
const QColor kReportGreyBD(0xBD, 0xBD, 0xBD);
const QColor kReportGrid(0xE0, 0xE0, 0xE0);
// About 2.835 points to a millimetre. Dividing points by it gives the millimetres that margins and
// addSpacing take, so 10 points become about 3.53 mm. Dividing a band's mm by it gives the device
// units of one point.
constexpr qreal kPtPerMm = 72.0 / 25.4;

enum class Face { regular, bold, italic };

// A letter spacing of 0 leaves the loaded font's spacing as it is.
QFont reportFont(Face face, qreal size, qreal letterSpacing = 0) {
  QFont f = face == Face::bold     ? SafePdfFontHelper::loadBoldFont(size)
            : face == Face::italic ? SafePdfFontHelper::loadItalicFont(size)
                                   : SafePdfFontHelper::loadRegularFont(size);
  if (letterSpacing != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  return f;
}

// Filled by position throughout the code, as text, font, colour, alignment, so the order of the
// fields must not change. The last two may be left out and then mean black and left-aligned.
struct ReportCell {
  QString text;
  QFont font;
  QColor colour = Qt::black;
  Qt::Alignment align = Qt::AlignLeft;
};

// Column widths: a positive value is fixed points, a negative one a flexible share.
std::vector<qreal> columnWidths(const std::vector<qreal> &shares, qreal width, qreal pt) {
  // For the shares -3, 60, -4 on a width of 480 with pt 1, the fixed sum is 60 and the flexible
  // sum 7. The remaining 420 is split 3 to 4, giving 180, 60 and 240.
  qreal fixedSum = 0, flexSum = 0;
  for (qreal s : shares) (s > 0 ? fixedSum : flexSum) += std::fabs(s);
  // When the fixed columns alone are wider than the row, the flexible ones shrink to 0 instead of
  // getting a negative width.
  const qreal left = std::max<qreal>(0, width - fixedSum * pt);
  std::vector<qreal> out;
  for (qreal s : shares) out.push_back(s > 0 ? s * pt : (flexSum > 0 ? left * -s / flexSum : 0));
  return out;
}

// One table row as a block: a background, the grid on every side of every
// cell and each cell's text wrapped inside its padding.
void addReportRow(platform::pdf::PdfLayout &layout, std::vector<ReportCell> cells, std::vector<qreal> shares,
                  QColor fill, qreal padX, qreal padY, bool keepWithNext = false) {
  const int flags = int(Qt::TextWordWrap);
  // Both callbacks hold their own copies of the cells and shares, so they do not depend on vectors
  // that are gone once the caller returns. There must be at least as many shares as cells, because
  // widths is indexed without a check.
  auto height = [cells, shares, padX, padY, flags](const BlockContext &b) {
    const auto widths = columnWidths(shares, b.width, b.pt);
    qreal h = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // Measured against the target device, as the same point size takes a different number of
      // units at another resolution.
      const QFontMetricsF fm(cells[i].font, b.device);
      // At least one unit remains for the text even if the padding is wider than the column. The
      // very tall rectangle below lets the text wrap over as many lines as it needs, and the
      // tallest cell sets the height of the row.
      const qreal w = std::max<qreal>(1, widths[i] - 2 * padX * b.pt);
      h = std::max(h, fm.boundingRect(QRectF(0, 0, w, 1e7), flags, cells[i].text).height());
    }
    return h + 2 * padY * b.pt;
  };
  layout.addBlock(
      height,
      [cells, shares, fill, padX, padY, flags](QPainter &p, const QRectF &area, const BlockContext &b) {
        // Recomputed with the same function as in the height callback, so the text wraps at the
        // same places that were measured.
        const auto widths = columnWidths(shares, b.width, b.pt);
        QPen grid(kReportGrid);
        grid.setWidthF(0.5 * b.pt);
        qreal x = area.left();
        for (std::size_t i = 0; i < cells.size(); ++i) {
          const QRectF cell(x, area.top(), widths[i], area.height());
          // Pen and brush are set again for each cell, because drawing the text switches the pen
          // to the cell's text colour; otherwise the next border would take that colour.
          p.setPen(grid);
          p.setBrush(fill);
          p.drawRect(cell);
          p.setFont(cells[i].font);
          p.setPen(cells[i].colour);
          // The inset equals the padding counted in the height. Vertical centring moves a one-line
          // cell to the middle of a row made taller by its neighbour.
          p.drawText(cell.adjusted(padX * b.pt, padY * b.pt, -padX * b.pt, -padY * b.pt),
                     flags | int(cells[i].align) | int(Qt::AlignVCenter), cells[i].text);
          x += widths[i];
        }
      },
      keepWithNext);
}

void addSectionHeader(platform::pdf::PdfLayout &layout, const QString &title, const QColor &colour) {
  // A dark title colour gets the light blue-grey ground, a light one grey.
  const auto channel = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  // Relative luminance of the sRGB colour, from 0 for black to 1 for white, computed on channels
  // made linear first. The navy used for the report's sections comes to about 0.03 and so gets the
  // blue-grey ground.
  const qreal luminance =
      0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
  const QColor ground = luminance <= 0.5 ? QColor(0xE2, 0xE8, 0xF0) : QColor(0xEE, 0xEE, 0xEE);
  const QFont font = reportFont(Face::bold, 9.5, 0.3);
  // Allows for a single line with 3 points above and below, the same inset the painting uses. A
  // title is not wrapped, so it has to fit the width.
  layout.addBlock([font](const BlockContext &b) { return QFontMetricsF(font, b.device).height() + 6 * b.pt; },
                  [font, title, colour, ground](QPainter &p, const QRectF &area, const BlockContext &b) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(ground);
                    p.drawRoundedRect(area, 4 * b.pt, 4 * b.pt);
                    p.setPen(colour);
                    p.setFont(font);
                    p.drawText(area.adjusted(6 * b.pt, 3 * b.pt, -6 * b.pt, -3 * b.pt),
                               Qt::AlignLeft | Qt::AlignVCenter, title);
                  },
                  true);
  layout.addSpacing(4 / kPtPerMm);
}

// A pad of 0 selects the usual 6 points at the sides and 4 above and below; a positive pad
// replaces both. One cell is made for each label, so labels and shares must match in number and
// order.
void addTableHeaderRow(platform::pdf::PdfLayout &layout, const QStringList &labels, const std::vector<qreal> &shares,
                       Qt::Alignment align = Qt::AlignLeft, qreal pad = 0) {
  std::vector<ReportCell> cells;
  for (const QString &label : labels) cells.push_back({label, reportFont(Face::bold, 8), Qt::white, align});
  addReportRow(layout, cells, shares, kReportNavy, pad > 0 ? pad : 6, pad > 0 ? pad : 4, true);
}

// Makes exactly three cells, label, value and details, and therefore needs shares for three
// columns. Passing the same shares as for the header row is what lines the columns up.
void addTableRow(platform::pdf::PdfLayout &layout, const QString &label, const QString &value, const QString &details,
                 const std::vector<qreal> &shares) {
  addReportRow(layout,
               {{label, reportFont(Face::regular, 8), Qt::black, Qt::AlignLeft},
                {value, reportFont(Face::bold, 8.5), Qt::black, Qt::AlignHCenter},
                {details, reportFont(Face::regular, 7.5), kReportGrey61, Qt::AlignLeft}},
               shares, Qt::white, 6, 3.5);
}

// Insight texts are placed inside markup, so characters such as < and & must be escaped to appear
// as text and not be read as tags.
QString html(QString text) { return text.toHtmlEscaped(); }

// Zero counts as non-negative and gives +0; -8 keeps its own sign.
QString signedCount(int v) { return (v >= 0 ? QStringLiteral("+") : QString()) + QString::number(v); }

}  // namespace

QString AnalyticsPdfGeneratorService::formatCurrency(double amount) { return fixed(amount, 2) + QStringLiteral(" zł"); }

// Nothing is awaited inside, so the whole report is rendered in one go on the thread that runs the
// coroutine; the task only carries the result.
QCoro::Task<QByteArray> AnalyticsPdfGeneratorService::generateOfficialReportPdf(ComprehensiveAnalyticsData data,
                                                                                QString diocese, QString city,
                                                                                QString parishName) {
  co_return render(data, diocese, city, parishName);
}

QByteArray AnalyticsPdfGeneratorService::render(const ComprehensiveAnalyticsData &data, const QString &diocese,
                                                const QString &city, const QString &parishName) {
  platform::pdf::PageSetup setup;
  // In the order left, top, right, bottom: 32 points, about 11.3 mm, at the sides and 28 points,
  // about 9.9 mm, above and below.
  setup.marginsMm = QMarginsF(32 / kPtPerMm, 28 / kPtPerMm, 32 / kPtPerMm, 28 / kPtPerMm);
  platform::pdf::PdfLayout layout(setup);
  // The texts added with addText name no font family and rely on this one; table cells and section
  // titles bring their own fonts from reportFont.
  layout.setFontFamily(SafePdfFontHelper::family());
  layout.setDocumentTitle(QStringLiteral("Roczne sprawozdanie statystyczno-duszpasterskie"));

  QStringList place;
  // Blank parts are dropped before joining, so the bullet appears only between two real values.
  // With both missing, placeLine is empty and the header skips that line.
  if (!city.trimmed().isEmpty()) place << city.trimmed();
  if (!diocese.trimmed().isEmpty()) place << diocese.trimmed();
  const QString placeLine = place.join(QStringLiteral(" • "));
  // Read once for the whole document, so all pages show the same time. It is the moment of
  // rendering, not data.generatedAt, which the sheet and the Markdown summary print.
  const QString made = analytics_format::stamp(platform::system::nowUtc());
  layout.setHeader(
      [parishName, placeLine, made](const BandContext &b) {
        QPainter &p = *b.painter;
        const qreal pt = b.mm / kPtPerMm;
        const QFont nameFont = reportFont(Face::bold, 12, 0.2);
        const QFont placeFont = reportFont(Face::regular, 8.5);
        const QFont tagFont = reportFont(Face::bold, 7.5);
        const QFont dateFont = reportFont(Face::regular, 7.5);
        const QFontMetricsF nameFm(nameFont, p.device()), placeFm(placeFont, p.device()),
            tagFm(tagFont, p.device()), dateFm(dateFont, p.device());
        qreal y = b.area.top();
        p.setFont(nameFont);
        p.setPen(kReportNavy);
        // The name and the place line may use 70 percent of the width, which leaves the right side
        // to the system tag.
        p.drawText(QRectF(b.area.left(), y, b.area.width() * 0.7, nameFm.height()), Qt::AlignLeft, parishName);
        // Follows the lower edge of the left column, which grows only when there is a place line.
        qreal leftBottom = y + nameFm.height();
        if (!placeLine.isEmpty()) {
          p.setFont(placeFont);
          p.setPen(kReportGrey61);
          p.drawText(QRectF(b.area.left(), leftBottom, b.area.width() * 0.7, placeFm.height()), Qt::AlignLeft,
                     placeLine);
          leftBottom += placeFm.height();
        }
        const QString tag = QStringLiteral("System Sarvel");
        // The tag is sized from its text: 4 points to the left and right and 1.5 above and below,
        // so another wording would still fit its box.
        const qreal tagW = tagFm.horizontalAdvance(tag) + 8 * pt, tagH = tagFm.height() + 3 * pt;
        const QRectF tagRect(b.area.right() - tagW, y, tagW, tagH);
        p.setPen(Qt::NoPen);
        p.setBrush(kReportNavy);
        p.drawRoundedRect(tagRect, 3 * pt, 3 * pt);
        p.setFont(tagFont);
        p.setPen(Qt::white);
        p.drawText(tagRect, Qt::AlignCenter, tag);
        p.setFont(dateFont);
        p.setPen(kReportGrey75);
        const qreal dateTop = tagRect.bottom() + 2 * pt;
        p.drawText(QRectF(b.area.left(), dateTop, b.area.width(), dateFm.height()), Qt::AlignRight,
                   QStringLiteral("Sporządzono: ") + made);
        // The rule goes 6 points under whichever side reaches lower, the name and place on the
        // left or the tag and date on the right, so it crosses neither.
        const qreal ruleY = std::max(leftBottom, dateTop + dateFm.height()) + 6 * pt;
        QPen rule(kReportNavy);
        rule.setWidthF(1 * pt);
        p.setPen(rule);
        p.drawLine(QPointF(b.area.left(), ruleY), QPointF(b.area.right(), ruleY));
      },
      16);
  const QString footerText = QStringLiteral("Wiadomość wygenerowana przez Sarvel (") + Environment::appUrl() +
                             QStringLiteral(") na zlecenie Parafii pw. ") + parishName;
  layout.setFooter(
      [footerText](const BandContext &b) {
        QPainter &p = *b.painter;
        const qreal pt = b.mm / kPtPerMm;
        QPen rule(kReportGreyBD);
        rule.setWidthF(0.5 * pt);
        p.setPen(rule);
        const qreal top = b.area.top() + 2 * pt;
        p.drawLine(QPointF(b.area.left(), top), QPointF(b.area.right(), top));
        // Starts 4 points under the rule and ends at the bottom of the band; the page number and
        // the closing sentence share this rectangle.
        const QRectF text(b.area.left(), top + 4 * pt, b.area.width(), b.area.bottom() - top - 4 * pt);
        const QString pages = QStringLiteral("Strona ") + QString::number(b.page) + QStringLiteral(" z ") +
                              QString::number(b.pageCount);
        p.setFont(reportFont(Face::regular, 7.5));
        p.setPen(kReportGrey75);
        // Has to be measured while the page number's font is still set, since the italic font
        // chosen next has other widths.
        const qreal pagesW = QFontMetricsF(p.font(), p.device()).horizontalAdvance(pages);
        p.drawText(text, Qt::AlignRight | Qt::AlignTop, pages);
        p.setFont(reportFont(Face::italic, 7));
        // The right edge is drawn in by the width of the page number plus 8 points, so a long
        // parish name wraps instead of running into the number.
        p.drawText(text.adjusted(0, 0, -pagesW - 8 * pt, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   footerText);
      },
      8);

  const SacramentAnalyticsData &s = data.sacraments;
  layout.addText(QStringLiteral("Roczne sprawozdanie statystyczno-duszpasterskie"),
                 {.pointSize = 14, .bold = true, .align = Qt::AlignHCenter, .colour = kReportNavy});
  layout.addSpacing(2 / kPtPerMm);
  // The printed year comes from the sacrament figures, whereas exportToPdf names the file after
  // data.filter.selectedYear; the two have to agree for title and file name to match.
  layout.addText(QStringLiteral("Podsumowanie wskaźników duszpasterskich, sakramentalnych i finansowych za rok ") +
                     QString::number(s.year),
                 {.pointSize = 9.5, .bold = false, .align = Qt::AlignHCenter, .colour = kReportGrey42});
  layout.addSpacing(14 / kPtPerMm);

  if (!data.insights.empty()) {
    addSectionHeader(layout, QStringLiteral("I. Diagnoza duszpasterska"), kReportNavy);
    QString body;
    // Each insight is a small table with the bullet in a narrow cell of its own, so wrapped lines
    // stay indented beside it. Only title and description are printed; the recommendation appears
    // in the sheet and the Markdown summary.
    for (const AiInsightItem &insight : data.insights)
      body += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"margin-bottom:4pt\"><tr>"
                             "<td width=\"10\" style=\"font-weight:bold;font-size:9pt;color:#102C57\">• </td><td>"
                             "<span style=\"font-weight:bold;font-size:8.5pt;color:#102C57\">") +
              html(insight.title) + QStringLiteral(": </span><span style=\"font-size:8.5pt;color:#424242\">") +
              html(insight.description) + QStringLiteral("</span></td></tr></table>");
    // Shared because both callbacks need the same document and a QTextDocument cannot be copied;
    // it lives as long as either callback does.
    auto doc = std::make_shared<QTextDocument>();
    // The block adds its own 8 points of padding on each side, so the document's default margin
    // would come on top of that.
    doc->setDocumentMargin(0);
    doc->setDefaultFont(reportFont(Face::regular, 8.5));
    doc->setHtml(body);
    layout.addBlock(
        [doc](const BlockContext &b) {
          // The device is set before the width and the height is read last: font sizes depend on
          // the device, line breaks on both, and the height on the line breaks. The 16 points are
          // the padding of two sides.
          doc->documentLayout()->setPaintDevice(b.device);
          doc->setTextWidth(b.width - 16 * b.pt);
          return doc->size().height() + 16 * b.pt;
        },
        [doc](QPainter &p, const QRectF &area, const BlockContext &b) {
          QPen border(QColor(0xE2, 0xE8, 0xF0));
          border.setWidthF(0.5 * b.pt);
          p.setPen(border);
          p.setBrush(QColor(0xF8, 0xFA, 0xFC));
          p.drawRoundedRect(area, 4 * b.pt, 4 * b.pt);
          // drawContents paints from the origin, so the origin is moved to the inner corner of the
          // box. Without the restore, that shift would stay on the painter for whatever is drawn
          // next.
          p.save();
          p.translate(area.left() + 8 * b.pt, area.top() + 8 * b.pt);
          // Device and width are set again, so painting does not rely on the state left behind by
          // the last measurement.
          doc->documentLayout()->setPaintDevice(b.device);
          doc->setTextWidth(area.width() - 16 * b.pt);
          doc->drawContents(&p);
          p.restore();
        });
    layout.addSpacing(10 / kPtPerMm);
  }

  // A fixed 60 points for the number in the middle, with the rest split 3 to 4 between label and
  // details. The header row and all rows of the section must use this same list.
  const std::vector<qreal> sacramentColumns = {-3, 60, -4};
  addSectionHeader(layout, QStringLiteral("II. Statystyka sakramentów"), kReportNavy);
  addTableHeaderRow(layout,
                    {QStringLiteral("Wskaźnik sakramentalny"), QStringLiteral("Liczba"),
                     QStringLiteral("Podział szczegółowy i informacje uzupełniające")},
                    sacramentColumns);
  const auto n = [](int v) { return QString::number(v); };
  addTableRow(layout, QStringLiteral("1. Chrzty święte"), n(s.baptismsCount),
              QStringLiteral("Chłopcy: ") + n(s.boysCount) + QStringLiteral(", Dziewczynki: ") + n(s.girlsCount) +
                  QStringLiteral(" (Niemowlęta: ") + n(s.infantBaptismsCount) + QStringLiteral(", Dzieci: ") +
                  n(s.childBaptismsCount) + QStringLiteral(", Dorośli: ") + n(s.adultBaptismsCount) +
                  QStringLiteral(")"),
              sacramentColumns);
  addTableRow(layout, QStringLiteral("2. Sakrament bierzmowania"), n(s.confirmationsCount),
              QStringLiteral("Młodzież i dorośli umocnieni darami Ducha Świętego"), sacramentColumns);
  addTableRow(layout, QStringLiteral("3. Sakrament małżeństwa"), n(s.marriagesCount),
              QStringLiteral("Konkordatowe: ") + n(s.concordatMarriagesCount) + QStringLiteral(", Kanoniczne: ") +
                  n(s.canonicalMarriagesCount) + QStringLiteral(", Z dyspensą: ") + n(s.dispensationMarriagesCount) +
                  QStringLiteral(" (Śr. wiek: M ") + fixed(s.averageGroomAge, 1) + QStringLiteral(" / K ") +
                  fixed(s.averageBrideAge, 1) + QStringLiteral(" l.)"),
              sacramentColumns);
  addTableRow(layout, QStringLiteral("4. Pogrzeby chrześcijańskie"), n(s.funeralsCount),
              QStringLiteral("Dzieci: ") + n(s.childFuneralsCount) + QStringLiteral(", Dorośli: ") +
                  n(s.adultFuneralsCount) + QStringLiteral(", Seniorzy: ") + n(s.seniorFuneralsCount) +
                  QStringLiteral(" (Zaopatrzeni sakramentami: ") + n(s.funeralsWithSacramentsCount) +
                  QStringLiteral(")"),
              sacramentColumns);
  // A balance of zero falls on the positive side in both the number, +0, and the wording beside
  // it.
  const int balance = s.baptismsCount - s.funeralsCount;
  addTableRow(layout, QStringLiteral("5. Przyrost naturalny (chrzty a zgony)"), signedCount(balance),
              balance < 0 ? QStringLiteral("Ujemny bilans demograficzny parafii")
                          : QStringLiteral("Dodatni bilans demograficzny parafii"),
              sacramentColumns);
  layout.addSpacing(10 / kPtPerMm);

  const FamilyDemographicAnalyticsData &f = data.demographics;
  const IntentionAnalyticsData &i = data.intentions;
  const OfferingAnalyticsData &o = data.offerings;
  const CampaignAnalyticsData &c = data.campaigns;
  // The middle column is wider than in the sacrament table, because it also holds amounts with two
  // decimals and the currency.
  const std::vector<qreal> lifeColumns = {-3, 80, -3.5};
  addSectionHeader(layout, QStringLiteral("III. Życie parafialne"), kReportNavy);
  addTableHeaderRow(layout,
                    {QStringLiteral("Kategoria gospodarczo-duszpasterska"), QStringLiteral("Wartość"),
                     QStringLiteral("Szczegóły")},
                    lifeColumns);
  // Guarded against zero families like averageFamily in the export service, but shown with one
  // decimal instead of two: 250 members in 100 families read 2.5.
  addTableRow(layout, QStringLiteral("Liczba zarejestrowanych rodzin"), n(f.familiesCount),
              QStringLiteral("Zarejestrowani parafianie: ") + n(f.membersCount) + QStringLiteral(" (Śr. ") +
                  (f.familiesCount < 1 ? QStringLiteral("0.0") : fixed(double(f.membersCount) / f.familiesCount, 1)) +
                  QStringLiteral(" os./rodzinę)"),
              lifeColumns);
  // The category names must match the keys of byCategory letter for letter. A missing or
  // differently spelled key raises no error and simply prints 0, so a renamed category has to be
  // changed here too.
  addTableRow(layout, QStringLiteral("Odprawione intencje mszalne"), n(i.celebratedCount),
              QStringLiteral("Za zmarłych: ") + n(i.byCategory.value(QStringLiteral("Za zmarłych"), 0)) +
                  QStringLiteral(", Dziękczynno-błagalne: ") +
                  n(i.byCategory.value(QStringLiteral("Dziękczynno-błagalna"), 0)),
              lifeColumns);
  // The same exact-key rule holds for the offering categories, where a missing one prints as an
  // amount of zero.
  addTableRow(layout, QStringLiteral("Suma zebranych ofiar parafialnych"), formatCurrency(o.totalAmount),
              QStringLiteral("Taca: ") + formatCurrency(o.byCategory.value(QStringLiteral("Taca niedzielna"), 0.0)) +
                  QStringLiteral(", Remont: ") +
                  formatCurrency(o.byCategory.value(QStringLiteral("Fundusz remontowy"), 0.0)),
              lifeColumns);
  addTableRow(layout, QStringLiteral("Średnia ofiara / transakcja"), formatCurrency(o.averageAmount),
              QStringLiteral("Liczba odnotowanych wpłat: ") + n(o.offeringsCount), lifeColumns);
  addTableRow(layout, QStringLiteral("Komunikacja i biuletyn"), n(c.campaignsCount) + QStringLiteral(" wysyłek"),
              QStringLiteral("Dotarto do: ") + n(c.totalRecipients) + QStringLiteral(" os., Średni Open Rate: ") +
                  fixed(c.averageOpenRatePercent, 1) + QStringLiteral("%, CTR: ") +
                  fixed(c.averageClickRatePercent, 1) + QStringLiteral("%"),
              lifeColumns);
  layout.addSpacing(10 / kPtPerMm);

  const ComparativeAnalyticsData &cmp = data.comparison;
  if (!cmp.rows.empty()) {
    addSectionHeader(layout, QStringLiteral("IV. Zestawienie wieloletnie"), kReportNavy);
    // More years than a page width holds go on in a table of their own on
    // the next page, so the figures keep a readable size.
    for (std::size_t from = 0; from < cmp.years.size() || from == 0; from += kYearsPerTable) {
      // A block that claims all the height left and paints nothing, which pushes the next table to
      // a new page. It is skipped for the first table, which follows its section title directly.
      if (from > 0) layout.addBlock([](const BlockContext &b) { return b.remaining; }, [](QPainter &, const QRectF &, const BlockContext &) {});
      // If the limit were 5, seven years would give one table with years 0 to 4 and a second with
      // 5 and 6; the minimum keeps the last table within the list.
      const std::size_t to = std::min(cmp.years.size(), from + kYearsPerTable);
      // Each table starts again with the label column, twice as wide as a year column, so a
      // continued table can be read by itself.
      std::vector<qreal> shares = {-2};
      QStringList head = {QStringLiteral("Wskaźnik")};
      for (std::size_t k = from; k < to; ++k) {
        shares.push_back(-1);
        head << QStringLiteral("Rok ") + QString::number(cmp.years[k]) +
                    (cmp.years[k] == cmp.baseYear ? QStringLiteral(" (baza)") : QString());
      }
      addTableHeaderRow(layout, head, shares, Qt::AlignHCenter, 5);
      for (const MetricComparisonRow &row : cmp.rows) {
        std::vector<ReportCell> cells = {{row.label + QStringLiteral(" [") + row.unit + QStringLiteral("]"),
                                          reportFont(Face::bold, 7.5), kReportNavy, Qt::AlignLeft}};
        // Runs over the same part of the list as the heading, and each year adds one cell even
        // without a value, so the figures stay under their years.
        for (std::size_t k = from; k < to; ++k) {
          const int year = cmp.years[k];
          // The dash stays when the row has no value for the year, and such a cell gets no
          // percentage either.
          ReportCell cell{QStringLiteral("-"), reportFont(Face::regular, 7.5), Qt::black, Qt::AlignHCenter};
          if (row.valuesByYear.contains(year)) {
            const double v = row.valuesByYear.value(year);
            cell.text = row.unit == QLatin1String("PLN") ? analytics_format::whole(v) + QStringLiteral(" zł")
                                                          : analytics_format::cut(v);
            // A year without an entry and an entry holding no value both end up as nullopt, and
            // the cell then shows the value alone. The base year never shows a change, being what
            // the others are compared with.
            const std::optional<double> change = row.changePercentByYear.value(year, std::nullopt);
            if (year != cmp.baseYear && change) {
              cell.text += QStringLiteral(" (") + (*change >= 0 ? QStringLiteral("+") : QString()) +
                           fixed(*change, 1) + QStringLiteral("%)");
              // The colour follows the unrounded change: 0.04 prints as +0.0% and is still green,
              // while exactly 0 prints the same and stays black.
              if (*change > 0) cell.colour = kReportGreen;
              else if (*change < 0) cell.colour = kReportRed;
            }
          }
          cells.push_back(cell);
        }
        addReportRow(layout, cells, shares, Qt::white, 4, 4);
      }
      // Without years the loop still makes one pass, because from is 0, and prints a table with
      // just the label column; it ends here.
      if (cmp.years.empty()) break;
    }
  }
  return layout.render();
}

}  // namespace sarvel
