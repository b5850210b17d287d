// A termination signal (the terminal's Ctrl+C through the launcher, a session
// ending) ends the run even while a window would ask before closing: the
// question would wait for an office that is not there, and the process would
// outlive the back end the launcher stops next to it. A process of its own:
// the run it ends is the whole process's.

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdio>

#include "platform/system/termination_signals.h"

namespace {

class AskingWindow : public QWidget {
 protected:
  void closeEvent(QCloseEvent *event) override {
    event->ignore();  // as a form with unsaved changes does while it asks
  }
};

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  AskingWindow window;
  window.show();
  sarvel::platform::system::quitOnTerminationSignals();

  bool timedOut = false;
  QTimer::singleShot(0, [] { std::raise(SIGTERM); });
  QTimer::singleShot(10000, [&] {
    timedOut = true;
    QCoreApplication::exit(2);
  });
  const int status = QApplication::exec();
  if (timedOut) {
    std::fputs("the signal left the event loop running\n", stderr);
    return 1;
  }
  return status;
}
