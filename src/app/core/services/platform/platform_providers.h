#pragma once

// Providers of the platform services: keychain, preferences, device
// information. Tests override them with in-memory stand-ins.

#include <memory>

#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/device_info.h"

namespace sarvel {

extern const platform::state::Provider<std::shared_ptr<platform::storage::SecureStorage>> secureStorageProvider;
extern const platform::state::Provider<std::shared_ptr<platform::storage::Preferences>> preferencesProvider;
extern const platform::state::Provider<std::shared_ptr<platform::system::DeviceInfo>> deviceInfoProvider;

}  // namespace sarvel
