/*
 * Decides whether a date is a weekday feast and, from that, gives its name or the weekday whose
 * masses apply. Both public lookups go through feastOf(), which turns away Sundays, tries the
 * fixed dates and then reckons from easterSunday(). The Polish names double as translation keys.
 */
#include "features/masses/domain/calendar/feast_days.h"
#include <QtGlobal>
#include "l10n/catalogues.h"

namespace sarvel::feast_days {

// For 2024 the steps give h = 4, l = 5 and m = 0; 4 + 5 + 114 = 123, so the month is 123 / 31 = 3
// and the day 123 % 31 + 1 = 31.
QDate easterSunday(int year) {
  const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31, dayOfMonth = (h + l - 7 * m + 114) % 31 + 1;
  return QDate(year, month, dayOfMonth);
}

namespace {

struct FeastName {
  const char *pl;
};

// The result points into static data, so it stays valid after the call; null means no weekday
// feast.
const FeastName *feastOf(const QDate &day) {
  struct Fixed {
    int month, day;
    FeastName name;
  };
  static const Fixed fixed[] = {
      {1, 1, {QT_TRANSLATE_NOOP("FeastDays", "Świętej Bożej Rodzicielki")}},
      {1, 6, {QT_TRANSLATE_NOOP("FeastDays", "Objawienie Pańskie")}},
      {8, 15, {QT_TRANSLATE_NOOP("FeastDays", "Wniebowzięcie NMP")}},
      {11, 1, {QT_TRANSLATE_NOOP("FeastDays", "Wszystkich Świętych")}},
      {12, 25, {QT_TRANSLATE_NOOP("FeastDays", "Boże Narodzenie")}},
      {12, 26, {QT_TRANSLATE_NOOP("FeastDays", "drugi dzień Bożego Narodzenia")}},
  };
  static const FeastName easterMonday{QT_TRANSLATE_NOOP("FeastDays", "Poniedziałek Wielkanocny")};
  static const FeastName corpusChristi{QT_TRANSLATE_NOOP("FeastDays", "Boże Ciało")};
  if (!day.isValid() || day.dayOfWeek() == Qt::Sunday) return nullptr;
  for (const auto &f : fixed)
    if (day.month() == f.month && day.day() == f.day) return &f.name;
  const QDate easter = easterSunday(day.year());
  if (day == easter.addDays(1)) return &easterMonday;
  // Easter on 31 March 2024 puts this feast on Thursday 30 May.
  if (day == easter.addDays(60)) return &corpusChristi;
  return nullptr;
}

}  // namespace

QString weekdayFeastName(const QDate &day, UiLang lang) {
  const FeastName *feast = feastOf(day);
  return feast ? catalogueOf(lang).translate("FeastDays", feast->pl) : QString();
}

// Friday 1 November 2024 gives 7 instead of 5; an invalid date gives 0, as dayOfWeek() does.
int scheduleWeekday(const QDate &day) { return feastOf(day) ? Qt::Sunday : day.dayOfWeek(); }

}  // namespace sarvel::feast_days
