// The host executable: creates the Qt application, names it, and hands over to
// the application library's entry.

#include <QApplication>

#include "main.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Sarvel"));
  QApplication::setOrganizationName(QStringLiteral("Sarvel"));
  QApplication::setOrganizationDomain(QStringLiteral("sarvel.app"));
  QApplication::setApplicationVersion(QStringLiteral(SARVEL_VERSION));
  sarvel::main();
  return QApplication::exec();
}
