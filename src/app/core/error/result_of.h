#pragma once

// The repository step "await a data-source call; any error becomes a failure
// of one kind whose message is a prefix and the error's text".

#include <QString>
#include <exception>
#include <qcoro/qcorotask.h>
#include <type_traits>

#include "core/error/exceptions.h"
#include "core/error/result.h"

namespace sarvel {

using ErrorTextFn = QString (*)(const std::exception_ptr &);

// call() makes the task inside the guard, so a data source that throws before
// its first wait is caught too.
template <typename FailureType, typename Call,
          typename T = typename std::invoke_result_t<Call &>::value_type>
QCoro::Task<Result<T>> resultOf(Call call, QString prefix, ErrorTextFn textOf = describeError) {
  std::exception_ptr error;
  try {
    auto running = call();
    co_return co_await running;
  } catch (...) {
    error = std::current_exception();
  }
  co_return FailureType(prefix + textOf(error));
}

}  // namespace sarvel
