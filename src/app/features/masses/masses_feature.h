/*
 * Declares the function that adds the masses pages to the registry.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerMassesFeature(FeatureRegistry &registry);

}  // namespace sarvel
