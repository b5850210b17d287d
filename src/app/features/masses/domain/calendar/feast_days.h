#pragma once

// The holy days on which Polish parishes keep the Sunday order of masses
// although they may fall on a weekday (Christmas, All Saints, Corpus
// Christi...). The schedule's expansion counts them as Sundays.

#include <QDate>
#include <QString>

#include "core/utils/ui_language.h"

namespace sarvel::feast_days {

// Easter Sunday of a year (the Gregorian computus).
QDate easterSunday(int year);
// The feast's name in the language, empty on any other day (Sundays
// included: a feast on a Sunday changes nothing).
QString weekdayFeastName(const QDate &day, UiLang lang = UiLang::Pl);
// The weekday whose schedule the day follows, Monday 1 to Sunday 7: Sunday
// on a weekday feast, the day's own otherwise.
int scheduleWeekday(const QDate &day);

}  // namespace sarvel::feast_days
