#pragma once

// Asks the back end to provision the signed-in account's resources. No
// outcome is looked at.

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}

class AccountProvisioningService {
 public:
  explicit AccountProvisioningService(std::shared_ptr<platform::backend::SupabaseClient> client);
  // Calls "provision_user_db" with {"user_id": userId}; every error is dropped.
  QCoro::Task<> provisionUserResources(QString userId);

 private:
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

extern const platform::state::Provider<std::shared_ptr<AccountProvisioningService>> accountProvisioningServiceProvider;

}  // namespace sarvel
