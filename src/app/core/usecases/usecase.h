#pragma once

// A use case wraps one repository operation behind a single call.

#include <qcoro/qcorotask.h>

#include "core/error/result.h"

namespace sarvel {

template <typename R, typename P>
class UseCase {
 public:
  virtual ~UseCase() = default;
  // Completes with the repository's result; expected failures are not thrown.
  virtual QCoro::Task<Result<R>> call(P params) = 0;
};

// The parameter object of use cases that need none; all instances are equal.
struct NoParams {
  friend bool operator==(const NoParams &, const NoParams &) { return true; }
  friend size_t qHash(const NoParams &, size_t seed = 0) { return seed; }
};

}  // namespace sarvel
