#pragma once

// Runs pieces of database work one after another, in the order handed in,
// each 8 ms after the previous one finished (the batch imports of the
// registers share one queue). Everything runs on the UI thread.

#include <QObject>
#include <coroutine>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel::data::local {

class DatabaseRequestQueue {
 public:
  static constexpr int pauseMs = 8;

  DatabaseRequestQueue();
  ~DatabaseRequestQueue();

  // Hands the task in; the returned task completes with its value or error.
  // A task must not wait for another task of the same queue.
  template <typename T>
  QCoro::Task<T> enqueue(std::function<QCoro::Task<T>()> task) {
    auto slot = std::make_shared<Slot<T>>();
    append([task = std::move(task), slot]() -> QCoro::Task<void> {
      try {
        auto running = task();
        if constexpr (std::is_void_v<T>) {
          co_await running;
          slot->value.emplace(true);
        } else {
          slot->value.emplace(co_await running);
        }
      } catch (...) {
        slot->error = std::current_exception();
      }
      slot->complete();
    });
    return wait(slot);
  }

  bool processing() const;

  struct State;

 private:
  template <typename T>
  struct Slot {
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
    std::optional<Stored> value;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;
    bool done = false;
    void complete() {
      done = true;
      if (waiter) std::exchange(waiter, {}).resume();
    }
  };
  template <typename T>
  struct SlotAwaiter {
    std::shared_ptr<Slot<T>> slot;
    bool await_ready() const noexcept { return slot->done; }
    void await_suspend(std::coroutine_handle<> h) { slot->waiter = h; }
    void await_resume() {}
  };
  template <typename T>
  static QCoro::Task<T> wait(std::shared_ptr<Slot<T>> slot) {
    SlotAwaiter<T> awaiter{slot};
    co_await awaiter;
    if (slot->error) std::rethrow_exception(slot->error);
    if constexpr (!std::is_void_v<T>) co_return std::move(*slot->value);
  }

  void append(std::function<QCoro::Task<void>()> run);
  std::shared_ptr<State> state_;
};

}  // namespace sarvel::data::local
