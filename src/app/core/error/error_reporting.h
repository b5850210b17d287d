#pragma once

// Where the application's errors, breadcrumbs and usage events go. Core
// reports them here; the monitoring feature, which lies above core, installs
// its services when its library is loaded, so that an error is reported from
// the first one on, whether or not the features are composed yet. An empty
// call goes nowhere.

#include <QString>
#include <functional>

#include "platform/json/json.h"

namespace sarvel {

struct ErrorReporting {
  // error, where it was caught ("QtFrameworkError", ...), its stack trace.
  std::function<void(const QString &error, const QString &reason, const QString &stackTrace)> captureException;
  std::function<void(const QString &category, const QString &message, const Json &data)> breadcrumb;
  std::function<void(const QString &name, const Json &properties)> trackEvent;
};

ErrorReporting &errorReporting();

// Hands an error to the installed reporter, if any.
void reportException(const QString &error, const QString &reason, const QString &stackTrace = {});

}  // namespace sarvel
