#pragma once

#include <memory>

#include "features/sacraments/first_communions/domain/repositories/first_communion_repository.h"

namespace sarvel {

// Writes go to the local table first and then, outside the test
// environment, straight to the back end; reads come from the local table,
// which watching keeps filled from the back end.
class FirstCommunionLocalDatasource;
class FirstCommunionRemoteDatasource;

class FirstCommunionRepositoryImpl : public FirstCommunionRepository {
 public:
  FirstCommunionRepositoryImpl(std::shared_ptr<FirstCommunionLocalDatasource> local,
                               std::shared_ptr<FirstCommunionRemoteDatasource> remote);
#include "core/registers/facades/first_communions/repository_overrides.h"
  QCoro::Task<Result<FirstCommunion>> getFirstCommunion(QString id) override;
  // The parish served by the one realtime stream of the process; empty when none is open.
  static QString realtimeParishId();
  // Closes that stream; the next watch opens it again.
  static void closeRealtimeStream();

 private:
  std::shared_ptr<FirstCommunionLocalDatasource> local_;
  std::shared_ptr<FirstCommunionRemoteDatasource> remote_;
};

}  // namespace sarvel
