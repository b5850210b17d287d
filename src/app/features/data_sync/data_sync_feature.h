/*
 * Declares the call that adds data sync to the feature registry.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerDataSyncFeature(FeatureRegistry &registry);

}  // namespace sarvel
