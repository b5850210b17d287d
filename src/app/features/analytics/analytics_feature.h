#pragma once

namespace sarvel {

class FeatureRegistry;

// The parish statistics: the analytics page and the state bound to the user.
void registerAnalyticsFeature(FeatureRegistry &registry);

}  // namespace sarvel
