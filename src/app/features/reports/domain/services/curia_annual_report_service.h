#pragma once

// The pastoral synthesis for the curia: three key figures, the narrative in
// Polish and the table of figures (pipe-delimited, with the alignment row),
// made from one year's statistics. Stateless and synchronous.

#include <QString>
#include <memory>
#include <optional>

#include "features/reports/domain/services/diocesan_statistics_calculator.h"
#include "platform/state/provider_container.h"

namespace sarvel {

struct CuriaReportSummary {
  qint64 naturalBalance = 0;
  // Of the baptisms whose act has a birth date; absent when none has one.
  std::optional<double> infantBaptismPercent;
  double sacramentsBeforeDeathPercent = 0;
  QString narrativeText;
  QString tableText;
};

class CuriaAnnualReportService {
 public:
  CuriaReportSummary generateSummary(const DiocesanAnnualStats &stats) const;
  // One decimal place, a point as the separator.
  static QString percent(double value);
  // The share and "%", or "—" when it cannot be counted.
  static QString percentOrDash(const std::optional<double> &value);
  // "-2", "+0", "+3".
  static QString signedBalance(qint64 balance);
};

extern const platform::state::Provider<std::shared_ptr<const CuriaAnnualReportService>> curiaAnnualReportServiceProvider;

}  // namespace sarvel
