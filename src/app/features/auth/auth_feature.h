#pragma once

namespace sarvel {

class FeatureRegistry;

void registerAuthFeature(FeatureRegistry &registry);

}  // namespace sarvel
