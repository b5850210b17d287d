#include "core/printouts/sacrament_record_document.h"

#include <QPainter>

#include "core/printouts/generate_sacrament_list_use_case.h"
#include "platform/pdf/pdf_layout.h"

namespace sarvel {

QByteArray SacramentRecordDocument::generate(const QString &title, const PrintableRecord &record,
                                             const PrintParish &parish, const PrintParishImages &images, bool includeNotes,
                                             const QDate &issued) {
  using platform::pdf::BandContext;
  const QString family = SacramentListPdfGenerator::fontFamily();
  platform::pdf::PdfLayout layout;
  layout.setFontFamily(family);
  layout.setDocumentTitle(title);
  const QString name = parish.name;
  const QString address = parish.address;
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
  layout.addText(title, {.pointSize = 18, .bold = true, .align = Qt::AlignHCenter});
  layout.addSpacing(8);
  platform::pdf::PdfTable table;
  table.columnWeights = {2, 3};
  table.pointSize = 10;
  table.headerFill = Qt::white;
  table.gridColour = QColor(0xD5, 0xD9, 0xE0);
  for (const auto &[label, value] : record.fields) table.rows.push_back({label, value});
  layout.addTable(std::move(table));
  if (includeNotes && !record.notes.trimmed().isEmpty()) {
    layout.addSpacing(6);
    layout.addText(QStringLiteral("Uwagi"), {.pointSize = 10, .bold = true});
    layout.addText(record.notes.trimmed(), {.pointSize = 10});
  }
  layout.addSpacing(12);
  layout.addText(issued.toString(QStringLiteral("dd.MM.yyyy")), {.pointSize = 10, .align = Qt::AlignRight});
  QImage signature;
  if (images.signature && signature.loadFromData(*images.signature)) layout.addImage(signature, 25, Qt::AlignRight);
  return layout.render();
}

}  // namespace sarvel
