// The host executable: creates the (guarded) Qt application, names it, and hands over to
// the application library's entry.

#include "core/startup/guarded_application.h"
#include "main.h"
#include "platform/sql/database.h"

int main(int argc, char **argv) {
  sarvel::GuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sarvel"));
  QApplication::setOrganizationName(QStringLiteral("Sarvel"));
  QApplication::setOrganizationDomain(QStringLiteral("sarvel.app"));
  QApplication::setApplicationVersion(QStringLiteral(SARVEL_VERSION));
  sarvel::main();
  const int status = QApplication::exec();
  // Queued writes reach the file before the process ends.
  sarvel::platform::sql::finishAllWorkers();
  return status;
}
