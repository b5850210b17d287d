/*
 * Declares the entry point that adds the baptisms feature to a registry.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerBaptismsFeature(FeatureRegistry &registry);

}  // namespace sarvel
