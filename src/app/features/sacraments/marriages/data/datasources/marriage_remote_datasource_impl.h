#pragma once

#include <QPointer>
#include <memory>

#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource.h"
#include "platform/json/json.h"

namespace sarvel::platform::backend {
class SupabaseClient;
}

namespace sarvel {

class DeviceIdService;
class PostgrestApi;

class MarriageRemoteDatasourceImpl : public MarriageRemoteDatasource {
 public:
  // The client opens the live row streams; the REST layer does everything else.
  MarriageRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                               std::shared_ptr<DeviceIdService> deviceIds);

  QCoro::Task<std::vector<Marriage>> fetchMarriages(QString parishId) override;
  platform::state::Stream<std::vector<Marriage>> watchMarriages(QString parishId) override;
  QCoro::Task<> addMarriage(Marriage marriage) override;
  QCoro::Task<> updateMarriage(Marriage marriage) override;
  QCoro::Task<> deleteMarriage(QString id, QString parishId) override;
  QCoro::Task<> addMultipleMarriages(std::vector<Marriage> marriages) override;
  QCoro::Task<> deleteMultipleMarriages(QStringList ids) override;

  // The direct back-end row: the model's row with the author, the minister
  // and without the banns dates.
  static Json directRow(const Marriage &marriage, const QString &deviceId);
  // The live marriages of a list of back-end rows; throws on a row that does not read.
  static std::vector<Marriage> liveMarriages(const std::vector<Json> &rows);

 private:
  struct Services {
    std::shared_ptr<PostgrestApi> api;
    QPointer<platform::backend::SupabaseClient> client;
    std::shared_ptr<DeviceIdService> deviceIds;
  };
  // Coroutines hold this, never the data source itself.
  std::shared_ptr<Services> services_;
};

}  // namespace sarvel
