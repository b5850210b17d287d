#pragma once

// SIGTERM, SIGINT and SIGHUP end the Qt application's event loop, so that a
// shutdown by the session or a service manager takes the same path as
// closing the window: the run is released while Qt still exists and queued
// writes reach their files. No window's question holds it up. A second
// signal while that runs ends the process at once.

namespace sarvel::platform::system {

// Call once, after the application object exists.
void quitOnTerminationSignals();

}  // namespace sarvel::platform::system
