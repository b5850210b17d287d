#include "features/masses/domain/calendar/feast_days.h"

namespace sarvel::feast_days {

QDate easterSunday(int year) {
  const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31, dayOfMonth = (h + l - 7 * m + 114) % 31 + 1;
  return QDate(year, month, dayOfMonth);
}

namespace {

struct FeastName {
  const char *pl, *en, *it, *fr;
};

const FeastName *feastOf(const QDate &day) {
  struct Fixed {
    int month, day;
    FeastName name;
  };
  static const Fixed fixed[] = {
      {1, 1, {"Świętej Bożej Rodzicielki", "Mary, Mother of God", "Maria Santissima Madre di Dio", "Sainte Marie, Mère de Dieu"}},
      {1, 6, {"Objawienie Pańskie", "Epiphany", "Epifania del Signore", "Épiphanie"}},
      {8, 15, {"Wniebowzięcie NMP", "Assumption of Mary", "Assunzione di Maria", "Assomption"}},
      {11, 1, {"Wszystkich Świętych", "All Saints", "Tutti i Santi", "Toussaint"}},
      {12, 25, {"Boże Narodzenie", "Christmas Day", "Natale del Signore", "Noël"}},
      {12, 26, {"drugi dzień Bożego Narodzenia", "second day of Christmas", "Santo Stefano", "Saint Étienne"}},
  };
  static const FeastName easterMonday{"Poniedziałek Wielkanocny", "Easter Monday", "Lunedì dell'Angelo",
                                      "Lundi de Pâques"};
  static const FeastName corpusChristi{"Boże Ciało", "Corpus Christi", "Corpus Domini", "Fête-Dieu"};
  if (!day.isValid() || day.dayOfWeek() == Qt::Sunday) return nullptr;
  for (const auto &f : fixed)
    if (day.month() == f.month && day.day() == f.day) return &f.name;
  const QDate easter = easterSunday(day.year());
  if (day == easter.addDays(1)) return &easterMonday;
  if (day == easter.addDays(60)) return &corpusChristi;
  return nullptr;
}

}  // namespace

QString weekdayFeastName(const QDate &day, UiLang lang) {
  const FeastName *feast = feastOf(day);
  return feast ? tr4(lang, feast->pl, feast->en, feast->it, feast->fr) : QString();
}

int scheduleWeekday(const QDate &day) { return feastOf(day) ? Qt::Sunday : day.dayOfWeek(); }

}  // namespace sarvel::feast_days
