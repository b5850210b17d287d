/*
 * Ends the session through the repository and returns its result unchanged.
 */
#pragma once

#include <memory>

#include "core/usecases/usecase.h"
#include "features/auth/domain/repositories/auth_repository.h"

namespace sarvel {

class SignOut : public UseCase<Unit, NoParams> {
 public:
  explicit SignOut(std::shared_ptr<AuthRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<Unit>> call(NoParams) override {
    // Held in the coroutine frame, so the repository outlives this object if that goes during the
    // wait.
    auto repository = repository_;
    auto pending = repository->signOut();
    co_return co_await pending;
  }

 private:
  std::shared_ptr<AuthRepository> repository_;
};

}  // namespace sarvel
