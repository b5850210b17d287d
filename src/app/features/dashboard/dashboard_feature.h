/*
 * Declares the dashboard's registration, for which a forward-declared registry is enough.
 */
#pragma once

namespace sarvel {

class FeatureRegistry;

void registerDashboardFeature(FeatureRegistry &registry);

}  // namespace sarvel
