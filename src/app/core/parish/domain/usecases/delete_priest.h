#pragma once

#include <memory>
#include <qcoro/qcorotask.h>

#include "core/parish/domain/repositories/priest_repository.h"

namespace sarvel {

struct DeletePriestParams {
  QString id;
  friend bool operator==(const DeletePriestParams &, const DeletePriestParams &) = default;
};

// Forwards to the repository; errors of the local write pass through.
class DeletePriest {
 public:
  explicit DeletePriest(std::shared_ptr<PriestRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<> call(DeletePriestParams params) const { return repository_->deletePriest(std::move(params.id)); }

 private:
  std::shared_ptr<PriestRepository> repository_;
};

}  // namespace sarvel
