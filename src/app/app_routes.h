#pragma once

// The application's route table and its redirect guard; routerProvider
// (core/router/app_router.h) is built from them through makeAppRouter.

#include <QString>
#include <optional>
#include <vector>

#include "core/router/app_router.h"
#include "features/auth/presentation/providers/auth_providers.h"

namespace sarvel {

// What the guard knows at the moment of a decision.
struct GuardInput {
  AuthState auth = AuthState::loading();
  TwoFactorState twoFactor = TwoFactorState::unknown;
  bool twoFactorVerified = false;
  bool superadmin = false;
  // A portal account: only the portal's own pages.
  bool parishioner = false;
};

// The redirect decision for a path (without its query): where to go
// instead, or none.
std::optional<QString> redirectDecision(const GuardInput &input, const QString &path);

// The guard over the providers' current values.
QCoro::Task<std::optional<QString>> redirectLogic(platform::state::ProviderContainer &container,
                                                  const platform::router::Location &requested);

// The route table: the shell route first, then the six routes outside it.
std::vector<platform::router::TopRoute> appRoutes(platform::state::ProviderContainer &container);

// The router over the route table, re-running the guard at every change of
// the signed-in state (the composition's LayerHooks::router).
std::shared_ptr<platform::router::Router> makeAppRouter(const platform::state::Ref &ref);

}  // namespace sarvel
