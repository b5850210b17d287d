/*
 * Builds the back end's exceptions, each handing message and status to the shared base and keeping
 * its own extras.
 */
#include "platform/backend/backend_error.h"

namespace sarvel::platform::backend {

// what_ is made from message_, as the parameter has been moved from; it owns the bytes what()
// points to.
BackendError::BackendError(QString message, int status)
    : message_(std::move(message)), status_(status), what_(message_.toStdString()) {}

PostgrestError::PostgrestError(QString code, QString message, QString details, QString hint, int status)
    : BackendError(std::move(message), status),
      code_(std::move(code)),
      details_(std::move(details)),
      hint_(std::move(hint)) {}

AuthError::AuthError(QString message, int status, QString code)
    : BackendError(std::move(message), status), code_(std::move(code)) {}

FunctionsError::FunctionsError(QString message, int status, Json body)
    : BackendError(std::move(message), status), body_(std::move(body)) {}

}  // namespace sarvel::platform::backend
