/*
 * Adds the help page and its account-bound providers to the feature registry and sets the shell
 * hook that opens the support contact dialog.
 */
#include "features/help/help_feature.h"

#include "core/composition/feature_registry.h"
#include "core/composition/shell_hooks.h"
#include "features/help/presentation/pages/help_and_support_page.h"
#include "features/help/presentation/providers/support_providers.h"
#include "features/help/presentation/widgets/support_contact_dialog.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"

namespace sarvel {

using platform::state::ProviderContainer;

void installHelpShellHooks() {
  shellHooks().showSupportContactDialog = [](QWidget *context) {
    // The container is looked up at each call, not captured, and without one the hook does
    // nothing. The dialog's coroutine is detached because the hook hands its caller no task to
    // await.
    if (auto *container = ProviderContainer::global()) platform::state::detach(showSupportContactDialog(context, *container));
  };
}

void registerHelpFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution help;
  help.feature = QStringLiteral("help");
  help.pages = {{QStringLiteral("HelpAndSupportPage"),
                 [](ProviderContainer &c, const platform::router::RouteState &) -> QWidget * { return new HelpAndSupportPage(c); }}};
  // The tickets and the send state belong to the account signed in.
  help.userBoundProviders = {&supportTicketNotifierProvider, &supportTicketsListProvider};
  registry.add(std::move(help));
  installHelpShellHooks();
}

}  // namespace sarvel
