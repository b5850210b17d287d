#pragma once

// The composition root of the shared data layer: the back-end client, the
// keychain store, device information and the device identifier. Each is
// one provider, defined with its service; the names here are the ones the
// data sources and repositories watch. None is disposed while the container
// lives, and none of these four is ever rebuilt.

#include "core/providers/supabase_provider.h"
#include "core/services/platform/platform_providers.h"
#include "core/services/security/security_providers.h"

namespace sarvel {

// The system keychain (one service name, never synchronised elsewhere).
inline const auto &keychainStorageProvider = secureStorageProvider;
// The platform's device-information facility.
inline const auto &deviceInfoPluginProvider = deviceInfoProvider;
// supabaseProvider and deviceIdServiceProvider come from the headers above.

}  // namespace sarvel
