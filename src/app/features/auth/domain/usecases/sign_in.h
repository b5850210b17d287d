/*
 * Passes the typed identifier and password to the repository and returns its result unchanged.
 */
#pragma once

#include <memory>

#include "core/usecases/usecase.h"
#include "features/auth/domain/repositories/auth_repository.h"

namespace sarvel {

class SignIn : public UseCase<Unit, SignInParams> {
 public:
  explicit SignIn(std::shared_ptr<AuthRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<Unit>> call(SignInParams params) override {
    // The coroutine frame's own copy keeps the repository alive if this object goes during the
    // wait.
    auto repository = repository_;
    auto pending = repository->signIn(params.identifier, params.password);
    co_return co_await pending;
  }

 private:
  std::shared_ptr<AuthRepository> repository_;
};

}  // namespace sarvel
