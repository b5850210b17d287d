/*
 * Registers the assistant with the feature registry and fills in the shell's two hooks for opening
 * its panel, so the shell can open it without naming AgentSheet. Both hooks look up the global
 * container when called, not when installed.
 */
#include "features/agent/agent_feature.h"

#include "core/composition/feature_registry.h"
#include "core/composition/shell_hooks.h"
#include "features/agent/application/agent_provider.h"
#include "features/agent/application/agent_task_provider.h"
#include "features/agent/presentation/agent_sheet.h"
#include "platform/state/provider_container.h"

namespace sarvel {

using platform::state::ProviderContainer;

void installAgentShellHooks() {
  shellHooks().showAgentSheet = [](QWidget *context) {
    // Without a global container the request does nothing.
    if (auto *container = ProviderContainer::global()) showAgentSheet(context, *container);
  };
  shellHooks().makeDockedAgentSheet = [](QWidget *parent, std::function<void()> onClose) -> QWidget * {
    auto *container = ProviderContainer::global();
    // Callers of this hook have to expect a null panel.
    if (!container) return nullptr;
    // The sheet goes to its Qt parent, which deletes it; with a null parent the caller owns it.
    return new AgentSheet(*container, true, std::move(onClose), parent);
  };
}

void registerAgentFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution agent;
  agent.feature = QStringLiteral("agent");
  // Nobody reads another user's conversation, session or tasks.
  agent.userBoundProviders = {&agentProvider, &agentTaskProvider};
  registry.add(std::move(agent));
  installAgentShellHooks();
}

}  // namespace sarvel
