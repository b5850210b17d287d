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

  platform::state::Stream<Result<std::vector<Marriage>>> watchMarriages(QString parishId) override;
  QCoro::Task<Result<std::vector<Marriage>>> getMarriages(QString parishId) override;
  QCoro::Task<Result<Marriage>> getMarriage(QString id) override;
  QCoro::Task<Result<Unit>> addMarriage(Marriage marriage) override;
  QCoro::Task<Result<Unit>> updateMarriage(Marriage marriage) override;
  QCoro::Task<Result<Unit>> deleteMarriage(QString id) override;
  QCoro::Task<Result<Unit>> addMultipleMarriages(std::vector<Marriage> marriages) override;
  QCoro::Task<Result<ImportStats>> addMultipleMarriagesWithStats(std::vector<Marriage> marriages,
                                                                 bool overwriteDuplicates) override;
  QCoro::Task<Result<Unit>> deleteMultipleMarriages(QString parishId, QStringList ids) override;
  QCoro::Task<Result<QStringList>> getAllActNumbers(QString parishId) override;

  // The parish the process-wide live subscription follows; empty when none is held.
  static QString followedParishId();
  // Drops the process-wide live subscription, so that tests start from none.
  static void cancelLiveSubscription();

 private:
  std::shared_ptr<MarriageLocalDatasource> local_;
  std::shared_ptr<MarriageRemoteDatasource> remote_;
};

}  // namespace sarvel
