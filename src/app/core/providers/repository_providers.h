#pragma once

// The composition root of the shared data layer: the back-end client, the
// keychain store, device information and the device identifier. Each provider
// builds one object from the providers it watches and is kept while the
// container lives; whatever watches the database is rebuilt for a new user.

#include <memory>

#include "core/providers/supabase_provider.h"
#include "core/services/platform/platform_providers.h"
#include "core/services/security/security_providers.h"

namespace sarvel {

// The system keychain (one service name, never synchronised elsewhere).
inline const auto &keychainStorageProvider = secureStorageProvider;
// The platform's device-information facility.
inline const auto &deviceInfoPluginProvider = deviceInfoProvider;
// supabaseProvider and deviceIdServiceProvider come from the headers above.
// The repositories and data sources are declared by their owners: the parish
// context's in core/parish/parish_providers.h, a feature's in the providers
// header beside its definitions (features/<feature>/<name>_providers.h).

}  // namespace sarvel
