#pragma once

// BaptismRepository over the local store (always first) and the back end
// (refreshes, deletions mirrored at once, the direct bulk upload). The back
// end's failures never undo or fail a local change.

#include <memory>

#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"

namespace sarvel {

class BaptismLocalDatasource;
class BaptismRemoteDatasource;

class BaptismRepositoryImpl : public BaptismRepository {
 public:
  BaptismRepositoryImpl(std::shared_ptr<BaptismLocalDatasource> local, std::shared_ptr<BaptismRemoteDatasource> remote);
#include "core/registers/facades/baptisms/repository_overrides.h"
  QCoro::Task<Result<std::vector<Baptism>>> getBaptisms(QString parishId) override;
  QCoro::Task<Result<Baptism>> getBaptism(QString id) override;
  // The process-wide live subscription to the back end's baptisms: the
  // parish it follows (empty when none is open), and closing it.
  static QString liveParishId();
  static void closeLiveSubscription();

 private:
  std::shared_ptr<BaptismLocalDatasource> local_;
  std::shared_ptr<BaptismRemoteDatasource> remote_;
};

}  // namespace sarvel
