#pragma once

#include <memory>
#include <optional>

#include "core/registers/register_remote_calls.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"

namespace sarvel {

// The confirmation register's back-end mapping for the register kit.
struct ConfirmationRemoteRegister : ConfirmationKind {
  static const registers::RemoteTexts &remoteTexts();
  static std::optional<Confirmation> readRemote(const Json &row, const QString &parishId);
  static Json remoteRow(const Confirmation &entry, const QString &deviceId);
};
SARVEL_REMOTE_EXTERN(ConfirmationRemoteRegister);

// The direct upserts meet stored rows on their id: an entry without an act
// number, a number added later and an entry revived after a deletion on the
// back end all update their own row.
class ConfirmationRemoteDatasourceImpl : public ConfirmationRemoteDatasource {
 public:
  ConfirmationRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                                   std::shared_ptr<DeviceIdService> deviceIds);
#include "core/registers/facades/confirmations/remote_source_overrides.h"
  static constexpr const char *kConflictTarget = "id";

 private:
  // Coroutines hold a copy, never the data source itself.
  registers::RegisterRemoteCalls<ConfirmationRemoteRegister> remote_;
};

}  // namespace sarvel
