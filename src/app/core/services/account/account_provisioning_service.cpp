/*
 * Sends one "provision_user_db" request for a user id through the shared back-end client, and
 * turns a failure derived from std::exception into a log line instead of passing it to the caller.
 */
#include "core/services/account/account_provisioning_service.h"

#include "core/providers/supabase_provider.h"
#include "platform/backend/supabase_client.h"
#include "platform/system/log.h"

namespace sarvel {

AccountProvisioningService::AccountProvisioningService(std::shared_ptr<platform::backend::SupabaseClient> client)
    : client_(std::move(client)) {}

QCoro::Task<> AccountProvisioningService::provisionUserResources(QString userId) {
  // The coroutine frame holds its own reference, so the client outlives the wait below even when
  // this service is destroyed meanwhile.
  auto client = client_;
  try {
    Json body = Json::object();
    body["user_id"] = userId.toStdString();
    auto pending = client->functions().invoke(QStringLiteral("provision_user_db"), body);
    co_await pending;
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("[Provisioning] provision_user_db failed: ") +
                                QString::fromUtf8(e.what()));
  }
}

const platform::state::Provider<std::shared_ptr<AccountProvisioningService>> accountProvisioningServiceProvider(
    "accountProvisioningServiceProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<AccountProvisioningService>(ref.watch(supabaseProvider));
    });

}  // namespace sarvel
