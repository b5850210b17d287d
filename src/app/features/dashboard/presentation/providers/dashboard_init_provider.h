#pragma once

// The dashboard's first load, which a password sign-in waits for (at most
// 4 s). The loads themselves belong to the dashboard's page, a layer above,
// which installs them; without them the warm-up completes at once.

#include <functional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::FutureProvider<bool> dashboardInitProvider;

using DashboardWarmUp = std::function<QCoro::Task<bool>(platform::state::ProviderContainer &container)>;
void setDashboardWarmUp(DashboardWarmUp warmUp);

}  // namespace sarvel
