#pragma once

// The user-bound state that core itself holds (database, scope, current
// parish, command history), handed to the registry like a feature's.

namespace sarvel {

class FeatureRegistry;

void registerCoreState(FeatureRegistry &registry);

}  // namespace sarvel
