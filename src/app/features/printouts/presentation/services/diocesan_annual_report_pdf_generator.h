#pragma once

// The parish's yearly report to the diocesan curia: two A4 pages, the
// statistical report of the year and the pastoral synthesis with its key
// figures, in the print standard's header, frame and footer. The figures
// counted by fixed rules are marked as estimates.

#include <QByteArray>
#include <qcoro/qcorotask.h>

#include "features/printouts/presentation/utils/printout_standards.h"
#include "features/reports/domain/services/diocesan_statistics_calculator.h"

namespace sarvel {

class ParishConfiguration;

class DiocesanAnnualReportPdfGenerator {
 public:
  // Loads the parish's images, then lays the two pages out.
  static QCoro::Task<QByteArray> generate(ParishConfiguration configuration, DiocesanAnnualStats stats);
  static GeneratedDocument layOut(const ParishConfiguration &configuration, const DiocesanAnnualStats &stats,
                                  const DocumentContext &context);
  // "+0 osób (bilans zerowy)", "-2 osób (ubytek)", "+3 osób (przyrost dodatni)".
  static QString balanceLine(qint64 balance);
  // The share of the provided deceased: one decimal, or "0" without funerals.
  static QString sacramentsShare(const DiocesanAnnualStats &stats);
};

}  // namespace sarvel
