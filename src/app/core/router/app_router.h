#pragma once

// The application's router as pages see it: the provider that holds it for
// the life of the container and the locations pages navigate by. The route
// table and the guard are the application's (app_routes.h).

#include <QString>
#include <memory>

#include "platform/router/route_match.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"

namespace sarvel {

inline const QString kSplashRoute = QStringLiteral("/splash");
inline const QString kSignInRoute = QStringLiteral("/auth/sign-in");
inline const QString kSignUpRoute = QStringLiteral("/auth/sign-up");
inline const QString kVerify2FARoute = QStringLiteral("/auth/verify-2fa");
// Where an account created by an operator sets its own password first.
inline const QString kChangePasswordRoute = QStringLiteral("/auth/change-password");

// The single router; it starts at "/splash" and re-runs its guard whenever
// the signed-in state or the second-factor flags change.
extern const platform::state::Provider<std::shared_ptr<platform::router::Router>> routerProvider;

// Page builders read from the route's arguments.
int tabIndexOf(const platform::router::RouteState &state);

}  // namespace sarvel
