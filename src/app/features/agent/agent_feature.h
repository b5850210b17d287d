#pragma once

namespace sarvel {

class FeatureRegistry;

// The assistant: its state and task list belong to the signed-in user (reset
// at sign-out), and it provides the frame's panel (docked and as a dialog).
void installAgentShellHooks();
void registerAgentFeature(FeatureRegistry &registry);

}  // namespace sarvel
