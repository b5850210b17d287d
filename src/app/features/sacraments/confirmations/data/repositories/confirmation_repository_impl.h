#pragma once

#include <memory>

#include "features/sacraments/confirmations/domain/repositories/confirmation_repository.h"

namespace sarvel {

// Writes go to the local table first and then, outside the test
// environment, straight to the back end; reads come from the local table,
// which watching keeps filled from the back end.
class ConfirmationLocalDatasource;
class ConfirmationRemoteDatasource;

class ConfirmationRepositoryImpl : public ConfirmationRepository {
 public:
  ConfirmationRepositoryImpl(std::shared_ptr<ConfirmationLocalDatasource> local,
                             std::shared_ptr<ConfirmationRemoteDatasource> remote);
#include "core/registers/facades/confirmations/repository_overrides.h"
  QCoro::Task<Result<Confirmation>> getConfirmation(QString id) override;
  // The parish served by the one realtime stream of the process; empty when none is open.
  static QString realtimeParishId();
  // Closes that stream; the next watch opens it again.
  static void closeRealtimeStream();

 private:
  std::shared_ptr<ConfirmationLocalDatasource> local_;
  std::shared_ptr<ConfirmationRemoteDatasource> remote_;
};

}  // namespace sarvel
