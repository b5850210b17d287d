#pragma once

// Small helpers of the interface toolkit tests: a recorded command and
// key presses that reach the application's shortcut machinery.

#include <QApplication>
#include <QStringList>
#include "support/widget_input.h"
#include <QWidget>
#include <memory>
#include <ostream>

#include "core/commands/command_history.h"
#include "support/gtest_values.h"
#include "support/test_support.h"

namespace sarvel::test {

// A command that writes what it does into a log; its undo may take a while.
inline CommandPtr loggedCommand(const QString &label, QStringList *log, qint64 undoDelayMs = 0) {
  return std::make_shared<CallbackCommand>(
      label,
      [log, label]() -> QCoro::Task<> {
        log->append(QStringLiteral("do ") + label);
        co_return;
      },
      [log, label, undoDelayMs]() -> QCoro::Task<> {
        log->append(QStringLiteral("undo ") + label);
        if (undoDelayMs > 0) co_await platform::system::delay(undoDelayMs);
      });
}

// Shows and activates a top-level widget so that shortcuts reach it.
inline void activate(QWidget &w) {
  w.show();
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  QCoreApplication::processEvents();
}

inline void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace sarvel::test
