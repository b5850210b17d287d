#pragma once

// BaptismRemoteDatasource over the REST layer (paged reads, bulk upsert) and
// the back-end client (deletion marks, the live table stream).

#include <QPointer>
#include <memory>
#include <optional>

#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource.h"
#include "platform/json/json.h"

namespace sarvel::platform::backend {
class SupabaseClient;
}

namespace sarvel {

class PostgrestApi;
class DeviceIdService;

class BaptismRemoteDatasourceImpl : public BaptismRemoteDatasource {
 public:
  BaptismRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                              std::shared_ptr<DeviceIdService> deviceId);

  QCoro::Task<std::vector<Baptism>> fetchBaptisms(QString parishId) override;
  platform::state::Stream<std::vector<Baptism>> watchBaptisms(QString parishId) override;
  QCoro::Task<> deleteBaptism(QString id) override;
  QCoro::Task<> deleteMultipleBaptisms(QStringList ids) override;
  QCoro::Task<> addMultipleBaptisms(std::vector<Baptism> baptisms) override;

  // A back-end row as a record; none for a row marked deleted. Throws
  // FormatException for a row without id or parish, with a baptism date
  // that does not read or an age that is not a whole number.
  static std::optional<Baptism> readRow(const Json &row);
  // The row of the bulk upsert.
  static Json bulkRow(const Baptism &baptism);

 private:
  std::shared_ptr<PostgrestApi> api_;
  QPointer<platform::backend::SupabaseClient> client_;
  std::shared_ptr<DeviceIdService> deviceId_;
};

}  // namespace sarvel
