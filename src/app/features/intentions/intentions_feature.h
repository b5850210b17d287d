/*
 * Declares the function that adds the intentions feature to a registry.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerIntentionsFeature(FeatureRegistry &registry);

}  // namespace sarvel
