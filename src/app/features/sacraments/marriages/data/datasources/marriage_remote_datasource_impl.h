#pragma once

#include <optional>

#include "core/registers/register_remote_calls.h"
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"

namespace sarvel {

// The marriage register's back-end mapping for the register kit.
struct MarriageRemoteRegister : MarriageKind {
  // Every step between its lines under "[MarriageRemoteDebug] ".
  static const registers::RemoteTexts &remoteTexts();
  static std::optional<Marriage> readRemote(const Json &row, const QString &parishId);
  static Json remoteRow(const Marriage &marriage, const QString &deviceId);
};
SARVEL_REMOTE_EXTERN(MarriageRemoteRegister);

// The client opens the live row streams; the REST layer does everything else.
class MarriageRemoteDatasourceImpl : public MarriageRemoteDatasource {
 public:
  MarriageRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                               std::shared_ptr<DeviceIdService> deviceIds);
#include "core/registers/facades/marriages/remote_source_overrides.h"
  // The direct back-end row: the model's row with the author, the minister
  // and without the banns dates.
  static Json directRow(const Marriage &marriage, const QString &deviceId);

 private:
  // Coroutines hold a copy, never the data source itself.
  registers::RegisterRemoteCalls<MarriageRemoteRegister> remote_;
};

}  // namespace sarvel
