#pragma once

namespace sarvel {

class FeatureRegistry;

// The operators' console: its dashboard and the page of one parish.
void registerSuperadminFeature(FeatureRegistry &registry);

}  // namespace sarvel
