/*
 * Checks on a virtual clock that the queue runs its tasks one at a time, each 8 ms after the
 * previous one ended or after it was handed in to an idle queue. Tasks note when they start, a
 * collecting coroutine turns each outcome into text, and the test moves the clock by hand between
 * the checks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/local/database_request_queue.h"
#include "platform/system/time_source.h"
#include "support/test_support.h"

namespace local = sarvel::data::local;

namespace {
// A negative value fails after the delay, so a failing task takes its place in the timing like any
// other. The references must outlive the task.
QCoro::Task<int> work(sarvel::test::VirtualTime &time, std::vector<qint64> &starts, int value, qint64 takesMs) {
  starts.push_back(time.source().monotonicMs());
  auto pause = sarvel::platform::system::delay(takesMs);
  co_await pause;
  if (value < 0) throw std::runtime_error("failed task");
  co_return value;
}

// Owns the task and catches its error, so successes and failures land in one list in the order
// they finished.
template <typename T>
QCoro::Task<void> collect(QCoro::Task<T> task, std::vector<QString> &out) {
  try {
    const T v = co_await task;
    out.push_back(QString::number(v));
  } catch (const std::exception &e) {
    out.push_back(QString::fromUtf8(e.what()));
  }
}
}  // namespace

TEST(DatabaseRequestQueue, RunsTasksInOrderEachAfterAPause) {
  sarvel::test::VirtualTime time;
  local::DatabaseRequestQueue queue;
  std::vector<qint64> starts;
  std::vector<QString> results;
  auto t1 = collect(queue.enqueue<int>([&] { return work(time, starts, 1, 5); }), results);
  auto t2 = collect(queue.enqueue<int>([&] { return work(time, starts, -1, 0); }), results);
  auto t3 = collect(queue.enqueue<int>([&] { return work(time, starts, 3, 2); }), results);
  QCoreApplication::processEvents();  // the loop starts right after the current work
  EXPECT_TRUE(starts.empty());
  // Stopping at 7 ms and then adding 1 pins the pause to exactly 8 ms.
  time.advance(7);
  EXPECT_TRUE(starts.empty());
  time.advance(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0], 8);
  time.advance(100);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[1], 8 + 5 + 8);   // 8 ms after the first finished
  EXPECT_EQ(starts[2], 21 + 0 + 8);  // a failure does not stop the queue
  EXPECT_EQ(results, (std::vector<QString>{"1", "failed task", "3"}));
  EXPECT_FALSE(queue.processing());

  // Idle again: the next task starts 8 ms after it was handed in.
  auto t4 = collect(queue.enqueue<int>([&] { return work(time, starts, 4, 0); }), results);
  QCoreApplication::processEvents();
  // The clock stands at 7 + 1 + 100 = 108 here, so the fourth task must start at 116.
  const qint64 handedIn = time.source().monotonicMs();
  time.advance(8);
  ASSERT_EQ(starts.size(), 4u);
  EXPECT_EQ(starts[3], handedIn + 8);
  EXPECT_EQ(results.back(), "4");
}
