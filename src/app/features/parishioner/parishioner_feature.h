#pragma once

namespace sarvel {

class FeatureRegistry;

// The pages of portal accounts.
void registerParishionerFeature(FeatureRegistry &registry);

}  // namespace sarvel
