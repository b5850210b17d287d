/*
 * Hands on the repository's user stream unchanged: the signed-in user on listening, then every
 * change.
 */
#pragma once

#include <memory>

#include "features/auth/domain/repositories/auth_repository.h"

namespace sarvel {

class GetCurrentUser {
 public:
  explicit GetCurrentUser(std::shared_ptr<AuthRepository> repository) : repository_(std::move(repository)) {}
  platform::state::Stream<User> call() const { return repository_->currentUser(); }

 private:
  std::shared_ptr<AuthRepository> repository_;
};

}  // namespace sarvel
