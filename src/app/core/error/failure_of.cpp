/*
 * Rethrows a caught error to sort it by type: the one exception named in each function hands over
 * its message unchanged, and anything else falls through the empty catch-all to be prefixed and
 * worded by textOf.
 */
#include "core/error/failure_of.h"

namespace sarvel {

Failure localWriteFailure(const std::exception_ptr &error, const QString &prefix, ErrorTextFn textOf) {
  try {
    std::rethrow_exception(error);
  } catch (const CacheException &e) {
    return DatabaseFailure(e.message());
  } catch (...) {
  }
  return DatabaseFailure(prefix + textOf(error));
}

Failure importFailure(const std::exception_ptr &error, const QString &prefix, ErrorTextFn textOf) {
  try {
    std::rethrow_exception(error);
  } catch (const ServerException &e) {
    return ServerFailure(e.message());
  } catch (...) {
  }
  return DatabaseFailure(prefix + textOf(error));
}

}  // namespace sarvel
