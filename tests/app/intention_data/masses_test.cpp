// Masses from the schedule: the month expansion, the times one day offers,
// the stored masses and the occupied times.

#include <time.h>

#include "core/error/exceptions.h"
#include "features/masses/data/repositories/mass_repository_impl.h"
#include "features/masses/data/services/mass_times_for_date.h"
#include "features/masses/domain/usecases/get_masses.h"
#include "intention_fixture.h"
#include "core/parish/current_parish_provider.h"
#include "data/local/app_database_provider.h"
#include "features/intentions/presentation/providers/intention_providers.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::insertRow;

namespace {

// Writes rows straight into the tables, so a test can store day lists and times in forms that the
// readers must cope with.
class MassesTest : public sarvel::test::IntentionDatabase {
 protected:
  // Numbers the schedules s1, s2 and so on in the order they are added. Tests refer to these ids,
  // so moving an addSchedule call changes which schedule they mean. GoogleTest builds a new
  // fixture for each test, so the count restarts.
  int schedules_ = 0;
  // The days are stored as raw text without a check. A missing validTo is stored as SQL null,
  // which leaves the schedule open-ended.
  void addSchedule(const QString &time, const QString &days, const QDateTime &validFrom,
                   std::optional<QDateTime> validTo = std::nullopt, bool enabled = true,
                   const QString &parish = QStringLiteral("p1")) {
    insertRow(*db, "mass_schedules",
              {{"id", QStringLiteral("s%1").arg(++schedules_)}, {"parish_id", parish}, {"time", time},
               {"days_of_week", days}, {"valid_from", validFrom},
               {"valid_to", validTo ? platform::sql::SqlValue(*validTo) : platform::sql::SqlValue()},
               {"is_enabled", enabled}});
  }
  void addMass(const QString &id, const QDateTime &date, const QString &time, bool deleted = false) {
    insertRow(*db, "masses",
              {{"id", id}, {"parish_id", "p1"}, {"mass_date", date}, {"mass_time", time}, {"is_deleted", deleted}});
  }
  // Expands a whole month for parish p1. Both bounds are inclusive, so the last day of the month
  // is passed as it is.
  std::vector<Mass> expand(int year, int month) {
    const QDate first(year, month, 1);
    return await(GetMasses::generateMassesFromSchedules(db, QStringLiteral("p1"), day(year, month, 1),
                                                        day(year, month, first.daysInMonth())));
  }
  // Gives "day time" strings such as "4 7:00", without a leading zero, in the order in which the
  // masses were generated.
  static QStringList days(const std::vector<Mass> &masses) {
    QStringList out;
    for (const auto &m : masses) out << m.massDate.toString("d") + " " + m.massTime;
    return out;
  }
};

// The first schedule starts on the 10th, so Sundays 1 and 8 and Mondays 2 and 9 are left out and
// its first mass falls on the 15th.
TEST_F(MassesTest, ExpansionFollowsWeekdaysAndValidity) {
  // March 2026 begins on a Sunday. [0, 6] counts Monday 1 to Sunday 7 here: Mondays and Sundays.
  addSchedule("18:00", "[0,6]", day(2026, 3, 10));
  addSchedule("7:00", "[2]", day(2026, 1, 1), day(2026, 3, 18));  // Wednesdays up to and with the 18th
  addSchedule("12:00", "[0,1,2,3,4,5,6]", day(2026, 1, 1), std::nullopt, /*enabled*/ false);
  const auto masses = expand(2026, 3);
  // The masses are grouped by schedule and not sorted by date: the 30th at 18:00 comes before the
  // 4th at 7:00. The last day of validity still counts, so the 18th is present and the 25th is
  // not.
  EXPECT_EQ(days(masses), (QStringList{"15 18:00", "16 18:00", "22 18:00", "23 18:00", "29 18:00", "30 18:00",
                                       "4 7:00", "11 7:00", "18 7:00"}));
  const Mass &first = masses.front();
  // An expanded mass is not a stored row, so its id is empty. Code that needs an id cannot take it
  // from here.
  EXPECT_TRUE(first.id.isEmpty());
  EXPECT_EQ(first.parishId, "p1");
  EXPECT_EQ(first.massDate, day(2026, 3, 15));
  EXPECT_TRUE(first.isSynced);
  EXPECT_FALSE(first.isDeleted || first.priestId || first.massType || first.notes);
}

TEST_F(MassesTest, ExpansionDropsRepeatsAndShiftsOneToSeven) {
  addSchedule("18:00", "[6, 6]", day(2026, 1, 1));  // a repeated day: one mass
  addSchedule(" 9:00", "1,2,3,4,5,6,7", day(2026, 1, 1));  // no brackets, read as Tuesday to Sunday
  addSchedule("10:00", "[]", day(2026, 1, 1));
  const auto masses = expand(2026, 3);
  QStringList sundays, nine;
  // Every time other than 18:00 lands in the second list. A mass produced by the "[]" schedule
  // would therefore push its count above 26.
  for (const auto &m : masses) (m.massTime == "18:00" ? sundays : nine) << m.massDate.toString("d");
  EXPECT_EQ(sundays, (QStringList{"1", "8", "15", "22", "29"}));
  EXPECT_EQ(nine.size(), 31 - 5);  // every day but the five Mondays
  EXPECT_FALSE(nine.contains("2"));
  // The expansion keeps the blank in the time, whereas massTimesForDate trims it. Comparing times
  // from the two sources needs a trim first.
  EXPECT_EQ(masses.back().massTime, " 9:00");  // kept as stored
}

TEST_F(MassesTest, ExpansionSkipsAWeekdayThatIsNotANumberWithALogLine) {
  addSchedule("18:00", "[\"Monday\"]", day(2026, 1, 1));
  addSchedule("07:00", "[6]", day(2026, 1, 1));
  // The capture has to exist before the expansion runs in order to see its log line. The line
  // names the schedule id, and the bad schedule does not stop the next one from being expanded.
  sarvel::test::LogCapture log;
  const auto masses = expand(2026, 3);
  EXPECT_EQ(days(masses), (QStringList{"1 07:00", "8 07:00", "15 07:00", "22 07:00", "29 07:00"}));
  EXPECT_TRUE(log.contains("s1"));
  // The day reader treats the same value as not falling on any day.
  EXPECT_TRUE(await(massTimesForDate(db, QStringLiteral("p1"), day(2026, 3, 2, 12))).isEmpty());
}

TEST_F(MassesTest, ExpansionOfAParishReadsOnlyItsLiveSchedules) {
  addParish("p2");
  addSchedule("18:00", "[6]", day(2026, 1, 1));
  addSchedule("07:00", "[6]", day(2026, 1, 1), std::nullopt, true, "p2");
  addSchedule("09:00", "[6]", day(2026, 1, 1));
  // s3 is the 09:00 schedule, the third one added.
  sql("UPDATE mass_schedules SET is_deleted = 1 WHERE id = 's3'");
  const auto masses = await(GetMasses::generateMassesFromSchedules(db, QStringLiteral("p1"), day(2026, 3, 1),
                                                                   day(2026, 3, 31)));
  QStringList times;
  for (const auto &m : masses) times << m.parishId + " " + m.massTime;
  // The five Sundays of March give five equal entries, which collapse to one for each parish and
  // time.
  times.removeDuplicates();
  EXPECT_EQ(times, QStringList{"p1 18:00"});
  // A deleted schedule offers no times either.
  EXPECT_EQ(await(massTimesForDate(db, QStringLiteral("p1"), day(2026, 3, 1, 12))), QStringList{"18:00"});
}

// In Warsaw the clocks go back on 25 October 2026, a day of 25 hours. Thirty steps of 24 hours
// from midnight on the 1st would end at 23:00 on the 30th and miss the 31st, so the expansion has
// to step by calendar days.
TEST_F(MassesTest, ExpansionReachesTheLastDayOfAMonthWithAClockChange) {
  const QByteArray previous = qgetenv("TZ");
  qputenv("TZ", "Europe/Warsaw");
  // Makes the C library read the changed TZ variable. The schedule is added after this, so its
  // dates are built in the same zone that the expansion uses.
  tzset();
  addSchedule("18:00", "[5]", day(2026, 10, 1));  // Saturdays; 31 October 2026 is one
  const auto masses = expand(2026, 10);
  // The variable is put back before the assertion, because a failing ASSERT leaves the test body
  // at once. qgetenv gives an empty result for an unset variable, and that case is restored by
  // unsetting it.
  if (previous.isEmpty()) qunsetenv("TZ"); else qputenv("TZ", previous);
  ASSERT_FALSE(masses.empty());
  EXPECT_EQ(masses.back().massDate.date(), QDate(2026, 10, 31));
  EXPECT_EQ(masses.back().massDate.time(), QTime(0, 0));
  tzset();
}

// A holy day on a weekday keeps the Sunday order of masses, both in the
// month's expansion and in the times one day offers.
TEST_F(MassesTest, WeekdayFeastsFollowTheSundaySchedule) {
  // Monday to Saturday have only 07:00 and Sunday only 10:00, so the time alone shows which order
  // a date followed.
  addSchedule("07:00", "[0,1,2,3,4,5]", day(2026, 1, 1));
  addSchedule("10:00", "[6]", day(2026, 1, 1));
  const struct {
    QDate date;
    const char *time;
  } cases[] = {
      {{2026, 12, 24}, "07:00"},  // Christmas Eve, a Thursday: a weekday
      {{2026, 12, 25}, "10:00"},  // Christmas Day, a Friday
      {{2026, 12, 26}, "10:00"},  // its second day, a Saturday
      {{2027, 1, 1}, "10:00"},    {{2027, 1, 6}, "10:00"},   {{2026, 8, 15}, "10:00"},
      {{2026, 11, 1}, "10:00"},   // All Saints on a Sunday: a Sunday anyway
      {{2026, 11, 2}, "07:00"},   // All Souls: a weekday
      {{2026, 4, 6}, "10:00"},    // Easter Monday 2026
      {{2026, 6, 4}, "10:00"},    // Corpus Christi 2026, sixty days after Easter
      {{2027, 5, 27}, "10:00"},   // Corpus Christi 2027
      {{2026, 6, 5}, "07:00"},
  };
  for (const auto &c : cases) {
    const QDateTime noon(c.date, QTime(12, 0), Qt::LocalTime);
    // Compares the whole list, so on a feast the 10:00 mass must replace the weekday's 07:00 and
    // not merely join it.
    EXPECT_EQ(await(massTimesForDate(db, QStringLiteral("p1"), noon)), QStringList{c.time})
        << c.date.toString(Qt::ISODate).toStdString();
  }
  // These four days cover a plain weekday, two feasts and Sunday the 27th.
  QStringList december;
  for (const auto &m : expand(2026, 12))
    if (m.massDate.date().day() >= 24 && m.massDate.date().day() <= 27) december << days({m});
  // The expansion lists all masses of one schedule before those of the next, so sorting makes the
  // check independent of that order. Sorting as text works because all the day numbers have two
  // digits.
  december.sort();
  EXPECT_EQ(december, (QStringList{"24 07:00", "25 10:00", "26 10:00", "27 10:00"}));
}

// Index 0 is Monday and 6 is Sunday. In the cases with a number above 6 the list counts from one:
// positive numbers drop by one and the results are held within 0 to 6, so 9 becomes 8 and then 6.
// A list such as {1, 2, 3} carries no such sign and means Tuesday to Thursday.
TEST(WeekdayIndices, NormaliseBothCountings) {
  const std::vector<std::pair<std::vector<qint64>, QSet<int>>> cases{
      {{}, {}},
      {{0, 6}, {0, 6}},
      {{1, 2, 3}, {1, 2, 3}},                   // within 0 to 6: taken as they are
      {{1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6}},
      {{7}, {6}},
      {{0, 7}, {0, 6}},                         // mixed: 7 reduced, 0 kept
      {{-3, 9, 3}, {0, 6, 2}},                  // clamped, 3 reduced
  };
  for (const auto &[numbers, expected] : cases) EXPECT_EQ(normalizeWeekdayIndices(numbers), expected);
  // Elements that are not whole numbers are skipped one by one, while the valid 0 still counts.
  // 2.5 is not cut down to 2, as the next check shows.
  EXPECT_TRUE(scheduleActiveForDay("[0, \"x\", 2.5]", 0));
  EXPECT_FALSE(scheduleActiveForDay("[0, \"x\", 2.5]", 2));
  // A bare number is not a list, so it matches no day. Text that cannot be parsed and an empty
  // list are answered the same way, without an error.
  EXPECT_FALSE(scheduleActiveForDay("0", 0));
  EXPECT_FALSE(scheduleActiveForDay("not json", 0));
  EXPECT_FALSE(scheduleActiveForDay("[]", 0));
}

TEST_F(MassesTest, DayTimesComeFromTheParishScheduleSortedAsText) {
  addParish("p2");
  // Monday 2 March 2026.
  const QDateTime monday = day(2026, 3, 2, 12);
  // Two schedules offer 18:00 on this Monday, and the result must hold that time once.
  addSchedule("18:00", "[0]", day(2026, 1, 1));
  addSchedule(" 9:00 ", "[0, 2]", day(2026, 1, 1));
  addSchedule("18:00", "[1,2,3,4,5,6,7]", day(2026, 1, 1));  // every day here
  // Validity is compared with the exact moment asked for, not with the calendar day. At 12:00 a
  // schedule starting at 13:00 is not yet valid, and one that ended at 11:00 no longer is.
  addSchedule("06:30", "[0]", day(2026, 3, 2, 13));            // starts after the key's moment
  addSchedule("07:00", "[0]", day(2026, 1, 1), day(2026, 3, 2, 11));  // ended before it
  addSchedule("08:00", "[0]", day(2026, 1, 1), std::nullopt, false);
  addSchedule("11:00", "[0]", day(2026, 1, 1), std::nullopt, true, "p2");
  // Sorted as text, "18:00" comes before "9:00" because the character 1 precedes 9. The stored "
  // 9:00 " appears trimmed.
  EXPECT_EQ(await(massTimesForDate(db, QStringLiteral("p1"), monday)), (QStringList{"18:00", "9:00"}));
  EXPECT_EQ(await(massTimesForDate(db, QStringLiteral("p1"), day(2026, 3, 3, 12))), QStringList{"18:00"});
  EXPECT_TRUE(await(massTimesForDate(db, std::nullopt, monday)).isEmpty());

  // Stored masses are matched by calendar day, whatever the hour of the key: noon finds both 00:00
  // and 23:59:59, while midnight of the 3rd belongs to the next day.
  addMass("m1", day(2026, 3, 2, 0), "20:00 ");
  addMass("m2", QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59)), "18:00");
  addMass("m3", day(2026, 3, 2), "21:00", /*deleted*/ true);
  addMass("m4", day(2026, 3, 3), "22:00");
  EXPECT_EQ(await(storedMassTimesForDate(db, QStringLiteral("p1"), monday)), (QStringList{"18:00", "20:00"}));
  // The union of scheduled and stored times: 18:00 is in both and appears once, and the merged
  // list is sorted as text again.
  EXPECT_EQ(await(combinedMassTimesForDate(db, QStringLiteral("p1"), monday)), (QStringList{"18:00", "20:00", "9:00"}));
  EXPECT_TRUE(await(storedMassTimesForDate(db, std::nullopt, monday)).isEmpty());
}

TEST_F(MassesTest, OccupiedTimesAreTheTrimmedTimesOfTheDaysIntentions) {
  // A null QVariant is stored as SQL null, so an intention without a time can be told apart from
  // one whose time is only blanks.
  const auto add = [&](const QString &id, const QDateTime &date, const QVariant &time, bool deleted = false) {
    insertRow(*db, "intentions",
              {{"id", id}, {"parish_id", "p1"}, {"intention_type_id", "t1"}, {"intention_date", date},
               {"time", time.isNull() ? platform::sql::SqlValue() : platform::sql::SqlValue(time.toString())},
               {"amount", 0.0}, {"is_deleted", deleted}});
  };
  add("a", day(2026, 3, 2, 0), " 18:00");
  add("b", day(2026, 3, 2, 10), "18:00");
  add("c", day(2026, 3, 2, 11), QVariant());
  add("d", day(2026, 3, 2, 12), "  ");
  add("e", day(2026, 3, 2, 13), "07:00", true);
  add("f", day(2026, 3, 3, 0), "08:00");
  // Intentions a and b both trim to 18:00 and merge in the set. The null time, the blank time, the
  // deleted row and the row of the 3rd add nothing. The key's hour, 9:00, plays no part.
  EXPECT_EQ(await(occupiedMassTimesForDate(db, QStringLiteral("p1"), day(2026, 3, 2, 9))), QSet<QString>{"18:00"});
  EXPECT_TRUE(await(occupiedMassTimesForDate(db, QString(), day(2026, 3, 2))).isEmpty());
  EXPECT_TRUE(await(occupiedMassTimesForDate(db, std::nullopt, day(2026, 3, 2))).isEmpty());
}

TEST_F(MassesTest, GetMassesListsUndeletedMassesOrFailsWithServerFailure) {
  addMass("m1", day(2026, 3, 2), "18:00");
  addMass("m2", day(2026, 3, 2), "19:00", true);
  GetMasses getMasses(std::make_shared<MassRepositoryImpl>(db));
  const auto listed = await(getMasses.call());
  ASSERT_TRUE(listed.isSuccess());
  // An assertion and not an expectation, because the next lines read element 0.
  ASSERT_EQ(listed.value().size(), 1u);
  EXPECT_EQ(listed.value()[0].id, "m1");
  EXPECT_EQ(listed.value()[0].massDate, day(2026, 3, 2));

  // Closing the database makes the read fail. The use case must turn that into a failure value, so
  // the caller gets a result to inspect and not an exception.
  await(db->close());
  const auto failed = await(getMasses.call());
  ASSERT_TRUE(failed.isFailure());
  EXPECT_EQ(failed.failure(), ServerFailure("Server Failure"));
}

}  // namespace

TEST_F(MassesTest, TheDayProvidersAndTheCollisionCheckReadTheCurrentParishsDay) {
  using platform::state::ProviderContainer;
  const QDateTime monday = day(2026, 3, 2, 12);
  // The three sources differ on purpose: 18:00 and 9:00 are scheduled, 20:00 is only a stored
  // mass, and 18:00 is taken by an intention. Each provider's answer thus shows which tables it
  // read.
  addSchedule("18:00", "[0]", day(2026, 1, 1));
  addSchedule("9:00", "[0]", day(2026, 1, 1));
  addMass("m1", day(2026, 3, 2, 0), "20:00");
  insertRow(*db, "intentions",
            {{"id", "i1"}, {"parish_id", "p1"}, {"intention_type_id", "t1"}, {"intention_date", day(2026, 3, 2, 0)},
             {"time", "18:00"}, {"description", "Za + Jana"}, {"amount", 0.0}, {"is_deleted", false}});
  // The members go when nobody listens; the read listens while it waits.
  const auto readIn = [&](ProviderContainer &c, const auto &provider) {
    // Held until the value has been copied out, so the provider survives while the event loop is
    // polled for up to three seconds.
    auto held = c.listen(provider, [](const auto &, const auto &) {});
    EXPECT_TRUE(sarvel::test::processEventsUntil([&] { return c.read(provider).isData(); }, 3000));
    return c.read(provider).requireValue();
  };
  ProviderContainer c(std::vector<platform::state::Override>{
      appDatabaseProvider.overrideWithValue(db),
      currentParishProvider.overrideWithValue(
          std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia", std::nullopt, std::nullopt})),
  });
  EXPECT_EQ(readIn(c, massTimesForDateProvider(monday)), (QStringList{"18:00", "9:00"}));
  EXPECT_EQ(readIn(c, storedMassTimesForDateProvider(monday)), QStringList{"20:00"});
  EXPECT_EQ(readIn(c, combinedMassTimesForDateProvider(monday)), (QStringList{"18:00", "20:00", "9:00"}));
  EXPECT_EQ(readIn(c, occupiedMassTimesForDateProvider(monday)), QSet<QString>{"18:00"});
  // The key is at 7:00 and the intention at midnight, so the check too goes by the day.
  const IntentionCollisionResult taken = readIn(c, intentionCollisionCheckProvider({day(2026, 3, 2, 7), "18:00"}));
  EXPECT_TRUE(taken.hasCollision);
  EXPECT_FALSE(taken.isOutsideSchedule);
  // The free times are the combined times less the occupied ones: 18:00, 20:00 and 9:00 without
  // 18:00. A stored mass outside the schedule, here 20:00, therefore counts as free.
  EXPECT_EQ(taken.freeScheduleTimes, (QStringList{"20:00", "9:00"}));
  // 07:15 is neither a scheduled time nor that of a stored mass.
  EXPECT_TRUE(readIn(c, intentionCollisionCheckProvider({monday, "07:15"})).isOutsideSchedule);
  // A blank time means that no time has been chosen yet, so the check reports a clear result and
  // not a time outside the schedule.
  EXPECT_EQ(readIn(c, intentionCollisionCheckProvider({monday, "  "})), IntentionCollisionResult::clear());

  ProviderContainer noParish(std::vector<platform::state::Override>{
      appDatabaseProvider.overrideWithValue(db),
      currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>{}),
  });
  EXPECT_TRUE(readIn(noParish, combinedMassTimesForDateProvider(monday)).isEmpty());
  // 18:00 is taken in p1, but without a current parish there is nothing to compare with, and the
  // result is clear.
  EXPECT_EQ(readIn(noParish, intentionCollisionCheckProvider({monday, "18:00"})), IntentionCollisionResult::clear());
}
