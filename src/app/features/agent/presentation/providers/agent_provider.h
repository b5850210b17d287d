#pragma once

// The assistant's state as the frame reads it: whether its panel is open.

#include "platform/state/provider_container.h"

namespace sarvel {

struct AgentState {
  bool isOpen = false;
  bool operator==(const AgentState &) const = default;
};

class AgentNotifier : public platform::state::Notifier<AgentState> {
 public:
  AgentState build() override { return {}; }
  void toggleSheet() {
    AgentState s = state();
    s.isOpen = !s.isOpen;
    setState(s);
  }
  void closeSheet() {
    AgentState s = state();
    s.isOpen = false;
    setState(s);
  }
};

extern const platform::state::NotifierProvider<AgentNotifier> agentProvider;

}  // namespace sarvel
