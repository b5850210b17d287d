/*
 * Declares the feature's single entry point, with the registry only forward declared.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerFirstCommunionsFeature(FeatureRegistry &registry);

}  // namespace sarvel
