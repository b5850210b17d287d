#pragma once

#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/intentions/domain/entities/intention.h"

namespace sarvel {

class IntentionRepository;

// Every intention of the current parish; a failure is thrown to the caller.
class GetIntentions {
 public:
  explicit GetIntentions(std::shared_ptr<IntentionRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<std::vector<Intention>> call() const;

 private:
  std::shared_ptr<IntentionRepository> repository_;
};

}  // namespace sarvel
