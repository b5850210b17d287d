#include "core/startup/core_state.h"

#include "core/commands/command_history.h"
#include "core/commands/undo_redo_service.h"
#include "core/composition/feature_registry.h"
#include "core/parish/current_parish_provider.h"
#include "core/services/security/user_scope_controller.h"
#include "data/local/app_database_provider.h"

namespace sarvel {

void registerCoreState(FeatureRegistry &registry) {
  FeatureRegistry::Contribution core;
  core.feature = QStringLiteral("core");
  // Nobody undoes another user's records.
  core.userStateResets.emplace_back(QStringLiteral("command history"), [](platform::state::ProviderContainer &c) {
    if (c.exists(commandHistoryProvider)) c.notifier(commandHistoryProvider).clear();
  });
  // The change of scope that came with the reset has rebuilt the database for
  // the new scope already, and the providers that read it started on it:
  // invalidating it again would close it under them (and open the scope's
  // file a second time). Only a database of another scope is let go here.
  core.userStateResets.emplace_back(QStringLiteral("database scope"), [](platform::state::ProviderContainer &c) {
    const QString scope = UserScopeController::instance().databaseScope();
    if (c.exists(appDatabaseProvider) && c.read(appDatabaseProvider)->scope() == scope) return;
    c.invalidate(appDatabaseProvider);
    c.invalidate(currentDatabaseScopeProvider);
  });
  core.userBoundProviders = {&currentParishProvider, &commandHistoryProvider, &undoRedoServiceProvider};
  registry.add(std::move(core));
}

}  // namespace sarvel
