#pragma once

#include <memory>
#include <vector>

#include "core/usecases/usecase.h"
#include "features/sacraments/funerals/domain/repositories/funeral_repository.h"

namespace sarvel {

struct AddMultipleFuneralsWithStatsParams {
  std::vector<Funeral> funerals;
  bool overwriteDuplicates = false;
};

class AddMultipleFuneralsWithStats : public UseCase<ImportStats, AddMultipleFuneralsWithStatsParams> {
 public:
  explicit AddMultipleFuneralsWithStats(std::shared_ptr<FuneralRepository> repository)
      : repository_(std::move(repository)) {}
  QCoro::Task<Result<ImportStats>> call(AddMultipleFuneralsWithStatsParams params) override {
    auto repository = repository_;
    auto pending = repository->addMultipleFuneralsWithStats(std::move(params.funerals), params.overwriteDuplicates);
    co_return co_await pending;
  }
  // The list alone: duplicates are not overwritten.
  QCoro::Task<Result<ImportStats>> call(std::vector<Funeral> funerals, bool overwriteDuplicates = false) {
    AddMultipleFuneralsWithStatsParams params{std::move(funerals), overwriteDuplicates};
    return call(std::move(params));
  }

 private:
  std::shared_ptr<FuneralRepository> repository_;
};

}  // namespace sarvel
