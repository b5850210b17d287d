// Which shapes of co_await g++ 12 compiles correctly. The code base follows
// the rule in docs/DEVELOPING.md; these tests keep the evidence for it.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "platform/system/time_source.h"
#include "support/test_support.h"

using sarvel::platform::system::delay;
namespace st = sarvel::test;

namespace {

// Counts lives without owning memory, so that a doubled destruction is seen
// rather than crashing.
struct Tally {
  int made = 0;
  int ended = 0;
};
struct Counted {
  Tally *tally;
  int value;
  Counted(Tally *t, int v) : tally(t), value(v) { ++tally->made; }
  Counted(const Counted &o) : tally(o.tally), value(o.value) { ++tally->made; }
  ~Counted() { ++tally->ended; }
};

QCoro::Task<int> readAfterWait(const Counted &c) {
  auto waiting = delay(5);
  co_await waiting;
  co_return c.value;
}

QCoro::Task<QString> echoAfterWait(QString text) {
  auto waiting = delay(5);
  co_await waiting;
  co_return text;
}

QCoro::Task<int> callAfterWait(std::function<int()> f) {
  auto waiting = delay(5);
  co_await waiting;
  co_return f();
}

template <typename T>
T run(st::VirtualTime &time, QCoro::Task<T> &&task) {
  std::optional<T> out;
  auto body = [](QCoro::Task<T> t, std::optional<T> *o) -> QCoro::Task<> { o->emplace(co_await t); };
  auto running = body(std::move(task), &out);
  for (int i = 0; i < 10 && !out; ++i) time.advance(5);
  EXPECT_TRUE(out.has_value());
  return std::move(*out);
}

// Safe: the awaited call is a temporary task; its arguments are temporaries
// too (a text, an object bound to a const reference).
QCoro::Task<int> temporariesOfACall(Tally *tally) {
  const QString text = co_await echoAfterWait(QStringLiteral("kept"));
  const int value = co_await readAfterWait(Counted(tally, 4));
  co_return text == QLatin1String("kept") ? value : -1;
}

// Safe: a closure named first, its task awaited by name.
QCoro::Task<int> namedClosure(Tally *tally) {
  Counted captured(tally, 6);
  auto make = [captured]() -> QCoro::Task<int> {
    auto waiting = delay(5);
    co_await waiting;
    co_return captured.value;
  };
  auto task = make();
  const int first = co_await task;
  auto plain = [captured] { return captured.value; };
  auto calling = callAfterWait(plain);
  const int second = co_await calling;
  co_return first + second;
}

// The shape the rule forbids: a capturing lambda built inside the co_await
// expression.
QCoro::Task<int> lambdaInsideCoAwait(Tally *tally) {
  Counted captured(tally, 8);
  const int value = co_await callAfterWait([captured] { return captured.value; });
  co_return value;
}

}  // namespace

TEST(CoroutineShapes, TemporariesOfAnAwaitedCallLiveAsLongAsTheyShould) {
  st::VirtualTime time;
  Tally tally;
  EXPECT_EQ(run(time, temporariesOfACall(&tally)), 4);
  EXPECT_EQ(tally.made, tally.ended);
}

TEST(CoroutineShapes, NamedClosuresAndTasksAreSafe) {
  st::VirtualTime time;
  Tally tally;
  EXPECT_EQ(run(time, namedClosure(&tally)), 12);
  EXPECT_EQ(tally.made, tally.ended);
}

TEST(CoroutineShapes, ALambdaInsideCoAwaitIsDestroyedTwiceByGcc12) {
  st::VirtualTime time;
  Tally tally;
  EXPECT_EQ(run(time, lambdaInsideCoAwait(&tally)), 8);
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
  // The closure's captures end once more than they were made: anything they
  // own is freed twice. Hence the rule: name the closure first.
  EXPECT_GT(tally.ended, tally.made);
#else
  EXPECT_EQ(tally.made, tally.ended);
#endif
}
