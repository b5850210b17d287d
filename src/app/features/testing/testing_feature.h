#pragma once

namespace sarvel {

class FeatureRegistry;

// The operators' diagnostics page.
void registerTestingFeature(FeatureRegistry &registry);

}  // namespace sarvel
