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

template <typename T>
struct FirstEventState {
  std::optional<T> value;
  std::exception_ptr error;
  bool done = false;
  std::coroutine_handle<> waiter;
  Subscription subscription;
};

template <typename T>
struct FirstEventAwaiter {
  Stream<T> stream;
  std::shared_ptr<FirstEventState<T>> state = std::make_shared<FirstEventState<T>>();

  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> h) {
    std::weak_ptr<FirstEventState<T>> weak = state;
    auto settle = [weak](auto &&fill) {
      auto s = weak.lock();
      if (!s || s->done) return;
      s->done = true;
      fill(*s);
      if (auto w = std::exchange(s->waiter, {})) w.resume();
    };
    auto subscription = stream.listen(
        [settle](const T &v) { settle([&v](FirstEventState<T> &s) { s.value.emplace(v); }); },
        [settle](std::exception_ptr e) { settle([&e](FirstEventState<T> &s) { s.error = e; }); });
    state->subscription = std::move(subscription);
    if (state->done) return false;  // answered while subscribing
    state->waiter = h;
    return true;
  }
  T await_resume() {
    state->subscription.cancel();
    if (state->error) std::rethrow_exception(state->error);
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

template <typename T>
struct Race {
  using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
  bool settled = false;
  std::optional<Stored> value;
  std::exception_ptr error;
  std::coroutine_handle<> waiter;
  system::TimerId timer = 0;

  void settle() {
    if (settled) return;
    settled = true;
    if (timer) system::timeSource().cancel(std::exchange(timer, 0));
    if (auto h = std::exchange(waiter, {})) h.resume();
  }
};

template <typename T>
QCoro::Task<> runInto(std::shared_ptr<Race<T>> race, QCoro::Task<T> task) {
  std::optional<typename Race<T>::Stored> value;
  std::exception_ptr error;
  try {
    if constexpr (std::is_void_v<T>) {
      co_await task;
      value.emplace(true);
    } else {
      value.emplace(co_await task);
    }
  } catch (...) {
    error = std::current_exception();
  }
  if (race->settled) co_return;  // too late: nobody listens any more
  race->value = std::move(value);
  race->error = error;
  race->settle();
}

template <typename T>
struct RaceAwaiter {
  std::shared_ptr<Race<T>> race;
  qint64 ms;
  bool await_ready() const noexcept { return race->settled; }
  void await_suspend(std::coroutine_handle<> h) {
    race->waiter = h;
    std::weak_ptr<Race<T>> weak = race;
    race->timer = system::timeSource().start(ms < 0 ? 0 : ms, false, [weak] {
      if (auto r = weak.lock()) {
        r->timer = 0;
        r->settle();
      }
    });
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

// Waits for the task at most ms: its value (true for a task without one),
// or none (false) when the bound passed first. An error within the bound is
// thrown. A task that outlives the bound runs on, unobserved.
template <typename T>
QCoro::Task<TimedResult<T>> withTimeout(QCoro::Task<T> task, qint64 ms) {
  auto race = std::make_shared<detail::Race<T>>();
  auto running = detail::runInto<T>(race, std::move(task));
  detail::RaceAwaiter<T> waiting{race, ms};
  co_await waiting;
  if (race->error) std::rethrow_exception(race->error);
  if constexpr (std::is_void_v<T>) {
    co_return race->value.has_value();
  } else {
    if (!race->value) co_return std::nullopt;
    co_return std::optional<T>(std::move(*race->value));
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
