#pragma once

// The application's router: its route table, its redirect guard and the
// provider that holds it for the life of the container.

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "features/auth/presentation/providers/auth_providers.h"
#include "platform/router/route_match.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"

namespace sarvel {

inline const QString kSplashRoute = QStringLiteral("/splash");
inline const QString kSignInRoute = QStringLiteral("/auth/sign-in");
inline const QString kSignUpRoute = QStringLiteral("/auth/sign-up");
inline const QString kVerify2FARoute = QStringLiteral("/auth/verify-2fa");

// What the guard knows at the moment of a decision.
struct GuardInput {
  AuthState auth = AuthState::loading();
  TwoFactorState twoFactor = TwoFactorState::unknown;
  bool twoFactorVerified = false;
  bool superadmin = false;
};

// The redirect decision for a path (without its query): where to go
// instead, or none.
std::optional<QString> redirectDecision(const GuardInput &input, const QString &path);

// The guard over the providers' current values.
QCoro::Task<std::optional<QString>> redirectLogic(platform::state::ProviderContainer &container,
                                                  const platform::router::Location &requested);

// The route table: the shell route first, then the five routes outside it.
std::vector<platform::router::TopRoute> appRoutes(platform::state::ProviderContainer &container);

// The single router; it starts at "/splash" and re-runs its guard whenever
// the signed-in state or the second-factor flags change.
extern const platform::state::Provider<std::shared_ptr<platform::router::Router>> routerProvider;

// Page builders read from the route's arguments.
int tabIndexOf(const platform::router::RouteState &state);

}  // namespace sarvel
