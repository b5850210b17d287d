/*
 * Declares the function that adds the security pages to a feature registry.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerSecurityFeature(FeatureRegistry &registry);

}  // namespace sarvel
