/*
 * Defines the shared provider object through which the assistant's AgentNotifier is reached.
 */
#include "features/agent/presentation/providers/agent_provider.h"

namespace sarvel {

const platform::state::NotifierProvider<AgentNotifier> agentProvider("agentProvider");

}  // namespace sarvel
