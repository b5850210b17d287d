/*
 * Keeps the hooks in a function-local static, built on first use, so even load-time installers
 * find them ready.
 */
#include "core/error/error_reporting.h"

namespace sarvel {

ErrorReporting &errorReporting() {
  static ErrorReporting reporting;
  return reporting;
}

void reportException(const QString &error, const QString &reason, const QString &stackTrace) {
  if (const auto &capture = errorReporting().captureException) capture(error, reason, stackTrace);
}

}  // namespace sarvel
