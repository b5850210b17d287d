#pragma once

#include <memory>
#include <qcoro/qcorotask.h>

#include "core/parish/domain/repositories/priest_repository.h"

namespace sarvel {

struct AddPriestParams {
  Priest priest;
  friend bool operator==(const AddPriestParams &, const AddPriestParams &) = default;
};

// Forwards to the repository; errors of the local write pass through.
class AddPriest {
 public:
  explicit AddPriest(std::shared_ptr<PriestRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<> call(AddPriestParams params) const { return repository_->addPriest(std::move(params.priest)); }

 private:
  std::shared_ptr<PriestRepository> repository_;
};

}  // namespace sarvel
