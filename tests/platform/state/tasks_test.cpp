/*
 * Checks the task helpers: turning a failure into a result, taking a stream's first event, sharing
 * a load, bounding a wait and letting a task run on its own. Small coroutines wait on delay and
 * then return or throw, and finish moves a virtual clock until the task under test has ended. Each
 * case therefore makes its VirtualTime before it starts a task.
 */
#include <gtest/gtest.h>

#include <QString>
#include <stdexcept>

#include "platform/state/stream.h"
#include "platform/state/tasks.h"
#include "support/test_support.h"

using namespace sarvel::platform::state;
using sarvel::platform::system::delay;
namespace st = sarvel::test;

namespace {

QCoro::Task<int> valueAfter(qint64 ms, int value) {
  auto waiting = delay(ms);
  co_await waiting;
  co_return value;
}

// The text is taken by value because it is read after the wait, when the caller's temporary may be
// gone.
QCoro::Task<int> failAfter(qint64 ms, QString text) {
  auto waiting = delay(ms);
  co_await waiting;
  throw std::runtime_error(text.toStdString());
}

QCoro::Task<> failNothingAfter(qint64 ms, QString text) {
  auto waiting = delay(ms);
  co_await waiting;
  throw std::runtime_error(text.toStdString());
}

QCoro::Task<> nothingAfter(qint64 ms) {
  auto waiting = delay(ms);
  co_await waiting;
}

// Drives a task to its end in virtual time.
template <typename T>
T finish(st::VirtualTime &time, QCoro::Task<T> &&task, qint64 stepMs = 10, int steps = 100) {
  std::optional<T> result;
  std::exception_ptr error;
  bool done = false;
  // Everything comes in as a parameter and nothing is captured: a coroutine keeps its parameters
  // in its own frame, while captures stay in the lambda object.
  auto run = [](QCoro::Task<T> t, std::optional<T> *r, std::exception_ptr *e, bool *d) -> QCoro::Task<> {
    try {
      r->emplace(co_await t);
    } catch (...) {
      *e = std::current_exception();
    }
    *d = true;
  };
  // The task starts here and runs to its first wait, so one that never waits is done before the
  // loop and takes no step of the clock.
  auto running = run(std::move(task), &result, &error, &done);
  // With the defaults a task has 100 steps of 10 ms, that is 1000 ms of virtual time, to end.
  for (int i = 0; i < steps && !done; ++i) time.advance(stepMs);
  EXPECT_TRUE(done);
  // Rethrown outside the coroutine, so that an EXPECT_THROW around finish sees the task's own
  // error.
  if (error) std::rethrow_exception(error);
  return std::move(*result);
}

}  // namespace

TEST(Attempt, ValueErrorAndThrowBeforeTheFirstWait) {
  st::VirtualTime time;
  auto ok = finish(time, attempt(valueAfter(5, 7)));
  ASSERT_TRUE(ok.ok());
  EXPECT_EQ(ok.value(), 7);

  auto failed = finish(time, attempt(failAfter(5, QStringLiteral("boom"))));
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(describeEscapedError(failed.error()), QStringLiteral("boom"));
  // Asking a failed attempt for its value throws the error it holds.
  EXPECT_THROW(failed.value(), std::runtime_error);

  // A call that throws while making its task is caught like a failed task.
  auto early = finish(time, attempt([]() -> QCoro::Task<int> { throw std::logic_error("early"); }));
  EXPECT_EQ(describeEscapedError(early.error()), QStringLiteral("early"));

  auto done = finish(time, attempt(nothingAfter(5)));
  EXPECT_TRUE(done.ok());
}

TEST(FirstValue, TakesTheFirstEventAndEndsTheSubscription) {
  st::VirtualTime time;
  StreamController<int> source;
  auto first = firstValue(source.stream());
  // The subscription exists before anyone awaits the task; otherwise the events added next would
  // find no listener.
  EXPECT_TRUE(source.hasListeners());
  source.add(1);
  source.add(2);
  EXPECT_FALSE(source.hasListeners());
  EXPECT_EQ(finish(time, std::move(first)), 1);

  auto failing = firstValue(source.stream());
  source.addError(std::make_exception_ptr(std::runtime_error("watch failed")));
  EXPECT_THROW(finish(time, std::move(failing)), std::runtime_error);
  EXPECT_FALSE(source.hasListeners());
}

TEST(FirstValue, AnEventDeliveredWhileSubscribingAnswersAtOnce) {
  st::VirtualTime time;
  // Calls onData before the Subscription has been returned, so firstValue gets its answer while it
  // has no subscription to end yet.
  Stream<int> replaying([](Stream<int>::DataFn onData, Stream<int>::ErrorFn) {
    onData(42);
    return Subscription([] {});
  });
  EXPECT_EQ(finish(time, firstValue(replaying)), 42);
}

TEST(SharedLoad, CallersInFlightShareOneLoadAndAFailureReachesAll) {
  st::VirtualTime time;
  SharedLoad<int> load;
  int starts = 0;
  // The value tells which load answered: the first start gives 10, the second 20. Two callers that
  // both get 10 shared one load.
  std::function<QCoro::Task<int>()> start = [&starts] {
    ++starts;
    return valueAfter(20, starts * 10);
  };
  auto a = load.run(start);
  auto b = load.run(start);
  EXPECT_TRUE(load.inFlight());
  EXPECT_EQ(finish(time, std::move(a)), 10);
  EXPECT_EQ(finish(time, std::move(b)), 10);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(load.inFlight());
  // Done: the next caller loads again.
  EXPECT_EQ(finish(time, load.run(start)), 20);

  std::function<QCoro::Task<int>()> failing = [] { return failAfter(20, QStringLiteral("no parish")); };
  auto c = load.run(failing);
  auto d = load.run(failing);
  EXPECT_THROW(finish(time, std::move(c)), std::runtime_error);
  EXPECT_THROW(finish(time, std::move(d)), std::runtime_error);
}

TEST(SharedLoad, ForgetLetsTheNextCallerStartAfresh) {
  st::VirtualTime time;
  SharedLoad<int> load;
  int starts = 0;
  std::function<QCoro::Task<int>()> start = [&starts] {
    ++starts;
    return valueAfter(20, starts);
  };
  // The forgotten load still answers its own caller. The count is passed by value at each start,
  // so the second start does not turn the first answer from 1 into 2.
  auto before = load.run(start);
  load.forget();
  auto after = load.run(start);
  EXPECT_EQ(finish(time, std::move(before)), 1);
  EXPECT_EQ(finish(time, std::move(after)), 2);
  EXPECT_EQ(starts, 2);
}

TEST(WithTimeout, ValueInTimeNoneAfterTheBoundErrorsPassOn) {
  st::VirtualTime time;
  // The bound is 100 ms: a value after 50 ms arrives, one after 500 ms becomes nullopt. A task
  // without a value answers true or false instead.
  EXPECT_EQ(finish(time, withTimeout(valueAfter(50, 3), 100)), std::optional<int>(3));
  EXPECT_EQ(finish(time, withTimeout(valueAfter(500, 3), 100)), std::nullopt);
  EXPECT_THROW(finish(time, withTimeout(failAfter(50, QStringLiteral("refused")), 100)), std::runtime_error);
  EXPECT_TRUE(finish(time, withTimeout(nothingAfter(50), 100)));
  EXPECT_FALSE(finish(time, withTimeout(nothingAfter(500), 100)));

  // A task that outlives the bound runs on; its late error goes nowhere.
  bool lateRan = false;
  // The lambda is a named local because its coroutine reaches lateRan through it after the wait,
  // so it has to live past the 300 ms.
  auto late = [&lateRan]() -> QCoro::Task<> {
    auto waiting = delay(300);
    co_await waiting;
    lateRan = true;
    throw std::runtime_error("late");
  };
  EXPECT_FALSE(finish(time, withTimeout(late(), 100)));
  // The clock already stands at about 100 ms, so 300 more carry it past the end of the late task.
  time.advance(300);
  EXPECT_TRUE(lateRan);
}

TEST(Detach, LogsWhatEscapesWithoutAHandler) {
  st::VirtualTime time;
  st::LogCapture log;
  detach(failNothingAfter(10, QStringLiteral("lost upload")));
  time.advance(10);
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("[Task] Uncaught error in a detached task: lost upload")});
}

TEST(Detach, PassesWhatEscapesToTheHandler) {
  st::VirtualTime time;
  st::LogCapture log;
  QStringList handled;
  // The handler holds a reference to the local list, so it has to be taken out again before this
  // case ends.
  setEscapedErrorHandler([&handled](const std::exception_ptr &e) { handled << describeEscapedError(e); });

  detach(failNothingAfter(10, QStringLiteral("lost upload")));
  time.advance(10);
  // Throws without any wait, and the handler still gets the error just as it gets one thrown after
  // a delay.
  detach([]() -> QCoro::Task<> { throw std::runtime_error("thrown at once"); });
  bool finished = false;
  detach([&finished]() -> QCoro::Task<> {
    auto waiting = delay(5);
    co_await waiting;
    finished = true;
  });
  time.advance(5);
  setEscapedErrorHandler({});

  EXPECT_TRUE(finished);
  EXPECT_EQ(handled, (QStringList{QStringLiteral("lost upload"), QStringLiteral("thrown at once")}));
  // With a handler set, the error goes there instead of to the log.
  EXPECT_TRUE(log.lines().isEmpty());
}
