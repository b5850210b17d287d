#pragma once

// The figures of one calendar year of one parish for the diocesan curia,
// each counted from the field of the registers that records it; a figure no
// field records is left out (massesCounted, an absent count) rather than
// estimated. The registers keep no sex of the baptised, so no such split is
// made; they keep no mark of a concordat marriage nor of a dispensation.

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {

namespace data::local {
class AppDatabase;
}

struct DiocesanAnnualStats {
  qint64 year = 0;
  QString parishName;
  QString diocese;
  QString deanery;
  qint64 baptismsTotal = 0;
  // The age groups hold the acts with a birth date; the others are counted apart.
  qint64 baptismsUnderOne = 0;
  qint64 baptismsOneToSeven = 0;
  qint64 baptismsAdults = 0;
  qint64 baptismsWithoutBirthDate = 0;
  qint64 confirmationsTotal = 0;
  qint64 firstCommunionsTotal = 0;
  qint64 marriagesTotal = 0;
  // By the spouses' religions as the form stores them.
  qint64 marriagesBothCatholic = 0;
  qint64 marriagesWithNonCatholic = 0;
  // No field of the marriage register records these: absent.
  std::optional<qint64> marriagesWithDispensation;
  std::optional<qint64> marriagesConcordat;
  std::optional<qint64> marriagesCanonical;
  qint64 funeralsTotal = 0;
  qint64 funeralsChildren = 0;
  qint64 funeralsAdults = 0;
  qint64 funeralsSeniors = 0;
  qint64 funeralsWithSacraments = 0;
  qint64 familiesCount = 0;
  qint64 faithfulCount = 0;
  // The masses of the schedule and the stored masses, up to today in the
  // current year; not counted when the parish has neither.
  qint64 massesCount = 0;
  bool massesCounted = false;
  bool operator==(const DiocesanAnnualStats &) const = default;
};

class DiocesanStatisticsCalculator {
 public:
  explicit DiocesanStatisticsCalculator(std::shared_ptr<data::local::AppDatabase> database)
      : database_(std::move(database)) {}

  // A database error reaches the caller.
  QCoro::Task<DiocesanAnnualStats> calculateStatsForYear(QString parishId, int year, QString diocese,
                                                         QString deanery) const;

  // Whole days between the two moments divided by 365.25.
  static double ageInYears(const QDateTime &from, const QDateTime &to);

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
};

extern const platform::state::Provider<std::shared_ptr<DiocesanStatisticsCalculator>>
    diocesanStatisticsCalculatorProvider;

}  // namespace sarvel
