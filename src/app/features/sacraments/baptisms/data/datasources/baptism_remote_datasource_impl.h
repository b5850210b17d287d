#pragma once

// BaptismRemoteDatasource on the register kit: paged reads and the bulk
// upsert through the REST layer, deletion marks and the live table stream
// through the back-end client.

#include <memory>
#include <optional>

#include "core/registers/register_remote.h"
#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource.h"
#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"
#include "platform/json/json.h"

namespace sarvel {

// The baptism register's back-end mapping for the register kit.
struct BaptismRemoteRegister : BaptismKind {
  // None for a row marked deleted. Throws FormatException for a row without
  // id or parish, with a baptism date that does not read or an age that is
  // not a whole number.
  static std::optional<Baptism> readRemote(const Json &row, const QString &parishId);
  // The row of the bulk upsert.
  static Json remoteRow(const Baptism &baptism, const QString &deviceId);
  static QString id(const Baptism &baptism) { return baptism.id(); }
};
SARVEL_REMOTE_EXTERN(BaptismRemoteRegister);

class BaptismRemoteDatasourceImpl : public BaptismRemoteDatasource {
 public:
  BaptismRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                              std::shared_ptr<DeviceIdService> deviceId);

#include "core/registers/facades/baptisms/remote_source_overrides.h"
  QCoro::Task<> deleteBaptism(QString id, qint64 revision) override;

 private:
  registers::RegisterRemote<BaptismRemoteRegister> remote_;
};

}  // namespace sarvel
