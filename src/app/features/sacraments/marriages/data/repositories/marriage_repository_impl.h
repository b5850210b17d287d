#pragma once

// Writes locally first, then straight to the back end; a back-end failure
// never undoes or fails the local change, whose outbox entry remains. While
// the register is watched the local table follows the back end.

#include <memory>

#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"

namespace sarvel {

class MarriageLocalDatasource;
class MarriageRemoteDatasource;

class MarriageRepositoryImpl : public MarriageRepository {
 public:
  MarriageRepositoryImpl(std::shared_ptr<MarriageLocalDatasource> local,
                         std::shared_ptr<MarriageRemoteDatasource> remote);
#include "core/registers/facades/marriages/repository_overrides.h"
  QCoro::Task<Result<std::vector<Marriage>>> getMarriages(QString parishId) override;
  QCoro::Task<Result<Marriage>> getMarriage(QString id) override;
  // The parish the process-wide live subscription follows; empty when none is held.
  static QString followedParishId();
  // Drops the process-wide live subscription, so that tests start from none.
  static void cancelLiveSubscription();

 private:
  std::shared_ptr<MarriageLocalDatasource> local_;
  std::shared_ptr<MarriageRemoteDatasource> remote_;
};

}  // namespace sarvel
