/*
 * Turns one StyledListInput into a finished PDF: layOut sets up the page, gives the layout a
 * header band or a bare title, a footer painted by callback, the table and then the signature, and
 * renders last. The helpers above it only build boxes; nothing is drawn until the layout renders.
 * Sizes are in points throughout, while margins and band heights go to the layout in millimetres,
 * so they are converted on the way.
 */
#include "features/printouts/presentation/services/styled_list_document.h"

#include <QPainter>

#include "features/printouts/presentation/utils/printout_standards.h"
#include "platform/pdf/pdf_layout.h"

namespace sarvel {

namespace {

namespace pdf = platform::pdf;

const QColor kListGrey75(0x75, 0x75, 0x75);
const QColor kListGreyE0(0xE0, 0xE0, 0xE0);
const QColor kListGreyBD(0xBD, 0xBD, 0xBD);

pdf::BoxPtr styledParishBlock(const StyledListInput &in) {
  pdf::BoxPtr logo;
  if (!in.logo.isNull()) {
    logo = pdf::image(in.logo, 80);
  } else {
    logo = pdf::frame(pdf::text(QStringLiteral("Logo parafii"), printout::look(10, false, kListGrey75, Qt::AlignHCenter)),
                      QMarginsF(4, 32, 4, 32), 1, kListGreyBD, 8);
  }
  logo->width = 80;
  std::vector<pdf::BoxPtr> lines{
      pdf::text(in.hasParish ? in.parishName : QStringLiteral("PARAFIA"), printout::look(16, true))};
  // A blank text adds neither its line nor the gap before it, so absent details leave no hole in
  // the block.
  const auto add = [&lines](qreal gap, const QString &text, qreal size) {
    if (text.trimmed().isEmpty()) return;
    lines.push_back(pdf::spacer(gap));
    lines.push_back(pdf::text(text, printout::look(size)));
  };
  // The label is joined only to a value that is there: add() would take a lone "Diecezja: " for
  // text and print it.
  add(4, in.diocese.isEmpty() ? QString() : QStringLiteral("Diecezja: ") + in.diocese, 11);
  add(4, in.address, 10);
  add(2, in.phone.isEmpty() ? QString() : QStringLiteral("Tel: ") + in.phone, 10);
  add(2, in.email.isEmpty() ? QString() : QStringLiteral("E-mail: ") + in.email, 10);
  // Weight 0 keeps the logo at its own width and weight 1 gives the text column what is left after
  // the gap of 16.
  pdf::BoxPtr r = pdf::row({logo, pdf::column(std::move(lines), 0, {}, pdf::CrossAxis::Start)}, {0, 1}, 16);
  r->crossAxis = pdf::CrossAxis::Start;
  return pdf::frame(r, 16, 1, kListGreyE0, 8);
}

pdf::BoxPtr styledTitle(const StyledListInput &in) {
  return pdf::text(in.pageTitle, printout::look(in.style.titleFontSize, true, Qt::black, Qt::AlignHCenter));
}

}  // namespace

StyledListDocument StyledListLayout::layOut(const StyledListInput &in) {
  pdf::PageSetup setup;
  setup.size = in.landscapeA5 ? QPageSize::A5 : QPageSize::A4;
  setup.landscape = in.landscapeA5;
  setup.resolution = 72;
  // Millimetres in one point, about 0.353; a margin of 36 points becomes 12.7 mm.
  const qreal mm = 25.4 / 72.0;
  setup.marginsMm = QMarginsF(in.style.marginLeft * mm, in.style.marginTop * mm, in.style.marginRight * mm,
                              in.style.marginBottom * mm);
  pdf::PdfLayout layout(setup);
  layout.setFontFamily(printout::look(10).family);
  layout.setDocumentTitle(in.documentTitle);
  if (in.style.showHeader) {
    std::vector<pdf::BoxPtr> head{styledParishBlock(in), pdf::spacer(10), styledTitle(in)};
    if (in.style.useDecorations) {
      // The divider is an empty box 2 points high, filled black; it has no border of its own.
      pdf::BoxPtr divider = pdf::frame(pdf::spacer(2), 0, 0, Qt::transparent);
      divider->fill = Qt::black;
      head.push_back(pdf::spacer(4));
      head.push_back(divider);
    }
    head.push_back(pdf::spacer(8));
    const pdf::BoxPtr header = pdf::column(std::move(head));
    // The band is as tall as the block at the page's width.
    QImage probe(1, 1, QImage::Format_ARGB32);
    // 2835 dots per metre is 72 dpi (72 / 0.0254 = 2834.6), the page's resolution, so text is
    // measured at the scale it is painted at.
    probe.setDotsPerMeterX(2835);
    probe.setDotsPerMeterY(2835);
    const qreal pageWidth = 595.28 - in.style.marginLeft - in.style.marginRight;  // A5 across and A4 upright alike
    const qreal height = pdf::measureBox(*header, pageWidth, &probe);
    // The box is captured by value: the local pointer is gone at the end of this block, before
    // render() runs the callback.
    layout.setHeader([header](const pdf::BandContext &b) { pdf::paintBox(*header, b.area, *b.painter, b.painter->device()); },
                     height * mm);
  } else {
    // With no header band the title goes into the body, so it stands once, above the table.
    layout.addBox(pdf::column({styledTitle(in), pdf::spacer(16)}));
  }
  const QString printed = in.printedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
  const QString watermark = watermarkText();
  layout.setFooter(
      [printed, watermark](const pdf::BandContext &b) {
        QPainter &p = *b.painter;
        // The watermark at the middle of the page, a tenth opaque, turned about its centre.
        p.save();
        // Opacity, shift and turn would carry over to the footer's line and texts, hence save()
        // before and restore() after.
        p.setOpacity(0.1);
        QFont big(printout::look(48).family);
        big.setPointSizeF(48);
        big.setBold(true);
        p.setFont(big);
        p.setPen(Qt::black);
        p.translate(b.area.center().x(), b.area.bottom() / 2);
        // Half a radian given in degrees, about 28.6; a positive angle turns clockwise in Qt.
        p.rotate(0.5 * 180 / 3.14159265);
        // The rectangle is centred on the origin, which the shift has moved to the turning point.
        p.drawText(QRectF(-400, -40, 800, 80), Qt::AlignCenter, watermark);
        p.restore();
        QPen line(kListGreyE0);
        line.setWidthF(1);
        p.setPen(line);
        p.drawLine(QPointF(b.area.left(), b.area.top() + 2), QPointF(b.area.right(), b.area.top() + 2));
        QFont small(printout::look(8).family);
        small.setPointSizeF(8);
        p.setFont(small);
        p.setPen(kListGrey75);
        // Both texts share this rectangle, 10 points down and so clear of the line at 2; one is
        // set to its left edge, the other to its right.
        const QRectF text = b.area.adjusted(0, 10, 0, 0);
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Wygenerowano: ") + printed);
        p.drawText(text, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Strona ") + QString::number(b.page));
      },
      24 * mm);
  pdf::PdfTable table;
  table.headers = in.headers;
  table.rows = in.rows;
  table.fixedWidthsPt = in.fixedWidths;
  table.columnWeights = in.weights;
  table.pointSize = 10;
  table.headerPointSize = 12;
  table.cellPaddingPt = 8;
  table.gridWidthPt = 1;
  table.gridColour = kListGrey75;
  table.headerFill = QColor(0xEE, 0xEE, 0xEE);
  table.stripes = false;
  table.repeatHeader = true;
  layout.addTable(std::move(table));
  if (!in.signature.isNull()) {
    // An empty box with a border on its bottom edge alone: the line to sign on.
    pdf::BoxPtr line = pdf::frame(pdf::spacer(0), 0, 1, kListGrey75, 0, int(Qt::BottomEdge));
    line->width = 200;
    pdf::BoxPtr picture = pdf::image(in.signature, 60);
    picture->width = 200;
    pdf::TextLook caption = printout::look(10, false, Qt::black, Qt::AlignHCenter);
    caption.italic = true;
    pdf::BoxPtr block = pdf::column({picture, line, pdf::spacer(4), pdf::text(QStringLiteral("podpis proboszcza"), caption)},
                                    0, {}, pdf::CrossAxis::Center);
    block->width = 200;
    // The empty first cell takes all the spare width and pushes the 200-point block to the right
    // margin.
    layout.addBox(pdf::column({pdf::spacer(20), pdf::row({pdf::spacer(0), block}, {1, 0})}));
  }
  StyledListDocument out;
  out.bytes = layout.render();
  out.pages = layout.pageCount();
  return out;
}

}  // namespace sarvel
