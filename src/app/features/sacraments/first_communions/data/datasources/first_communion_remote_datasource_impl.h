#pragma once

#include <memory>
#include <optional>

#include "core/registers/register_remote_calls.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"

namespace sarvel {

// The first communion register's back-end mapping for the register kit.
struct FirstCommunionRemoteRegister : FirstCommunionKind {
  static const registers::RemoteTexts &remoteTexts();
  // A row that does not read is skipped with a log line: one bad row of the
  // back end must not keep the parish's other rows from the device.
  static std::optional<FirstCommunion> readRemote(const Json &row, const QString &parishId);
  // None for a row marked deleted; throws FormatException for a row that
  // does not read (a missing id, parish or required date, a wrong type).
  static std::optional<FirstCommunion> readStrict(const Json &row);
  static Json remoteRow(const FirstCommunion &entry, const QString &deviceId);
};
SARVEL_REMOTE_EXTERN(FirstCommunionRemoteRegister);

class FirstCommunionRemoteDatasourceImpl : public FirstCommunionRemoteDatasource {
 public:
  FirstCommunionRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                                     std::shared_ptr<DeviceIdService> deviceIds);
#include "core/registers/facades/first_communions/remote_source_overrides.h"

 private:
  // Coroutines hold a copy, never the data source itself.
  registers::RegisterRemoteCalls<FirstCommunionRemoteRegister> remote_;
};

}  // namespace sarvel
