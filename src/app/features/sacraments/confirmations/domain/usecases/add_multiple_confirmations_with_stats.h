#pragma once

#include <memory>

#include "core/domain/import_record.h"
#include "features/sacraments/confirmations/domain/repositories/confirmation_repository.h"

namespace sarvel {

// Two arguments, so not a UseCase<R, P>.
class AddMultipleConfirmationsWithStats {
 public:
  explicit AddMultipleConfirmationsWithStats(std::shared_ptr<ConfirmationRepository> repository)
      : repository_(std::move(repository)) {}

  QCoro::Task<Result<ImportStats>> call(std::vector<Confirmation> entries, bool overwriteDuplicates = false) {
    auto repository = repository_;
    auto adding = repository->addMultipleConfirmationsWithStats(std::move(entries), overwriteDuplicates);
    co_return co_await adding;
  }

 private:
  std::shared_ptr<ConfirmationRepository> repository_;
};

}  // namespace sarvel
