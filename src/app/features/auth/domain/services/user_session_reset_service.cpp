#include "features/auth/domain/services/user_session_reset_service.h"

#include <vector>

#include "core/commands/command_history.h"
#include "core/commands/undo_redo_service.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/services/security/user_scope_controller.h"
#include "data/local/app_database_provider.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/providers/dashboard_init_provider.h"
#include "features/parish_setup/presentation/providers/parish_hydration_provider.h"
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"
#include "features/parish_setup/presentation/providers/selected_parish_provider.h"
#include "features/settings/presentation/providers/logo_notifier.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::state::ProviderBase;
using platform::state::ProviderContainer;

namespace {

std::vector<const ProviderBase *> &registeredProviders() {
  static std::vector<const ProviderBase *> providers;
  return providers;
}

std::vector<std::function<void(ProviderContainer &)>> &registeredActions() {
  static std::vector<std::function<void(ProviderContainer &)>> actions;
  return actions;
}

template <typename F>
void ignoringErrors(const char *what, F &&step) {
  try {
    step();
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("[SessionReset] ") + QLatin1String(what) + QStringLiteral(": ") +
                                QString::fromUtf8(e.what()));
  } catch (...) {
  }
}

void resetUserBoundState(ProviderContainer &c) {
  if (c.exists(selectedParishIdProvider))
    ignoringErrors("selected parish", [&] { c.notifier(selectedParishIdProvider).set(std::nullopt); });
  if (c.exists(parishHydrationProvider))
    ignoringErrors("hydration", [&] { c.notifier(parishHydrationProvider).reset(); });
  // Nobody undoes another user's records.
  if (c.exists(commandHistoryProvider))
    ignoringErrors("command history", [&] { c.notifier(commandHistoryProvider).clear(); });

  const ProviderBase *ordered[] = {&selectedParishIdProvider,     &currentParishProvider, &parishSetupNotifierProvider,
                                   &logoNotifierProvider,         &appDatabaseProvider,   &currentDatabaseScopeProvider,
                                   &dashboardInitProvider,        &commandHistoryProvider, &undoRedoServiceProvider};
  for (const ProviderBase *p : ordered) c.invalidate(*p);
  for (const ProviderBase *p : registeredProviders()) c.invalidate(*p);
  for (auto &action : registeredActions()) ignoringErrors("reset action", [&] { action(c); });
}

}  // namespace

void UserSessionResetService::resetWithRef(ProviderContainer &container) {
  UserScopeController::instance().updateUserId(std::nullopt);
  container.notifier(is2FAVerifiedInSessionProvider).set(false);
  container.notifier(is2FAEnabledProvider).set(TwoFactorState::unknown);
  ParishAssetUrlCache::clearAll();
  std::weak_ptr<bool> alive = container.lifetime();
  ProviderContainer *c = &container;
  container.defer([alive, c] {
    if (!alive.expired()) resetUserBoundState(*c);
  });
}

void UserSessionResetService::registerUserBoundProvider(const ProviderBase &provider) {
  registeredProviders().push_back(&provider);
}

void UserSessionResetService::registerResetAction(std::function<void(ProviderContainer &)> action) {
  registeredActions().push_back(std::move(action));
}

}  // namespace sarvel
