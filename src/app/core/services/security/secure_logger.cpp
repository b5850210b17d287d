/*
 * Prints errors and warnings as prefixed console lines, with the error text, if given, on a line
 * of its own. The free functions pass calls on to one shared logger.
 */
#include "core/services/security/secure_logger.h"

#include "platform/state/async_value.h"
#include "platform/system/log.h"

namespace sarvel {

void SecureLoggerImpl::error(const QString &message, const Json &, const std::optional<QString> &error) const {
  platform::system::printLine(QStringLiteral("[ERROR] ") + message);
  if (error) platform::system::printLine(QStringLiteral("[ERROR_DETAILS] ") + *error);
}

void SecureLoggerImpl::warning(const QString &message, const Json &, const std::optional<QString> &error) const {
  platform::system::printLine(QStringLiteral("[WARNING] ") + message);
  if (error) platform::system::printLine(QStringLiteral("[ERROR] ") + *error);
}

SecureLoggerImpl &globalLogger() {
  // A function-local static is built at first use, so logging also works during the start-up of
  // other globals.
  static SecureLoggerImpl logger(LogLevel::warning);
  return logger;
}

void logError(const QString &message, const Json &data, const std::optional<QString> &error, const QString &) {
  try {
    globalLogger().error(message, data, error);
  } catch (...) {
  }
}

void logWarning(const QString &message, const std::optional<QString> &error) {
  try {
    globalLogger().warning(message, {}, error);
  } catch (...) {
  }
}

QString errorText(const std::exception_ptr &error) { return platform::state::describeException(error); }

}  // namespace sarvel
