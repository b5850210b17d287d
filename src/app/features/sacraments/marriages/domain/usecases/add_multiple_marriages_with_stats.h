#pragma once

// The CSV import's store of many marriages, with its counts; the back end
// gets them through the outbox.

#include <memory>
#include <vector>

#include "core/usecases/usecase.h"
#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"

namespace sarvel {

struct AddMultipleMarriagesWithStatsParams {
  std::vector<Marriage> marriages;
  bool overwriteDuplicates = false;
};

class AddMultipleMarriagesWithStats : public UseCase<ImportStats, AddMultipleMarriagesWithStatsParams> {
 public:
  explicit AddMultipleMarriagesWithStats(std::shared_ptr<MarriageRepository> repository)
      : repository_(std::move(repository)) {}
  QCoro::Task<Result<ImportStats>> call(AddMultipleMarriagesWithStatsParams params) override {
    return repository_->addMultipleMarriagesWithStats(std::move(params.marriages), params.overwriteDuplicates);
  }
  QCoro::Task<Result<ImportStats>> call(std::vector<Marriage> marriages, bool overwriteDuplicates = false) {
    return repository_->addMultipleMarriagesWithStats(std::move(marriages), overwriteDuplicates);
  }

 private:
  std::shared_ptr<MarriageRepository> repository_;
};

}  // namespace sarvel
