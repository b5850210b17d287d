#pragma once

#include <memory>

#include "core/usecases/usecase.h"
#include "features/sacraments/confirmations/domain/repositories/confirmation_repository.h"

namespace sarvel {

class AddMultipleConfirmations : public UseCase<Unit, std::vector<Confirmation>> {
 public:
  explicit AddMultipleConfirmations(std::shared_ptr<ConfirmationRepository> repository)
      : repository_(std::move(repository)) {}

  QCoro::Task<Result<Unit>> call(std::vector<Confirmation> entries) override {
    auto repository = repository_;
    auto adding = repository->addMultipleConfirmations(std::move(entries));
    co_return co_await adding;
  }

 private:
  std::shared_ptr<ConfirmationRepository> repository_;
};

}  // namespace sarvel
