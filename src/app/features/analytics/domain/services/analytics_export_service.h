#pragma once

// The analytics of one year leaving the application: the semicolon sheet
// (saved), the pastoral summary in Markdown (for the clipboard) and the
// official A4 report (saved).

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/analytics/domain/entities/analytics_models.h"

namespace sarvel {

class ParishConfiguration;

class AnalyticsExportService {
 public:
  // The sheet's text, as written after the byte-order mark.
  static QString buildCsv(const ComprehensiveAnalyticsData &data, const QString &parishName);
  // Offers the sheet for saving; the path, or none when dismissed.
  static QCoro::Task<std::optional<QString>> exportToCsv(ComprehensiveAnalyticsData data, QString parishName);
  static QString generateMarkdownSummary(const ComprehensiveAnalyticsData &data, const QString &parishName);
  // Generates the report and offers it for saving; the path, or none when dismissed.
  static QCoro::Task<std::optional<QString>> exportToPdf(ComprehensiveAnalyticsData data,
                                                         ParishConfiguration configuration);
  // The sheet's quoting of a text holding ";", a double quote or a line feed.
  static QString escape(const QString &text);
  static QString csvFileName(int year, qint64 nowMs);
  static QString pdfFileName(int year, qint64 nowMs);
};

}  // namespace sarvel
