#pragma once

// Use cases that are one call of their repository, the result unchanged:
// a register names its own (AddBaptism, AddMultipleFunerals, ...) as a class
// over these, with no body of its own.

#include <memory>
#include <vector>

#include "core/domain/import_record.h"
#include "core/usecases/usecase.h"

namespace sarvel {

template <typename Repository, typename R, typename P, auto method>
class RepositoryCall : public UseCase<R, P> {
 public:
  explicit RepositoryCall(std::shared_ptr<Repository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<R>> call(P params) override { return ((*repository_).*method)(std::move(params)); }

 private:
  std::shared_ptr<Repository> repository_;
};

// The records of a counting import and whether a duplicate is overwritten.
template <typename E>
struct ImportWithStatsParams {
  std::vector<E> records;
  bool overwriteDuplicates = false;
};

// The repository's counting import.
template <typename Repository, typename E, auto method>
class ImportWithStatsCall : public UseCase<ImportStats, ImportWithStatsParams<E>> {
 public:
  explicit ImportWithStatsCall(std::shared_ptr<Repository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<ImportStats>> call(ImportWithStatsParams<E> params) override {
    return ((*repository_).*method)(std::move(params.records), params.overwriteDuplicates);
  }
  // The records alone: duplicates are not overwritten.
  QCoro::Task<Result<ImportStats>> call(std::vector<E> records, bool overwriteDuplicates = false) {
    return ((*repository_).*method)(std::move(records), overwriteDuplicates);
  }

 private:
  std::shared_ptr<Repository> repository_;
};

}  // namespace sarvel
