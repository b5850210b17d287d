#pragma once

#include <memory>
#include <vector>

#include "core/usecases/usecase.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"

namespace sarvel {

struct AddMultipleBaptismsWithStatsParams {
  std::vector<Baptism> baptisms;
  bool overwriteDuplicates = false;
};

// The repository's counting import, its result unchanged.
class AddMultipleBaptismsWithStats : public UseCase<ImportStats, AddMultipleBaptismsWithStatsParams> {
 public:
  explicit AddMultipleBaptismsWithStats(std::shared_ptr<BaptismRepository> repository)
      : repository_(std::move(repository)) {}
  QCoro::Task<Result<ImportStats>> call(AddMultipleBaptismsWithStatsParams params) override {
    return repository_->addMultipleBaptismsWithStats(std::move(params.baptisms), params.overwriteDuplicates);
  }
  QCoro::Task<Result<ImportStats>> call(std::vector<Baptism> baptisms, bool overwriteDuplicates = false) {
    return repository_->addMultipleBaptismsWithStats(std::move(baptisms), overwriteDuplicates);
  }

 private:
  std::shared_ptr<BaptismRepository> repository_;
};

}  // namespace sarvel
