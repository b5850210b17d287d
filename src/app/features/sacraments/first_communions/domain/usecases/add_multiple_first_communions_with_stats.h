#pragma once

#include <memory>

#include "core/domain/import_record.h"
#include "features/sacraments/first_communions/domain/repositories/first_communion_repository.h"

namespace sarvel {

// Two arguments, so not a UseCase<R, P>.
class AddMultipleFirstCommunionsWithStats {
 public:
  explicit AddMultipleFirstCommunionsWithStats(std::shared_ptr<FirstCommunionRepository> repository)
      : repository_(std::move(repository)) {}

  QCoro::Task<Result<ImportStats>> call(std::vector<FirstCommunion> entries, bool overwriteDuplicates = false) {
    auto repository = repository_;
    auto adding = repository->addMultipleFirstCommunionsWithStats(std::move(entries), overwriteDuplicates);
    co_return co_await adding;
  }

 private:
  std::shared_ptr<FirstCommunionRepository> repository_;
};

}  // namespace sarvel
