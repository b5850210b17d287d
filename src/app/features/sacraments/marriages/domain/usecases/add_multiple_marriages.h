#pragma once

// Stores many marriages through the register kit's import, then on the back end.

#include <memory>
#include <vector>

#include "core/usecases/usecase.h"
#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"

namespace sarvel {

class AddMultipleMarriages : public UseCase<Unit, std::vector<Marriage>> {
 public:
  explicit AddMultipleMarriages(std::shared_ptr<MarriageRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<Unit>> call(std::vector<Marriage> marriages) override {
    return repository_->addMultipleMarriages(std::move(marriages));
  }

 private:
  std::shared_ptr<MarriageRepository> repository_;
};

}  // namespace sarvel
