#pragma once

// Error and warning lines for the console. Data maps and stack traces are
// accepted and never written: they may hold personal data or secrets.

#include <QString>
#include <exception>
#include <optional>

#include "platform/json/json.h"

namespace sarvel {

enum class LogLevel { debug, info, warning, error };

class SecureLoggerImpl {
 public:
  explicit SecureLoggerImpl(LogLevel level = LogLevel::warning) : level_(level) {}
  LogLevel level() const { return level_; }
  void error(const QString &message, const Json &data = {}, const std::optional<QString> &error = {}) const;
  void warning(const QString &message, const Json &data = {}, const std::optional<QString> &error = {}) const;

 private:
  LogLevel level_;
};

// The shared logger (level warning).
SecureLoggerImpl &globalLogger();

void logError(const QString &message, const Json &data = {}, const std::optional<QString> &error = {},
              const QString &stackTrace = {});
void logWarning(const QString &message, const std::optional<QString> &error = {});

// The text of an exception, for the "error" argument.
QString errorText(const std::exception_ptr &error);

}  // namespace sarvel
