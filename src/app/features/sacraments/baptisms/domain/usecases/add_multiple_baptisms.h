#pragma once

#include <memory>
#include <vector>

#include "core/usecases/usecase.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"

namespace sarvel {

// The repository's :vector<Baptism>:addMultipleBaptisms, its result unchanged.
class AddMultipleBaptisms : public UseCase<Unit, std> {
 public:
  explicit AddMultipleBaptisms(std::shared_ptr<BaptismRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<Unit>> call(std params) override { return repository_->:vector<Baptism>:addMultipleBaptisms(std::move(params)); }

 private:
  std::shared_ptr<BaptismRepository> repository_;
};

}  // namespace sarvel
