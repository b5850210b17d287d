/*
 * Clears the user scope, both second-factor flags and the parish asset URLs at once, and leaves
 * the features' own state to a deferred step.
 */
#include "features/auth/domain/services/user_session_reset_service.h"

#include "core/composition/feature_registry.h"
#include "core/services/security/user_scope_controller.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "core/parish/parish_asset_url_cache.h"

namespace sarvel {

using platform::state::ProviderContainer;

void UserSessionResetService::resetWithRef(ProviderContainer &container) {
  UserScopeController::instance().updateUserId(std::nullopt);
  container.notifier(is2FAVerifiedInSessionProvider).set(false);
  container.notifier(is2FAEnabledProvider).set(TwoFactorState::unknown);
  ParishAssetUrlCache::clearAll();
  std::weak_ptr<bool> alive = container.lifetime();
  ProviderContainer *c = &container;
  // The container may be gone when this runs, so the raw pointer is used only while its lifetime
  // token still lives.
  container.defer([alive, c] {
    if (!alive.expired()) appFeatures().resetUserBoundState(*c);
  });
}

}  // namespace sarvel
