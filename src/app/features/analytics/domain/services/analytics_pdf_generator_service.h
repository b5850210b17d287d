#pragma once

// The official A4 report of one year's analytics: running header and
// footer, the pastoral diagnosis, the sacrament statistics, the figures of
// parish life and the multi-year table.

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

#include "features/analytics/domain/entities/analytics_models.h"

namespace sarvel {

class AnalyticsPdfGeneratorService {
 public:
  QCoro::Task<QByteArray> generateOfficialReportPdf(ComprehensiveAnalyticsData data, QString diocese, QString city,
                                                    QString parishName);
  // The same document at once, for the caller that already waits.
  static QByteArray render(const ComprehensiveAnalyticsData &data, const QString &diocese, const QString &city,
                           const QString &parishName);
  // Years of the multi-year table that one page width holds.
  static constexpr int kYearsPerTable = 10;
  static QString formatCurrency(double amount);
};

}  // namespace sarvel
