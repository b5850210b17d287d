/*
 * Lays out one record as a PDF from top to bottom: title, field table, optional notes, date of
 * issue and signature, with the parish name and address in a header band. generator() wraps
 * generate() in a callable that fixes the title and the notes choice, while the record, parish,
 * images and context arrive with each call.
 */
#include "core/printouts/sacrament_record_document.h"

#include <QPainter>

#include "core/printouts/generate_sacrament_list_use_case.h"
#include "platform/pdf/pdf_layout.h"

namespace sarvel {

PrintDocumentGenerator<PrintableRecord> SacramentRecordDocument::generator(QString title, bool includeNotes) {
  // Title and choice are captured by value, since the callable outlives this call.
  return [title, includeNotes](const PrintableRecord &record, const PrintParish &parish, const PrintParishImages &images,
                               const PrintDocumentContext &context) {
    return PrintedDocument{generate(title, record, parish, images, includeNotes, context), nullptr};
  };
}

QByteArray SacramentRecordDocument::generate(const QString &title, const PrintableRecord &record,
                                             const PrintParish &parish, const PrintParishImages &images, bool includeNotes,
                                             const PrintDocumentContext &context) {
  using platform::pdf::BandContext;
  const QString family = SacramentListPdfGenerator::fontFamily();
  const PdfStyle &style = context.style;
  platform::pdf::PageSetup setup;
  setup.marginsMm = QMarginsF(style.marginLeft, style.marginTop, style.marginRight, style.marginBottom);
  platform::pdf::PdfLayout layout(setup);
  layout.setFontFamily(family);
  layout.setDocumentTitle(title);
  const QString name = parish.name;
  const QString address = parish.address;
  // The band's callback holds its own copies of the name and address. The name hangs from the top
  // of the 18 mm band and the address stands 2 mm above its bottom, so the two lines are placed
  // independently.
  layout.setHeader(
      [name, address](const BandContext &b) {
        QPainter &p = *b.painter;
        QFont bold(b.fontFamily);
        bold.setPointSizeF(11);
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(b.area, Qt::AlignHCenter | Qt::AlignTop, name);
        QFont small(b.fontFamily);
        small.setPointSizeF(8);
        p.setFont(small);
        p.drawText(b.area.adjusted(0, 0, 0, -2 * b.mm), Qt::AlignHCenter | Qt::AlignBottom, address);
      },
      18);
  layout.addSpacing(6);
  // A style without a primary colour falls back to black for the title and the notes heading.
  const QColor ink(style.primaryColor.isEmpty() ? QStringLiteral("#000000") : style.primaryColor);
  layout.addText(title, {.pointSize = style.titleFontSize, .bold = true, .align = Qt::AlignHCenter, .colour = ink});
  layout.addSpacing(8);
  platform::pdf::PdfTable table;
  // Labels take two fifths of the table's width and values three fifths.
  table.columnWeights = {2, 3};
  table.pointSize = style.bodyFontSize;
  table.headerFill = Qt::white;
  table.gridColour = QColor(0xD5, 0xD9, 0xE0);
  for (const auto &[label, value] : record.fields) table.rows.push_back({label, value});
  layout.addTable(std::move(table));
  // Notes made only of white space count as none, so no "Uwagi" heading is printed over an empty
  // text.
  if (includeNotes && !record.notes.trimmed().isEmpty()) {
    layout.addSpacing(6);
    layout.addText(QStringLiteral("Uwagi"), {.pointSize = style.headingFontSize, .bold = true, .colour = ink});
    layout.addText(record.notes.trimmed(), {.pointSize = style.bodyFontSize});
  }
  layout.addSpacing(12);
  layout.addText(context.issued.toString(QStringLiteral("dd.MM.yyyy")),
                 {.pointSize = style.bodyFontSize, .align = Qt::AlignRight});
  QImage signature;
  // Image data that cannot be decoded is skipped, and the document then ends with the date.
  if (images.signature && signature.loadFromData(*images.signature)) layout.addImage(signature, 25, Qt::AlignRight);
  return layout.render();
}

}  // namespace sarvel
