#pragma once

// The one generic document of a register record: the parish header, the
// document's title, the record's fields as a two-column table, the notes
// when included, the date of issue and the parish signature, in the margins,
// sizes and colour of the document's style.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

#include "core/printouts/print_document.h"
#include "core/parish/print_parish.h"
#include "core/printouts/sacrament_print_definition.h"

namespace sarvel {

class SacramentRecordDocument {
 public:
  // Throws std::exception when the PDF cannot be written.
  static QByteArray generate(const QString &title, const PrintableRecord &record, const PrintParish &parish,
                             const PrintParishImages &images, bool includeNotes, const PrintDocumentContext &context);
  // The document of that title as a generator of records.
  static PrintDocumentGenerator<PrintableRecord> generator(QString title, bool includeNotes);
};

}  // namespace sarvel
