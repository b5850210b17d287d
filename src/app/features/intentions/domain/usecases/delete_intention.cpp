/*
 * Passes a delete request on to the repository and finishes once the repository's task has
 * finished.
 */
#include "features/intentions/domain/usecases/delete_intention.h"

#include "features/intentions/domain/repositories/intention_repository.h"

namespace sarvel {

QCoro::Task<> DeleteIntention::call(QString id) const {
  auto repository = repository_;
  auto deleting = repository->deleteIntention(std::move(id));
  co_await deleting;
}

}  // namespace sarvel
