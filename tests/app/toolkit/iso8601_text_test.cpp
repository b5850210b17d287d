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
