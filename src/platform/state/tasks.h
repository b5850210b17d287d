#pragma once

// The few shapes of waiting that the whole program shares: a failed task as
// a value (attempt), the first event of a stream, one load shared by every
// caller that arrives while it runs, a bound on how long to wait, and the one
// way to start a task nobody awaits.
//
// g++ 12: every task below is awaited as a named local, never as a
// temporary built inside the co_await expression.

#include <QString>
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/state/stream.h"
#include "platform/state/task_view.h"
#include "platform/system/time_source.h"

namespace sarvel::platform::state {

// ---- attempt -------------------------------------------------------------

// How a task ended: its value, or the error it failed with.
template <typename T>
class Attempt {
 public:
  Attempt() = default;
  static Attempt success(T value) {
    Attempt a;
    a.value_.emplace(std::move(value));
    return a;
  }
  static Attempt failure(std::exception_ptr error) {
    Attempt a;
    a.error_ = std::move(error);
    return a;
  }
  bool ok() const { return !error_; }
  const std::exception_ptr &error() const { return error_; }
  T &value() & {
    rethrowIfFailed();
    return *value_;
  }
  const T &value() const & {
    rethrowIfFailed();
    return *value_;
  }
  T &&value() && {
    rethrowIfFailed();
    return std::move(*value_);
  }
  void rethrowIfFailed() const {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  std::optional<T> value_;
  std::exception_ptr error_;
};

template <>
class Attempt<void> {
 public:
  Attempt() = default;
  static Attempt success() { return {}; }
  static Attempt failure(std::exception_ptr error) {
    Attempt a;
    a.error_ = std::move(error);
    return a;
  }
  bool ok() const { return !error_; }
  const std::exception_ptr &error() const { return error_; }
  void rethrowIfFailed() const {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  std::exception_ptr error_;
};

// Awaits the task; its error becomes the value instead of escaping.
template <typename T>
QCoro::Task<Attempt<T>> attempt(QCoro::Task<T> task) {
  std::exception_ptr error;
  if constexpr (std::is_void_v<T>) {
    try {
      co_await task;
    } catch (...) {
      error = std::current_exception();
    }
    co_return error ? Attempt<void>::failure(error) : Attempt<void>::success();
  } else {
    std::optional<T> value;
    try {
      value.emplace(co_await task);
    } catch (...) {
      error = std::current_exception();
    }
    if (error) co_return Attempt<T>::failure(error);
    co_return Attempt<T>::success(std::move(*value));
  }
}

template <typename F>
using TaskValueOf = typename std::invoke_result_t<F &>::value_type;

// The same for a call that makes the task: a call that throws before its
// first wait fails the attempt too.
template <typename F>
  requires std::invocable<F &>
QCoro::Task<Attempt<TaskValueOf<F>>> attempt(F call) {
  using T = TaskValueOf<F>;
  std::optional<QCoro::Task<T>> task;
  try {
    task.emplace(call());
  } catch (...) {
    co_return Attempt<T>::failure(std::current_exception());
  }
  auto running = attempt(std::move(*task));
  co_return co_await running;
}

// ---- first value of a stream ---------------------------------------------

namespace detail {

// What waiting for a stream's first event shares across value types
// (tasks.cpp); the typed state adds the value.
struct FirstEventCore {
  std::exception_ptr error;
  bool done = false;
  std::coroutine_handle<> waiter;
  Subscription subscription;

  // True for the first event only: later ones are ignored.
  bool claim();
  // Resumes the waiter, if it is suspended.
  void wake();
  // Keeps the subscription; false when an event came while subscribing
  // (the waiter goes on without suspending).
  bool park(Subscription listening, std::coroutine_handle<> h);
  // Ends the subscription; throws the error event.
  void finishWait();
  static std::function<void(std::exception_ptr)> errorSink(std::weak_ptr<FirstEventCore> core);
};

template <typename T>
struct FirstEventState : FirstEventCore {
  std::optional<T> value;
};

template <typename T>
struct FirstEventAwaiter {
  Stream<T> stream;
  std::shared_ptr<FirstEventState<T>> state = std::make_shared<FirstEventState<T>>();

  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> h) {
    std::weak_ptr<FirstEventState<T>> weak = state;
    auto subscription = stream.listen(
        [weak](const T &v) {
          auto s = weak.lock();
          if (!s || !s->claim()) return;
          s->value.emplace(v);
          s->wake();
        },
        FirstEventCore::errorSink(state));
    return state->park(std::move(subscription), h);
  }
  T await_resume() {
    state->finishWait();
    return std::move(*state->value);
  }
};

}  // namespace detail

// The first event of the stream: its data, or its error thrown. The
// subscription ends with it.
template <typename T>
QCoro::Task<T> firstValue(Stream<T> stream) {
  detail::FirstEventAwaiter<T> first{std::move(stream)};
  co_return co_await first;
}

// ---- one shared load -----------------------------------------------------

// One load in flight at a time: a caller that arrives while it runs waits
// for the same outcome instead of starting another.
template <typename T>
class SharedLoad {
 public:
  SharedLoad() : inner_(std::make_shared<Inner>()) {}

  // Joins the load in flight or starts one with start().
  QCoro::Task<T> run(std::function<QCoro::Task<T>()> start) const { return runOn(inner_, std::move(start)); }

  bool inFlight() const { return static_cast<bool>(inner_->flight); }

  // The load in flight still answers its callers, but the next run starts afresh.
  void forget() const { inner_->flight.reset(); }

 private:
  using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
  struct Flight {
    bool done = false;
    std::optional<Stored> value;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;
  };
  struct Join {
    std::shared_ptr<Flight> flight;
    bool await_ready() const noexcept { return flight->done; }
    void await_suspend(std::coroutine_handle<> h) { flight->waiters.push_back(h); }
    void await_resume() const noexcept {}
  };
  struct Inner {
    std::shared_ptr<Flight> flight;
  };

  static T outcome(const Flight &f) {
    if (f.error) std::rethrow_exception(f.error);
    if constexpr (!std::is_void_v<T>) return T(*f.value);
  }

  static QCoro::Task<T> runOn(std::shared_ptr<Inner> inner, std::function<QCoro::Task<T>()> start) {
    if (auto joined = inner->flight) {
      Join joining{joined};
      co_await joining;
      co_return outcome(*joined);
    }
    auto flight = std::make_shared<Flight>();
    inner->flight = flight;
    try {
      auto loading = start();
      if constexpr (std::is_void_v<T>) {
        co_await loading;
        flight->value.emplace(true);
      } else {
        flight->value.emplace(co_await loading);
      }
    } catch (...) {
      flight->error = std::current_exception();
    }
    if (inner->flight == flight) inner->flight.reset();
    flight->done = true;
    auto waiting = std::move(flight->waiters);
    for (auto h : waiting) h.resume();
    co_return outcome(*flight);
  }

  std::shared_ptr<Inner> inner_;
};

// ---- time-out ------------------------------------------------------------

template <typename T>
using TimedResult = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

namespace detail {

// Waits for a task at most ms (tasks.cpp): ready once the task has finished
// or the bound has passed, whichever comes first.
class TimedWait {
 public:
  TimedWait(const TaskView &task, qint64 ms);
  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const noexcept {}
  // Whether the task finished within the bound.
  bool finished() const;

 private:
  struct Race;
  std::shared_ptr<Race> race_;
  qint64 ms_;
};

}  // namespace detail

// Waits for the task at most ms: its value (true for a task without one),
// or none (false) when the bound passed first. An error within the bound is
// thrown. A task that outlives the bound runs on, unobserved.
template <typename T>
QCoro::Task<TimedResult<T>> withTimeout(QCoro::Task<T> task, qint64 ms) {
  detail::TimedWait waiting(detail::viewOf(task), ms);
  co_await waiting;
  if constexpr (std::is_void_v<T>) {
    if (!waiting.finished()) co_return false;
    detail::TaskCalls<void>::result(&task);  // throws the task's error
    co_return true;
  } else {
    if (!waiting.finished()) co_return std::nullopt;
    co_return std::optional<T>(detail::TaskCalls<T>::result(&task));
  }
}

// ---- detached tasks ------------------------------------------------------

// Where an error that escapes a detached task goes. The application installs
// its reporter; without one, a log line of its own.
using EscapedErrorHandler = std::function<void(const std::exception_ptr &)>;
void setEscapedErrorHandler(EscapedErrorHandler handler);

// Starts a task that nobody awaits. What escapes it is logged or passed to
// the installed handler; it never reaches the caller.
void detach(QCoro::Task<> task);
// The same for a call that makes the task; a throw before its first wait is
// treated like an escaped error.
void detach(std::function<QCoro::Task<>()> start);

// The text of an error for a log line.
QString describeEscapedError(const std::exception_ptr &error);

}  // namespace sarvel::platform::state
