/*
 * Gives the fixed class name for a failure's kind. The texts are string literals, so callers never
 * free them; the last return covers a value outside the listed kinds.
 */
#include "core/error/failures.h"

namespace sarvel {

const char *Failure::className() const {
  switch (kind_) {
    case Kind::Cache: return "CacheFailure";
    case Kind::Database: return "DatabaseFailure";
    case Kind::Local: return "LocalFailure";
    case Kind::PdfGeneration: return "PdfGenerationFailure";
    case Kind::Security: return "SecurityFailure";
    case Kind::Server: return "ServerFailure";
    case Kind::Unknown: return "UnknownFailure";
    case Kind::Validation: return "ValidationFailure";
  }
  return "Failure";
}

}  // namespace sarvel
