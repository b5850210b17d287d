#pragma once

// The figures of one calendar year of one parish for the diocesan curia,
// counted from the local registers alone. Three of them are estimates by
// fixed rules and say so (estimatedFigures): the first communions (from the
// baptisms of children), the masses when no intention is recorded (365) and
// the sex of the baptised (from the first name).

#include <QDateTime>
#include <QString>
#include <memory>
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
  qint64 baptismsBoys = 0;
  qint64 baptismsGirls = 0;
  qint64 baptismsUnderOne = 0;
  qint64 baptismsOneToSeven = 0;
  qint64 baptismsAdults = 0;
  qint64 confirmationsTotal = 0;
  qint64 firstCommunionsTotal = 0;
  qint64 marriagesTotal = 0;
  qint64 marriagesBothCatholic = 0;
  qint64 marriagesWithDispensation = 0;
  qint64 marriagesConcordat = 0;
  qint64 marriagesCanonical = 0;
  qint64 funeralsTotal = 0;
  qint64 funeralsChildren = 0;
  qint64 funeralsAdults = 0;
  qint64 funeralsSeniors = 0;
  qint64 funeralsWithSacraments = 0;
  qint64 familiesCount = 0;
  qint64 faithfulCount = 0;
  qint64 massesCount = 0;
  // The masses are the fixed 365 of a year without recorded intentions.
  bool massesEstimated = false;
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
  // The rule of the first name: ends in "a" and is none of the exceptions.
  static bool countsAsGirl(const QString &firstName);

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
};

extern const platform::state::Provider<std::shared_ptr<DiocesanStatisticsCalculator>>
    diocesanStatisticsCalculatorProvider;

}  // namespace sarvel
