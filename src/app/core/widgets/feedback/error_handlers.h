#pragma once

// The process-wide error handlers: the guarded zone around start-up and
// every detached task, the toolkit's error messages, uncaught asynchronous
// errors, and the panel that replaces a part of a screen that failed to build.

#include <QString>
#include <exception>
#include <functional>
#include <qcoro/qcorotask.h>

class QObject;
class QWidget;

namespace sarvel {

class ErrorHandlers {
 public:
  // Installs the framework handler (Qt's critical and fatal messages), then
  // the platform handler. Kept for the life of the process.
  static void install();
  static bool installed();

  // The guarded zone: an error escaping the task is logged as
  // "Caught error in zone"; nothing is shown.
  static void runGuarded(QCoro::Task<> task);
  // Detached work (platform::state::detach): an error escaping it goes to
  // the platform handler.
  static void runDetached(QCoro::Task<> task);

  // Uncaught asynchronous error; reports it and answers true (handled).
  static bool handlePlatformError(const std::exception_ptr &error, const QString &stackTrace = {});
  // A message of the toolkit's own error channel.
  static void handleFrameworkError(const QString &message);

  // The red-and-grey panel shown in place of a part that failed to build.
  static QWidget *buildErrorView(const QString &error, const QString &stackTrace, QWidget *parent = nullptr);
  // Builds a part, or the error panel when building throws.
  static QWidget *buildGuarded(const std::function<QWidget *()> &build, QWidget *parent = nullptr);
  // A page whose building threw: reported like a toolkit error, shown as the panel.
  static QWidget *failedPageView(const QString &location, const std::exception_ptr &error);
  // An exception that escaped the delivery of an event to `receiver`: logged
  // as the zone's error, reported, and shown as the panel over the page (or
  // dialog) that holds the receiver, whose other pages keep working.
  static void handleEventError(QObject *receiver, const std::exception_ptr &error);
  // The panel shown over `page` by handleEventError, if any.
  static QWidget *eventErrorPanel(QWidget *page);
  // The calling thread's stack, one frame a line.
  static QString currentStackTrace();
};

}  // namespace sarvel
