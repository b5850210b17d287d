/*
 * Registers the palette as a feature and installs the shell hook that opens it, so the shell needs
 * no knowledge of the dialog.
 */
#include "features/spotlight/spotlight_feature.h"

#include "core/composition/feature_registry.h"
#include "core/composition/shell_hooks.h"
#include "features/spotlight/presentation/widgets/spotlight_dialog.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"

namespace sarvel {

using platform::state::ProviderContainer;

void installSpotlightShellHooks() {
  shellHooks().showSpotlight = [](QWidget *context) {
    // Without a global container the call does nothing. The hook cannot await, so the task is
    // detached.
    if (auto *container = ProviderContainer::global()) platform::state::detach(showSarvelSpotlight(context, *container));
  };
}

void registerSpotlightFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution spotlight;
  spotlight.feature = QStringLiteral("spotlight");
  registry.add(std::move(spotlight));
  installSpotlightShellHooks();
}

}  // namespace sarvel
