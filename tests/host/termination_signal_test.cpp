// A termination signal (the terminal's Ctrl+C through the launcher, a session
// ending) ends the run even while a window would ask before closing: the
// question would wait for an office that is not there, and the process would
// outlive the back end the launcher stops next to it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <csignal>

#include "platform/system/termination_signals.h"

namespace {

class AskingWindow : public QWidget {
 public:
  int closeRequests = 0;

 protected:
  void closeEvent(QCloseEvent *event) override {
    ++closeRequests;
    event->ignore();  // as a form with unsaved changes does while it asks
  }
};

TEST(TerminationSignal, EndsTheRunEvenWhenAWindowWouldAskFirst) {
  AskingWindow window;
  window.show();
  sarvel::platform::system::quitOnTerminationSignals();

  bool timedOut = false;
  QTimer::singleShot(0, [] { std::raise(SIGTERM); });
  QTimer::singleShot(10000, [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  const int status = QApplication::exec();
  // Later tests of this process keep the default action.
  std::signal(SIGTERM, SIG_DFL);

  EXPECT_FALSE(timedOut) << "the signal left the event loop running";
  EXPECT_EQ(status, 0);
}

}  // namespace
