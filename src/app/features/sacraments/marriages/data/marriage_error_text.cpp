/*
 * Sorts a caught error by rethrowing it and letting the order of the catch clauses decide, once
 * for its text and once for whether the back end answered.
 */
#include "features/sacraments/marriages/data/marriage_error_text.h"

#include "core/error/exceptions.h"
#include "platform/backend/backend_error.h"

namespace sarvel::marriage_errors {

QString textOf(const std::exception_ptr &error) {
  try {
    // The pointer must not be null, as rethrow_exception requires an exception.
    std::rethrow_exception(error);
  } catch (const CacheException &e) {
    return e.message();
  } catch (const ServerException &e) {
    return e.message();
  } catch (const AppError &e) {
    return e.message();
  } catch (const platform::backend::BackendError &e) {
    return e.message();
  } catch (...) {
    return describeError(error);
  }
}

bool isBackendAnswer(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::backend::TimeoutError &) {
    // Timeout and network errors are matched before BackendError, whose handler would otherwise
    // take them where they derive from it.
    return false;
  } catch (const platform::backend::NetworkError &) {
    return false;
  } catch (const platform::backend::BackendError &) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace sarvel::marriage_errors
