/*
 * Checks the liturgical calendar service: the date of Easter, the season, colour and title of a
 * day, and the readings chosen for it. Easter is compared with a second, separately written
 * computation over two centuries, since the movable days of Lent and Eastertide hang on it. The
 * calendar cases are then listed as fixed expectations around the points where one season gives
 * way to the next.
 */
#include <gtest/gtest.h>

#include "features/parishioner/domain/services/daily_liturgy_service.h"

namespace sarvel {
namespace {

// Gauss's Easter rule with the Lilian corrections, written apart from the
// computus under test: the Paschal full moon by epact, then the next Sunday.
QDate easterByEpact(int year) {
  // For 2024: golden is 11, century 21, solar 3, lunar 1, so the epact is 139 % 30 = 19 and the
  // full moon falls on 25 March. The Sunday offset is 2517, 2542 % 7 is 1, and 25 + 7 - 1 gives 31
  // March.
  const int golden = year % 19 + 1;
  const int century = year / 100 + 1;
  const int solar = (3 * century) / 4 - 12;
  const int lunar = (8 * century + 5) / 25 - 5;
  int epact = (11 * golden + 20 + lunar - solar) % 30;
  // The remainder of a negative number is negative in C++, so it is brought back into 0 to 29.
  if (epact < 0) epact += 30;
  // Raising the epact moves the full moon a day earlier. With 24 left alone it would be day 50 of
  // March, 19 April; with 25 it is day 49, 18 April.
  if ((epact == 25 && golden > 11) || epact == 24) ++epact;
  int fullMoon = 44 - epact;  // the Paschal full moon as a day of March
  // A full moon before 21 March is too early to count, so the next one, 30 days later, is taken.
  if (fullMoon < 21) fullMoon += 30;
  const int sundayOffset = (5 * year) / 4 - solar - 10;
  // Adds one to seven days, never zero, so a full moon on a Sunday moves Easter a week on. In 2025
  // the moon is on day 44, Sunday 13 April; the remainder is 0 and day 51 is 20 April.
  const int easterDay = fullMoon + 7 - (sundayOffset + fullMoon) % 7;
  return easterDay > 31 ? QDate(year, 4, easterDay - 31) : QDate(year, 3, easterDay);
}

TEST(DailyLiturgy, EasterAgreesWithAnIndependentRuleFrom1900To2100) {
  EXPECT_EQ(DailyLiturgyService::computeEaster(2024), QDate(2024, 3, 31));
  EXPECT_EQ(DailyLiturgyService::computeEaster(2025), QDate(2025, 4, 20));
  EXPECT_EQ(DailyLiturgyService::computeEaster(2026), QDate(2026, 4, 5));
  for (int year = 1900; year <= 2100; ++year) {
    const QDate easter = DailyLiturgyService::computeEaster(year);
    // ASSERT stops at the first year that differs and prints it, instead of reporting the same
    // error for many years.
    ASSERT_EQ(easter, easterByEpact(year)) << year;
    ASSERT_EQ(easter.dayOfWeek(), 7) << year;
  }
}

TEST(DailyLiturgy, SeasonsAndFeasts) {
  struct Case {
    QDate day;
    const char *colour;
    const char *title;
    const char *season;
  };
  // Many cases come in pairs on both sides of a border: 13 and 14 February 2024 around Ash
  // Wednesday, 46 days before Easter, or 8 and 9 June 2025 around Pentecost, 49 days after it. The
  // Advent pairs cover its earliest start, 27 November, and its latest, 3 December. Fridays show
  // which rule wins: 13 June 2025 gets the Friday title in Ordinary Time, while 2 May 2025 keeps
  // that of Eastertide.
  const std::vector<Case> cases = {
      {{2019, 1, 6}, "Biel", "Uroczystość Objawienia Pańskiego (Trzech Króli)", "Okres Narodzenia Pańskiego"},
      {{2019, 1, 7}, "Zieleń", "Poniedziałek w okresie zwykłym", "Okres Zwykły"},
      {{2025, 1, 12}, "Biel", "Niedziela Chrztu Pańskiego", "Okres Narodzenia Pańskiego"},
      {{2025, 1, 13}, "Zieleń", "Poniedziałek w okresie zwykłym", "Okres Zwykły"},
      {{2022, 11, 27}, "Fiolet", "Niedziela Adwentu", "Okres Adwentu"},
      {{2022, 11, 26}, "Biel", "Sobota — Wspomnienie Najświętszej Maryi Panny", "Okres Zwykły"},
      {{2023, 12, 3}, "Fiolet", "Niedziela Adwentu", "Okres Adwentu"},
      {{2023, 12, 2}, "Biel", "Sobota — Wspomnienie Najświętszej Maryi Panny", "Okres Zwykły"},
      {{2024, 2, 14}, "Fiolet", "Środa Popielcowa — Rozpoczęcie Wielkiego Postu", "Wielki Post"},
      {{2024, 2, 13}, "Zieleń", "Wtorek w okresie zwykłym", "Okres Zwykły"},
      {{2024, 2, 18}, "Fiolet", "Niedziela Wielkiego Postu", "Wielki Post"},
      {{2025, 4, 13}, "Czerwień", "Niedziela Palmowa (Męki Pańskiej)", "Wielki Tydzień"},
      {{2025, 4, 14}, "Fiolet", "Poniedziałek w Wielkim Poście", "Wielki Post"},
      {{2025, 4, 17}, "Biel", "Wielki Czwartek — Pamiątka Ustanowienia Eucharystii i Kapłaństwa", "Triduum Paschalne"},
      {{2025, 4, 18}, "Czerwień", "Wielki Piątek — Pamiątka Męki i Śmierci Pańskiej", "Triduum Paschalne"},
      {{2025, 4, 19}, "Biel", "Wielka Sobota — Wigilia Paschalna", "Triduum Paschalne"},
      {{2025, 4, 20}, "Biel", "Niedziela Zmartwychwstania Pańskiego", "Okres Wielkanocny"},
      {{2025, 4, 21}, "Biel", "Poniedziałek Wielkanocny", "Okres Wielkanocny"},
      {{2025, 4, 27}, "Biel", "Niedziela Wielkanocna", "Okres Wielkanocny"},
      {{2025, 5, 2}, "Biel", "Piątek w okresie wielkanocnym", "Okres Wielkanocny"},
      {{2025, 6, 8}, "Czerwień", "Uroczystość Zesłania Ducha Świętego (Zielone Świątki)", "Okres Wielkanocny"},
      {{2025, 6, 9}, "Zieleń", "Poniedziałek w okresie zwykłym", "Okres Zwykły"},
      {{2025, 6, 13}, "Czerwień lub fiolet", "Piątek — Dzień Pamiątki Męki Pańskiej", "Okres Zwykły"},
      {{2025, 12, 24}, "Fiolet", "Środa w okresie Adwentu", "Okres Adwentu"},
      {{2025, 12, 25}, "Biel", "Uroczystość Narodzenia Pańskiego", "Okres Narodzenia Pańskiego"},
      {{2025, 12, 26}, "Czerwień", "Święto św. Szczepana, pierwszego męczennika", "Okres Narodzenia Pańskiego"},
      {{2025, 12, 28}, "Biel", "Niedziela w okresie Narodzenia Pańskiego", "Okres Narodzenia Pańskiego"},
      {{2025, 12, 31}, "Biel", "Środa w okresie Narodzenia Pańskiego", "Okres Narodzenia Pańskiego"},
      {{2026, 1, 1}, "Biel", "Uroczystość Świętej Bożej Rodzicielki Maryi", "Okres Narodzenia Pańskiego"},
      {{2026, 1, 2}, "Biel", "Piątek w okresie Narodzenia Pańskiego", "Okres Narodzenia Pańskiego"},
  };
  const DailyLiturgyService service;
  for (const auto &c : cases) {
    const auto context = service.resolveLiturgicalContext(QDateTime(c.day, QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(context, (LiturgicalContext{QString::fromUtf8(c.colour), QString::fromUtf8(c.title),
                                          QString::fromUtf8(c.season)}))
        << c.day.toString(Qt::ISODate).toStdString() << " " << context.dayTitle.toStdString();
    const auto late = service.resolveLiturgicalContext(QDateTime(c.day, QTime(23, 59), Qt::LocalTime));
    EXPECT_EQ(late, context) << "the time of day does not matter";
  }
}

TEST(DailyLiturgy, ReadingSetByWeekdayWithTheSecondReadingOnSundays) {
  const DailyLiturgyService service;
  // The title comes from the season, while the readings go by the day of the week, so this Lenten
  // Sunday gets the Sunday set with its second reading.
  const auto lentSunday = service.getLiturgyForDate(QDateTime(QDate(2024, 2, 18), QTime(9, 0), Qt::LocalTime));
  EXPECT_EQ(lentSunday.dayTitle, QStringLiteral("Niedziela Wielkiego Postu"));
  ASSERT_TRUE(lentSunday.secondReadingReference);
  EXPECT_EQ(*lentSunday.secondReadingReference, QStringLiteral("List świętego Jakuba Apostoła (Jk 2, 1-5)"));
  EXPECT_EQ(lentSunday.gospelReference, QStringLiteral("Ewangelia według świętego Marka (Mk 7, 31-37)"));

  const auto tuesday = service.getLiturgyForDate(QDateTime(QDate(2025, 6, 10), QTime(12, 0), Qt::LocalTime));
  // On a weekday both the reference and the text of the second reading are absent, so a caller has
  // to test them before use.
  EXPECT_FALSE(tuesday.secondReadingReference);
  EXPECT_FALSE(tuesday.secondReadingText);
  EXPECT_EQ(tuesday.psalmRefrain, QStringLiteral("Pan jest łaskawy dla wszystkich swych dzieł"));
  EXPECT_EQ(tuesday.quoteText, QStringLiteral("Do wyższych rzeczy jestem stworzony i dla nich pragnę żyć."));
  EXPECT_EQ(tuesday.colorName, QStringLiteral("Zieleń"));

  // Fixes the number of prayers and which one comes first, then makes sure that none has an empty
  // text.
  ASSERT_EQ(canonicalPrayers().size(), 9u);
  EXPECT_EQ(canonicalPrayers().front().id, QStringLiteral("ojcze-nasz"));
  for (const auto &p : canonicalPrayers()) EXPECT_FALSE(p.text.isEmpty()) << p.id.toStdString();
}

}  // namespace
}  // namespace sarvel
