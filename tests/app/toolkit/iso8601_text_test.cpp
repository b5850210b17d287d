#include <gtest/gtest.h>

#include "core/utils/iso8601_text.h"

using sarvel::parseIso8601Text;
using sarvel::toIso8601Text;

TEST(Iso8601Text, WritesUtcWithZAndLocalWithoutOffset) {
  const QDateTime utc(QDate(2024, 5, 12), QTime(18, 30, 5, 7), Qt::UTC);
  const QDateTime local(QDate(2024, 5, 12), QTime(18, 30, 5, 7), Qt::LocalTime);
  EXPECT_EQ(toIso8601Text(utc), "2024-05-12T18:30:05.007Z");
  EXPECT_EQ(toIso8601Text(local), "2024-05-12T18:30:05.007");
  EXPECT_EQ(toIso8601Text(QDateTime()), "");
}

TEST(Iso8601Text, ReadsZoneAsUtcAndPlainAsLocal) {
  struct Case {
    const char *text;
    bool valid;
    Qt::TimeSpec kind;
    QDateTime expected;
  };
  const QDate d(2024, 5, 12);
  const Case cases[] = {
      {"2024-05-12T18:30:05.007Z", true, Qt::UTC, QDateTime(d, QTime(18, 30, 5, 7), Qt::UTC)},
      {"2024-05-12 18:30:05.123456+02:00", true, Qt::UTC, QDateTime(d, QTime(16, 30, 5, 123), Qt::UTC)},
      {"2024-05-12T18:30:05-0130", true, Qt::UTC, QDateTime(d, QTime(20, 0, 5), Qt::UTC)},
      {"2024-05-12T18:30", true, Qt::LocalTime, QDateTime(d, QTime(18, 30), Qt::LocalTime)},
      {"2024-05-12", true, Qt::LocalTime, QDateTime(d, QTime(0, 0), Qt::LocalTime)},
      {"2024-02-30", false, Qt::LocalTime, {}},
      {"12.05.2024", false, Qt::LocalTime, {}},
      {"", false, Qt::LocalTime, {}},
  };
  for (const auto &c : cases) {
    const auto got = parseIso8601Text(QString::fromLatin1(c.text));
    ASSERT_EQ(got.has_value(), c.valid) << c.text;
    if (!c.valid) continue;
    EXPECT_EQ(got->timeSpec(), c.kind) << c.text;
    EXPECT_EQ(*got, c.expected) << c.text;
  }
}

TEST(Iso8601Text, RoundTripsAsHeld) {
  const QDateTime local(QDate(1999, 12, 31), QTime(23, 59, 59, 999), Qt::LocalTime);
  EXPECT_EQ(parseIso8601Text(toIso8601Text(local)), local);
  const QDateTime utc = local.toUTC();
  EXPECT_EQ(parseIso8601Text(toIso8601Text(utc))->timeSpec(), Qt::UTC);
}

// The text is written by hand from the instant; Qt's own formatter is the
// reference, from the first day of year 1 to the last of 9999, leap days,
// the turn of centuries, the epoch and the millisecond before it, and a
// stride of odd instants through every era.
TEST(Iso8601Text, UtcTextIsWhatQtFormatsForEveryKindOfInstant) {
  const QString format = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
  std::vector<QDateTime> instants;
  for (const QDate d : {QDate(1, 1, 1), QDate(1, 12, 31), QDate(4, 2, 29), QDate(100, 3, 1), QDate(1582, 10, 15),
                        QDate(1600, 2, 29), QDate(1899, 12, 31), QDate(1900, 3, 1), QDate(1969, 12, 31),
                        QDate(1970, 1, 1), QDate(2000, 2, 29), QDate(2024, 12, 31), QDate(2100, 2, 28),
                        QDate(2100, 3, 1), QDate(9999, 12, 31)})
    for (const QTime t : {QTime(0, 0), QTime(23, 59, 59, 999), QTime(12, 0, 0, 1)})
      instants.emplace_back(d, t, Qt::UTC);
  // About 73 days and 131 ms apart: every month, hour and millisecond over the years.
  const qint64 first = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
  const qint64 last = QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch();
  for (qint64 ms = first; ms <= last; ms += 6311520000131LL / 1000)
    instants.push_back(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
  for (const QDateTime &utc : instants) {
    ASSERT_EQ(toIso8601Text(utc), utc.toString(format) + QLatin1Char('Z')) << utc.toMSecsSinceEpoch();
    // A local time is written as held, through its own date and time.
    const QDateTime local(utc.date(), utc.time(), Qt::LocalTime);
    if (local.isValid() && local.date() == utc.date() && local.time() == utc.time()) {
      ASSERT_EQ(toIso8601Text(local), local.toString(format)) << utc.toMSecsSinceEpoch();
    }
  }
  // Outside four-digit years Qt's own spelling stands.
  const QDateTime before(QDate(-1, 12, 31), QTime(23, 0), Qt::UTC);
  EXPECT_EQ(toIso8601Text(before), before.toString(format) + QLatin1Char('Z'));
  const QDateTime after(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC);
  EXPECT_EQ(toIso8601Text(after), after.toString(format) + QLatin1Char('Z'));
}
