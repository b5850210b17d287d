/*
 * Declares the entry point that adds the marriages feature to a registry.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerMarriagesFeature(FeatureRegistry &registry);

}  // namespace sarvel
