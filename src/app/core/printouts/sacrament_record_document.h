#pragma once

// The one generic document of a register record: the parish header, the
// document's title, the record's fields as a two-column table, the notes
// when included, the place and date of issue and the parish signature.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

#include "core/printouts/print_parish.h"
#include "core/printouts/sacrament_print_definition.h"

namespace sarvel {

class SacramentRecordDocument {
 public:
  // Throws std::exception when the PDF cannot be written.
  static QByteArray generate(const QString &title, const PrintableRecord &record, const PrintParish &parish,
                             const PrintParishImages &images, bool includeNotes, const QDate &issued);
};

}  // namespace sarvel
