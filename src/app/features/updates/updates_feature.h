#pragma once

namespace sarvel {

class FeatureRegistry;

// The application's updates: the background checks of the release feed that
// the start runs.
void registerUpdatesFeature(FeatureRegistry &registry);

}  // namespace sarvel
