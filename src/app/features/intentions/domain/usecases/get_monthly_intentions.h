#pragma once

#include <memory>

namespace sarvel {

class IntentionRepository;

// Has no operations: its provider exists so that saves can invalidate it.
class GetMonthlyIntentions {
 public:
  explicit GetMonthlyIntentions(std::shared_ptr<IntentionRepository> repository)
      : repository_(std::move(repository)) {}

 private:
  std::shared_ptr<IntentionRepository> repository_;
};

}  // namespace sarvel
