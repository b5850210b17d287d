// The host executable: creates the (guarded) Qt application, names it, registers the
// platform plug-ins and hands over to the application library's entry.

#include "core/startup/guarded_application.h"
#include "main.h"
#include "platform/sql/database.h"
#include "platform/system/termination_signals.h"
#include "plugin_registry.h"

int main(int argc, char **argv) {
  sarvel::GuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sarvel"));
  QApplication::setOrganizationName(QStringLiteral("Sarvel"));
  QApplication::setOrganizationDomain(QStringLiteral("sarvel.app"));
  QApplication::setApplicationVersion(QStringLiteral(SARVEL_VERSION));
  // A termination signal ends the run as closing the window does.
  sarvel::platform::system::quitOnTerminationSignals();
  // Closing the last window ends the application.
  QApplication::setQuitOnLastWindowClosed(true);
  // The platform plug-ins, once, before the event loop handles anything.
  sarvel::host::registerGeneratedPlugins(sarvel::host::hostPluginRegistry());
  sarvel::main();
  const int status = QApplication::exec();
  // Queued writes reach the file before the process ends.
  sarvel::platform::sql::finishAllWorkers();
  return status;
}
