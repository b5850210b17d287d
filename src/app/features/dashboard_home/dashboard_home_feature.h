#pragma once

namespace sarvel {

class FeatureRegistry;

// The home page "/", its warm-up and the intention form of the side menu.
void registerDashboardHomeFeature(FeatureRegistry &registry);
// The splash's pre-warm and the side menu's new intention (again after a reset of the hooks).
void installDashboardShellHooks();

}  // namespace sarvel
