#pragma once

// The dates of a series of intentions: 30 masses (Gregorian) or 7
// (supplicatory), daily, on weekdays (Sundays skipped) or weekly.

#include <QDateTime>
#include <QList>

namespace sarvel {

enum class FormSeriesType { single, gregorian, supplicatory };
enum class FormFrequency { daily, weekdays, weekly };

// Steps by calendar days, keeping the start's local time of day, so every
// date is a different day across the changes of summer and winter time.
QList<QDateTime> calculateSeriesDates(const QDateTime &start, FormSeriesType type, FormFrequency frequency);

}  // namespace sarvel
