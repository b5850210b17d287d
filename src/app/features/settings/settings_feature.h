/*
 * Declares the settings feature's registration; a forward declaration suffices for the reference
 * parameter.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerSettingsFeature(FeatureRegistry &registry);

}  // namespace sarvel
