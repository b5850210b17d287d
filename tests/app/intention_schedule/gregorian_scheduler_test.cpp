// The Gregorian series: thirty calendar days, their collisions with booked
// intentions, the automatic repair and the stored rows.

#include <time.h>

#include "features/intentions/gregorian/gregorian_series_scheduler.h"
#include "../intention_data/intention_fixture.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::insertRow;

namespace {

// Each test gets a new scheduler over the database that the base fixture opens, so bookings and
// numbered identifiers from one test don't reach the next.
class GregorianSchedulerTest : public sarvel::test::IntentionDatabase {
 protected:
  std::shared_ptr<GregorianSeriesScheduler> scheduler;
  int booked_ = 0;
  void SetUp() override {
    IntentionDatabase::SetUp();
    int n = 0;
    // The counter lives inside the mutable lambda and starts at 0, so the first identifier asked
    // for ends in twelve digits 000000000001. The save test relies on that order.
    scheduler = std::make_shared<GregorianSeriesScheduler>(db, [n]() mutable {
      return QStringLiteral("00000000-0000-4000-8000-%1").arg(++n, 12, 10, QLatin1Char('0'));
    });
  }
  // The row identifiers b1, b2 and so on come from a member counter, so one test can book many
  // rows without a key clash. An absent time is passed on as a default SqlValue.
  void book(const QDateTime &date, const std::optional<QString> &time, const QString &parish = "p1", bool deleted = false) {
    insertRow(*db, "intentions",
              {{"id", QStringLiteral("b%1").arg(++booked_)}, {"parish_id", parish}, {"intention_type_id", "t1"},
               {"intention_date", date},
               {"time", time ? platform::sql::SqlValue(*time) : platform::sql::SqlValue()},
               {"description", "zajęte"}, {"ordered_by", "x"}, {"amount", 0.0}, {"is_deleted", deleted}});
  }
  // The Sunday hour stands before the weekday hour in this call: 08:00 is for Sundays and 07:00
  // for the other days. Swapping them would change nearly every expectation below.
  std::vector<GregorianDayEntry> plan(const QDateTime &start, const QString &parish = "p1") {
    return await(scheduler->generate30DaysSchedule(std::nullopt, std::nullopt, "08:00", "07:00", parish, start));
  }
  // Gives day numbers, which count from 1, while the vector counts from 0: "3" in this list is
  // days[2].
  static QStringList collisions(const std::vector<GregorianDayEntry> &days) {
    QStringList out;
    for (const auto &d : days)
      if (d.hasCollision) out << QString::number(d.dayNumber);
    return out;
  }
};

// A parish whose Sundays have Masses at 9:00 and 11:00 and its weekdays at
// (weekdays counted Monday 0 to Sunday 6)
// 7:00: no Sunday is promised a Mass at 8:00, which it does not have.
TEST_F(GregorianSchedulerTest, EachDayTakesAMassTheScheduleHasThatDay) {
  insertRow(*db, "mass_schedules", {{"id", "s-sun"}, {"parish_id", "p1"}, {"time", "09:00"}, {"days_of_week", "[6]"},
                                    {"valid_from", day(2026, 1, 1)}, {"is_enabled", true}});
  insertRow(*db, "mass_schedules", {{"id", "s-sun2"}, {"parish_id", "p1"}, {"time", "11:00"}, {"days_of_week", "[6]"},
                                    {"valid_from", day(2026, 1, 1)}, {"is_enabled", true}});
  insertRow(*db, "mass_schedules", {{"id", "s-week"}, {"parish_id", "p1"}, {"time", "07:00"},
                                    {"days_of_week", "[0,1,2,3,4,5]"}, {"valid_from", day(2026, 1, 1)}, {"is_enabled", true}});
  // The first Sunday's 9:00 is already booked: it takes 11:00.
  book(day(2026, 3, 8), QStringLiteral("09:00"));
  // The start is a Saturday, so day 2 is Sunday 8 March, whose 09:00 is booked above. The weekday
  // 07:00 asked for by plan() is in the schedule and stays; the Sunday 08:00 is not and has to
  // give way.
  const auto days = plan(day(2026, 3, 7, 15, 30));
  ASSERT_EQ(days.size(), 30u);
  for (const auto &d : days) {
    SCOPED_TRACE(d.dayNumber);
    if (!d.isSunday) EXPECT_EQ(d.time, "07:00");
    else EXPECT_EQ(d.time, d.dayNumber == 2 ? "11:00" : "09:00");
    EXPECT_FALSE(d.hasCollision);
  }
}

TEST_F(GregorianSchedulerTest, ThirtyConsecutiveDaysWithSundayTimes) {
  // 7 March 2026 is a Saturday.
  const auto days = plan(day(2026, 3, 7, 15, 30));
  ASSERT_EQ(days.size(), 30u);
  QStringList sundays;
  for (const auto &d : days) {
    // The expected dates carry no hour although the plan was asked for from 15:30, so the hour of
    // the start must be dropped. Day 1 adds nothing and day 30 adds 29 days.
    EXPECT_EQ(d.date, day(2026, 3, 7).addDays(d.dayNumber - 1));
    EXPECT_EQ(d.time, d.isSunday ? "08:00" : "07:00");
    if (d.isSunday) sundays << QString::number(d.dayNumber);
  }
  // Day 2 is 8 March and each further Sunday is seven days on, up to day 30 on 5 April.
  EXPECT_EQ(sundays, (QStringList{"2", "9", "16", "23", "30"}));
  EXPECT_TRUE(collisions(days).isEmpty());
}

TEST_F(GregorianSchedulerTest, AcrossTheAutumnClockChangeEveryDayIsItsOwnMidnight) {
  const QByteArray previous = qgetenv("TZ");
  // Warsaw leaves summer time on 25 October 2026, inside the series, and that date lasts 25 hours.
  // Steps of 24 hours would put day 12 at 23:00 on 25 October, giving that date twice and ending
  // on 12 November.
  qputenv("TZ", "Europe/Warsaw");
  // The C library keeps the zone it has read until tzset is called, so this is needed after each
  // change of TZ.
  tzset();
  const auto days = plan(day(2026, 10, 15));
  QSet<QDate> dates;
  for (const auto &d : days) {
    // A set drops repeated dates, so a size of 30 proves that no two days share one.
    dates.insert(d.date.date());
    EXPECT_EQ(d.date.time(), QTime(0, 0)) << d.dayNumber;
  }
  // The zone belongs to the whole process, so it is put back for the tests that follow. An empty
  // earlier value counts as not set.
  if (previous.isEmpty()) qunsetenv("TZ"); else qputenv("TZ", previous);
  tzset();
  EXPECT_EQ(dates.size(), 30);
  EXPECT_EQ(days.back().date.date(), QDate(2026, 11, 13));
}

TEST_F(GregorianSchedulerTest, CollisionsCompareTrimmedTimesOfLiveRowsOfTheParish) {
  addParish("p2");
  // Spaces around the time are ignored, but the hours are compared as text: "7:00" in the next row
  // does not match the planned "07:00".
  book(day(2026, 3, 9, 0), " 07:00 ");          // day 3: collides
  book(day(2026, 3, 10, 12), "7:00");           // day 4: another slot
  book(day(2026, 3, 11), "07:00", "p1", true);  // day 5: deleted
  book(day(2026, 3, 12), "07:00", "p2");        // day 6: another parish
  book(day(2026, 4, 5), "08:00");               // day 30, Sunday, booked in its evening window
  const auto days = plan(day(2026, 3, 7));
  EXPECT_EQ(collisions(days), (QStringList{"3", "30"}));

  // Recheck follows a changed time; empty lists come back without a query.
  auto changed = days;
  // Day 4 now has exactly the text booked on 10 March and must gain the flag, while day 3 leaves
  // its booked hour and must lose it. Day 30 is untouched and keeps its collision.
  changed[3] = changed[3].copyWith(QStringLiteral("7:00"));
  changed[2] = changed[2].copyWith(QStringLiteral("06:30"));
  EXPECT_EQ(collisions(await(scheduler->recheckCollisions("p1", changed))), (QStringList{"4", "30"}));
  EXPECT_TRUE(await(scheduler->recheckCollisions("p1", {})).empty());
  EXPECT_TRUE(await(scheduler->resolveCollisionsAutomatically("p1", {})).empty());
}

TEST_F(GregorianSchedulerTest, RepairMovesToTheFirstFreeCandidateOrKeepsTheDay) {
  book(day(2026, 3, 9), "07:00");  // Monday: "06:30" is the next candidate
  // With every Sunday candidate booked on 8 March, day 2 has nowhere to move.
  for (const QString &hour : gregorianCandidateHours(true)) book(day(2026, 3, 8), hour);  // Sunday all taken
  book(day(2026, 3, 15), "08:00");  // next Sunday: "07:00" free
  const auto days = plan(day(2026, 3, 7));
  EXPECT_EQ(collisions(days), (QStringList{"2", "3", "9"}));
  // Index 2 is day 3, index 8 is day 9 and index 1 is day 2. The day without a free candidate
  // keeps both its 08:00 and its collision flag, so the user can still see it.
  const auto fixed = await(scheduler->resolveCollisionsAutomatically("p1", days));
  EXPECT_EQ(fixed[2].time, "06:30");
  EXPECT_EQ(fixed[8].time, "07:00");
  EXPECT_EQ(fixed[1].time, "08:00");
  EXPECT_EQ(collisions(fixed), QStringList{"2"});
  EXPECT_EQ(fixed[1].date, days[1].date);
  EXPECT_TRUE(fixed[1].isSunday);
}

TEST_F(GregorianSchedulerTest, CopyWithClearsThePriestOnlyWhenAsked) {
  GregorianDayEntry e;
  e.priestId = "pr1";
  e.priestName = "ks. Jan Nowak";
  EXPECT_EQ(e.copyWith(QStringLiteral("09:00")).priestId, std::optional<QString>("pr1"));
  // Leaving the priest arguments out keeps the priest, as above; an empty optional<QString> given
  // for them is a value of its own and clears the field.
  const auto cleared = e.copyWith(std::nullopt, std::optional<QString>(), std::optional<QString>());
  EXPECT_FALSE(cleared.priestId || cleared.priestName);
}

TEST_F(GregorianSchedulerTest, SaveStoresThirtyRowsWithTheSeriesType) {
  // The parish now has two types, t1 and this one, and the one named "Gregoriańska" must win.
  insertRow(*db, "intention_types", {{"id", "tg"}, {"parish_id", "p1"}, {"name", "Gregoriańska"}});
  auto days = plan(day(2026, 3, 7));
  const auto ids = await(scheduler->saveGregorianSeries("Jan Kowalski", true, "", "Żona", "p1", 1500, days,
                                                        "GREG-2026-ABC123"));
  ASSERT_EQ(ids.size(), 30);
  EXPECT_EQ(ids.front(), "00000000-0000-4000-8000-000000000001");
  // DISTINCT folds equal rows together, so a single line proves that all thirty agree in these
  // columns. The amount is 1500 / 30 = 50.
  EXPECT_EQ(column("SELECT DISTINCT intention_type_id || '|' || amount || '|' || is_paid || '|' || is_recorded || '|' "
                   "|| is_synced || '|' || notes FROM intentions"),
            QStringList{"tg|50.0|1|1|0|Seria gregoriańska: GREG-2026-ABC123"});
  // Identifiers come back in day order, so ids[29] is the row of day 30.
  EXPECT_EQ(column("SELECT description FROM intentions WHERE id = ?", {ids[29]}),
            QStringList{"Dzień 30/30: Msza gregoriańska za śp. Jan Kowalski"});
  EXPECT_EQ(column("SELECT COUNT(*) FROM sync_outbox"), QStringList{"0"});
}

TEST_F(GregorianSchedulerTest, SaveFallsBackAndFailsWholeWithoutAType) {
  // Another type of the parish stands in; the note joins the series mark.
  auto days = plan(day(2026, 3, 7));
  await(scheduler->saveGregorianSeries("A", false, "pilne", "B", "p1", 1000, days, "S1"));
  EXPECT_EQ(column("SELECT DISTINCT intention_type_id || '|' || notes FROM intentions"),
            QStringList{"t1|Seria gregoriańska: S1 | pilne"});
  // 1000 / 30 does not come out even, and the share is stored unrounded to whole grosze, hence the
  // tolerance.
  EXPECT_NEAR(column("SELECT amount FROM intentions LIMIT 1").value(0).toDouble(), 33.3333, 0.001);

  // A parish without any type: the fallback identifier is refused, nothing is stored.
  addParish("p3");
  EXPECT_ANY_THROW(await(scheduler->saveGregorianSeries("A", false, "", "B", "p3", 0, days, "S2")));
  EXPECT_EQ(column("SELECT COUNT(*) FROM intentions WHERE parish_id = 'p3'"), QStringList{"0"});

  // Two "Gregoriańska" types make the lookup fail.
  insertRow(*db, "intention_types", {{"id", "g1"}, {"parish_id", "p1"}, {"name", "Gregoriańska"}});
  insertRow(*db, "intention_types", {{"id", "g2"}, {"parish_id", "p1"}, {"name", "Gregoriańska"}});
  EXPECT_ANY_THROW(await(scheduler->saveGregorianSeries("A", false, "", "B", "p1", 0, days, "S3")));
  // The 30 rows are those of series S1; neither failed save has added one.
  EXPECT_EQ(column("SELECT COUNT(*) FROM intentions"), QStringList{"30"});
}

TEST(GregorianAmounts, TotalOverThirty) {
  // The total is split over thirty Masses; zero and negative totals both give 0.
  EXPECT_DOUBLE_EQ(gregorianAmountPerMass(1500), 50);
  EXPECT_DOUBLE_EQ(gregorianAmountPerMass(0), 0);
  EXPECT_DOUBLE_EQ(gregorianAmountPerMass(-30), 0);
}

}  // namespace
