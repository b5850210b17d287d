/*
 * Keeps one process-wide atomic flag, false until marked, readable from any thread.
 */
#include "platform/system/test_run.h"

#include <atomic>

namespace sarvel::platform::system {
namespace {
std::atomic<bool> testRun{false};
}  // namespace

void markTestRun(bool on) { testRun.store(on); }
bool isTestRun() { return testRun.load(); }

}  // namespace sarvel::platform::system
