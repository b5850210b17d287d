#pragma once

// The composition root of the shared data layer: the back-end client, the
// keychain store, device information and the device identifier, and the
// repositories and data sources that several subsystems share. Each provider
// builds one object from the providers it watches and is kept while the
// container lives; whatever watches the database is rebuilt for a new user.

#include <memory>

#include "core/providers/supabase_provider.h"
#include "core/services/platform/platform_providers.h"
#include "core/services/security/security_providers.h"
#include "features/auth/presentation/providers/auth_repository_providers.h"

namespace sarvel {

class SacramentRepositoryImpl;

// The system keychain (one service name, never synchronised elsewhere).
inline const auto &keychainStorageProvider = secureStorageProvider;
// The platform's device-information facility.
inline const auto &deviceInfoPluginProvider = deviceInfoProvider;
// supabaseProvider, deviceIdServiceProvider and authRepositoryProvider come from the headers above.

// Register statistics; forgets its parish whenever the set-up parish changes.
extern const platform::state::Provider<std::shared_ptr<SacramentRepositoryImpl>> sacramentRepositoryProvider;

}  // namespace sarvel
