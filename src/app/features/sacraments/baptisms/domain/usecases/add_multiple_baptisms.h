#pragma once

#include <memory>
#include <vector>

#include "core/usecases/usecase.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"

namespace sarvel {

// The repository's addMultipleBaptisms, its result unchanged.
class AddMultipleBaptisms : public UseCase<Unit, std::vector<Baptism>> {
 public:
  explicit AddMultipleBaptisms(std::shared_ptr<BaptismRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<Unit>> call(std::vector<Baptism> params) override {
    return repository_->addMultipleBaptisms(std::move(params));
  }

 private:
  std::shared_ptr<BaptismRepository> repository_;
};

}  // namespace sarvel
