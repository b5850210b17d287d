/*
 * Unpacks the registration parameters for the repository and returns its result unchanged; nothing
 * is validated here.
 */
#pragma once

#include <memory>

#include "core/usecases/usecase.h"
#include "features/auth/domain/repositories/auth_repository.h"

namespace sarvel {

class SignUp : public UseCase<Unit, SignUpParams> {
 public:
  explicit SignUp(std::shared_ptr<AuthRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<Unit>> call(SignUpParams params) override {
    // Held in the coroutine frame, so the repository stays alive if this object goes during the
    // wait.
    auto repository = repository_;
    auto pending = repository->signUp(params.email, params.password, params.phone, params.metadata);
    co_return co_await pending;
  }

 private:
  std::shared_ptr<AuthRepository> repository_;
};

}  // namespace sarvel
