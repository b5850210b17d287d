/*
 * Turns a StyledListInput into PDF bytes and a page count. layOut() first settles the header band
 * or the title in the body, then the footer band, and then adds the lead, the table or the
 * caller's body, the signature and the closing time of printing. The helpers above it build boxes
 * measured in points, while the layout takes its margins and bands in millimetres, so sizes are
 * converted where the two meet.
 */
#include "core/printouts/styled_list_document.h"

#include <QPainter>

#include "core/printouts/print_text_look.h"
#include "platform/pdf/pdf_layout.h"
#include "platform/pdf/pdf_page.h"

namespace sarvel {

namespace {

namespace pdf = platform::pdf;

const QColor kListGrey75(0x75, 0x75, 0x75);
const QColor kListGreyE0(0xE0, 0xE0, 0xE0);
const QColor kListGreyBD(0xBD, 0xBD, 0xBD);
const QColor kListGrey61(0x61, 0x61, 0x61);

pdf::TextLook listLook(qreal size, bool bold = false, QColor colour = Qt::black, Qt::Alignment align = Qt::AlignLeft) {
  return printTextLook(size, bold, colour, align);
}

// Logo on the left, parish lines on the right, in a rounded frame. Without a logo a bordered "Logo
// parafii" box takes its place, and both are set to a width of 80 so that the text column starts
// at the same position.
pdf::BoxPtr styledParishBlock(const StyledListInput &in) {
  pdf::BoxPtr logo;
  if (!in.logo.isNull()) {
    logo = pdf::image(in.logo, 80);
  } else {
    logo = pdf::frame(pdf::text(QStringLiteral("Logo parafii"), listLook(10, false, kListGrey75, Qt::AlignHCenter)),
                      QMarginsF(4, 32, 4, 32), 1, kListGreyBD, 8);
  }
  logo->width = 80;
  std::vector<pdf::BoxPtr> lines{
      pdf::text(in.hasParish ? in.parishName : QStringLiteral("PARAFIA"), listLook(16, true))};
  // Adds the gap together with its line, so a blank field leaves no hole between its neighbours.
  const auto add = [&lines](qreal gap, const QString &text, qreal size) {
    if (text.trimmed().isEmpty()) return;
    lines.push_back(pdf::spacer(gap));
    lines.push_back(pdf::text(text, listLook(size)));
  };
  // The prefix is joined only when there is a value; otherwise "Diecezja: " alone would pass the
  // blank test in add and be printed.
  add(4, in.diocese.isEmpty() ? QString() : QStringLiteral("Diecezja: ") + in.diocese, 11);
  add(4, in.address, 10);
  add(2, in.phone.isEmpty() ? QString() : QStringLiteral("Tel: ") + in.phone, 10);
  add(2, in.email.isEmpty() ? QString() : QStringLiteral("E-mail: ") + in.email, 10);
  pdf::BoxPtr r = pdf::row({logo, pdf::column(std::move(lines), 0, {}, pdf::CrossAxis::Start)}, {0, 1}, 16);
  r->crossAxis = pdf::CrossAxis::Start;
  return pdf::frame(r, 16, 1, kListGreyE0, 8);
}

pdf::BoxPtr styledTitle(const StyledListInput &in) {
  return pdf::text(in.pageTitle, listLook(in.style.titleFontSize, true, Qt::black, Qt::AlignHCenter));
}

// A spacer has nothing to paint, so the line is the black fill of a frame without padding or
// border, as tall as the spacer inside it.
pdf::BoxPtr styledRule(qreal thickness) {
  pdf::BoxPtr rule = pdf::frame(pdf::spacer(thickness), 0, 0, Qt::transparent);
  rule->fill = Qt::black;
  return rule;
}

}  // namespace

// Page 2 of 5 gives "Strona 2 / 5".
QString StyledListLayout::pageNumberText(int page, int pages) {
  return QStringLiteral("Strona ") + QString::number(page) + QStringLiteral(" / ") + QString::number(pages);
}

StyledListDocument StyledListLayout::layOut(const StyledListInput &in) {
  pdf::PageSetup setup;
  setup.size = in.landscapeA5 ? QPageSize::A5 : QPageSize::A4;
  setup.landscape = in.landscapeA5;
  // At 72 units to the inch one unit of the page is one point, the measure used for the boxes.
  setup.resolution = 72;
  // Millimetres in one point, about 0.353. The style's margins are read as points here, so a
  // margin of 36 becomes 12.7 mm.
  const qreal mm = 25.4 / 72.0;
  setup.marginsMm = QMarginsF(in.style.marginLeft * mm, in.style.marginTop * mm, in.style.marginRight * mm,
                              in.style.marginBottom * mm);
  pdf::PdfLayout layout(setup);
  layout.setFontFamily(listLook(10).family);
  layout.setDocumentTitle(in.documentTitle);
  const bool parishBlock = in.hasParish || in.parishBlockWithoutParish;
  // The three branches exclude each other: a style with a header ignores titleBlock, and
  // titleBlock goes before the plain title in the body.
  if (in.style.showHeader) {
    std::vector<pdf::BoxPtr> head;
    if (parishBlock) {
      head.push_back(styledParishBlock(in));
      head.push_back(pdf::spacer(in.titleGap));
    }
    head.push_back(styledTitle(in));
    if (!in.pageSubtitle.isEmpty()) {
      head.push_back(pdf::spacer(8));
      head.push_back(pdf::text(in.pageSubtitle, listLook(in.style.titleFontSize - 2, false, kListGrey61, Qt::AlignHCenter)));
    }
    if (in.style.useDecorations) {
      head.push_back(pdf::spacer(4));
      head.push_back(styledRule(2));
    }
    head.push_back(pdf::spacer(8));
    // One box tree serves both the measuring below and the painting of the band, so the height
    // matches what is drawn.
    const pdf::BoxPtr header = pdf::column(std::move(head));
    // The band is as tall as the block at the page's width.
    QImage probe(1, 1, QImage::Format_ARGB32);
    // 2835 dots per metre are 72 per inch, so the probe measures in points like the page. An
    // image's default resolution follows the screen and would give another height.
    probe.setDotsPerMeterX(2835);
    probe.setDotsPerMeterY(2835);
    const qreal pageWidth = 595.28 - in.style.marginLeft - in.style.marginRight;  // A5 across and A4 upright alike
    const qreal height = pdf::measureBox(*header, pageWidth, &probe);
    layout.setHeader([header](const pdf::BandContext &b) { pdf::paintBox(*header, b.area, *b.painter, b.painter->device()); },
                     height * mm);
  } else if (in.titleBlock) {
    layout.addBox(pdf::column({in.titleBlock(), pdf::spacer(16)}));
  } else if (in.titleInBodyWithoutHeader) {
    layout.addBox(pdf::column({styledTitle(in), pdf::spacer(16)}));
  }
  const QString printed = in.printedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
  const QString watermark = watermarkText();
  const bool footer = in.footerOnEveryStyle || in.style.showFooter;
  // Stays null when there is no footer at all, even if the caller gave a footerBlock; the
  // signature below is then still printed.
  const pdf::BoxPtr ownFooter = footer && in.footerBlock ? in.footerBlock(printed) : nullptr;
  qreal footerHeight = 24;
  if (ownFooter) {
    QImage probe(1, 1, QImage::Format_ARGB32);
    probe.setDotsPerMeterX(2835);
    probe.setDotsPerMeterY(2835);
    const qreal across = 595.28 - in.style.marginLeft - in.style.marginRight;  // A5 across and A4 upright alike
    // The 8 extra points are the gap that the callback leaves above the block when it paints it;
    // the two values have to stay equal.
    footerHeight = pdf::measureBox(*ownFooter, across, &probe) + 8;
  }
  // Without a footer the band has no height and carries the watermark only.
  layout.setFooter(
      [printed, watermark, footer, ownFooter](const pdf::BandContext &b) {
        QPainter &p = *b.painter;
        // The watermark at the middle of the page, a tenth opaque, turned about its centre.
        p.save();
        p.setOpacity(0.1);
        QFont big(listLook(48).family);
        big.setPointSizeF(48);
        big.setBold(true);
        p.setFont(big);
        p.setPen(Qt::black);
        p.translate(b.area.center().x(), b.area.bottom() / 2);
        // Half a radian written in degrees, about 28.6, because QPainter::rotate takes degrees.
        p.rotate(0.5 * 180 / 3.14159265);
        p.drawText(QRectF(-400, -40, 800, 80), Qt::AlignCenter, watermark);
        // Brings back full opacity and the unturned page; without it the footer would be drawn
        // faint and slanted.
        p.restore();
        if (!footer) return;
        if (ownFooter) {
          pdf::paintBox(*ownFooter, b.area.adjusted(0, 8, 0, 0), p, p.device());
          return;
        }
        QPen line(kListGreyE0);
        line.setWidthF(1);
        p.setPen(line);
        p.drawLine(QPointF(b.area.left(), b.area.top() + 2), QPointF(b.area.right(), b.area.top() + 2));
        QFont small(listLook(8).family);
        small.setPointSizeF(8);
        p.setFont(small);
        p.setPen(kListGrey75);
        const QRectF text = b.area.adjusted(0, 10, 0, 0);
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Wygenerowano: ") + printed);
        p.drawText(text, Qt::AlignRight | Qt::AlignTop, pageNumberText(b.page, b.pageCount));
      },
      footer ? footerHeight * mm : 0);
  // Added before the body or the table, so it stands above either of them.
  if (in.lead) layout.addBox(pdf::column({in.lead(), pdf::spacer(16)}));
  if (in.body) {
    // The caller adds its own content to the layout; the headers, rows and table settings of the
    // input are then not used.
    in.body(layout);
  } else {
    pdf::PdfTable table;
    table.headers = in.headers;
    table.rows = in.rows;
    table.fixedWidthsPt = in.fixedWidths;
    table.columnWeights = in.weights;
    table.pointSize = in.tablePointSize;
    table.headerPointSize = in.tableHeaderPointSize;
    table.headerAlign = in.tableHeaderAlign;
    table.cellPaddingPt = in.tablePadding;
    table.gridWidthPt = 1;
    table.gridColour = in.tableGrid;
    table.headerFill = in.tableHeaderFill;
    table.stripes = false;
    table.repeatHeader = in.repeatHeaderRow;
    layout.addTable(std::move(table));
  }
  if (!in.signature.isNull() && !ownFooter) {
    // A frame around nothing with only its bottom edge drawn: the line under the signature.
    pdf::BoxPtr line = pdf::frame(pdf::spacer(0), 0, 1, kListGrey75, 0, int(Qt::BottomEdge));
    line->width = 200;
    pdf::BoxPtr picture = pdf::image(in.signature, 60);
    picture->width = 200;
    pdf::TextLook caption = listLook(10, false, Qt::black, Qt::AlignHCenter);
    caption.italic = true;
    pdf::BoxPtr block = pdf::column({picture, line, pdf::spacer(4), pdf::text(QStringLiteral("podpis proboszcza"), caption)},
                                    0, {}, pdf::CrossAxis::Center);
    block->width = 200;
    // The empty first cell takes the free width and pushes the 200-point block to the right
    // margin.
    layout.addBox(pdf::column({pdf::spacer(20), pdf::row({pdf::spacer(0), block}, {1, 0})}));
  }
  // Without a footer band the time of printing would appear nowhere, so it closes the body under a
  // thin rule.
  if (!footer) {
    layout.addBox(pdf::column({pdf::spacer(16), styledRule(1), pdf::spacer(4),
                               pdf::text(QStringLiteral("Wygenerowano: ") + printed, listLook(9, false, Qt::black, Qt::AlignRight))}));
  }
  StyledListDocument out;
  out.bytes = layout.render();
  out.pages = layout.pageCount();
  return out;
}

}  // namespace sarvel
