#pragma once

// The dashboard's first loads. The warm-up (behind dashboardInitProvider)
// waits at most 3 s for the parish set-up, then, for a parish with a name,
// at most 2 s for each of its four first figures, ignoring their failures;
// it always completes with true. The pre-warm of the splash only starts the
// six figures of the page, without waiting.

#include <qcoro/qcorotask.h>

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

QCoro::Task<bool> dashboardWarmUp(platform::state::ProviderContainer &container);
void prewarmDashboardFigures(platform::state::ProviderContainer &container);

}  // namespace sarvel
