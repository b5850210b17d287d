#pragma once

// The two dialogs of the yearly report to the curia: the choice of the year
// (this year and the two before it) and the pastoral synthesis with its key
// figures and narrative, to read, copy or print.

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/reports/domain/services/curia_annual_report_service.h"

class QWidget;

namespace sarvel {

class ReportYearDialog {
 public:
  // The year tapped; none when the dialog was closed without one.
  static QCoro::Task<std::optional<int>> show(QWidget *context, QString title, QString subtitle, QDate today);
};

class PastoralSynthesisDialog {
 public:
  // Closes when "Zamknij" or "Drukuj PDF" is pressed; true for the latter.
  static QCoro::Task<bool> show(QWidget *context, int year, QString parishName, CuriaReportSummary summary);
};

}  // namespace sarvel
