/*
 * Declares the splash feature's registration; a forward declaration suffices for the reference
 * parameter.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerSplashFeature(FeatureRegistry &registry);

}  // namespace sarvel
