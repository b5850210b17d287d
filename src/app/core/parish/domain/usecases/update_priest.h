#pragma once

#include <memory>
#include <qcoro/qcorotask.h>

#include "core/parish/domain/repositories/priest_repository.h"

namespace sarvel {

struct UpdatePriestParams {
  Priest priest;
  friend bool operator==(const UpdatePriestParams &, const UpdatePriestParams &) = default;
};

// Forwards to the repository; errors of the local write pass through.
class UpdatePriest {
 public:
  explicit UpdatePriest(std::shared_ptr<PriestRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<> call(UpdatePriestParams params) const { return repository_->updatePriest(std::move(params.priest)); }

 private:
  std::shared_ptr<PriestRepository> repository_;
};

}  // namespace sarvel
