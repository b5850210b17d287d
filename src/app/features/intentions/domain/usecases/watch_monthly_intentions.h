/*
 * Hands on the repository's stream for one year and month unchanged, so a failure reaches the
 * subscriber as a Result inside the stream, not as an exception.
 */
#pragma once

#include <memory>

#include "features/intentions/domain/repositories/intention_repository.h"

namespace sarvel {

class WatchMonthlyIntentions {
 public:
  explicit WatchMonthlyIntentions(std::shared_ptr<IntentionRepository> repository)
      : repository_(std::move(repository)) {}
  platform::state::Stream<Result<IntentionRepository::IntentionList>> call(int year, int month) const {
    return repository_->watchMonthlyIntentions(year, month);
  }

 private:
  std::shared_ptr<IntentionRepository> repository_;
};

}  // namespace sarvel
