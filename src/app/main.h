#pragma once

namespace sarvel {

// The application library's entry: runs start-up and returns at once; the
// host then runs the event loop.
void main();

}  // namespace sarvel
