#pragma once

// Runs a task to its end on the event loop, passing its error on as an
// exception (QCoro::waitFor alone never returns from a task that throws).

#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel::test::sql {

namespace detail {
template <typename T>
QCoro::Task<std::optional<T>> catching(QCoro::Task<T> task, std::exception_ptr *error) {
  try {
    T value = co_await task;
    co_return std::optional<T>(std::move(value));
  } catch (...) {
    *error = std::current_exception();
  }
  co_return std::nullopt;
}
inline QCoro::Task<bool> catchingVoid(QCoro::Task<void> task, std::exception_ptr *error) {
  try {
    co_await task;
  } catch (...) {
    *error = std::current_exception();
  }
  co_return true;
}
}  // namespace detail

template <typename T>
T await(QCoro::Task<T> &&task) {
  std::exception_ptr error;
  auto wrapped = detail::catching<T>(std::move(task), &error);
  auto value = QCoro::waitFor(wrapped);
  if (error) std::rethrow_exception(error);
  return std::move(*value);
}
inline void await(QCoro::Task<void> &&task) {
  std::exception_ptr error;
  auto wrapped = detail::catchingVoid(std::move(task), &error);
  QCoro::waitFor(wrapped);
  if (error) std::rethrow_exception(error);
}

}  // namespace sarvel::test::sql
