/*
 * Turns a list of blocks into a paged PDF with a repeated header and a numbered footer. render
 * sets up the page, registers the two band painters, adds the blocks in order and then produces
 * the bytes and page count. Callers measure in points, while the page setup takes millimetres.
 */
#include "features/printouts/presentation/services/booklet_frame.h"

#include <QPainter>

#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/printouts/presentation/utils/printout_standards.h"
#include "platform/pdf/pdf_layout.h"

namespace sarvel::booklet {

namespace pdf = platform::pdf;

platform::pdf::TextLook italic(qreal size, QColor colour, Qt::Alignment align) {
  pdf::TextLook l = printout::look(size, false, colour, align);
  l.italic = true;
  return l;
}

platform::pdf::BoxPtr emptyNotice(const QString &text) {
  return pdf::frame(pdf::text(text, italic(10, kGrey75, Qt::AlignHCenter)), 24, 0, Qt::transparent);
}

BookletDocument render(const QString &title, qreal margin, platform::pdf::BoxPtr header, qreal headerHeight,
                       const std::vector<BookletBlock> &body) {
  pdf::PageSetup setup;
  setup.size = QPageSize::A4;
  setup.resolution = 72;  // one device unit is one point
  // Points to millimetres: a margin of 36 gives 36 * 25.4 / 72 = 12.7 mm.
  const qreal mm = margin * 25.4 / 72.0;
  setup.marginsMm = QMarginsF(mm, mm, mm, mm);
  pdf::PdfLayout layout(setup);
  layout.setFontFamily(printout::look(10).family);
  layout.setDocumentTitle(title);
  // The lambda holds its own copy of the box pointer, so the header stays alive while pages are
  // painted. A null header paints nothing, but its band height is still passed on.
  layout.setHeader(
      [header](const pdf::BandContext &b) {
        if (header) pdf::paintBox(*header, b.area, *b.painter, b.painter->device());
      },
      headerHeight * 25.4 / 72.0);
  const QString system = PrintoutI18n::getOfficialFooter(QStringLiteral("pl"));
  layout.setFooter(
      [system](const pdf::BandContext &b) {
        const pdf::TextLook small = printout::look(7, false, kGrey9E);
        const pdf::BoxPtr line = pdf::row(
            {pdf::text(system, small),
             pdf::text(QStringLiteral("Strona ") + QString::number(b.page) + QStringLiteral(" z ") +
                           QString::number(b.pageCount),
                       small)},
            {}, 0, pdf::MainAxis::SpaceBetween);
        // The row is measured first so that it can sit on the band's lower edge: in a band 16
        // high, a row 9 high starts 7 below the top.
        const qreal h = pdf::measureBox(*line, b.area.width(), b.painter->device());
        pdf::paintBox(*line, QRectF(b.area.left(), b.area.bottom() - h, b.area.width(), h), *b.painter,
                      b.painter->device());
      },
      16 * 25.4 / 72.0);
  for (const BookletBlock &block : body) layout.addBox(block.box, block.keepWithNext);
  BookletDocument out;
  out.bytes = layout.render();
  // Read after render(), so that it belongs to the finished document.
  out.pages = layout.pageCount();
  return out;
}

}  // namespace sarvel::booklet
