/*
 * Registers the core's own share of the state tied to the signed-in user, so that a session reset
 * clears the command history first and then invalidates the listed providers.
 */
#include "core/composition/core_state.h"

#include "core/commands/command_history.h"
#include "core/commands/undo_redo_service.h"
#include "core/composition/feature_registry.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/services/security/user_scope_controller.h"
#include "data/local/app_database_provider.h"

namespace sarvel {

void registerCoreState(FeatureRegistry &registry) {
  FeatureRegistry::Contribution core;
  core.feature = QStringLiteral("core");
  // Nobody undoes another user's records.
  core.userStateResets.emplace_back(QStringLiteral("command history"), [](platform::state::ProviderContainer &c) {
    // Asking exists() first means a reset does not fetch a history that was never used.
    if (c.exists(commandHistoryProvider)) c.notifier(commandHistoryProvider).clear();
  });
  core.userBoundProviders = {&currentParishProvider, &appDatabaseProvider, &currentDatabaseScopeProvider,
                             &commandHistoryProvider, &undoRedoServiceProvider};
  registry.add(std::move(core));
}

}  // namespace sarvel
