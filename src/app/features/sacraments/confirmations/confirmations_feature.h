/*
 * Declares the one call that adds confirmations to a feature registry.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerConfirmationsFeature(FeatureRegistry &registry);

}  // namespace sarvel
