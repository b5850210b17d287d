#pragma once

namespace sarvel {

class FeatureRegistry;

// The printouts workspace's page ("/printouts").
void registerPrintoutsFeature(FeatureRegistry &registry);

}  // namespace sarvel
