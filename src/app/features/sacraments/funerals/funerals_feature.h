/*
 * Declares the function that is given the FeatureRegistry for the funerals feature.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerFuneralsFeature(FeatureRegistry &registry);

}  // namespace sarvel
