/*
 * Waits on the route's bool answer and drops it, so only closing counts.
 */
#include "core/registers/ui/register_preview.h"

#include "core/widgets/dialogs/toolkit_dialog_kit.h"

namespace sarvel {

QCoro::Task<> awaitPreviewClosed(ModalRoute *route) {
  auto waiting = routeAnswer<bool>(route);
  co_await waiting;
}

}  // namespace sarvel
