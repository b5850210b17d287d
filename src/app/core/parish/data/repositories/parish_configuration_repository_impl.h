#pragma once

#include <memory>

#include "core/parish/domain/repositories/parish_configuration_repository.h"

namespace sarvel {

class ParishConfigurationLocalDataSource;
class ParishConfigurationRemoteDataSource;

class ParishConfigurationRepositoryImpl : public ParishConfigurationRepository {
 public:
  ParishConfigurationRepositoryImpl(std::shared_ptr<ParishConfigurationLocalDataSource> local,
                                    std::shared_ptr<ParishConfigurationRemoteDataSource> remote);

  // A local record is answered at once and reconciled with the back end
  // after the current step; without one, the back end's is stored and given.
  QCoro::Task<std::optional<ParishConfiguration>> getParishConfiguration(
      std::optional<QString> parishId = std::nullopt) override;
  QCoro::Task<std::optional<ParishConfiguration>> findParishConfiguration(
      std::optional<QString> parishId = std::nullopt) override;
  // Both wait for the remote attempt, whose failure is left to the outbox.
  QCoro::Task<> createParishConfiguration(ParishConfiguration configuration) override;
  QCoro::Task<> updateParishConfiguration(ParishConfiguration configuration) override;
  QCoro::Task<bool> pushUnsyncedConfiguration() override;

 private:
  QCoro::Task<std::optional<ParishConfiguration>> read(std::optional<QString> parishId, bool unreadRaises);

  std::shared_ptr<ParishConfigurationLocalDataSource> local_;
  std::shared_ptr<ParishConfigurationRemoteDataSource> remote_;
};

}  // namespace sarvel
