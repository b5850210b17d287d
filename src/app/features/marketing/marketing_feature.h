#pragma once

namespace sarvel {

class FeatureRegistry;

// The marketing hub and the block newsletter editor: their pages, and the
// hub's state bound to the signed-in user.
void registerMarketingFeature(FeatureRegistry &registry);

// The assistant's confirmed newsletter draft becomes the hub's active draft.
void installAgentNewsletterWriter();

}  // namespace sarvel
