#pragma once

// A QCoro::Task<T> seen without its value type, so that what waits for tasks
// (a provider's load, a time-out) is compiled once rather than as a coroutine
// per value type. The typed part is three small functions.

#include <coroutine>
#include <functional>
#include <qcoro/qcorotask.h>

namespace sarvel::platform::state::detail {

struct TaskView {
  void *task = nullptr;  // a QCoro::Task<T>, kept alive by its owner
  bool (*ready)(void *task) = nullptr;
  // Hands the task the coroutine it resumes on finishing.
  void (*suspend)(void *task, std::coroutine_handle<> waiter) = nullptr;
};

template <typename T>
struct TaskCalls {
  static bool ready(void *task) { return static_cast<QCoro::Task<T> *>(task)->isReady(); }
  static void suspend(void *task, std::coroutine_handle<> waiter) {
    static_cast<QCoro::Task<T> *>(task)->operator co_await().await_suspend(waiter);
  }
  static void destroy(void *task) { delete static_cast<QCoro::Task<T> *>(task); }
  // The finished task's value, or its error thrown.
  static decltype(auto) result(void *task) { return static_cast<QCoro::Task<T> *>(task)->operator co_await().await_resume(); }
};

template <typename T>
TaskView viewOf(QCoro::Task<T> &task) {
  return {&task, &TaskCalls<T>::ready, &TaskCalls<T>::suspend};
}

// Calls `then` once the task has finished: now when it already has, else
// from the task's own completion. What `then` throws is dropped there, so it
// handles its own errors.
void afterTask(const TaskView &task, std::function<void()> then);

}  // namespace sarvel::platform::state::detail
