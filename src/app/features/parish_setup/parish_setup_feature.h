#pragma once

namespace sarvel {

class FeatureRegistry;

void registerParishSetupFeature(FeatureRegistry &registry);
// The frame actions this feature provides (part of its registration; again
// after the hooks went back to their stand-ins).
void installParishSetupShellHooks();

}  // namespace sarvel
