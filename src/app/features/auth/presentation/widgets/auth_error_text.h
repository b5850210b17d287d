#pragma once

// The user text of the auth state's error, as the auth pages show it.

#include <QString>

#include "features/auth/presentation/providers/auth_providers.h"

namespace sarvel {

QString authErrorText(const AuthState &state);

}  // namespace sarvel
