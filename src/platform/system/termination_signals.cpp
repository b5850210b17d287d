#include "platform/system/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace sarvel::platform::system {

namespace {

int terminationPipe[2] = {-1, -1};
volatile std::sig_atomic_t terminationSeen = 0;

// Only what is safe in a signal handler: a byte down the pipe, or the default
// action for a second signal.
void onTerminationSignal(int signal) {
  if (terminationSeen) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  terminationSeen = 1;
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(terminationPipe[0], &byte, 1);
}

}  // namespace

void quitOnTerminationSignals() {
  if (terminationPipe[0] >= 0 || !QCoreApplication::instance()) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) != 0) return;
  auto *notifier = new QSocketNotifier(terminationPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(), [notifier] {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(terminationPipe[1], &byte, 1);
    notifier->setEnabled(false);
    // exit(), not quit(): quit() lets a window that asks before closing keep
    // the run going, and nobody is there to answer.
    QCoreApplication::exit(0);
  });
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace sarvel::platform::system
