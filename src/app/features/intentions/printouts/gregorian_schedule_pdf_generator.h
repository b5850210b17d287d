#pragma once

// The A4 card of a Gregorian series: for whom and by whom it was ordered,
// its first and last day, the celebrant, the thirty days in two tables of
// fifteen (Sundays highlighted), the canonical basis, the signature and the
// footer. Polish, or Latin for the document language "la".

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "features/intentions/gregorian/gregorian_series_scheduler.h"
#include "features/parish_setup/domain/entities/parish_configuration.h"

namespace sarvel::printouts {

class GregorianSchedulePdfGenerator {
 public:
  // Throws std::runtime_error when the PDF cannot be written.
  static QByteArray generate(const QString &deceased, const QString &orderedBy, const ParishConfiguration &parish,
                             const std::optional<QString> &celebrant, const std::vector<GregorianDayEntry> &days,
                             const QString &seriesId, const QString &documentLanguage = QStringLiteral("pl"));
};

}  // namespace sarvel::printouts
