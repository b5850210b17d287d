#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>
#include <QWidget>

#include "platform/sql/database.h"
#include "platform/system/test_run.h"
#include "support/scratch_folder.h"

namespace {

// A window still shown once a test's fixture is gone (a dialog a late step
// opened) would take the keys of the next test's window; it fails the run.
class OpenWindowCheck : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo &test) override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      std::fprintf(stderr, "A window stayed open after %s.%s: %s \"%s\"\n", test.test_suite_name(), test.name(),
                   w->metaObject()->className(), qPrintable(w->objectName()));
      left = true;
      delete w;
    }
  }
  bool left = false;
};

}  // namespace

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
  auto *windows = new OpenWindowCheck;
  ::testing::UnitTest::GetInstance()->listeners().Append(windows);
  const int status = RUN_ALL_TESTS();
  const bool windowLeft = windows->left;
  sarvel::platform::sql::finishAllWorkers();
  return status != 0 ? status : windowLeft ? 1 : 0;
}
