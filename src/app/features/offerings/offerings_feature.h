#pragma once

namespace sarvel {

class FeatureRegistry;

// The book of offerings: its page, the state bound to the user and the
// realtime streams closed at sign-out.
void registerOfferingsFeature(FeatureRegistry &registry);

}  // namespace sarvel
