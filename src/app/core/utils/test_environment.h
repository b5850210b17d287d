#pragma once

// The test environment switch: on only when the shared test main has marked
// the process (platform/system/test_run.h); the process environment plays no
// part. Code that would open dialogs, show toasts, take safety copies or start
// a synchronisation asks it first.

#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel {

bool isTestEnvironment();

// Tests that exercise the behaviour outside the test environment force the
// switch for their lifetime.
class ScopedTestEnvironmentOverride {
 public:
  explicit ScopedTestEnvironmentOverride(bool value);
  ~ScopedTestEnvironmentOverride();
  ScopedTestEnvironmentOverride(const ScopedTestEnvironmentOverride &) = delete;
  ScopedTestEnvironmentOverride &operator=(const ScopedTestEnvironmentOverride &) = delete;

 private:
  std::optional<bool> previous_;
};

// Starts the task, detached (platform::state::detach), once the current step
// of the event loop has finished, before the next timer or input event;
// returns at once. What escapes it is logged, never passed back.
void backgroundRun(std::function<QCoro::Task<>()> task);

}  // namespace sarvel
