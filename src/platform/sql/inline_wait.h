#pragma once

// How long a caller waits on its own thread for the answer to a statement it
// awaits before it goes back to its event loop (see database.cpp). Tests set a
// long wait to make that path certain; 0 restores the default.

#include <QtGlobal>

namespace sarvel::platform::sql {

void setInlineWaitNs(qint64 nanoseconds);

}  // namespace sarvel::platform::sql
