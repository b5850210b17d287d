#pragma once

// Shared helpers of the test suites: temporary folders, virtual time, captured
// log lines and running coroutines to completion.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel::test {

// The members of these helpers are defined in test_support.cpp, compiled once,
// not in every test unit that uses them.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  QString path() const;
  QString file(const QString &name) const;
  bool isValid() const;

 private:
  QTemporaryDir dir_;
};

// Installs virtual time for its lifetime.
class VirtualTime {
 public:
  VirtualTime();
  ~VirtualTime();
  void advance(qint64 ms);
  platform::system::VirtualTimeSource &source() { return source_; }

 private:
  platform::system::VirtualTimeSource source_;
};

// Collects diagnostic lines for its lifetime.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const QStringList &lines() const { return lines_; }
  bool contains(const QString &fragment) const;
  void clear();

 private:
  QStringList lines_;
};

// A condition to wait for, held by reference for the call it is passed to:
// a std::function made of each waiting lambda cost a test unit about 20 ms
// of CPU, this a small function per lambda.
class Condition {
 public:
  template <typename F>
    requires std::is_invocable_r_v<bool, const F &>
  Condition(const F &f)  // implicit: any predicate converts
      : f_(&f), call_([](const void *p) { return bool((*static_cast<const F *>(p))()); }) {}
  bool operator()() const { return call_(f_); }

 private:
  const void *f_;
  bool (*call_)(const void *);
};

// Processes events until the predicate holds or the time runs out. Between
// events the thread sleeps: a wait that spun would take a core from the
// threads, databases and back ends it waits for (on a two-core run, from the
// other test beside it). A short timer wakes it to check a predicate that no
// event announces (another thread's or process's state).
bool processEventsUntil(Condition done, int timeoutMs = 5000);

// The same, carrying out the deletions queued with deleteLater before each
// check: a test runs outside any event loop of its own, so a widget that
// closed and deleted itself is otherwise still found until someone sends them.
bool processDeletionsUntil(Condition done, int timeoutMs = 5000);

// Processes events until the clock (the time source's) is in a later whole
// second than when called: the stores keep a change's time to the second, so
// a change made afterwards is newer than every change made before. Half a
// second on average, where a fixed wait had to take more than one.
bool waitForNextSecond(int timeoutMs = 2000);

// Processes the events at hand, deletions queued with deleteLater included,
// the given number of rounds, without waiting for more.
void settleEvents(int rounds = 10);

namespace detail {
// Hands the awaited task (through `suspend`, its awaiter's await_suspend) a
// waiter that sets the returned flag once the task has finished. One waiter
// coroutine serves every awaited type: a coroutine made for each type cost a
// test unit about 0.2 s of CPU per type it awaited.
std::shared_ptr<const std::atomic<bool>> finishedFlag(void (*suspend)(void *awaiter, std::coroutine_handle<> waiter),
                                                      void *awaiter);
template <typename Awaiter>
std::shared_ptr<const std::atomic<bool>> finishedFlag(Awaiter &awaiter) {
  return finishedFlag([](void *a, std::coroutine_handle<> waiter) { static_cast<Awaiter *>(a)->await_suspend(waiter); },
                      &awaiter);
}
// Processes events until the flag is set (at most timeoutMs); throws when the time runs out.
void waitForFlag(const std::atomic<bool> &done, int timeoutMs);
}  // namespace detail

// Runs a task on the event loop until it finishes (at most timeoutMs) and
// returns its value or rethrows its error.
template <typename T>
T await(QCoro::Task<T> &&task, int timeoutMs = 30000) {
  QCoro::Task<T> running = std::move(task);
  auto awaiter = running.operator co_await();
  if (!awaiter.await_ready()) detail::waitForFlag(*detail::finishedFlag(awaiter), timeoutMs);
  return awaiter.await_resume();
}

}  // namespace sarvel::test
