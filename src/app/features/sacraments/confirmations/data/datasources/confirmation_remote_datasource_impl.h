#pragma once

#include <QPointer>
#include <memory>

#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource.h"

namespace sarvel::platform::backend {
class SupabaseClient;
}

namespace sarvel {

class PostgrestApi;
class DeviceIdService;

class ConfirmationRemoteDatasourceImpl : public ConfirmationRemoteDatasource {
 public:
  static constexpr const char *kConflictTarget = "parish_id,certificate_number";

  ConfirmationRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                                   std::shared_ptr<DeviceIdService> deviceIds);

  QCoro::Task<std::vector<Confirmation>> fetchConfirmations(QString parishId) override;
  platform::state::Stream<std::vector<Confirmation>> watchConfirmations(QString parishId) override;
  QCoro::Task<> addConfirmation(Confirmation entry) override;
  QCoro::Task<> upsertConfirmation(Confirmation entry) override;
  QCoro::Task<> deleteConfirmation(QString id) override;
  QCoro::Task<QStringList> addMultipleConfirmations(std::vector<Confirmation> entries) override;
  QCoro::Task<> deleteMultipleConfirmations(QStringList ids) override;

 private:
  std::shared_ptr<PostgrestApi> api_;
  QPointer<platform::backend::SupabaseClient> client_;
  std::shared_ptr<DeviceIdService> deviceIds_;
};

}  // namespace sarvel
