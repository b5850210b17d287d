#pragma once

// The process's application object: every event goes through a guard, so an
// exception that escapes an event handler or a slot it runs is logged,
// reported and shown in the red error panel over the page it broke, instead
// of ending the process.

#include <QApplication>
#include <functional>

namespace sarvel {

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

  bool notify(QObject *receiver, QEvent *event) override;

  // Runs one delivery to `receiver`; an exception escaping it is handled as
  // above and the event counts as handled.
  static bool deliverGuarded(QObject *receiver, const std::function<bool()> &deliver);
};

}  // namespace sarvel
