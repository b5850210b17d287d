#pragma once

#include <memory>

#include "core/services/security/data_encryption_service.h"
#include "core/services/security/device_id_service.h"
#include "platform/state/provider_container.h"

namespace sarvel {

// Start-up supplies the initialised service as an override; reading it
// without one is a programming error.
extern const platform::state::Provider<std::shared_ptr<DataEncryptionServiceImpl>> dataEncryptionServiceProvider;
extern const platform::state::Provider<std::shared_ptr<DeviceIdService>> deviceIdServiceProvider;

}  // namespace sarvel
