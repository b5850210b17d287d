#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char **argv) {
  // No test needs a display; the project's own runner marks the process as a test run.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SARVEL_TEST_RUN", "1");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("sarvel-tests"));
  QApplication::setOrganizationName(QStringLiteral("sarvel-tests"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
