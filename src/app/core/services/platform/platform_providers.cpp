/*
 * Binds the storage and device interfaces to their system implementations. Consumers see the
 * interface type, so another implementation can be supplied without touching them.
 */
#include "core/utils/product_info.h"
#include "core/services/platform/platform_providers.h"

namespace sarvel {

using namespace platform;

const state::Provider<std::shared_ptr<storage::SecureStorage>> secureStorageProvider(
    "secureStorageProvider",
    [](const state::Ref &) -> std::shared_ptr<storage::SecureStorage> {
      // The service name groups the application's keychain entries; under a changed name, entries
      // written earlier, such as the encryption key, would not be found.
      return std::make_shared<storage::KeychainSecureStorage>(keychainServiceName());
    });

const state::Provider<std::shared_ptr<storage::Preferences>> preferencesProvider(
    "preferencesProvider",
    [](const state::Ref &) -> std::shared_ptr<storage::Preferences> {
      return std::make_shared<storage::SettingsPreferences>();
    });

const state::Provider<std::shared_ptr<system::DeviceInfo>> deviceInfoProvider(
    "deviceInfoProvider",
    [](const state::Ref &) -> std::shared_ptr<system::DeviceInfo> { return std::make_shared<system::SystemDeviceInfo>(); });

}  // namespace sarvel
