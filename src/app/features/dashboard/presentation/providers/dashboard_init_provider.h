#pragma once

// The dashboard's first load, which a password sign-in waits for (at most
// 4 s). The dashboard subsystem fills in the loads it starts.

#include "platform/state/provider_container.h"

namespace sarvel {

extern const platform::state::FutureProvider<bool> dashboardInitProvider;

}  // namespace sarvel
