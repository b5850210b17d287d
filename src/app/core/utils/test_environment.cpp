/*
 * Decides whether the process counts as a test run, a scoped override winning over the shared
 * mark, and queues background tasks; nested overrides must end in reverse order, as each restores
 * the value it found.
 */
#include "core/utils/test_environment.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>

#include "platform/system/test_run.h"
#include "platform/state/tasks.h"

namespace sarvel {
namespace {
std::optional<bool> forced;

}  // namespace

bool isTestEnvironment() {
  if (forced) return *forced;
  return platform::system::isTestRun();
}

ScopedTestEnvironmentOverride::ScopedTestEnvironmentOverride(bool value) : previous_(forced) { forced = value; }
ScopedTestEnvironmentOverride::~ScopedTestEnvironmentOverride() { forced = previous_; }

void backgroundRun(std::function<QCoro::Task<>()> task) {
  auto *app = QCoreApplication::instance();
  // Without an application object there is no event loop to queue on, so the task is dropped.
  if (!app) return;
  QMetaObject::invokeMethod(
      app, [task = std::move(task)]() mutable { platform::state::detach(std::move(task)); }, Qt::QueuedConnection);
}

}  // namespace sarvel
