/*
 * Registers the encryption and device identifier services. The first has to be supplied from
 * outside, since its init() is asynchronous while a provider's function returns at once. The
 * second is assembled here from the platform providers.
 */
#include "core/services/security/security_providers.h"

#include <stdexcept>

#include "core/services/platform/platform_providers.h"

namespace sarvel {

using namespace platform;

const state::Provider<std::shared_ptr<DataEncryptionServiceImpl>> dataEncryptionServiceProvider(
    "dataEncryptionServiceProvider", [](const state::Ref &) -> std::shared_ptr<DataEncryptionServiceImpl> {
      throw std::logic_error("DataEncryptionService must be initialized in main");
    });

const state::Provider<std::shared_ptr<DeviceIdService>> deviceIdServiceProvider(
    "deviceIdServiceProvider", [](const state::Ref &ref) -> std::shared_ptr<DeviceIdService> {
      auto storage = ref.watch(secureStorageProvider);
      auto prefs = ref.watch(preferencesProvider);
      auto info = ref.watch(deviceInfoProvider);
      // The service holds references; keep what it refers to alive with it.
      struct Holder : DeviceIdServiceImpl {
        // The base class is initialised before the members, so *s, *p and *i are read while the
        // parameters still own their objects; the moves come afterwards.
        Holder(std::shared_ptr<storage::SecureStorage> s, std::shared_ptr<storage::Preferences> p,
               std::shared_ptr<system::DeviceInfo> i)
            : DeviceIdServiceImpl(*s, *p, *i), s_(std::move(s)), p_(std::move(p)), i_(std::move(i)) {}
        std::shared_ptr<storage::SecureStorage> s_;
        std::shared_ptr<storage::Preferences> p_;
        std::shared_ptr<system::DeviceInfo> i_;
      };
      // Returned under the interface type, yet the shared pointer owns the whole Holder and with
      // it the three services.
      return std::make_shared<Holder>(storage, prefs, info);
    });

}  // namespace sarvel
