#pragma once

#include <memory>
#include <optional>

#include "core/registers/register_remote.h"
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource.h"
#include "platform/json/json.h"

namespace sarvel {

// The marriage register's back-end mapping for the register kit.
struct MarriageRemoteRegister {
  using Entity = Marriage;
  static QString table() { return QStringLiteral("marriages"); }
  static std::optional<Marriage> readRemote(const Json &row, const QString &parishId);
  static Json remoteRow(const Marriage &marriage, const QString &deviceId);
  static QString id(const Marriage &marriage) { return marriage.id; }
};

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
  // Coroutines hold a copy, never the data source itself.
  registers::RegisterRemote<MarriageRemoteRegister> remote_;
};

}  // namespace sarvel
