#pragma once

namespace sarvel {

class FeatureRegistry;

// The search palette behind Ctrl+K / Cmd+K and the shell's search controls.
void registerSpotlightFeature(FeatureRegistry &registry);
void installSpotlightShellHooks();

}  // namespace sarvel
