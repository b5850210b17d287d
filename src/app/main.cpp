#include "main.h"

#include "core/startup/error_handlers.h"
#include "core/startup/startup.h"

namespace sarvel {

namespace {
QCoro::Task<> startupBody() { co_await Startup::run(Startup::defaults()); }
}  // namespace

void main() {
  // Everything runs inside the guarded zone; main returns at once and the
  // host runs the event loop.
  ErrorHandlers::runGuarded(startupBody());
}

}  // namespace sarvel
