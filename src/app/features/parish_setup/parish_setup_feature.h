#pragma once

namespace sarvel {

class FeatureRegistry;

void registerParishSetupFeature(FeatureRegistry &registry);

}  // namespace sarvel
