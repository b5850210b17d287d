#pragma once

#include <memory>
#include <vector>

#include "core/usecases/usecase.h"
#include "features/sacraments/funerals/domain/repositories/funeral_repository.h"

namespace sarvel {

class AddMultipleFunerals : public UseCase<Unit, std::vector<Funeral>> {
 public:
  explicit AddMultipleFunerals(std::shared_ptr<FuneralRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<Unit>> call(std::vector<Funeral> funerals) override {
    auto repository = repository_;
    auto pending = repository->addMultipleFunerals(std::move(funerals));
    co_return co_await pending;
  }

 private:
  std::shared_ptr<FuneralRepository> repository_;
};

}  // namespace sarvel
