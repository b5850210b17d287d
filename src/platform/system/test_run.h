#pragma once

// Whether this process is a run of the project's own test executables. Only
// the shared test main marks it; nothing read from the environment, a file or
// the command line can, so a real run never takes the test paths.

namespace sarvel::platform::system {

void markTestRun(bool on = true);
bool isTestRun();

}  // namespace sarvel::platform::system
