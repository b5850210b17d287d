#pragma once

// The dates of a series of intentions: 30 masses (Gregorian) or 7
// (supplicatory), daily, on weekdays (Sundays skipped) or weekly.

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace sarvel {

enum class FormSeriesType { single, gregorian, supplicatory };
enum class FormFrequency { daily, weekdays, weekly };

// Steps by calendar days, keeping the start's local time of day, so every
// date is a different day across the changes of summer and winter time.
QList<QDateTime> calculateSeriesDates(const QDateTime &start, FormSeriesType type, FormFrequency frequency);

// The hour at which a day's Mass is said for an asked hour: the asked one
// when a Mass is said at it, else the nearest of the day's Mass times (the
// earlier of two equally near), so that nothing is booked or promised at an
// hour without a Mass. A day without any known Mass keeps the asked hour.
QString nearestMassTime(const QStringList &dayTimes, const QString &asked);

}  // namespace sarvel
