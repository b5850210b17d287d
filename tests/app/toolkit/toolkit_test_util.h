#pragma once

// QCoro's waitFor does not carry exceptions out of a task, so tests await a
// task through this wrapper, which answers the error text (empty on success).

#include <QString>
#include <exception>
#include <ostream>
#include <qcoro/qcorotask.h>

#include "core/error/exceptions.h"
#include "support/gtest_values.h"
#include "support/test_support.h"

namespace sarvel::test {

template <typename T>
QCoro::Task<QString> catchingTask(QCoro::Task<T> task) {
  std::exception_ptr error;
  try {
    co_await std::move(task);
  } catch (...) {
    error = std::current_exception();
  }
  co_return error ? (describeError(error).isEmpty() ? QStringLiteral("error") : describeError(error)) : QString();
}

// The error text of the task, or empty when it succeeded.
template <typename T>
QString awaitError(QCoro::Task<T> &&task) {
  return await(catchingTask<T>(std::move(task)));
}

}  // namespace sarvel::test
