#pragma once

// The A4 card of a Gregorian series on the parish's print standard: the
// header with the logo and the series identifier, for whom and by whom it was
// ordered, its first and last day, the celebrant, the thirty days in two
// tables of fifteen (Sundays highlighted), the canonical basis, the signature
// with the seal place and the official footer, in the certificate frame. Its
// own texts are Latin for the document language "la" and Polish otherwise;
// the header, signature and footer follow the document language.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "features/intentions/gregorian/gregorian_series_scheduler.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel::printouts {

class GregorianSchedulePdfGenerator {
 public:
  // Without the parish's images (the drawn emblem stands for the logo).
  // Throws std::runtime_error when the PDF cannot be written.
  static QByteArray generate(const QString &deceased, const QString &orderedBy, const ParishConfiguration &parish,
                             const std::optional<QString> &celebrant, const std::vector<GregorianDayEntry> &days,
                             const QString &seriesId, const QString &documentLanguage = QStringLiteral("pl"));
  // With the context's language, logo, watermark and signature.
  static GeneratedDocument generateDocument(const QString &deceased, const QString &orderedBy,
                                            const ParishConfiguration &parish, const std::optional<QString> &celebrant,
                                            const std::vector<GregorianDayEntry> &days, const QString &seriesId,
                                            const DocumentContext &context);
};

}  // namespace sarvel::printouts
