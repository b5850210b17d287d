#pragma once

namespace sarvel {

class FeatureRegistry;

// The help and support page ("/help") and the support contact dialog.
void registerHelpFeature(FeatureRegistry &registry);
// The side menu's support entry (again after resetShellHooks()).
void installHelpShellHooks();

}  // namespace sarvel
