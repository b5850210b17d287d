#pragma once

// Stores a changed marriage locally, then on the back end.

#include <memory>

#include "core/usecases/usecase.h"
#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"

namespace sarvel {

class UpdateMarriage : public UseCase<Unit, Marriage> {
 public:
  explicit UpdateMarriage(std::shared_ptr<MarriageRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<Unit>> call(Marriage marriage) override { return repository_->updateMarriage(std::move(marriage)); }

 private:
  std::shared_ptr<MarriageRepository> repository_;
};

}  // namespace sarvel
