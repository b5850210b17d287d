#include <gtest/gtest.h>

#include <QApplication>

#include "platform/sql/database.h"
#include "platform/system/test_run.h"
#include "support/scratch_folder.h"

int main(int argc, char **argv) {
  // No test needs a display. The test run is marked here, by the harness alone.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  sarvel::platform::system::markTestRun();
  // Before the application: it outlives the back ends that the post routines stop.
  const sarvel::test::ScratchFolder scratch;
  const sarvel::test::PrivateUserFolders userFolders;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("sarvel-tests"));
  QApplication::setOrganizationName(QStringLiteral("sarvel-tests"));
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  sarvel::platform::sql::finishAllWorkers();
  return status;
}
