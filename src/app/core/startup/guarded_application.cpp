/*
 * Runs each event delivery inside a catch-all: an exception of any type goes to ErrorHandlers with
 * its receiver, and the caller gets true, as for a handled event.
 */
#include "core/startup/guarded_application.h"

#include "core/widgets/feedback/error_handlers.h"

namespace sarvel {

bool GuardedApplication::notify(QObject *receiver, QEvent *event) {
  return deliverGuarded(receiver, [&] { return QApplication::notify(receiver, event); });
}

bool GuardedApplication::deliverGuarded(QObject *receiver, const std::function<bool()> &deliver) {
  try {
    return deliver();
  } catch (...) {
    ErrorHandlers::handleEventError(receiver, std::current_exception());
    return true;
  }
}

}  // namespace sarvel
