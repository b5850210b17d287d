#pragma once

// The funeral register's repository: local store first (row, audit, outbox),
// then, outside the test environment, the back end directly and the entry
// marked synchronised if nothing changed it meanwhile. Watching a parish shows the local table and
// keeps it filled from the back end: one fetch per watch and one realtime
// subscription for the whole process.

#include <memory>

#include "features/sacraments/funerals/domain/repositories/funeral_repository.h"

namespace sarvel {

class FuneralLocalDatasource;
class FuneralRemoteDatasource;

class FuneralRepositoryImpl : public FuneralRepository {
 public:
  FuneralRepositoryImpl(std::shared_ptr<FuneralLocalDatasource> local, std::shared_ptr<FuneralRemoteDatasource> remote);
#include "core/registers/facades/funerals/repository_overrides.h"
  QCoro::Task<Result<std::optional<Funeral>>> getFuneral(QString id) override;
  // Ends the process-wide realtime subscription (sign-out, tests).
  static void closeRealtimeSubscription();

 private:
  std::shared_ptr<FuneralLocalDatasource> local_;
  std::shared_ptr<FuneralRemoteDatasource> remote_;
};

}  // namespace sarvel
