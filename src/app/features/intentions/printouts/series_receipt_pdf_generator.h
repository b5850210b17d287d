#pragma once

// The A4 confirmation of a series of masses for the person who ordered it,
// on the parish's print standard: the header with the logo, the kind of
// series as a badge, the offerer, the intention, the offering, the grid of
// the planned masses, a pastoral note, the signature with the seal place and
// the official footer, in the certificate frame. Its own texts are Latin for
// the document language "la" and Polish otherwise; the header, signature and
// footer follow the document language.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_standards.h"

namespace sarvel {

// Read by position: 0 Gregorian, 1 supplicatory, 2 collective.
enum class IntentionSeriesType { gregorian, supplicatory, collective };
QString toString(IntentionSeriesType type);

}  // namespace sarvel

namespace sarvel::printouts {

struct IntentionReceiptData {
  IntentionSeriesType seriesType = IntentionSeriesType::gregorian;
  QString content;
  QString donor;
  std::optional<double> stipend;
  std::vector<QDateTime> dates;
  bool operator==(const IntentionReceiptData &) const = default;
};

class IntentionReceiptPdfGenerator {
 public:
  // "CYKL MSZY ŚWIĘTYCH GREGORIAŃSKICH (30 Mszy ciągłych)" and the like.
  static QString badgeText(IntentionSeriesType type, const QString &documentLanguage);
  // Without the parish's images (the drawn emblem stands for the logo).
  // Throws std::runtime_error when the PDF cannot be written.
  static QByteArray generate(const ParishConfiguration &parish, const IntentionReceiptData &data,
                             const QString &documentLanguage = QStringLiteral("pl"));
  // With the context's language, logo, watermark and signature.
  static GeneratedDocument generateDocument(const ParishConfiguration &parish, const IntentionReceiptData &data,
                                            const DocumentContext &context);
};

}  // namespace sarvel::printouts
