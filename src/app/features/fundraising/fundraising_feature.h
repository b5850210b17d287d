#pragma once

namespace sarvel {

class FeatureRegistry;

// The fundraising campaigns: their page and the campaign state of the signed-in user.
void registerFundraisingFeature(FeatureRegistry &registry);

}  // namespace sarvel
