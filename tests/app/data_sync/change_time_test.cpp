// Where a queued local change lies in time when the local table kept whole
// seconds only: refined by the moment it was queued right after the write,
// never outside its second.

#include <gtest/gtest.h>

#include "core/sync/change_time.h"

using namespace sarvel;

TEST(PendingChangeTime, TheQueueTimeRefinesTheSecondWithinItsBounds) {
  const qint64 second = QDateTime::fromString("2027-01-15T08:00:00Z", Qt::ISODate).toMSecsSinceEpoch();
  struct Case {
    const char *what;
    Json payload;
    qint64 expected;
  } cases[] = {
      {"queued within the second", Json{{"updated_at", second}, {"_queued_at", "2027-01-15T08:00:00.420Z"}},
       second + 420},
      // A write at the second's end queued a few milliseconds into the next.
      {"queued in the next second", Json{{"updated_at", second}, {"_queued_at", "2027-01-15T08:00:01.003Z"}},
       second + 999},
      {"queued at the end of the next second", Json{{"updated_at", second}, {"_queued_at", "2027-01-15T08:00:01.999Z"}},
       second + 999},
      // Queued later still (a back-fill): it says nothing of where in the second.
      {"queued two seconds later", Json{{"updated_at", second}, {"_queued_at", "2027-01-15T08:00:02.000Z"}}, second},
      {"queued before the second (another clock)",
       Json{{"updated_at", second}, {"_queued_at", "2027-01-15T07:59:59.900Z"}}, second},
      {"no queue time", Json{{"updated_at", second}}, second},
      {"a time with milliseconds of its own", Json{{"updated_at", second + 7}, {"_queued_at", "2027-01-15T08:00:00.500Z"}},
       second + 7},
      {"created_at when never updated", Json{{"created_at", second}, {"_queued_at", "2027-01-15T08:00:00.250Z"}},
       second + 250},
  };
  for (const auto &c : cases) {
    const auto t = sync::pendingChangeTime(c.payload);
    ASSERT_TRUE(t) << c.what;
    EXPECT_EQ(t->toMSecsSinceEpoch(), c.expected) << c.what;
  }
  EXPECT_FALSE(sync::pendingChangeTime(Json{{"_queued_at", "2027-01-15T08:00:00.250Z"}}));
}
