#pragma once

// The end of a register's preview: its builder opens the preview's route and
// returns this wait, so that no register compiles the building of its
// preview as a coroutine of its own.

#include <qcoro/qcorotask.h>

namespace sarvel {

class ModalRoute;

// Done when the route is closed, whatever its answer.
QCoro::Task<> awaitPreviewClosed(ModalRoute *route);

}  // namespace sarvel
