#pragma once

#include <memory>
#include <qcoro/qcorotask.h>

#include "core/parish/domain/repositories/priest_repository.h"

namespace sarvel {

struct ListPriestsParams {
  QString parishId;
  friend bool operator==(const ListPriestsParams &, const ListPriestsParams &) = default;
};

// Forwards to the repository; errors of the local write pass through.
class ListPriests {
 public:
  explicit ListPriests(std::shared_ptr<PriestRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<std::vector<Priest>> call(ListPriestsParams params) const { return repository_->listPriests(std::move(params.parishId)); }

 private:
  std::shared_ptr<PriestRepository> repository_;
};

}  // namespace sarvel
