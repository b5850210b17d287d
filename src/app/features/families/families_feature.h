/*
 * Declares the function that adds the families feature to a registry.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerFamiliesFeature(FeatureRegistry &registry);

}  // namespace sarvel
