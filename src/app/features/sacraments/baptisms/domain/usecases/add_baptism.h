#pragma once

#include <memory>
#include <vector>

#include "core/usecases/usecase.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"

namespace sarvel {

// The repository's addBaptism, its result unchanged.
class AddBaptism : public UseCase<Unit, Baptism> {
 public:
  explicit AddBaptism(std::shared_ptr<BaptismRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<Unit>> call(Baptism params) override { return repository_->addBaptism(std::move(params)); }

 private:
  std::shared_ptr<BaptismRepository> repository_;
};

}  // namespace sarvel
