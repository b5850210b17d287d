#pragma once

namespace sarvel {

class FeatureRegistry;

// The marketing hub and the block newsletter editor: their pages, and the
// hub's state bound to the signed-in user.
void registerMarketingFeature(FeatureRegistry &registry);

}  // namespace sarvel
