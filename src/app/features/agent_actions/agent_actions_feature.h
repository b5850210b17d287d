#pragma once

// The registers' side of the assistant's confirmed proposals: mass
// intentions (checked against the booked ones, saved as one undoable
// command) and offerings.

namespace sarvel {

class FeatureRegistry;

// Installs the intention and offering writers of the assistant.
void installAgentRecordWriters();
void registerAgentActionsFeature(FeatureRegistry &registry);

}  // namespace sarvel
