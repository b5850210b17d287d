#include "platform/state/tasks.h"

#include <stdexcept>

#include "platform/system/log.h"

namespace sarvel::platform::state {
namespace {

EscapedErrorHandler &escapedErrorHandler() {
  static EscapedErrorHandler handler;
  return handler;
}

void reportEscaped(const std::exception_ptr &error) {
  // A copy: the handler may install another while it runs.
  if (const EscapedErrorHandler handler = escapedErrorHandler()) {
    handler(error);
    return;
  }
  system::printLine(QStringLiteral("[Task] Uncaught error in a detached task: ") + describeEscapedError(error));
}

QCoro::Task<> guardDetached(QCoro::Task<> task) {
  auto finishing = attempt(std::move(task));
  const Attempt<void> outcome = co_await finishing;
  if (!outcome.ok()) reportEscaped(outcome.error());
}

}  // namespace

void setEscapedErrorHandler(EscapedErrorHandler handler) { escapedErrorHandler() = std::move(handler); }

void detach(QCoro::Task<> task) { guardDetached(std::move(task)); }

void detach(std::function<QCoro::Task<>()> start) {
  if (!start) return;
  std::optional<QCoro::Task<>> task;
  try {
    task.emplace(start());
  } catch (...) {
    reportEscaped(std::current_exception());
    return;
  }
  guardDetached(std::move(*task));
}

QString describeEscapedError(const std::exception_ptr &error) {
  if (!error) return QStringLiteral("unknown error");
  try {
    std::rethrow_exception(error);
  } catch (const std::exception &e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("unknown error");
  }
}

}  // namespace sarvel::platform::state
