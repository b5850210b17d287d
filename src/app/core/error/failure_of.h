#pragma once

// The failures of the registers' local writes and imports, made from a
// caught error.

#include <QString>
#include <exception>

#include "core/error/failures.h"
#include "core/error/result_of.h"

namespace sarvel {

// A CacheException keeps its message; any other error is prefix + its text.
Failure localWriteFailure(const std::exception_ptr &error, const QString &prefix, ErrorTextFn textOf = describeError);
// A ServerException becomes a ServerFailure with its message; any other error
// a DatabaseFailure of prefix + its text.
Failure importFailure(const std::exception_ptr &error, const QString &prefix, ErrorTextFn textOf = describeError);

}  // namespace sarvel
